package q;

public class Pkg extends p.A {
    void pkg() {}
}
