package p;

public class C extends B implements I {
    public void am() {}
    Object g() { return "g"; }
    public int f(int x, String[] names, long count) { return x; }
    public double[][] h(char c) { return new double[1][]; }
}
