// Eight threads allocate lists and strings and pass them to each other while a ninth has the
// heap collected again and again;
// every value read back is checked, so a slot freed while reachable, or an object moved or torn by
// a collection, shows in the counts.
public class ThreadsAllocating {
    static final int THREADS = 8;
    static final int ROUNDS = 150;

    static final class Node {
        final int value;
        final Node next;
        final int[] copies;

        Node(int value, Node next) {
            this.value = value;
            this.next = next;
            copies = new int[value % 7];
            for (int i = 0; i < copies.length; i++) copies[i] = value;
        }
    }

    static final Node[] mailbox = new Node[THREADS];

    static int faults(Node list, int first) {
        int bad = 0, expected = first;
        for (Node n = list; n != null; n = n.next, expected--) {
            if (n.value != expected || n.copies.length != n.value % 7) bad++;
            for (int c : n.copies) if (c != n.value) bad++;
        }
        return bad;
    }

    static int work(int id) {
        int bad = 0;
        for (int round = 0; round < ROUNDS; round++) {
            int base = id * 1000000 + round * 1000;
            Node list = null;
            for (int i = 0; i <= 500; i++) list = new Node(base + i, list);
            synchronized (mailbox) {
                mailbox[id] = list;
            }
            Node other;
            synchronized (mailbox) {
                other = mailbox[(id + 1 + round) % THREADS];
            }
            if (other != null) bad += faults(other, other.value);
            StringBuilder sb = new StringBuilder();
            for (int i = 0; i < 20; i++) sb.append(i).append(',');
            if (!sb.toString().startsWith("0,1,2,") || sb.length() != 50) bad++;
            bad += faults(list, base + 500);
        }
        return bad;
    }

    static volatile boolean working = true;

    public static void main(String[] args) throws InterruptedException {
        // Collections happen whatever the heap's size: one more thread asks for them.
        Thread collector = new Thread() {
            public void run() {
                while (working) {
                    System.gc();
                    try {
                        Thread.sleep(2);
                    } catch (InterruptedException e) {
                        return;
                    }
                }
            }
        };
        collector.start();
        final int[] bad = new int[THREADS];
        Thread[] threads = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            final int id = t;
            threads[t] = new Thread() {
                public void run() {
                    bad[id] = work(id);
                }
            };
            threads[t].start();
        }
        for (Thread t : threads) t.join();
        working = false;
        collector.join();
        int total = 0;
        for (int b : bad) total += b;
        System.out.println("threads " + THREADS + " rounds " + ROUNDS + " faults " + total);
    }
}
