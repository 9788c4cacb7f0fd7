package p;

public class Hidden {
    public int x;
    public void m() {}
}
