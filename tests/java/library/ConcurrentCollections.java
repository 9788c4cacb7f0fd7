// The concurrent collections used from one thread, where their order and answers are fixed:
// hash maps of many sizes and capacities visited in java's order (through growth and bins that
// split), their atomic operations and views, copy-on-write lists whose iterators keep their
// snapshot, and the queues: linked, priority, blocking and synchronous hand-off.
import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;

public class ConcurrentCollections {
    public static void main(String[] args) throws Exception {
        for (int size : new int[] {5, 11, 12, 13, 40, 100}) {
            ConcurrentHashMap<String, Integer> m = new ConcurrentHashMap<String, Integer>();
            for (int i = 0; i < size; i++) {
                m.put("key" + (i * 37 % 101), i);
            }
            System.out.println(size + ": " + m.keySet());
        }
        ConcurrentHashMap<Integer, String> sized = new ConcurrentHashMap<Integer, String>(4);
        for (int i = 0; i < 30; i++) {
            sized.put(i * 16, "v" + i);   // many keys of one bin: the table grows
        }
        System.out.println(sized.keySet());
        Map<String, Integer> source = new HashMap<String, Integer>();
        for (int i = 0; i < 20; i++) {
            source.put("s" + i, i);
        }
        System.out.println(new ConcurrentHashMap<String, Integer>(source));

        ConcurrentHashMap<String, Integer> m = new ConcurrentHashMap<String, Integer>();
        System.out.println(m.putIfAbsent("a", 1) + " " + m.putIfAbsent("a", 2) + " " + m.get("a") + " "
                + m.replace("a", 5) + " " + m.replace("a", 4, 6) + " " + m.replace("a", 5, 7) + " " + m
                + " " + m.remove("a", 1) + " " + m.remove("a", 7) + " " + m.isEmpty());
        for (String w : "the quick brown fox jumps over the lazy dog the end".split(" ")) {
            m.merge(w, 1, new BiFunction<Integer, Integer, Integer>() {
                public Integer apply(Integer a, Integer b) {
                    return a + b;
                }
            });
        }
        m.computeIfAbsent("new", new Function<String, Integer>() {
            public Integer apply(String k) {
                return k.length();
            }
        });
        m.computeIfPresent("fox", new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return null;
            }
        });
        m.compute("dog", new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return v * 10;
            }
        });
        System.out.println(m + " " + m.size() + " " + m.mappingCount() + " " + m.getOrDefault("cat", -1) + " "
                + m.containsValue(10) + " " + m.contains(3));
        for (Iterator<Map.Entry<String, Integer>> it = m.entrySet().iterator(); it.hasNext();) {
            Map.Entry<String, Integer> e = it.next();
            if (e.getValue() == 1) {
                it.remove();
            }
        }
        System.out.println(new TreeMap<String, Integer>(m));
        try {
            m.put(null, 1);
        } catch (NullPointerException e) {
            System.out.println("null key refused");
        }
        Set<String> keys = ConcurrentHashMap.newKeySet();
        keys.add("x");
        keys.add("y");
        keys.add("x");
        System.out.println(keys + " " + keys.contains("y") + " " + keys.remove("x") + " " + keys);

        CopyOnWriteArrayList<Integer> cow = new CopyOnWriteArrayList<Integer>(Arrays.asList(1, 2, 3));
        Iterator<Integer> snapshot = cow.iterator();
        cow.add(4);
        cow.remove(Integer.valueOf(1));
        cow.set(0, 20);
        StringBuilder seen = new StringBuilder();
        while (snapshot.hasNext()) {
            seen.append(snapshot.next());
        }
        System.out.println(cow + " snapshot saw " + seen + " addIfAbsent " + cow.addIfAbsent(3) + cow.addIfAbsent(9) + " " + cow
                + " " + cow.indexOf(9) + " " + cow.subList(1, 3) + " " + cow.equals(Arrays.asList(20, 3, 4, 9)));
        try {
            cow.iterator().remove();
        } catch (UnsupportedOperationException | IllegalStateException e) {
            System.out.println("copy-on-write iterator cannot remove: " + e.getClass().getSimpleName());
        }
        CopyOnWriteArraySet<String> cowSet = new CopyOnWriteArraySet<String>(Arrays.asList("b", "a", "b"));
        System.out.println(cowSet + " " + cowSet.add("a") + " " + cowSet.add("c") + " " + cowSet);

        ConcurrentLinkedQueue<String> clq = new ConcurrentLinkedQueue<String>();
        clq.offer("one");
        clq.add("two");
        clq.offer("three");
        System.out.println(clq + " " + clq.peek() + " " + clq.poll() + " " + clq.size() + " " + clq.contains("three") + " " + clq);
        PriorityBlockingQueue<Integer> pbq = new PriorityBlockingQueue<Integer>(Arrays.asList(5, 1, 4, 2, 3));
        StringBuilder order = new StringBuilder();
        while (!pbq.isEmpty()) {
            order.append(pbq.take());
        }
        System.out.println("priority order " + order);
        LinkedBlockingQueue<Integer> lbq = new LinkedBlockingQueue<Integer>(2);
        System.out.println(lbq.offer(1) + " " + lbq.offer(2) + " " + lbq.offer(3) + " " + lbq.remainingCapacity() + " "
                + lbq.offer(3, 1, TimeUnit.MILLISECONDS) + " " + lbq);
        List<Integer> drained = new ArrayList<Integer>();
        System.out.println("drained " + lbq.drainTo(drained) + " " + drained + " " + lbq.poll(1, TimeUnit.MILLISECONDS));
        try {
            new ArrayBlockingQueue<Integer>(1, false, Arrays.asList(1, 2));
        } catch (IllegalArgumentException e) {
            System.out.println("more than an ArrayBlockingQueue holds: " + e.getMessage());
        }
        final SynchronousQueue<String> handOff = new SynchronousQueue<String>();
        System.out.println("no taker: offer " + handOff.offer("lost") + ", size " + handOff.size());
        Thread taker = new Thread(new Runnable() {
            public void run() {
                try {
                    System.out.println("taker got " + handOff.take());
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            }
        });
        taker.start();
        handOff.put("handed over");
        taker.join();
    }
}
