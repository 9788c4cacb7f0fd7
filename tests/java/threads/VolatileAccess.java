// Volatile fields shared by two threads. A long and a double that one thread keeps rewriting with
// two values whose halves both differ are never read torn by the other, whether static or in an
// object, and whether their class was loaded before the methods that use them were compiled or
// only by those methods, and whether read directly or through reflection; and in
// Dekker's handshake, where each thread sets its flag and then reads the other's, never both
// threads find the other's flag unset.
import java.lang.reflect.Field;

public class VolatileAccess {
    static final int READS = 1000000, ROUNDS = 50000;
    static final long LONG_A = 0L, LONG_B = -1L;
    static final double DOUBLE_A = 1.0, DOUBLE_B = -2.0000000000000004;  // 3ff00000 00000000, c0000000 00000001

    static volatile long staticLong;
    static volatile double staticDouble;
    volatile long instanceLong;
    volatile double instanceDouble;

    // First loaded by the methods below that use it, after they have been compiled.
    static class Later {
        static volatile long staticLong;
        static volatile double staticDouble;
        volatile long instanceLong;
        volatile double instanceDouble;
    }

    static volatile boolean stop;
    static volatile int written;

    static void write(VolatileAccess v) {
        while (!stop) {
            staticLong = LONG_A;
            v.instanceLong = LONG_A;
            staticDouble = DOUBLE_A;
            v.instanceDouble = DOUBLE_A;
            staticLong = LONG_B;
            v.instanceLong = LONG_B;
            staticDouble = DOUBLE_B;
            v.instanceDouble = DOUBLE_B;
            written++;
        }
    }

    static void writeLater(Later v) {
        while (!stop) {
            Later.staticLong = LONG_A;
            v.instanceLong = LONG_A;
            Later.staticDouble = DOUBLE_A;
            v.instanceDouble = DOUBLE_A;
            Later.staticLong = LONG_B;
            v.instanceLong = LONG_B;
            Later.staticDouble = DOUBLE_B;
            v.instanceDouble = DOUBLE_B;
            written++;
        }
    }

    // Torn reads of the static long, the instance long, the static double and the instance double
    // (no calls in the loop: the trail modes print a line per call).
    static int[] read(VolatileAccess v, int reads) {
        int[] torn = new int[4];
        for (int i = 0; i < reads; i++) {
            long l = staticLong;
            if (l != LONG_A && l != LONG_B) torn[0]++;
            l = v.instanceLong;
            if (l != LONG_A && l != LONG_B) torn[1]++;
            double d = staticDouble;
            if (d != DOUBLE_A && d != DOUBLE_B) torn[2]++;
            d = v.instanceDouble;
            if (d != DOUBLE_A && d != DOUBLE_B) torn[3]++;
        }
        return torn;
    }

    static int[] readLater(Later v, int reads) {
        int[] torn = new int[4];
        for (int i = 0; i < reads; i++) {
            long l = Later.staticLong;
            if (l != LONG_A && l != LONG_B) torn[0]++;
            l = v.instanceLong;
            if (l != LONG_A && l != LONG_B) torn[1]++;
            double d = Later.staticDouble;
            if (d != DOUBLE_A && d != DOUBLE_B) torn[2]++;
            d = v.instanceDouble;
            if (d != DOUBLE_A && d != DOUBLE_B) torn[3]++;
        }
        return torn;
    }

    // The static fields read through reflection while a plain writer runs (a reflective read
    // costs more: fewer of them).
    static final int REFLECTIVE_READS = 300000;

    static int[] readReflectively(Field l, Field d) throws IllegalAccessException {
        int[] torn = new int[4];
        for (int i = 0; i < REFLECTIVE_READS; i++) {
            long x = l.getLong(null);
            if (x != LONG_A && x != LONG_B) torn[0]++;
            double y = d.getDouble(null);
            if (y != DOUBLE_A && y != DOUBLE_B) torn[2]++;
        }
        return torn;
    }

    static void awaitWriter() {
        while (written == 0) Thread.yield();
    }

    static String tornReflectiveReads() throws Exception {
        stop = false;
        written = 0;
        final VolatileAccess own = new VolatileAccess();
        staticLong = LONG_A;
        staticDouble = DOUBLE_A;
        Thread writer = new Thread() {
            public void run() { write(own); }
        };
        writer.start();
        awaitWriter();
        int[] torn = readReflectively(VolatileAccess.class.getDeclaredField("staticLong"),
                VolatileAccess.class.getDeclaredField("staticDouble"));
        stop = true;
        writer.join();
        return "static long " + torn[0] + ", static double " + torn[2];
    }

    static String tornReads(final boolean later) throws InterruptedException {
        stop = false;
        written = 0;
        final VolatileAccess own = new VolatileAccess();
        own.instanceLong = LONG_A;
        own.instanceDouble = DOUBLE_A;
        staticLong = LONG_A;
        staticDouble = DOUBLE_A;
        final Later other = later ? new Later() : null;
        if (later) {
            other.instanceLong = LONG_A;
            other.instanceDouble = DOUBLE_A;
            Later.staticLong = LONG_A;
            Later.staticDouble = DOUBLE_A;
        }
        Thread writer = new Thread() {
            public void run() {
                if (later) writeLater(other);
                else write(own);
            }
        };
        writer.start();
        awaitWriter();
        int[] torn = later ? readLater(other, READS) : read(own, READS);
        stop = true;
        writer.join();
        return "static long " + torn[0] + ", instance long " + torn[1] + ", static double " + torn[2]
                + ", instance double " + torn[3];
    }

    // ---- Dekker's handshake
    static volatile int flagA, flagB, seenByA, seenByB;
    static volatile int arrivedA, arrivedB;

    static int sink;

    // Both threads pass point k together; a thread that waits long lets others run.
    static void meet(boolean isA, int k) {
        if (isA) {
            arrivedA = k;
            for (int spins = 0; arrivedB < k; spins++) if (spins > 10000) Thread.yield();
        } else {
            arrivedB = k;
            for (int spins = 0; arrivedA < k; spins++) if (spins > 10000) Thread.yield();
        }
    }

    // A short delay that differs from round to round, so that in some rounds the two threads
    // set their flags at the same moment.
    static void pause(int n) {
        int x = 0;
        for (int i = 0; i < n; i++) x += i;
        sink = x;
    }

    static void sideB() {
        for (int i = 1; i <= ROUNDS; i++) {
            meet(false, 3 * i - 2);
            pause(i % 7);
            flagB = 1;
            seenByB = flagA;
            meet(false, 3 * i - 1);
            meet(false, 3 * i);
        }
    }

    static int bothUnset() throws InterruptedException {
        Thread b = new Thread() {
            public void run() { sideB(); }
        };
        b.start();
        int both = 0;
        for (int i = 1; i <= ROUNDS; i++) {
            meet(true, 3 * i - 2);
            pause(i / 7 % 7);
            flagA = 1;
            seenByA = flagB;
            meet(true, 3 * i - 1);
            if (seenByA == 0 && seenByB == 0) both++;
            flagA = 0;
            flagB = 0;
            meet(true, 3 * i);
        }
        b.join();
        return both;
    }

    public static void main(String[] args) throws Exception {
        // Compiled before Later is loaded: their accesses to it are resolved when they first run.
        stop = true;
        writeLater(null);
        readLater(null, 0);
        System.out.println("torn reads, classes loaded: " + tornReads(false));
        System.out.println("torn reads, classes loaded later: " + tornReads(true));
        System.out.println("torn reads through reflection: " + tornReflectiveReads());
        System.out.println("rounds where both flags looked unset: " + bothUnset());
    }
}
