// What the program was compiled against; changed/Own53.j makes the fields final, in a class file
// of version 53.
public class Own53 {
    public int fin = 1;
    public static int sfin = 2;

    public void set(int v) {
        fin = v;
    }

    public static void setStatic(int v) {
        sfin = v;
    }
}
