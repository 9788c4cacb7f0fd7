// Many threads released at the same moment into methods that none of them has run before, so
// that the first executions of each field access, static access, constant load and type test
// happen side by side. Every thread must compute the same sums; nothing may be thrown.
public class FirstUseRace {
    static final int THREADS = 8;
    static volatile boolean go;
    static volatile int arrived;
    static int sharedStatic = 5;
    static long sharedLong = 7L;

    int a = 1;
    long b = 2L;
    Object o = "x";

    static int step0(FirstUseRace r) { return r.a + sharedStatic; }
    static int step1(FirstUseRace r) { r.a = r.a + 0; return (int) (r.b + sharedLong); }
    static int step2(FirstUseRace r) { return r.o instanceof String ? 3 : 100; }
    static int step3(FirstUseRace r) { return ((String) r.o).length() + "abc".length(); }
    static int step4(FirstUseRace r) { r.b = r.b + 0L; return r.a * 2 + (int) r.b; }
    static int step5(FirstUseRace r) { return r.o instanceof Integer ? 100 : sharedStatic; }
    static int step6(FirstUseRace r) { Object s = "lit"; return ((String) s).length() + r.a; }
    static int step7(FirstUseRace r) { return (int) (sharedLong * r.b) + r.a; }

    static final int[] EXPECTED = {6, 9, 3, 4, 4, 5, 4, 15};

    static int evaluate(int step, FirstUseRace r) {
        switch (step) {
            case 0: return step0(r);
            case 1: return step1(r);
            case 2: return step2(r);
            case 3: return step3(r);
            case 4: return step4(r);
            case 5: return step5(r);
            case 6: return step6(r);
            default: return step7(r);
        }
    }

    static synchronized void arrive() { arrived++; }

    public static void main(String[] args) throws InterruptedException {
        final int[] wrong = new int[THREADS];
        final Throwable[] thrown = new Throwable[THREADS];
        Thread[] threads = new Thread[THREADS];
        final FirstUseRace shared = new FirstUseRace();
        for (int i = 0; i < THREADS; i++) {
            final int id = i;
            threads[i] = new Thread() {
                public void run() {
                    try {
                        arrive();
                        while (!go) { }
                        for (int step = 0; step < EXPECTED.length; step++)
                            if (evaluate(step, shared) != EXPECTED[step]) wrong[id]++;
                    } catch (Throwable t) {
                        thrown[id] = t;
                    }
                }
            };
            threads[i].start();
        }
        while (arrived < THREADS) { }
        go = true;
        for (Thread t : threads) t.join();
        int bad = 0;
        for (int i = 0; i < THREADS; i++) {
            if (thrown[i] != null) System.out.println("thread " + i + " threw " + thrown[i]);
            bad += wrong[i];
        }
        System.out.println("wrong results: " + bad);
    }
}
