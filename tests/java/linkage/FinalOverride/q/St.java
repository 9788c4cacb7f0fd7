package q;

public class St extends p.A {
    public static void sm() {}
}
