package p;

public class B {
    public static int st = 1;
    public int inst = 2;
    public int goneField = 3;
    public int privField = 4;
    public int protField = 5;

    public static void sm() {}
    public void im() {}
    public static int nat(int x) { return x; }
    public void gone(String[] names, long count) {}
    public void priv() {}
    public void prot() {}
    public void pkg() {}
    public static int sum(int a, int b) { return a + b; }
}
