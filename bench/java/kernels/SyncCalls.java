// Integer kernel: the same small instance method called in a loop, once declared synchronized and
// once not, on one object from one thread (the monitor is never contended). Besides the result
// line it prints the time of each loop and their ratio, the cost of an uncontended monitor.
public class SyncCalls {
    static final int CALLS = 16000000;

    int value;

    synchronized int addLocked(int i) {
        value += i ^ value;
        return value;
    }

    int addPlain(int i) {
        value += i ^ value;
        return value;
    }

    long lockedLoop() {
        long sum = 0;
        for (int i = 0; i < CALLS; i++) {
            sum += addLocked(i);
        }
        return sum;
    }

    long plainLoop() {
        long sum = 0;
        for (int i = 0; i < CALLS; i++) {
            sum += addPlain(i);
        }
        return sum;
    }

    public static void main(String[] args) {
        SyncCalls target = new SyncCalls();
        long start = System.nanoTime();
        long sum = target.lockedLoop();
        long lockedEnd = System.nanoTime();
        sum = sum * 31 + target.plainLoop();
        long plainEnd = System.nanoTime();
        long lockedUs = (lockedEnd - start) / 1000, plainUs = (plainEnd - lockedEnd) / 1000;
        System.out.println("SyncCalls synchronized us=" + lockedUs + " plain us=" + plainUs
                + " ratio=" + (plainUs > 0 ? (double) lockedUs / plainUs : 0.0));
        BenchReport.print("SyncCalls", sum, start);
    }
}
