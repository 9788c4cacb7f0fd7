// Synchronized methods and blocks, nested and reentrant locking, wait and notify between threads,
// and joins; the output does not depend on scheduling.
public class Synchronization {
    private int count;
    private static int staticCount;
    private final Object lock = new Object();
    private int produced = -1;

    synchronized void increment() {
        count++;
    }

    static synchronized void incrementStatic() {
        staticCount++;
    }

    synchronized int reentrant(int n) {
        return n == 0 ? count : reentrant(n - 1);
    }

    void put(int value) throws InterruptedException {
        synchronized (lock) {
            while (produced != -1) {
                lock.wait();
            }
            produced = value;
            lock.notifyAll();
        }
    }

    int take() throws InterruptedException {
        synchronized (lock) {
            while (produced == -1) {
                lock.wait();
            }
            int v = produced;
            produced = -1;
            lock.notifyAll();
            return v;
        }
    }

    static int syncBlockWithException(Object o) {
        try {
            synchronized (o) {
                throw new RuntimeException("inside");
            }
        } catch (RuntimeException e) {
            return Thread.holdsLock(o) ? 1 : 0;
        }
    }

    public static void main(String[] args) throws Exception {
        final Synchronization s = new Synchronization();
        Thread[] workers = new Thread[4];
        for (int t = 0; t < workers.length; t++) {
            workers[t] = new Thread(new Runnable() {
                public void run() {
                    for (int k = 0; k < 1000; k++) {
                        s.increment();
                        incrementStatic();
                    }
                }
            });
            workers[t].start();
        }
        for (Thread w : workers) {
            w.join();
        }
        System.out.println("count " + s.count + " static " + staticCount + " reentrant " + s.reentrant(5));
        Thread consumer = new Thread("consumer") {
            public void run() {
                long sum = 0;
                try {
                    for (int k = 0; k < 100; k++) {
                        sum += s.take();
                    }
                } catch (InterruptedException e) {
                    sum = -1;
                }
                System.out.println(getName() + " sum " + sum);
            }
        };
        consumer.start();
        for (int k = 0; k < 100; k++) {
            s.put(k);
        }
        consumer.join();
        Object o = new Object();
        System.out.println("held after throw " + syncBlockWithException(o) + " " + Thread.holdsLock(o));
        synchronized (o) {
            synchronized (o) {
                System.out.println("nested holds " + Thread.holdsLock(o));
            }
            System.out.println("still holds " + Thread.holdsLock(o));
        }
        try {
            o.notify();
        } catch (IllegalMonitorStateException e) {
            System.out.println("IllegalMonitorStateException");
        }
        synchronized (o) {
            o.wait(1);
        }
        System.out.println(Thread.currentThread().getName() + " " + consumer.isAlive());
        final ThreadLocal<Integer> local = new ThreadLocal<Integer>() {
            protected Integer initialValue() {
                return 7;
            }
        };
        local.set(1);
        final int[] seenByOther = new int[2];
        Thread other = new Thread() {
            public void run() {
                seenByOther[0] = local.get();
                local.set(2);
                seenByOther[1] = local.get();
            }
        };
        other.start();
        other.join();
        System.out.println("thread locals " + local.get() + " " + seenByOther[0] + " " + seenByOther[1]);
        local.remove();
        System.out.println("after remove " + local.get());
    }
}
