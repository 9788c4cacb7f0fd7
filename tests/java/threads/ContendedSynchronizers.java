// Eight threads at once, started together by a latch, on every kind of shared state: atomics,
// adders, atomic arrays, a concurrent hash map, locks, conditions and read-write locks, a
// semaphore that bounds how many work at once, a barrier between phases, and producers and
// consumers on blocking queues. Every result must be exact.
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

public class ContendedSynchronizers {
    static final int THREADS = 8;
    static final int ROUNDS = 20000;

    static final AtomicInteger ai = new AtomicInteger();
    static final AtomicLong al = new AtomicLong();
    static final AtomicBoolean flag = new AtomicBoolean();
    static final AtomicReference<String> ref = new AtomicReference<String>("");
    static final AtomicIntegerArray slots = new AtomicIntegerArray(THREADS);
    static final AtomicLongArray bigSlots = new AtomicLongArray(4);
    static final LongAdder adder = new LongAdder();
    static final ConcurrentHashMap<Integer, Integer> counts = new ConcurrentHashMap<Integer, Integer>();
    static final ReentrantLock lock = new ReentrantLock();
    static final ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
    static final Semaphore semaphore = new Semaphore(3);
    static final AtomicInteger inside = new AtomicInteger();
    static final AtomicInteger mostInside = new AtomicInteger();
    static final CyclicBarrier barrier = new CyclicBarrier(THREADS, new Runnable() {
        public void run() {
            phases.add("phase " + phases.size() + " counter " + ai.get());
        }
    });
    static final List<String> phases = Collections.synchronizedList(new ArrayList<String>());
    static final java.util.function.BiFunction<Integer, Integer, Integer> SUM =
            new java.util.function.BiFunction<Integer, Integer, Integer>() {
                public Integer apply(Integer a, Integer b) {
                    return a + b;
                }
            };
    static long lockedCounter;
    static long readSum;
    static int casWins;

    public static void main(String[] args) throws Exception {
        final CountDownLatch start = new CountDownLatch(1);
        final CountDownLatch done = new CountDownLatch(THREADS);
        Thread[] threads = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            final int id = t;
            threads[t] = new Thread(new Runnable() {
                public void run() {
                    try {
                        start.await();
                        work(id);
                    } catch (Exception e) {
                        throw new RuntimeException(e);
                    } finally {
                        done.countDown();
                    }
                }
            }, "worker-" + t);
            threads[t].start();
        }
        System.out.println("latch count before " + start.getCount() + ", workers waiting " + done.getCount());
        start.countDown();
        done.await();
        for (Thread t : threads) {
            t.join();
        }
        long n = (long) THREADS * ROUNDS;
        System.out.println("AtomicInteger " + ai.get() + " " + (ai.get() == 2 * n));
        System.out.println("AtomicLong " + al.get() + " " + (al.get() == sumOfRounds() * THREADS));
        System.out.println("AtomicBoolean flipped " + (casWins > 0) + ", final " + flag.get());
        System.out.println("AtomicReference length " + ref.get().length());
        System.out.println("AtomicIntegerArray " + slots + " AtomicLongArray " + bigSlots);
        System.out.println("LongAdder " + adder.sum() + " " + adder);
        int total = 0;
        for (int v : counts.values()) {
            total += v;
        }
        System.out.println("ConcurrentHashMap keys " + counts.size() + " total " + total);
        System.out.println("ReentrantLock counter " + lockedCounter + " locked " + lock.isLocked());
        System.out.println("read-write: writes " + rw.getWriteHoldCount() + " sum " + readSum);
        System.out.println("semaphore: at most three inside at once " + (mostInside.get() <= 3) + ", permits back "
                + semaphore.availablePermits());
        System.out.println(phases);
        producersAndConsumers(new LinkedBlockingQueue<Integer>(16));
        producersAndConsumers(new ArrayBlockingQueue<Integer>(4));
        boundedBufferWithConditions();
    }

    static long sumOfRounds() {
        long s = 0;
        for (int i = 0; i < ROUNDS; i++) {
            s += i;
        }
        return s;
    }

    static void work(int id) throws Exception {
        for (int i = 0; i < ROUNDS; i++) {
            ai.incrementAndGet();
            int seen;
            do {
                seen = ai.get();
            } while (!ai.compareAndSet(seen, seen + 1));
            al.addAndGet(i);
            slots.incrementAndGet(id);
            bigSlots.addAndGet(i % 4, 2);
            adder.increment();
            counts.merge(i % 100, 1, SUM);
            if (flag.compareAndSet(false, true)) {
                synchronized (ContendedSynchronizers.class) {
                    casWins++;
                }
                flag.set(false);
            }
            lock.lock();
            try {
                lockedCounter++;
            } finally {
                lock.unlock();
            }
            if (i % 100 == 0) {
                String before;
                do {
                    before = ref.get();
                } while (!ref.compareAndSet(before, before + "x"));
                rw.writeLock().lock();
                try {
                    readSum += 1;
                } finally {
                    rw.writeLock().unlock();
                }
                rw.readLock().lock();
                try {
                    if (readSum < 0) {
                        throw new AssertionError();
                    }
                } finally {
                    rw.readLock().unlock();
                }
            }
            if (i % 1000 == 0) {
                semaphore.acquire();
                try {
                    int now = inside.incrementAndGet();
                    int most;
                    while ((most = mostInside.get()) < now && !mostInside.compareAndSet(most, now)) {
                        // retried
                    }
                    Thread.yield();
                    inside.decrementAndGet();
                } finally {
                    semaphore.release();
                }
            }
            if (i % 5000 == 4999) {
                barrier.await();
            }
        }
    }

    static void producersAndConsumers(final BlockingQueue<Integer> queue) throws Exception {
        final int each = 5000;
        final AtomicLong consumed = new AtomicLong();
        List<Thread> all = new ArrayList<Thread>();
        for (int p = 0; p < THREADS / 2; p++) {
            final int base = p * each;
            all.add(new Thread(new Runnable() {
                public void run() {
                    try {
                        for (int i = 1; i <= each; i++) {
                            queue.put(base + i);
                        }
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            }));
        }
        for (int c = 0; c < THREADS / 2; c++) {
            all.add(new Thread(new Runnable() {
                public void run() {
                    try {
                        for (int i = 0; i < each; i++) {
                            consumed.addAndGet(queue.take());
                        }
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            }));
        }
        for (Thread t : all) {
            t.start();
        }
        for (Thread t : all) {
            t.join();
        }
        long n = (long) (THREADS / 2) * each;
        System.out.println(queue.getClass().getSimpleName() + " consumed " + consumed.get() + " " + (consumed.get() == n * (n + 1) / 2)
                + " left " + queue.size() + " poll " + queue.poll() + " timed poll " + queue.poll(1, TimeUnit.MILLISECONDS));
    }

    /** A bounded buffer of one lock and two conditions, with four putters and four takers. */
    static void boundedBufferWithConditions() throws Exception {
        final ReentrantLock bufferLock = new ReentrantLock();
        final Condition notFull = bufferLock.newCondition();
        final Condition notEmpty = bufferLock.newCondition();
        final int[] items = new int[3];
        final int[] state = new int[3];   // putIndex, takeIndex, count
        final long[] takenSum = new long[1];
        final int each = 3000;
        List<Thread> all = new ArrayList<Thread>();
        for (int t = 0; t < THREADS; t++) {
            final boolean putter = t % 2 == 0;
            all.add(new Thread(new Runnable() {
                public void run() {
                    for (int i = 1; i <= each; i++) {
                        bufferLock.lock();
                        try {
                            if (putter) {
                                while (state[2] == items.length) {
                                    notFull.await();
                                }
                                items[state[0]] = i;
                                state[0] = (state[0] + 1) % items.length;
                                state[2]++;
                                notEmpty.signal();
                            } else {
                                while (state[2] == 0) {
                                    notEmpty.await();
                                }
                                takenSum[0] += items[state[1]];
                                state[1] = (state[1] + 1) % items.length;
                                state[2]--;
                                notFull.signal();
                            }
                        } catch (InterruptedException e) {
                            throw new RuntimeException(e);
                        } finally {
                            bufferLock.unlock();
                        }
                    }
                }
            }));
        }
        for (Thread t : all) {
            t.start();
        }
        for (Thread t : all) {
            t.join();
        }
        System.out.println("conditions: taken sum " + takenSum[0] + " " + (takenSum[0] == 4L * each * (each + 1) / 2)
                + " left " + state[2] + " hold count " + bufferLock.getHoldCount());
    }
}
