package p;

public class D extends A {
    public void am() {}
    Object g() { return "g"; }

    public void run() {
        super.run();
    }
}
