package java.lang;

import java.util.ArrayList;

/**
 * The regular expressions the string methods accept: a sequence of single-character terms (a
 * literal, an escaped character, '.', \d \D \s \S \w \W, or a bracketed class with ranges and
 * negation), each optionally followed by *, + or ?, matched greedily with backtracking. Groups,
 * alternation, anchors and counted repetition are refused with UnsupportedOperationException.
 */
final class SimplePattern {
    /** One term: the characters it accepts and how often it may repeat. */
    private static final class Term {
        final String set;
        final boolean negated;
        final int min;
        final int max;

        Term(String set, boolean negated, int min, int max) {
            this.set = set;
            this.negated = negated;
            this.min = min;
            this.max = max;
        }

        boolean accepts(char c) {
            return inSet(c) != negated;
        }

        /** The set is a list of ranges, two chars each; 0 and 1 stand for \d-style classes. */
        private boolean inSet(char c) {
            for (int i = 0; i < set.length(); i += 2) {
                if (c >= set.charAt(i) && c <= set.charAt(i + 1)) {
                    return true;
                }
            }
            return false;
        }
    }

    private static final String DIGITS = "09";
    private static final String SPACES = "\t\r  ";
    private static final String WORD = "azAZ09__";
    private static final String ANY = "\u0000\t\u000b\u000c\u000e\u0084\u0086\u2027\u202a\uffff";

    private final Term[] terms;

    private SimplePattern(Term[] terms) {
        this.terms = terms;
    }

    static SimplePattern compile(String regex) {
        ArrayList<Term> terms = new ArrayList<Term>();
        int i = 0;
        while (i < regex.length()) {
            char c = regex.charAt(i++);
            String set;
            boolean negated = false;
            if (c == '\\') {
                char e = charAt(regex, i++);
                negated = Character.isUpperCase(e) && "DSW".indexOf(e) >= 0;
                set = classEscape(e);
            } else if (c == '[') {
                StringBuilder ranges = new StringBuilder();
                if (i < regex.length() && regex.charAt(i) == '^') {
                    negated = true;
                    i++;
                }
                i = parseClass(regex, i, ranges);
                set = ranges.toString();
            } else if (c == '.') {
                set = ANY;
            } else if ("()|{}^$*+?]".indexOf(c) >= 0) {
                throw new UnsupportedOperationException("regular expression: " + regex);
            } else {
                set = range(c, c);
            }
            int min = 1;
            int max = 1;
            if (i < regex.length() && "*+?".indexOf(regex.charAt(i)) >= 0) {
                char q = regex.charAt(i++);
                min = q == '+' ? 1 : 0;
                max = q == '?' ? 1 : Integer.MAX_VALUE;
            }
            terms.add(new Term(set, negated, min, max));
        }
        return new SimplePattern(terms.toArray(new Term[terms.size()]));
    }

    private static char charAt(String regex, int i) {
        if (i >= regex.length()) {
            throw new IllegalArgumentException("Unexpected internal error near index " + i + "\n"
                    + regex);
        }
        return regex.charAt(i);
    }

    private static String range(char from, char to) {
        return new String(new char[] {from, to});
    }

    /** The ranges of an escape: a class (\d, \s, \w and their negations) or the char itself. */
    private static String classEscape(char e) {
        switch (Character.toLowerCase(e)) {
            case 'd':
                return DIGITS;
            case 's':
                return e == 's' || e == 'S' ? SPACES : range(e, e);
            case 'w':
                return WORD;
            case 't':
                return e == 't' ? range('\t', '\t') : range(e, e);
            case 'n':
                return e == 'n' ? range('\n', '\n') : range(e, e);
            default:
                if (Character.isLetterOrDigit(e)) {
                    throw new UnsupportedOperationException("regular expression escape \\" + e);
                }
                return range(e, e);
        }
    }

    /** Parses a bracketed class from i (after '[' and '^') into ranges; returns the index after ']'. */
    private static int parseClass(String regex, int i, StringBuilder ranges) {
        boolean first = true;
        for (;;) {
            char c = charAt(regex, i++);
            if (c == ']' && !first) {
                return i;
            }
            first = false;
            if (c == '\\') {
                char e = charAt(regex, i++);
                if ("DSW".indexOf(e) >= 0 || e == '[') {
                    throw new UnsupportedOperationException("regular expression: " + regex);
                }
                ranges.append(classEscape(e));
                continue;
            }
            if (c == '[') {
                throw new UnsupportedOperationException("regular expression: " + regex);
            }
            char to = c;
            if (i + 1 < regex.length() && regex.charAt(i) == '-' && regex.charAt(i + 1) != ']') {
                to = regex.charAt(i + 1);
                i += 2;
            }
            ranges.append(c).append(to);
        }
    }

    /** The end of the longest match of terms[t..] starting at pos, or -1. */
    private int matchFrom(CharSequence s, int t, int pos) {
        if (t == terms.length) {
            return pos;
        }
        Term term = terms[t];
        int count = 0;
        while (count < term.max && pos + count < s.length() && term.accepts(s.charAt(pos + count))) {
            count++;
        }
        for (; count >= term.min; count--) {
            int end = matchFrom(s, t + 1, pos + count);
            if (end >= 0) {
                return end;
            }
        }
        return -1;
    }

    boolean matches(CharSequence s) {
        return wholeFrom(s, 0, 0);
    }

    /** Whether terms[t..] match exactly the rest of s from pos. */
    private boolean wholeFrom(CharSequence s, int t, int pos) {
        if (t == terms.length) {
            return pos == s.length();
        }
        Term term = terms[t];
        int count = 0;
        while (count < term.max && pos + count < s.length() && term.accepts(s.charAt(pos + count))) {
            count++;
        }
        for (; count >= term.min; count--) {
            if (wholeFrom(s, t + 1, pos + count)) {
                return true;
            }
        }
        return false;
    }

    /** Finds the first match at or after from: its start in the result's [0], end in [1]. */
    boolean find(CharSequence s, int from, int[] result) {
        for (int start = from; start <= s.length(); start++) {
            int end = matchFrom(s, 0, start);
            if (end >= 0) {
                result[0] = start;
                result[1] = end;
                return true;
            }
        }
        return false;
    }

    /** String.split: the pieces between matches, with the JDK's treatment of limit and empties. */
    String[] split(String input, int limit) {
        ArrayList<String> pieces = new ArrayList<String>();
        int[] match = new int[2];
        int index = 0;
        int from = 0;
        while (from <= input.length() && find(input, from, match)) {
            from = match[1] == match[0] ? match[1] + 1 : match[1];
            if (limit > 0 && pieces.size() >= limit - 1) {
                break;
            }
            if (index == 0 && match[0] == 0 && match[1] == 0) {
                continue;
            }
            pieces.add(input.substring(index, match[0]));
            index = match[1];
        }
        if (index == 0) {
            return new String[] {input};
        }
        pieces.add(input.substring(index));
        int size = pieces.size();
        if (limit == 0) {
            while (size > 0 && pieces.get(size - 1).isEmpty()) {
                size--;
            }
        }
        String[] result = new String[size];
        for (int i = 0; i < size; i++) {
            result[i] = pieces.get(i);
        }
        return result;
    }

    /** String.replaceAll and replaceFirst with a literal replacement (backslash escapes only). */
    String replace(String input, String replacement, boolean all) {
        String literal = unescapeReplacement(replacement);
        StringBuilder sb = new StringBuilder();
        int[] match = new int[2];
        int index = 0;
        int from = 0;
        while (from <= input.length() && find(input, from, match)) {
            sb.append(input, index, match[0]).append(literal);
            index = match[1];
            if (match[1] == match[0]) {
                if (match[1] < input.length()) {
                    sb.append(input.charAt(match[1]));
                }
                index = match[1] + 1;
            }
            from = index;
            if (!all) {
                break;
            }
        }
        if (index < input.length()) {
            sb.append(input, index, input.length());
        }
        return sb.toString();
    }

    private static String unescapeReplacement(String replacement) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < replacement.length(); i++) {
            char c = replacement.charAt(i);
            if (c == '$') {
                throw new UnsupportedOperationException("group references in replacement: "
                        + replacement);
            }
            if (c == '\\') {
                if (++i == replacement.length()) {
                    throw new IllegalArgumentException("character to be escaped is missing");
                }
                c = replacement.charAt(i);
            }
            sb.append(c);
        }
        return sb.toString();
    }
}
