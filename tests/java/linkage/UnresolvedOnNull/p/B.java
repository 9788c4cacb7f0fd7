package p;

public class B {
    public int goneField;
    public long goneLong;
    public double goneDouble;
    public int nowStatic;
    public int nowFinal;
    public long nowFinalLong;
    public int kept;

    public void gone() {}
    public long goneValue(long a, double b) { return a; }
    public void nowStaticMethod() {}
    public void keptMethod() {}
    public Object keptObject() { return this; }
}
