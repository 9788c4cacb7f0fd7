package q;

public class IoS extends p.A {
    public void sm() {}
}
