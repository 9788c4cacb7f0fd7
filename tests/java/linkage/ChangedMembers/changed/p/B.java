package p;

// B as it changed after the program was compiled.
public class B {
    public int st = 1;
    public static int inst = 2;
    private int privField = 4;
    protected int protField = 5;

    public void sm() {}
    public static void im() {}
    public static native int nat(int x);
    private void priv() {}
    protected void prot() {}
    void pkg() {}
    public static int sum(int a, int b) { return a + b; }
}
