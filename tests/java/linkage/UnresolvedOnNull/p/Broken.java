package p;

public class Broken {
    public int x;
    public void m() {}
}
