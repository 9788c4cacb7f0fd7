// Exceptions that leave a thread other than main: the launcher reports each on standard error
// ("Exception in thread" and the thread's name), the thread dies, and the rest of the program
// goes on and ends normally with status 0.
public class UncaughtInThread {
    static volatile int progress;

    static void fail(int depth) {
        if (depth == 0) throw new IllegalStateException("thrown " + progress + " steps in");
        progress++;
        fail(depth - 1);
    }

    static Thread started(Runnable body, String name) {
        Thread t = new Thread(body, name);
        t.start();
        return t;
    }

    public static void main(String[] args) throws InterruptedException {
        Thread thrower = started(new Runnable() {
            public void run() {
                System.out.println("worker starts");
                fail(3);
                System.out.println("not reached");
            }
        }, "worker");
        thrower.join();
        System.out.println("after the worker: alive " + thrower.isAlive() + ", progress " + progress);

        Thread erring = started(new Runnable() {
            public void run() {
                int[] small = new int[2];
                small[progress] = 1;
            }
        }, "indexer");
        erring.join();
        System.out.println("after the indexer: alive " + erring.isAlive());

        final Object lock = new Object();
        Thread holder = started(new Runnable() {
            public void run() {
                synchronized (lock) {
                    throw new RuntimeException("thrown while holding a monitor");
                }
            }
        }, "holder");
        holder.join();
        synchronized (lock) {
            System.out.println("the monitor was released");
        }

        Thread[] many = new Thread[4];
        for (int i = 0; i < many.length; i++) {
            final int n = i;
            many[i] = started(new Runnable() {
                public void run() {
                    if (n % 2 == 1) throw new ArithmeticException("odd " + n);
                    synchronized (lock) { progress += 10; }
                }
            }, "many-" + i);
        }
        for (Thread t : many) t.join();
        System.out.println("progress " + progress);
        System.out.println("main ends normally");
    }
}
