import java.util.ArrayList;
import java.util.List;

// Runs out of memory with large arrays and with small objects, catches the error and carries on:
// the heap keeps room for the program to handle it, and frees what the program drops. With the
// argument "uncaught" it keeps everything and lets the error end it, for the launcher to report.
public class OutOfMemory {
    static List<Object> hog;

    static String exhaust(boolean small) {
        hog = new ArrayList<>();
        try {
            for (;;) hog.add(small ? (Object) new int[4] : new long[1 << 15]);
        } catch (OutOfMemoryError e) {
            int held = hog.size();
            hog = null;
            return (small ? "small objects: " : "large arrays: ") + e.getClass().getName() + " after "
                + (held > 10 ? "many" : "few");
        }
    }

    public static void main(String[] args) {
        if (args.length > 0 && args[0].equals("uncaught")) {
            List<Object> all = new ArrayList<>();
            for (;;) all.add(new int[4]);
        }
        for (int round = 0; round < 3; round++) {
            System.out.println(exhaust(false));
            System.out.println(exhaust(true));
        }
        System.out.println(new StringBuilder("the heap").append(" is usable again").toString());
    }
}
