// Atomic counters shared by threads, compare-and-set loops, and locale-taking overloads.
import java.util.Locale;
import java.util.concurrent.atomic.*;

public class Atomics {
    public static void main(String[] args) throws Exception {
        final AtomicInteger counter = new AtomicInteger();
        final AtomicLong sum = new AtomicLong(10);
        final AtomicReference<String> last = new AtomicReference<String>("none");
        Thread[] threads = new Thread[3];
        for (int t = 0; t < threads.length; t++) {
            final int id = t;
            threads[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < 2000; i++) {
                        counter.incrementAndGet();
                        sum.addAndGet(i);
                        int seen;
                        do {
                            seen = counter.get();
                        } while (!counter.compareAndSet(seen, seen));
                    }
                    last.compareAndSet("none", "thread");
                }
            };
            threads[t].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        AtomicBoolean flag = new AtomicBoolean();
        System.out.println(counter + " " + sum.get() + " " + last.get() + " " + flag.getAndSet(true) + " " + flag
                + " " + counter.getAndAdd(5) + " " + counter.decrementAndGet() + " " + sum.intValue());
        System.out.println(String.format(Locale.US, "%,.3f", 1234.5678) + " " + "TITLE".toLowerCase(Locale.ROOT)
                + " " + "mixed".toUpperCase(Locale.ENGLISH) + " " + Locale.US + " " + Locale.ROOT.getLanguage().isEmpty());
    }
}
