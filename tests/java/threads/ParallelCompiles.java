// Threads released at the same moment, each into methods of a class of its own, so that the
// compiler works on several methods at once: each thread must compute its own sums, and with a
// dump list each method's listing must come out whole.
public class ParallelCompiles {
    static final int THREADS = 6;
    static volatile boolean go;
    static volatile int arrived;

    static synchronized void arrive() { arrived++; }

    static class Worker0 {
        static int m0(int n) {
            int s = 0;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 0) % 3;
            return s > 0 ? s : -s;
        }
        static int m1(int n) {
            int s = 1;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 1) % 4;
            return s > 0 ? s : -s;
        }
        static int m2(int n) {
            int s = 2;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 2) % 5;
            return s > 0 ? s : -s;
        }
        static int m3(int n) {
            int s = 3;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 3) % 6;
            return s > 0 ? s : -s;
        }
        static int m4(int n) {
            int s = 4;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 4) % 7;
            return s > 0 ? s : -s;
        }
        static int m5(int n) {
            int s = 5;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 5) % 8;
            return s > 0 ? s : -s;
        }
        static int all(int n) { return m0(n + 0) + m1(n + 1) + m2(n + 2) + m3(n + 3) + m4(n + 4) + m5(n + 5); }
    }
    static class Worker1 {
        static int m0(int n) {
            int s = 10;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 1) % 3;
            return s > 0 ? s : -s;
        }
        static int m1(int n) {
            int s = 11;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 2) % 4;
            return s > 0 ? s : -s;
        }
        static int m2(int n) {
            int s = 12;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 3) % 5;
            return s > 0 ? s : -s;
        }
        static int m3(int n) {
            int s = 13;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 4) % 6;
            return s > 0 ? s : -s;
        }
        static int m4(int n) {
            int s = 14;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 5) % 7;
            return s > 0 ? s : -s;
        }
        static int m5(int n) {
            int s = 15;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 6) % 8;
            return s > 0 ? s : -s;
        }
        static int all(int n) { return m0(n + 0) + m1(n + 1) + m2(n + 2) + m3(n + 3) + m4(n + 4) + m5(n + 5); }
    }
    static class Worker2 {
        static int m0(int n) {
            int s = 20;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 2) % 3;
            return s > 0 ? s : -s;
        }
        static int m1(int n) {
            int s = 21;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 3) % 4;
            return s > 0 ? s : -s;
        }
        static int m2(int n) {
            int s = 22;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 4) % 5;
            return s > 0 ? s : -s;
        }
        static int m3(int n) {
            int s = 23;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 5) % 6;
            return s > 0 ? s : -s;
        }
        static int m4(int n) {
            int s = 24;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 6) % 7;
            return s > 0 ? s : -s;
        }
        static int m5(int n) {
            int s = 25;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 7) % 8;
            return s > 0 ? s : -s;
        }
        static int all(int n) { return m0(n + 0) + m1(n + 1) + m2(n + 2) + m3(n + 3) + m4(n + 4) + m5(n + 5); }
    }
    static class Worker3 {
        static int m0(int n) {
            int s = 30;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 3) % 3;
            return s > 0 ? s : -s;
        }
        static int m1(int n) {
            int s = 31;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 4) % 4;
            return s > 0 ? s : -s;
        }
        static int m2(int n) {
            int s = 32;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 5) % 5;
            return s > 0 ? s : -s;
        }
        static int m3(int n) {
            int s = 33;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 6) % 6;
            return s > 0 ? s : -s;
        }
        static int m4(int n) {
            int s = 34;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 7) % 7;
            return s > 0 ? s : -s;
        }
        static int m5(int n) {
            int s = 35;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 8) % 8;
            return s > 0 ? s : -s;
        }
        static int all(int n) { return m0(n + 0) + m1(n + 1) + m2(n + 2) + m3(n + 3) + m4(n + 4) + m5(n + 5); }
    }
    static class Worker4 {
        static int m0(int n) {
            int s = 40;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 4) % 3;
            return s > 0 ? s : -s;
        }
        static int m1(int n) {
            int s = 41;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 5) % 4;
            return s > 0 ? s : -s;
        }
        static int m2(int n) {
            int s = 42;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 6) % 5;
            return s > 0 ? s : -s;
        }
        static int m3(int n) {
            int s = 43;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 7) % 6;
            return s > 0 ? s : -s;
        }
        static int m4(int n) {
            int s = 44;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 8) % 7;
            return s > 0 ? s : -s;
        }
        static int m5(int n) {
            int s = 45;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 9) % 8;
            return s > 0 ? s : -s;
        }
        static int all(int n) { return m0(n + 0) + m1(n + 1) + m2(n + 2) + m3(n + 3) + m4(n + 4) + m5(n + 5); }
    }
    static class Worker5 {
        static int m0(int n) {
            int s = 50;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 5) % 3;
            return s > 0 ? s : -s;
        }
        static int m1(int n) {
            int s = 51;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 6) % 4;
            return s > 0 ? s : -s;
        }
        static int m2(int n) {
            int s = 52;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 7) % 5;
            return s > 0 ? s : -s;
        }
        static int m3(int n) {
            int s = 53;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 8) % 6;
            return s > 0 ? s : -s;
        }
        static int m4(int n) {
            int s = 54;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 9) % 7;
            return s > 0 ? s : -s;
        }
        static int m5(int n) {
            int s = 55;
            for (int i = 0; i < n; i++) s = s * 31 + (i ^ 10) % 8;
            return s > 0 ? s : -s;
        }
        static int all(int n) { return m0(n + 0) + m1(n + 1) + m2(n + 2) + m3(n + 3) + m4(n + 4) + m5(n + 5); }
    }

    static int work(int id, int n) {
        switch (id) {
            case 0: return Worker0.all(n);
            case 1: return Worker1.all(n);
            case 2: return Worker2.all(n);
            case 3: return Worker3.all(n);
            case 4: return Worker4.all(n);
            default: return Worker5.all(n);
        }
    }

    public static void main(String[] args) throws InterruptedException {
        final int[] sums = new int[THREADS];
        Thread[] threads = new Thread[THREADS];
        for (int i = 0; i < THREADS; i++) {
            final int id = i;
            threads[i] = new Thread() {
                public void run() {
                    arrive();
                    while (!go) { }
                    sums[id] = work(id, 10 + id);
                }
            };
            threads[i].start();
        }
        while (arrived < THREADS) { }
        go = true;
        for (Thread t : threads) t.join();
        for (int i = 0; i < THREADS; i++) System.out.println("thread " + i + ": " + sums[i]);
    }
}
