// Priority queues (the heap's array order shows in printing), deques, and sorted maps and sets
// with their navigation methods.
import java.util.*;

public class QueuesAndTrees {
    public static void main(String[] args) {
        PriorityQueue<Integer> pq = new PriorityQueue<Integer>();
        int[] values = {42, 7, 19, 3, 88, 7, 1, 56, 23, 11, 64, 2, 90};
        for (int v : values) {
            pq.add(v);
        }
        System.out.println(pq + " " + pq.peek() + " " + pq.size());
        pq.remove(19);
        System.out.println(pq);
        StringBuilder sb = new StringBuilder();
        while (!pq.isEmpty()) {
            sb.append(pq.poll()).append(' ');
        }
        System.out.println(sb);
        PriorityQueue<String> byLength = new PriorityQueue<String>(5, new Comparator<String>() {
            public int compare(String a, String b) {
                return a.length() != b.length() ? a.length() - b.length() : a.compareTo(b);
            }
        });
        Collections.addAll(byLength, "pear", "fig", "banana", "kiwi", "apple", "date");
        System.out.println(byLength + " " + byLength.poll() + " " + byLength);
        PriorityQueue<String> copied = new PriorityQueue<String>(byLength);
        Collection<String> asCollection = byLength;
        PriorityQueue<String> viaCollection = new PriorityQueue<String>(asCollection);
        System.out.println(copied + " " + copied.poll() + " " + viaCollection.poll() + " "
                + (copied.comparator() == byLength.comparator()));
        PriorityQueue<Integer> fromList = new PriorityQueue<Integer>(Arrays.asList(9, 8, 7, 6, 5, 4, 3, 2, 1));
        System.out.println(fromList);
        for (Iterator<Integer> it = fromList.iterator(); it.hasNext();) {
            if (it.next() % 3 == 0) {
                it.remove();
            }
        }
        System.out.println(fromList);
        ArrayDeque<Integer> deque = new ArrayDeque<Integer>();
        for (int i = 0; i < 20; i++) {
            if (i % 2 == 0) {
                deque.addFirst(i);
            } else {
                deque.addLast(i);
            }
        }
        System.out.println(deque + " " + deque.peekFirst() + " " + deque.peekLast() + " " + deque.size());
        deque.pollFirst();
        deque.pollLast();
        deque.push(100);
        deque.remove(Integer.valueOf(7));
        System.out.println(deque + " " + deque.pop());
        TreeMap<String, Integer> tree = new TreeMap<String, Integer>();
        String[] words = "the quick brown fox jumps over the lazy dog and runs far away".split(" ");
        for (String w : words) {
            Integer old = tree.get(w);
            tree.put(w, old == null ? 1 : old + 1);
        }
        System.out.println(tree + " " + tree.firstKey() + " " + tree.lastKey() + " " + tree.floorKey("m")
                + " " + tree.ceilingKey("m") + " " + tree.higherKey("the") + " " + tree.lowerKey("and"));
        tree.remove("fox");
        tree.remove("absent");
        System.out.println(tree.keySet() + " " + tree.values() + " " + tree.pollFirstEntry() + " " + tree.size());
        TreeMap<Integer, String> numbers = new TreeMap<Integer, String>(Collections.<Integer>reverseOrder());
        for (int i = 0; i < 30; i++) {
            numbers.put((i * 17) % 31, "n" + i);
        }
        System.out.println(numbers);
        for (int i = 0; i < 31; i += 3) {
            numbers.remove(i);
        }
        System.out.println(numbers + " " + numbers.firstEntry() + " " + numbers.lastEntry());
        TreeSet<Character> letters = new TreeSet<Character>();
        for (char c : "the five boxing wizards jump quickly".toCharArray()) {
            letters.add(c);
        }
        System.out.println(letters + " " + letters.first() + " " + letters.last() + " " + letters.ceiling('l')
                + " " + letters.contains('z') + " " + letters.size());
        Iterator<Character> it = letters.iterator();
        while (it.hasNext()) {
            char c = it.next();
            if (c < 'm') {
                it.remove();
            }
        }
        System.out.println(letters + " " + letters.pollFirst() + " " + letters.pollLast() + " " + letters);
        Random r = new Random(99);
        TreeSet<Integer> big = new TreeSet<Integer>();
        for (int i = 0; i < 2000; i++) {
            big.add(r.nextInt(5000));
        }
        for (int i = 0; i < 3000; i++) {
            big.remove(r.nextInt(5000));
        }
        long sum = 0;
        int prev = -1;
        boolean sorted = true;
        for (int v : big) {
            sum += v;
            sorted &= v > prev;
            prev = v;
        }
        System.out.println(big.size() + " " + sum + " " + sorted + " " + big.first() + " " + big.last());
    }
}
