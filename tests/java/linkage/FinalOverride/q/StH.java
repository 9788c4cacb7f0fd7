package q;

public class StH extends p.A {
    public static void im() {}
}
