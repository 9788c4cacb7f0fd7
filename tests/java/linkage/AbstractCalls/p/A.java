package p;

public abstract class A {
    public abstract void am();
    abstract Object g();
    public void run() {}

    public String callG() {
        return "" + g();
    }
}
