// The fields made final after the program was compiled.
public class Holder {
    public final int fin;
    public static final int sfin;

    static {
        sfin = Integer.parseInt("2");
    }

    public Holder() {
        fin = Integer.parseInt("1");
    }
}
