// Integer kernel: builds many short strings from numbers, characters and pieces of other strings
// with StringBuilder, then hashes and searches them. Checksum: a hash of every string built.
public class StringBuild {
    static final int STRINGS = 200000;

    static String describe(int i, String previous) {
        StringBuilder b = new StringBuilder();
        b.append("item ").append(i).append(':').append(i % 7 == 0 ? "seven" : "other");
        b.append('/').append((long) i * i).append(' ');
        b.append(previous, 0, Math.min(previous.length(), 6));
        for (int k = 0; k < i % 5; k++) {
            b.append((char) ('a' + k));
        }
        return b.toString();
    }

    public static void main(String[] args) {
        long start = System.nanoTime();
        long hash = 0;
        String previous = "start";
        for (int i = 0; i < STRINGS; i++) {
            String s = describe(i, previous);
            hash = hash * 31 + s.hashCode();
            hash += s.length() + s.indexOf('/') + s.lastIndexOf("e");
            previous = s.substring(5);
        }
        BenchReport.print("StringBuild", hash, start);
    }
}
