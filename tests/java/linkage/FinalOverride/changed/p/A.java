package p;

// The methods made final after the classes of the program were compiled.
public class A {
    public final void m() {}
    private final void pm() {}
    final void pkg() {}
    public static final void sm() {}
    public final void im() {}
}
