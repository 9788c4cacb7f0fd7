package q;

public class B extends p.A1 {
    public void m() {}
}
