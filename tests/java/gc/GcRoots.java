// Every kind of root holds the only reference to a marker object while collections run; the
// marker must come through with its contents. Freed slots are refilled with other contents after
// each collection, so a marker that was freed shows.
public class GcRoots {
    static final int LENGTH = 24;

    static final class Marker {
        final int[] words = new int[LENGTH];
        final String text;

        Marker(int seed) {
            for (int i = 0; i < LENGTH; i++) words[i] = seed * 31 + i;
            text = "marker " + seed;
        }

        boolean intact(int seed) {
            for (int i = 0; i < LENGTH; i++) if (words[i] != seed * 31 + i) return false;
            return text.equals("marker " + seed);
        }
    }

    static Object junk;
    static Marker inStatic;
    static volatile boolean threadDone, threadOk, waiterReady;

    // Collects, then takes the freed slots of every size a marker uses, with other contents.
    static void churn() {
        for (int round = 0; round < 2; round++) {
            System.gc();
            for (int i = 0; i < 1000; i++) {
                int[] a = new int[LENGTH];
                java.util.Arrays.fill(a, -1);
                junk = a;
                junk = "junk " + i;
                junk = new Marker(-1);
            }
        }
    }

    static int churnAndAnswer(int answer) {
        churn();
        return answer;
    }

    static boolean onOperandStack() {
        return check(new Marker(3), churnAndAnswer(3));
    }

    static boolean check(Marker m, int seed) {
        return m.intact(seed);
    }

    static boolean inCallerFrames(int depth) {
        Marker m = new Marker(100 + depth);
        boolean below = depth == 0 ? churnAndAnswer(1) == 1 : inCallerFrames(depth - 1);
        return below && m.intact(100 + depth);
    }

    static final class Holder extends Thread {
        Marker marker = new Marker(7);

        public void run() {
            while (!threadDone) Thread.yield();
            threadOk = ((Holder) Thread.currentThread()).marker.intact(7);
            threadDone = false;
        }
    }

    static boolean inThreadObject() {
        new Holder().start();   // nothing but the thread itself keeps it
        churn();
        threadDone = true;
        while (threadDone) Thread.yield();
        return threadOk;
    }

    static volatile int waitedSeed;

    // The waiting thread's frame and the monitor it waits on hold the marker; an interrupt ends
    // the wait.
    static boolean waitedOn() throws InterruptedException {
        Thread waiter = new Thread() {
            public void run() {
                Marker m = new Marker(8);
                synchronized (m) {
                    waiterReady = true;
                    try {
                        m.wait();
                    } catch (InterruptedException e) {
                        waitedSeed = m.intact(8) ? 8 : -1;
                    }
                }
            }
        };
        waiter.start();
        while (!waiterReady) Thread.yield();
        churn();
        waiter.interrupt();
        waiter.join();
        return waitedSeed == 8;
    }

    // A loop that runs compiled while another thread collects: a new marker spends an instruction
    // or two only in a register before it reaches its frame.
    static int registerChurn(int rounds) {
        int bad = 0;
        for (int i = 0; i < rounds; i++) {
            int[] a = new int[] {i, i + 1, i + 2};
            if (a[0] + a[2] != 2 * a[1]) bad++;
            Marker m = new Marker(i & 1023);
            if (!m.intact(i & 1023)) bad++;
        }
        return bad;
    }

    // Object.clone, a native, holds the array it copies only in its operand while it makes the
    // copy.
    static int cloneChurn(int rounds) {
        int bad = 0;
        for (int i = 0; i < rounds; i++) {
            int seed = i & 1023;
            int[] copy = new Marker(seed).words.clone();
            for (int k = 0; k < LENGTH; k++) if (copy[k] != seed * 31 + k) bad++;
        }
        return bad;
    }

    // The faults of both churn loops, run while another thread collects again and again.
    static int[] faultsWhileCollecting() throws InterruptedException {
        final boolean[] stop = {false};
        Thread collector = new Thread() {
            public void run() {
                while (!stop[0]) System.gc();
            }
        };
        collector.start();
        int[] bad = {registerChurn(5000), cloneChurn(5000)};
        stop[0] = true;
        collector.join();
        return bad;
    }

    static String literal() {
        return "a literal of its class's constant pool";
    }

    public static void main(String[] args) throws Exception {
        inStatic = new Marker(1);
        churn();
        System.out.println("static field: " + inStatic.intact(1));

        Marker local = new Marker(2);
        churn();
        System.out.println("local variable: " + local.intact(2));

        System.out.println("operand stack: " + onOperandStack());
        System.out.println("caller frames: " + inCallerFrames(20));

        Object[] array = {null, new Marker(4), null};
        churn();
        System.out.println("array element: " + ((Marker) array[1]).intact(4));

        Marker[] cycle = new Marker[1];
        Object[] ring = new Object[2];
        ring[0] = ring;
        ring[1] = new Marker(5);
        cycle[0] = (Marker) ring[1];
        ring = null;
        churn();
        System.out.println("through a cycle: " + cycle[0].intact(5));

        String before = literal();
        churn();
        System.out.println("interned literal: " + (literal() == before && before.equals("a literal of its class's constant pool")));

        System.out.println("thread object: " + inThreadObject());
        System.out.println("waited on: " + waitedOn());
        int[] faults = faultsWhileCollecting();
        System.out.println("in registers: " + (faults[0] == 0));
        System.out.println("native method operand: " + (faults[1] == 0));
    }
}
