// Seeded random operations on the hash-based collections, printed as they iterate: the table
// sizes, bins and splits must follow the JDK's so that the orders agree.
import java.util.*;

public class MapOrders {
    public static void main(String[] args) {
        Random r = new Random(2024);
        HashMap<Object, Integer> map = new HashMap<Object, Integer>();
        Hashtable<Object, Integer> table = new Hashtable<Object, Integer>();
        LinkedHashMap<Object, Integer> linked = new LinkedHashMap<Object, Integer>();
        HashSet<Object> set = new HashSet<Object>();
        for (int step = 0; step < 3000; step++) {
            Object key;
            switch (r.nextInt(4)) {
                case 0: key = r.nextInt(500); break;
                case 1: key = "k" + r.nextInt(300); break;
                case 2: key = (long) r.nextInt(1000) << r.nextInt(40); break;
                default: key = (double) r.nextInt(200) / 4; break;
            }
            int op = r.nextInt(10);
            if (op < 6) {
                map.put(key, step);
                table.put(key, step);
                linked.put(key, step);
                set.add(key);
            } else {
                map.remove(key);
                table.remove(key);
                linked.remove(key);
                set.remove(key);
            }
            if (step % 500 == 499) {
                System.out.println(map.size() + " " + map.toString().hashCode() + " " + table.toString().hashCode()
                        + " " + linked.toString().hashCode() + " " + set.toString().hashCode());
            }
        }
        System.out.println(map.keySet().toString().substring(0, 200));
        System.out.println(table.keySet().toString().substring(0, 200));
        HashMap<Object, Integer> copy = new HashMap<Object, Integer>(map);
        HashSet<Object> setCopy = new HashSet<Object>(set);
        @SuppressWarnings("unchecked")
        HashMap<Object, Integer> cloned = (HashMap<Object, Integer>) map.clone();
        HashMap<Object, Integer> presized = new HashMap<Object, Integer>(3);
        presized.putAll(map);
        Hashtable<Object, Integer> tableCopy = new Hashtable<Object, Integer>(table);
        System.out.println(copy.toString().hashCode() + " " + setCopy.toString().hashCode() + " "
                + cloned.toString().hashCode() + " " + presized.toString().hashCode() + " "
                + tableCopy.toString().hashCode() + " " + copy.equals(map) + " " + map.hashCode() + " " + set.hashCode());
        Iterator<Map.Entry<Object, Integer>> it = map.entrySet().iterator();
        int n = 0;
        while (it.hasNext()) {
            Map.Entry<Object, Integer> e = it.next();
            if (n++ % 3 == 0) {
                it.remove();
            } else {
                e.setValue(e.getValue() + 1);
            }
        }
        for (int i = 0; i < 100; i++) {
            map.put("new" + i, i);
        }
        System.out.println(map.size() + " " + map.toString().hashCode() + " " + map.values().toString().hashCode());
        map.clear();
        map.put(null, 1);
        map.put("x", null);
        System.out.println(map + " " + map.containsKey(null) + " " + map.get("x") + " " + map.containsValue(null));
    }
}
