import java.lang.ref.PhantomReference;
import java.lang.ref.Reference;
import java.lang.ref.ReferenceQueue;
import java.lang.ref.SoftReference;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.WeakHashMap;

// Weak and phantom references are cleared once their referents are otherwise unreachable and come
// back through their queues; soft references stay until memory runs short. Referents are made in
// methods of their own, and most rather than all are asked for: a collector that scans stacks
// conservatively may keep one alive a little longer.
public class References {
    static final int COUNT = 200;

    static final class Payload {
        final int id;
        final int[] data = new int[16];

        Payload(int id) {
            this.id = id;
        }
    }

    static List<WeakReference<Payload>> weakOnes(ReferenceQueue<Payload> queue, List<Payload> kept) {
        List<WeakReference<Payload>> refs = new ArrayList<>();
        for (int i = 0; i < COUNT; i++) {
            Payload p = new Payload(i);
            if (i % 10 == 0) kept.add(p);
            refs.add(new WeakReference<>(p, queue));
        }
        return refs;
    }

    static List<PhantomReference<Payload>> phantomOnes(ReferenceQueue<Payload> queue) {
        List<PhantomReference<Payload>> refs = new ArrayList<>();
        for (int i = 0; i < COUNT; i++) refs.add(new PhantomReference<>(new Payload(i), queue));
        return refs;
    }

    static List<SoftReference<Payload>> softOnes() {
        List<SoftReference<Payload>> refs = new ArrayList<>();
        for (int i = 0; i < COUNT; i++) refs.add(new SoftReference<>(new Payload(i)));
        return refs;
    }

    static int drain(ReferenceQueue<Payload> queue, int expected) throws InterruptedException {
        int n = 0;
        while (n < expected && queue.remove(10000) != null) n++;
        return n;
    }

    static void weak() throws InterruptedException {
        ReferenceQueue<Payload> queue = new ReferenceQueue<>();
        List<Payload> kept = new ArrayList<>();
        List<WeakReference<Payload>> refs = weakOnes(queue, kept);
        System.gc();
        int cleared = 0;
        boolean keptIntact = true;
        for (int i = 0; i < COUNT; i++) {
            Payload p = refs.get(i).get();
            if (p == null) cleared++;
            if (i % 10 == 0) keptIntact &= p == kept.get(i / 10) && p.id == i;
        }
        System.out.println("weak: strongly held ones stay: " + keptIntact);
        System.out.println("weak: most others cleared: " + (cleared > COUNT * 8 / 10));
        int queued = drain(queue, cleared);
        System.out.println("weak: the cleared ones are queued: " + (queued == cleared));
        Reference<? extends Payload> r = queue.poll();
        System.out.println("weak: no more are queued: " + (r == null));
    }

    static void phantom() throws InterruptedException {
        ReferenceQueue<Payload> queue = new ReferenceQueue<>();
        List<PhantomReference<Payload>> refs = phantomOnes(queue);
        boolean neverGiven = true;
        for (PhantomReference<Payload> r : refs) neverGiven &= r.get() == null;
        System.gc();
        System.out.println("phantom: get answers null: " + neverGiven);
        System.out.println("phantom: most are queued: " + (drain(queue, COUNT * 8 / 10) == COUNT * 8 / 10));
    }

    static void soft() {
        List<SoftReference<Payload>> refs = softOnes();
        System.gc();
        int alive = 0;
        for (SoftReference<Payload> r : refs) if (r.get() != null) alive++;
        System.out.println("soft: all stay after a collection: " + (alive == COUNT));
        List<long[]> hog = new ArrayList<>();
        try {
            for (;;) hog.add(new long[64 * 1024]);
        } catch (OutOfMemoryError e) {
            hog = null;
        }
        alive = 0;
        for (SoftReference<Payload> r : refs) if (r.get() != null) alive++;
        System.out.println("soft: all cleared before running out of memory: " + (alive == 0));
    }

    static void explicit() {
        ReferenceQueue<Object> queue = new ReferenceQueue<>();
        Object o = new Object();
        WeakReference<Object> r = new WeakReference<>(o, queue);
        System.out.println("explicit: refers to its referent: " + r.refersTo(o));
        System.out.println("explicit: enqueue: " + r.enqueue() + " again: " + r.enqueue());
        System.out.println("explicit: cleared and queued: " + (r.get() == null) + " " + r.isEnqueued() + " " + (queue.poll() == r));
        System.out.println("explicit: off its queue: " + r.isEnqueued() + " " + (queue.poll() == null));
    }

    static void fillMap(WeakHashMap<Object, String> map, List<Object> kept) {
        for (int i = 0; i < COUNT; i++) {
            Object key = new Payload(i);
            if (i < 5) kept.add(key);
            map.put(key, "value " + i);
        }
        map.put(null, "null key");
    }

    static void weakHashMap() {
        WeakHashMap<Object, String> map = new WeakHashMap<>();
        List<Object> kept = new ArrayList<>();
        fillMap(map, kept);
        System.out.println("map: " + map.get(kept.get(3)) + ", " + map.get(null));
        System.gc();
        // The reference handler thread queues the cleared keys a little later.
        int size = map.size();
        for (int i = 0; i < 500 && size >= COUNT / 5; i++) {
            sleep(10);
            size = map.size();
        }
        System.out.println("map: most entries gone: " + (size >= 6 && size < COUNT / 5));
        boolean found = true;
        for (int i = 0; i < 5; i++) found &= ("value " + i).equals(map.get(kept.get(i)));
        System.out.println("map: strongly held keys stay: " + found + " " + map.containsKey(null));
        int seen = 0;
        for (Object key : map.keySet()) if (key == null || kept.contains(key)) seen++;
        System.out.println("map: iteration sees them: " + (seen == 6));
        map.remove(kept.get(0));
        map.remove(null);
        System.out.println("map: after removals: " + map.containsKey(kept.get(0)) + " " + map.get(kept.get(1)));
    }

    static void sleep(long millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException e) {
            throw new AssertionError(e);
        }
    }

    public static void main(String[] args) throws InterruptedException {
        weak();
        phantom();
        explicit();
        weakHashMap();
        soft();
    }
}
