import java.util.ArrayList;
import java.util.Collections;
import java.util.ConcurrentModificationException;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.NavigableMap;
import java.util.NavigableSet;
import java.util.NoSuchElementException;
import java.util.SortedMap;
import java.util.SortedSet;
import java.util.TreeMap;
import java.util.TreeSet;

// Sorted maps and sets seen through their views: ranges with each kind of bound, descending
// orders, views of views, the navigation methods of each, writes through a view to the map and
// back, and the errors of a key out of a view's range.
public class NavigableViews {
    interface Action {
        Object run();
    }

    static void show(String label, Action action) {
        String result;
        try {
            result = String.valueOf(action.run());
        } catch (IllegalArgumentException | NoSuchElementException | UnsupportedOperationException
                | ConcurrentModificationException e) {
            result = e.getClass().getSimpleName() + ": " + e.getMessage();
        } catch (NullPointerException e) {
            result = "NullPointerException";   // its message names java's own variables
        }
        System.out.println(label + " -> " + result);
    }

    /** Every navigation method of a view, asked for each of a few keys. */
    static void navigate(String name, NavigableMap<Integer, String> view) {
        System.out.println(name + " " + view + " size=" + view.size() + " keys=" + view.keySet()
                + " values=" + view.values());
        show(name + " first/last", () -> view.firstKey() + "/" + view.lastKey());
        show(name + " firstEntry/lastEntry", () -> view.firstEntry() + "/" + view.lastEntry());
        for (int k = 0; k <= 100; k += 25) {
            final int key = k;
            show(name + " around " + key, () -> view.lowerKey(key) + " " + view.floorKey(key) + " "
                    + view.ceilingKey(key) + " " + view.higherKey(key) + " " + view.floorEntry(key) + " "
                    + view.containsKey(key) + " " + view.get(key));
        }
        show(name + " descending", () -> view.descendingMap() + " " + view.descendingKeySet());
        show(name + " comparator", () -> view.comparator() == null ? "natural" : "reversed "
                + view.comparator().compare(1, 2));
    }

    static void maps() {
        NavigableMap<Integer, String> map = new TreeMap<>();
        for (int i = 10; i <= 90; i += 10) {
            map.put(i, "v" + i);
        }
        navigate("map", map);
        navigate("sub[20,70)", map.subMap(20, true, 70, false));
        navigate("sub(20,70]", map.subMap(20, false, 70, true));
        navigate("sub(25,75)", map.subMap(25, false, 75, false));
        navigate("head<50", map.headMap(50, false));
        navigate("head<=50", map.headMap(50, true));
        navigate("tail>50", map.tailMap(50, false));
        navigate("tail>=50", map.tailMap(50, true));
        navigate("desc", map.descendingMap());
        navigate("desc.sub(70..30]", map.descendingMap().subMap(70, false, 30, true));
        navigate("desc.head>60", map.descendingMap().headMap(60, false));
        navigate("desc.tail<=60", map.descendingMap().tailMap(60, true));
        navigate("sub.head", map.subMap(20, true, 80, true).headMap(50, true));
        navigate("sub.desc.tail", map.subMap(20, true, 80, true).descendingMap().tailMap(50, false));
        navigate("empty", map.subMap(41, true, 49, true));

        SortedMap<Integer, String> sorted = map.subMap(30, 60);
        show("sorted view", () -> sorted + " " + sorted.headMap(50) + " " + sorted.tailMap(40));

        NavigableMap<Integer, String> window = map.subMap(30, true, 60, true);
        show("put in range", () -> window.put(45, "new") + " " + map);
        show("put out of range", () -> window.put(65, "no"));
        show("put at exclusive bound", () -> map.headMap(30, false).put(30, "no"));
        show("remove in range", () -> window.remove(45) + " " + window.remove(20) + " " + map.containsKey(20));
        show("sub out of range", () -> window.subMap(10, true, 50, true));
        show("sub at exclusive bound", () -> map.subMap(30, false, 60, false).subMap(30, false, 40, true));
        show("head out of range", () -> window.headMap(70, true));
        show("tail out of range", () -> window.tailMap(10, true));
        show("from > to", () -> map.subMap(60, 30));
        show("desc from < to", () -> map.descendingMap().subMap(30, true, 60, true));
        show("null bound", () -> map.headMap(null));
        show("poll in view", () -> window.pollFirstEntry() + " " + window.pollLastEntry() + " " + map);
        map.put(35, "v35");
        show("map changes show in view", () -> window + " " + window.size());
        show("entry setValue through view", () -> {
            for (Map.Entry<Integer, String> e : window.entrySet()) {
                e.setValue(e.getValue().toUpperCase());
            }
            return map;
        });
        show("iterator remove through view", () -> {
            for (Iterator<Integer> it = map.descendingMap().headMap(50, true).keySet().iterator(); it.hasNext(); ) {
                if (it.next() % 20 == 0) {
                    it.remove();
                }
            }
            return map;
        });
        show("keySet add", () -> map.keySet().add(5));
        show("view cleared", () -> {
            map.subMap(35, true, 50, true).clear();
            return map;
        });
        show("concurrent change", () -> {
            for (Integer k : map.tailMap(10).keySet()) {
                map.put(k + 1, "x");
            }
            return map;
        });
        show("first of empty view", () -> map.subMap(200, 300).firstKey());

        TreeMap<String, Integer> byLength = new TreeMap<>((a, b) -> a.length() != b.length() ? a.length() - b.length() : a.compareTo(b));
        for (String w : "the quick brown fox jumps over a lazy dog".split(" ")) {
            byLength.put(w, w.length());
        }
        show("comparator views", () -> byLength.headMap("fox", true) + " " + byLength.tailMap("quick") + " "
                + byLength.descendingMap().firstKey() + " " + new TreeMap<>(byLength.tailMap("jumps")).firstKey());
    }

    static void sets() {
        NavigableSet<Integer> set = new TreeSet<>();
        for (int i = 1; i <= 20; i++) {
            set.add(i * i % 37);
        }
        System.out.println("set " + set + " desc " + set.descendingSet());
        NavigableSet<Integer> mid = set.subSet(5, true, 30, false);
        show("subSet", () -> mid + " " + mid.first() + " " + mid.last() + " " + mid.size());
        show("nearest", () -> mid.lower(5) + " " + mid.floor(17) + " " + mid.ceiling(31) + " " + mid.higher(28));
        show("head/tail", () -> set.headSet(10) + " " + set.tailSet(30) + " " + set.headSet(10, true) + " "
                + set.tailSet(30, false));
        show("descending views", () -> set.descendingSet().headSet(20) + " " + set.descendingSet().subSet(30, 10));
        List<Integer> walked = new ArrayList<>();
        for (Iterator<Integer> it = set.descendingIterator(); it.hasNext(); ) {
            walked.add(it.next());
        }
        show("descendingIterator", () -> walked);
        show("add through view", () -> mid.add(12) + " " + set.contains(12) + " " + mid.add(12));
        show("add out of range", () -> mid.add(40));
        show("remove through view", () -> mid.remove(12) + " " + mid.remove(36) + " " + set.contains(36));
        show("poll", () -> mid.pollFirst() + " " + mid.pollLast() + " " + set);
        SortedSet<Integer> copy = new TreeSet<>(set.headSet(20));
        show("copy of view", () -> copy + " " + copy.getClass().getSimpleName());
        TreeSet<String> reversed = new TreeSet<>(Collections.reverseOrder());
        Collections.addAll(reversed, "pear", "apple", "fig", "kiwi", "plum");
        show("reversed", () -> reversed + " " + reversed.headSet("kiwi") + " " + reversed.first() + " "
                + reversed.ceiling("grape"));
        @SuppressWarnings("unchecked")
        TreeSet<String> cloned = (TreeSet<String>) reversed.clone();
        cloned.add("banana");
        show("clone", () -> cloned + " " + reversed);
        show("sorted copy keeps comparator", () -> new TreeSet<>(reversed).first() + " "
                + new TreeMap<>(new TreeMap<String, Integer>(Collections.reverseOrder())).comparator().compare("a", "b"));
    }

    public static void main(String[] args) {
        maps();
        sets();
    }
}
