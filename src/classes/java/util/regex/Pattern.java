package java.util.regex;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.function.Predicate;

/**
 * A compiled regular expression in java's syntax (see PatternParser), matched by backtracking
 * in java's order (see Node); splitting and quoting.
 */
public final class Pattern implements java.io.Serializable {
    public static final int UNIX_LINES = 0x01;
    public static final int CASE_INSENSITIVE = 0x02;
    public static final int COMMENTS = 0x04;
    public static final int MULTILINE = 0x08;
    public static final int LITERAL = 0x10;
    public static final int DOTALL = 0x20;
    public static final int UNICODE_CASE = 0x40;
    public static final int CANON_EQ = 0x80;
    public static final int UNICODE_CHARACTER_CLASS = 0x100;
    private static final int ALL_FLAGS = 0x1ff;

    private final String pattern;
    private final int flags;
    final Node root;
    final int minLength;
    final int groupCount;
    final int localCount;
    final HashMap<String, Integer> groupNames;
    /** The match can only start where the input (or region) starts. */
    final boolean anchoredAtStart;
    /** The character every match starts with, or -1. */
    final int firstChar;

    private Pattern(String regex, int flags) {
        if ((flags & ~ALL_FLAGS) != 0) {
            throw new IllegalArgumentException("Unknown flag 0x" + Integer.toHexString(flags & ~ALL_FLAGS));
        }
        if ((flags & CANON_EQ) != 0) {
            throw new UnsupportedOperationException("Pattern.CANON_EQ");
        }
        if ((flags & UNICODE_CHARACTER_CLASS) != 0) {
            flags |= UNICODE_CASE;
        }
        this.pattern = regex;
        this.flags = flags;
        PatternParser parser = new PatternParser(regex, flags);
        Object[] parsed = parser.parse(new Node.Accept());
        root = (Node) parsed[0];
        minLength = (Integer) parsed[1];
        groupCount = parser.groupCount;
        localCount = parser.localCount;
        groupNames = parser.groupNames;
        anchoredAtStart = root instanceof Node.Begin;
        firstChar = root instanceof Node.Literal ? ((Node.Literal) root).chars[0] : -1;
    }

    public static Pattern compile(String regex) {
        return new Pattern(regex, 0);
    }

    public static Pattern compile(String regex, int flags) {
        return new Pattern(regex, flags);
    }

    public static boolean matches(String regex, CharSequence input) {
        return compile(regex).matcher(input).matches();
    }

    public Matcher matcher(CharSequence input) {
        return new Matcher(this, input);
    }

    public String pattern() {
        return pattern;
    }

    public String toString() {
        return pattern;
    }

    public int flags() {
        return flags;
    }

    /** A pattern that matches s literally: s between \Q and \E, with any \E inside taken apart. */
    public static String quote(String s) {
        if (s.indexOf("\\E") < 0) {
            return "\\Q" + s + "\\E";
        }
        StringBuilder sb = new StringBuilder("\\Q");
        int from = 0;
        for (int at; (at = s.indexOf("\\E", from)) >= 0; from = at + 2) {
            sb.append(s, from, at).append("\\E\\\\E\\Q");
        }
        return sb.append(s, from, s.length()).append("\\E").toString();
    }

    public String[] split(CharSequence input) {
        return split(input, 0);
    }

    /**
     * The pieces of input around the matches: at most limit of them when limit is positive
     * (the last holding the rest), trailing empty pieces dropped when it is zero. A match of no
     * width at the start never makes an empty first piece.
     */
    public String[] split(CharSequence input, int limit) {
        ArrayList<String> pieces = new ArrayList<>();
        Matcher m = matcher(input);
        int index = 0;
        while (m.find()) {
            if (limit > 0 && pieces.size() == limit - 1) {
                break;
            }
            if (m.end() == 0) {
                continue;
            }
            pieces.add(input.subSequence(index, m.start()).toString());
            index = m.end();
        }
        if (index == 0 && pieces.isEmpty()) {
            return new String[] {input.toString()};
        }
        pieces.add(input.subSequence(index, input.length()).toString());
        int size = pieces.size();
        if (limit == 0) {
            while (size > 0 && pieces.get(size - 1).isEmpty()) {
                size--;
            }
        }
        return pieces.subList(0, size).toArray(new String[size]);
    }

    public Predicate<String> asPredicate() {
        return new Predicate<String>() {
            public boolean test(String s) {
                return matcher(s).find();
            }
        };
    }

    public Predicate<String> asMatchPredicate() {
        return new Predicate<String>() {
            public boolean test(String s) {
                return matcher(s).matches();
            }
        };
    }
}
