public class Holder {
    public int fin = 1;
    public static int sfin = 2;
}
