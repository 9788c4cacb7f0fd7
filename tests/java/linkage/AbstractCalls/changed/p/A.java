package p;

// run() is now abstract.
public abstract class A {
    public abstract void am();
    abstract Object g();
    public abstract void run();

    public String callG() {
        return "" + g();
    }
}
