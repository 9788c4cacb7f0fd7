package p;

public abstract class B extends A {
    public abstract int f(int x, String[] names, long count);
}
