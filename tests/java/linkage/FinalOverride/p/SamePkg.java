package p;

public class SamePkg extends A {
    void pkg() {}
}
