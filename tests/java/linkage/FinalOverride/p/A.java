package p;

public class A {
    public void m() {}
    private void pm() {}
    void pkg() {}
}
