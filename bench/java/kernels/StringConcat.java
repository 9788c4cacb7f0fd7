// Integer kernel: builds short strings by concatenation ("+") of ints, longs, chars, booleans and
// other strings. Compiled for Java 8 each concatenation is the StringBuilder chain javac writes;
// compiled by javac with its defaults (the "javac 17" row) it is an invokedynamic call site that
// the virtual machine links once. Checksum: a hash of every string built.
public class StringConcat {
    static final int STRINGS = 300000;

    static String describe(int i, long square, char tag, String previous) {
        return "item " + i + ':' + tag + '/' + square + ' ' + previous + (i % 3 == 0);
    }

    static String label(int i, String name) {
        return name + "#" + i;
    }

    public static void main(String[] args) {
        long start = System.nanoTime();
        long hash = 0;
        String previous = "start";
        for (int i = 0; i < STRINGS; i++) {
            String s = describe(i, (long) i * i, (char) ('a' + i % 26), previous);
            String t = label(i & 1023, previous);
            hash = hash * 31 + s.hashCode() + t.length();
            previous = s.substring(s.length() - 6);
        }
        BenchReport.print("StringConcat", hash, start);
    }
}
