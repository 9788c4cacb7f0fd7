package p;

public class Caller extends B {
    public static void superGone() {
        new Caller().gone();
    }
}
