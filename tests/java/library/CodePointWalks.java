// Code point access on StringBuilder, StringBuffer and char arrays over text with surrogate
// pairs and lone surrogates: at, before, count and offsets at every index, with the
// exceptions java throws out of range.
public class CodePointWalks {
    interface Probe {
        Object at(int i);
    }

    static void probe(StringBuilder line, Probe p, int i) {
        try {
            line.append(' ').append(p.at(i));
        } catch (IndexOutOfBoundsException e) {
            line.append(' ').append(e.getClass().getSimpleName());
        }
    }

    public static void main(String[] args) {
        String s = "a\ud83d\ude00b\ud83dc\ude00";
        final StringBuilder sb = new StringBuilder(s);
        final StringBuffer sf = new StringBuffer(s);
        final char[] ch = s.toCharArray();
        Probe[] probes = {
            i -> sb.codePointAt(i), i -> sf.codePointAt(i), i -> Character.codePointAt(ch, i),
            i -> Character.codePointAt(ch, i, 2), i -> Character.codePointAt((CharSequence) s, i),
            i -> sb.codePointBefore(i), i -> sf.codePointBefore(i), i -> Character.codePointBefore(ch, i),
            i -> Character.codePointBefore(ch, i, 2), i -> sb.codePointCount(0, i), i -> sf.codePointCount(i, 6),
            i -> Character.codePointCount(ch, 1, i - 1), i -> Character.codePointCount(sb, i, 6),
        };
        for (int i = -1; i <= s.length() + 1; i++) {
            StringBuilder line = new StringBuilder(i + ":");
            for (Probe p : probes) {
                probe(line, p, i);
            }
            line.append(" |");
            for (int off = -3; off <= 3; off++) {
                final int by = off;
                probe(line, j -> sb.offsetByCodePoints(j, by), i);
                probe(line, j -> Character.offsetByCodePoints(ch, 1, 5, j, by), i);
            }
            System.out.println(line);
        }
    }
}
