package java.text;

/**
 * Unicode normalization: text decomposed canonically (NFD) or by compatibility (NFKD), its
 * combining marks put in canonical order, and for NFC and NFKC composed again, with the
 * character data of NormalizerData and the algorithmic mappings of the Hangul syllables.
 */
public final class Normalizer {
    private Normalizer() {
    }

    public enum Form {
        NFD, NFC, NFKD, NFKC
    }

    private static final int S_BASE = 0xAC00;
    private static final int L_BASE = 0x1100;
    private static final int V_BASE = 0x1161;
    private static final int T_BASE = 0x11A7;
    private static final int L_COUNT = 19;
    private static final int V_COUNT = 21;
    private static final int T_COUNT = 28;
    private static final int S_COUNT = L_COUNT * V_COUNT * T_COUNT;

    public static String normalize(CharSequence src, Form form) {
        boolean compatibility = form == Form.NFKD || form == Form.NFKC;
        int[] text = decompose(src.toString(), compatibility);
        int length = text.length;
        if (form == Form.NFC || form == Form.NFKC) {
            length = compose(text);
        }
        return new String(text, 0, length);
    }

    public static boolean isNormalized(CharSequence src, Form form) {
        return normalize(src, form).contentEquals(src);
    }

    /** The code points of s fully decomposed, each run of combining marks in canonical order. */
    private static int[] decompose(String s, boolean compatibility) {
        IntBuffer out = new IntBuffer(s.length());
        for (int i = 0; i < s.length(); ) {
            int cp = s.codePointAt(i);
            i += Character.charCount(cp);
            appendDecomposed(out, cp, compatibility);
        }
        return out.toArray();
    }

    private static void appendDecomposed(IntBuffer out, int cp, boolean compatibility) {
        if (cp >= S_BASE && cp < S_BASE + S_COUNT) {
            int index = cp - S_BASE;
            out.add(L_BASE + index / (V_COUNT * T_COUNT));
            out.add(V_BASE + index % (V_COUNT * T_COUNT) / T_COUNT);
            if (index % T_COUNT != 0) {
                out.add(T_BASE + index % T_COUNT);
            }
            return;
        }
        String mapping = NormalizerData.decomposition(cp, compatibility);
        if (mapping == null) {
            out.addInOrder(cp);
            return;
        }
        for (int i = 0; i < mapping.length(); ) {
            int part = mapping.codePointAt(i);
            i += Character.charCount(part);
            appendDecomposed(out, part, compatibility);
        }
    }

    /** The code point first and second compose to canonically, or -1. */
    private static int composite(int first, int second) {
        if (first >= L_BASE && first < L_BASE + L_COUNT && second >= V_BASE && second < V_BASE + V_COUNT) {
            return S_BASE + ((first - L_BASE) * V_COUNT + (second - V_BASE)) * T_COUNT;
        }
        if (first >= S_BASE && first < S_BASE + S_COUNT && (first - S_BASE) % T_COUNT == 0
                && second > T_BASE && second < T_BASE + T_COUNT) {
            return first + (second - T_BASE);
        }
        return NormalizerData.composition(first, second);
    }

    /**
     * Composes decomposed text in place: each code point joins the last starter before it unless
     * a code point between them has a combining class of zero or of at least its own. Answers the
     * new length.
     */
    private static int compose(int[] text) {
        if (text.length == 0) {
            return 0;
        }
        int starterAt = 0;
        // A text that starts with a mark has no starter to compose with: 256 blocks every mark.
        int lastClass = NormalizerData.combiningClass(text[0]) == 0 ? 0 : 256;
        int length = 1;
        for (int i = 1; i < text.length; i++) {
            int cp = text[i];
            int cc = NormalizerData.combiningClass(cp);
            int joined = lastClass < cc || lastClass == 0 ? composite(text[starterAt], cp) : -1;
            if (joined >= 0) {
                text[starterAt] = joined;
                continue;
            }
            if (cc == 0) {
                starterAt = length;
            }
            lastClass = cc;
            text[length++] = cp;
        }
        return length;
    }

    /** Code points gathered in an array that grows. */
    private static final class IntBuffer {
        private int[] values;
        private int size;

        IntBuffer(int capacity) {
            values = new int[Math.max(capacity, 4)];
        }

        void add(int cp) {
            if (size == values.length) {
                values = java.util.Arrays.copyOf(values, size * 2);
            }
            values[size++] = cp;
        }

        /** Adds a code point that may be a combining mark: it moves before the marks of a greater class. */
        void addInOrder(int cp) {
            add(cp);
            int cc = NormalizerData.combiningClass(cp);
            if (cc == 0) {
                return;
            }
            int i = size - 1;
            while (i > 0 && NormalizerData.combiningClass(values[i - 1]) > cc) {
                values[i] = values[i - 1];
                i--;
            }
            values[i] = cp;
        }

        int[] toArray() {
            return java.util.Arrays.copyOf(values, size);
        }
    }
}
