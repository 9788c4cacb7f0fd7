package p;

// B as it changed after the program was compiled.
public class B {
    public static int nowStatic;
    public final int nowFinal = 0;
    public final long nowFinalLong = 0L;
    public int kept;

    public static void nowStaticMethod() {}
    public void keptMethod() {}
    public Object keptObject() { return this; }
}
