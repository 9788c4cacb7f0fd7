// What the program was compiled against; changed/Own.j makes the fields final.
public class Own {
    public int fin;
    public static int sfin;

    public void set(int v) {
        fin = v;
    }

    public static void setStatic(int v) {
        sfin = v;
    }

    public static String storeAll(int a, int b) {
        Own o = new Own();
        o.set(a);
        setStatic(b);
        return o.fin + " " + sfin;
    }
}
