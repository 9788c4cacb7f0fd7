// Smaller parts of the library: BitSet, StringJoiner, class names, character encodings, the
// read-only collections, boxing caches and system properties.
import java.util.*;

public class MoreLibrary {
    static class Inner {
    }

    public static void main(String[] args) throws Exception {
        BitSet sieve = new BitSet(200);
        sieve.set(2, 200);
        for (int p = 2; p * p < 200; p = sieve.nextSetBit(p + 1)) {
            for (int m = p * p; m < 200; m += p) {
                sieve.clear(m);
            }
        }
        System.out.println(sieve.cardinality() + " " + sieve.length() + " " + sieve.nextClearBit(2) + " " + sieve);
        BitSet other = new BitSet();
        other.set(3);
        other.set(300);
        other.flip(5);
        BitSet copy = (BitSet) sieve.clone();
        copy.and(other);
        System.out.println(copy + " " + other + " " + other.size() + " " + sieve.intersects(other) + " " + other.get(300));
        other.or(sieve);
        other.xor(sieve);
        System.out.println(other + " " + other.equals(other.clone()) + " " + new BitSet().hashCode());
        StringJoiner joiner = new StringJoiner(", ", "[", "]");
        joiner.setEmptyValue("EMPTY");
        System.out.println(joiner + " " + joiner.length());
        joiner.add("a").add("b").add("c");
        System.out.println(joiner + " " + joiner.length());
        Object anonymous = new Object() {
        };
        System.out.println(Inner.class.getSimpleName() + "|" + anonymous.getClass().getSimpleName() + "|"
                + String.class.getSimpleName() + "|" + int[][].class.getSimpleName() + "|"
                + Inner.class.getName() + "|" + Map.Entry.class.getSimpleName());
        String text = "na\u00efve \u20ac";
        System.out.println(Arrays.toString(text.getBytes("UTF-8")) + " " + Arrays.toString(text.getBytes("ISO-8859-1"))
                + " " + Arrays.toString(text.getBytes("US-ASCII")) + " " + new String(new byte[] {104, -61, -87}, "UTF-8")
                + " " + new String(new byte[] {104, -23}, "ISO-8859-1").length());
        try {
            "x".getBytes("no-such-charset");
        } catch (java.io.UnsupportedEncodingException e) {
            System.out.println("unsupported " + e.getMessage());
        }
        List<String> fixed = Collections.unmodifiableList(new ArrayList<String>(Arrays.asList("x", "y")));
        Map<String, Integer> fixedMap = Collections.unmodifiableMap(new HashMap<String, Integer>(Collections.singletonMap("k", 1)));
        Set<Integer> fixedSet = Collections.unmodifiableSet(new HashSet<Integer>(Arrays.asList(3, 1, 2)));
        System.out.println(fixed + " " + fixedMap + " " + fixedSet + " " + Collections.emptyList() + " "
                + Collections.emptyMap() + " " + Collections.emptySet() + " " + Collections.singleton(5)
                + " " + Collections.nCopies(3, "ab") + " " + Collections.frequency(Arrays.asList(1, 2, 1), 1));
        try {
            fixed.add("z");
        } catch (UnsupportedOperationException e) {
            System.out.println("read-only list");
        }
        try {
            fixedMap.put("q", 2);
        } catch (UnsupportedOperationException e) {
            System.out.println("read-only map");
        }
        Integer a = 127;
        Integer b = 127;
        Integer c = 128;
        Integer d = 128;
        Long la = 5L;
        Character ch = 'x';
        System.out.println((a == b) + " " + (c == d) + " " + c.equals(d) + " " + (la == Long.valueOf(5)) + " "
                + (ch == Character.valueOf('x')) + " " + (Boolean.valueOf(true) == Boolean.TRUE) + " "
                + (Short.valueOf((short) 3) == Short.valueOf((short) 3)) + " " + (Byte.valueOf((byte) -1) == Byte.valueOf((byte) -1)));
        System.out.println("[" + System.getProperty("line.separator") + "] " + System.getProperty("file.separator")
                + " " + System.getProperty("path.separator") + " " + System.getProperty("no.such.property") + " "
                + System.getProperty("no.such.property", "default") + " " + System.lineSeparator().length());
        StringBuilder sb = new StringBuilder();
        sb.append(1).insert(0, 2.5).insert(0, 'c').insert(1, true).insert(0, 7L).insert(2, new char[] {'x', 'y'});
        System.out.println(sb + " " + sb.lastIndexOf("2") + " " + sb.indexOf("true", 3) + " " + sb.substring(3, 6));
        Thread t = new Thread("worker");
        System.out.println(t.getName() + " " + t.isAlive() + " " + t.isDaemon() + " " + t.getPriority() + " "
                + Thread.currentThread().getName() + " " + Thread.currentThread().getPriority());
        long start = System.currentTimeMillis();
        Thread.sleep(5);
        long nanos = System.nanoTime();
        System.out.println((System.currentTimeMillis() - start >= 4) + " " + (System.nanoTime() > nanos)
                + " " + (Runtime.getRuntime().availableProcessors() > 0) + " " + (Runtime.getRuntime().maxMemory() > 0));
    }
}
