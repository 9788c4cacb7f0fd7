package p;

public interface I {
    double[][] h(char c);
}
