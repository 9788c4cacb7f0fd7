// The collections: lists, maps and sets printed in their iteration order, sorting, iterators,
// concurrent modification, Random's sequence and the Objects helpers.
import java.util.*;

public class CollectionsUse {
    static class Point implements Comparable<Point> {
        final int x;
        final int y;

        Point(int x, int y) {
            this.x = x;
            this.y = y;
        }

        public int compareTo(Point o) {
            return x != o.x ? Integer.compare(x, o.x) : Integer.compare(y, o.y);
        }

        public boolean equals(Object o) {
            return o instanceof Point && ((Point) o).x == x && ((Point) o).y == y;
        }

        public int hashCode() {
            return Objects.hash(x, y);
        }

        public String toString() {
            return "(" + x + "," + y + ")";
        }
    }

    public static void main(String[] args) {
        List<Integer> list = new ArrayList<Integer>();
        for (int i = 0; i < 20; i++) {
            list.add((i * 7) % 11);
        }
        System.out.println(list + " " + list.size() + " " + list.contains(3) + " " + list.indexOf(4));
        Collections.sort(list);
        System.out.println(list);
        list.remove(Integer.valueOf(10));
        list.remove(0);
        list.add(2, 99);
        list.set(0, -1);
        System.out.println(list + " " + list.get(2) + " " + list.subList(1, 4));
        Collections.reverse(list);
        System.out.println(list + " max " + Collections.max(list) + " min " + Collections.min(list));
        for (Iterator<Integer> it = list.iterator(); it.hasNext();) {
            if (it.next() % 2 == 0) {
                it.remove();
            }
        }
        System.out.println(list);
        try {
            for (Integer v : list) {
                if (v == 5) {
                    list.add(1);
                }
            }
        } catch (ConcurrentModificationException e) {
            System.out.println("CME");
        }
        try {
            list.get(100);
        } catch (IndexOutOfBoundsException e) {
            System.out.println(e.getMessage());
        }
        LinkedList<String> linked = new LinkedList<String>();
        linked.add("b");
        linked.addFirst("a");
        linked.addLast("c");
        linked.push("z");
        System.out.println(linked + " " + linked.pop() + " " + linked.peekLast() + " " + linked.pollFirst()
                + " " + linked + " " + linked.indexOf("c"));
        Map<String, Integer> map = new HashMap<String, Integer>();
        String[] words = "the quick brown fox jumps over the lazy dog the end fox".split(" ");
        for (String w : words) {
            Integer old = map.get(w);
            map.put(w, old == null ? 1 : old + 1);
        }
        System.out.println(map + " " + map.size() + " " + map.get("the") + " " + map.containsKey("cat")
                + " " + map.getOrDefault("cat", 0));
        Map<Integer, String> numbers = new HashMap<Integer, String>();
        for (int i = 0; i < 40; i++) {
            numbers.put(i * 37 % 101, "v" + i);
        }
        System.out.println(numbers.keySet());
        numbers.remove(37);
        System.out.println(numbers.values());
        Map<Integer, Integer> crowded = new HashMap<Integer, Integer>();
        Set<Long> crowdedSet = new HashSet<Long>();
        for (int i = 0; i < 14; i++) {
            crowded.put(i * 32, i);
            crowdedSet.add((long) i << 36);
        }
        System.out.println(crowded + " " + crowdedSet);
        Map<Point, String> points = new HashMap<Point, String>();
        for (int i = 0; i < 12; i++) {
            points.put(new Point(i % 4, i / 4), "p" + i);
        }
        System.out.println(points);
        Map<String, Integer> linkedMap = new LinkedHashMap<String, Integer>();
        for (String w : words) {
            linkedMap.put(w, w.length());
        }
        linkedMap.remove("quick");
        System.out.println(linkedMap);
        Set<String> set = new HashSet<String>(Arrays.asList(words));
        System.out.println(set + " " + set.contains("fox") + " " + set.size());
        Set<Character> chars = new HashSet<Character>();
        for (char c : "hello world".toCharArray()) {
            chars.add(c);
        }
        System.out.println(chars);
        Hashtable<String, Integer> table = new Hashtable<String, Integer>();
        for (int i = 0; i < 15; i++) {
            table.put("k" + i, i);
        }
        System.out.println(table + " " + table.get("k3"));
        Enumeration<String> keys = table.keys();
        StringBuilder sb = new StringBuilder();
        while (keys.hasMoreElements()) {
            sb.append(keys.nextElement());
        }
        System.out.println(sb);
        Vector<Integer> vector = new Vector<Integer>();
        for (int i = 0; i < 12; i++) {
            vector.addElement(i * i);
        }
        vector.removeElementAt(3);
        System.out.println(vector + " " + vector.firstElement() + " " + vector.lastElement() + " " + vector.capacity());
        Stack<String> stack = new Stack<String>();
        stack.push("x");
        stack.push("y");
        System.out.println(stack.peek() + " " + stack.pop() + " " + stack + " " + stack.empty());
        List<Point> pts = new ArrayList<Point>();
        Random random = new Random(12345);
        for (int i = 0; i < 10; i++) {
            pts.add(new Point(random.nextInt(5), random.nextInt(100)));
        }
        Collections.sort(pts);
        System.out.println(pts);
        Collections.sort(pts, new Comparator<Point>() {
            public int compare(Point a, Point b) {
                return b.y - a.y;
            }
        });
        System.out.println(pts);
        Random r2 = new Random(42);
        System.out.println(r2.nextInt() + " " + r2.nextInt(1000) + " " + r2.nextLong() + " " + r2.nextDouble()
                + " " + r2.nextFloat() + " " + r2.nextBoolean() + " " + r2.nextGaussian() + " " + r2.nextInt(64));
        List<Integer> shuffled = new ArrayList<Integer>();
        for (int i = 0; i < 10; i++) {
            shuffled.add(i);
        }
        Collections.shuffle(shuffled, new Random(7));
        System.out.println(shuffled);
        System.out.println(Objects.equals(null, null) + " " + Objects.hashCode(null) + " "
                + Objects.toString(null, "dflt") + " " + Objects.hash(1, 2, 3) + " " + Arrays.asList(1, 2, 3).hashCode()
                + " " + new ArrayList<Integer>(Arrays.asList(3, 1, 2)).equals(Arrays.asList(3, 1, 2))
                + " " + map.equals(new HashMap<String, Integer>(map)) + " " + set.hashCode());
        Integer[] boxed = list.toArray(new Integer[0]);
        Object[] plain = list.toArray();
        System.out.println(boxed.length + " " + plain.length + " " + boxed.getClass().getName());
        int total = 0;
        for (Map.Entry<String, Integer> e : map.entrySet()) {
            total += e.getValue() * e.getKey().length();
        }
        System.out.println("total " + total);
    }
}
