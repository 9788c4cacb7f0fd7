package q;

public class Late extends p.A {
    public void m() {}
    public static int value() { return 1; }
}
