package q;

public class Priv extends p.A {
    public void pm() {}
}
