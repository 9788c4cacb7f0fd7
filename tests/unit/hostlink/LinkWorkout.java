// Exercises what passes between the host and compiled code: invokers of every kind of method
// (static, virtual, interface default, synchronized, native), results of every width, monitors
// entered recursively and contended by threads with wait and notify, exceptions through several
// frames with their stack traces, and class initialisation triggered from running code.
public class LinkWorkout {
    interface Counter {
        int next();
        default int twice() { return next() + next(); }
    }

    static class Step implements Counter {
        private int value;
        public int next() { return ++value; }
    }

    static class Box {
        private long total;
        synchronized void add(long n) { total += n; }
        synchronized long total() { return total; }
    }

    static class Late {
        static final String GREETING;
        static { GREETING = "initialised " + LinkWorkout.class.getName(); }
    }

    static long wide(long a, long b) { return a * b - (a >>> 3); }
    static double mixed(int i, double d, float f, long l) { return i + d * f - l; }
    static float narrow(float f) { return f / 7; }
    static synchronized int guarded(int depth) { return depth == 0 ? 0 : 1 + guarded(depth - 1); }

    static int depth(int n) {
        if (n == 0) throw new IllegalArgumentException("bottom");
        return depth(n - 1) + 1;
    }

    static final Object lock = new Object();
    static int turn;

    static void pingPong(final int me, final int rounds, final StringBuffer log) throws InterruptedException {
        for (int i = 0; i < rounds; i++) {
            synchronized (lock) {
                while (turn != me) lock.wait();
                log.append(me);
                turn = 1 - me;
                lock.notifyAll();
            }
        }
    }

    public static void main(String[] args) throws Exception {
        Step step = new Step();
        Counter c = step;
        System.out.println("twice " + c.twice() + " " + step.twice());   // through the interface, then the class
        System.out.println("wide " + wide(123456789L, 1000003L) + " " + wide(-5L, Long.MAX_VALUE));
        System.out.println("mixed " + mixed(3, 2.5, 0.25f, 1L << 33));
        System.out.println("narrow " + Float.floatToRawIntBits(narrow(1.0f)));
        System.out.println("guarded " + guarded(50));
        System.out.println("hash " + (System.identityHashCode(step) == System.identityHashCode(step)));
        System.out.println(Late.GREETING);

        try {
            depth(4);
        } catch (IllegalArgumentException e) {
            StringBuilder names = new StringBuilder();
            for (StackTraceElement el : e.getStackTrace()) names.append(el.getMethodName()).append(' ');
            System.out.println(e.getMessage() + ": " + names.toString().trim());
        }

        final Box box = new Box();
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            final int id = t;
            threads[t] = new Thread(new Runnable() {
                public void run() {
                    for (int i = 0; i < 2000; i++) {
                        synchronized (box) { box.add(id + 1); }
                    }
                }
            });
            threads[t].start();
        }
        for (Thread t : threads) t.join();
        System.out.println("total " + box.total());

        final StringBuffer log = new StringBuffer();
        Thread other = new Thread(new Runnable() {
            public void run() {
                try { pingPong(1, 5, log); } catch (InterruptedException e) { log.append('!'); }
            }
        });
        other.start();
        pingPong(0, 5, log);
        other.join();
        System.out.println("pingpong " + log);

        Object o = args.length == 0 ? (Object) "text" : (Object) step;
        try {
            Counter wrong = (Counter) o;
            System.out.println("no cast error " + wrong);
        } catch (ClassCastException e) {
            System.out.println("cast refused");
        }
        int[][] grid = new int[3][4];
        grid[2][3] = 7;
        System.out.println("grid " + grid.length + " " + grid[2].length + " " + grid[2][3]);
        throw new IllegalStateException("uncaught at the end");
    }
}
