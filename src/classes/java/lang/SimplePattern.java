package java.lang;

import java.util.ArrayList;

/**
 * The regular expressions the string methods accept: literals, escaped characters, '.', \d \D
 * \s \S \w \W, bracketed classes with ranges and negation, groups (capturing or (?:...), though
 * nothing is captured), alternation, the anchors ^ $ \b \B, and the quantifiers * + ? {n} {n,}
 * {n,m}, greedy or lazy. Matching backtracks as the JDK's does: leftmost match, alternatives in
 * order. Look-around, back references, possessive quantifiers and the other constructs are refused
 * with UnsupportedOperationException.
 */
final class SimplePattern {
    private static final String DIGITS = "09";
    private static final String SPACES = "\t\r  ";
    private static final String WORD = "azAZ09__";
    private static final String ANY = "\u0000\t\u000b\u000c\u000e\u0084\u0086\u2027\u202a\uffff";

    /** What follows a node: matches the rest from pos; answers the end of the match or -1. */
    private abstract static class Next {
        abstract int match(int pos);
    }

    /** A piece of a pattern: matches at pos and then the rest; answers the end or -1. */
    private abstract static class Node {
        abstract int match(CharSequence s, int pos, Next next);
    }

    /** One character out of a set of ranges (two chars each), or out of its complement. */
    private static final class CharClass extends Node {
        final String set;
        final boolean negated;

        CharClass(String set, boolean negated) {
            this.set = set;
            this.negated = negated;
        }

        boolean accepts(char c) {
            for (int i = 0; i < set.length(); i += 2) {
                if (c >= set.charAt(i) && c <= set.charAt(i + 1)) {
                    return !negated;
                }
            }
            return negated;
        }

        int match(CharSequence s, int pos, Next next) {
            return pos < s.length() && accepts(s.charAt(pos)) ? next.match(pos + 1) : -1;
        }
    }

    /** ^ or $: the start or the end of the input. */
    private static final class Anchor extends Node {
        final boolean atStart;

        Anchor(boolean atStart) {
            this.atStart = atStart;
        }

        int match(CharSequence s, int pos, Next next) {
            return (atStart ? pos == 0 : pos == s.length()) ? next.match(pos) : -1;
        }
    }

    /** \b or \B: a position between a word character and a non-word one (or not). */
    private static final class WordBoundary extends Node {
        static final CharClass WORD_CHAR = new CharClass(WORD, false);
        final boolean wanted;

        WordBoundary(boolean wanted) {
            this.wanted = wanted;
        }

        int match(CharSequence s, int pos, Next next) {
            boolean before = pos > 0 && WORD_CHAR.accepts(s.charAt(pos - 1));
            boolean after = pos < s.length() && WORD_CHAR.accepts(s.charAt(pos));
            return (before != after) == wanted ? next.match(pos) : -1;
        }
    }

    /** Nodes one after another. */
    private static final class Sequence extends Node {
        final Node[] items;

        Sequence(Node[] items) {
            this.items = items;
        }

        int match(CharSequence s, int pos, Next next) {
            return matchFrom(s, 0, pos, next);
        }

        private int matchFrom(final CharSequence s, final int i, int pos, final Next next) {
            if (i == items.length) {
                return next.match(pos);
            }
            return items[i].match(s, pos, new Next() {
                int match(int p) {
                    return matchFrom(s, i + 1, p, next);
                }
            });
        }
    }

    /** Alternatives, tried in order. */
    private static final class Alternation extends Node {
        final Node[] choices;

        Alternation(Node[] choices) {
            this.choices = choices;
        }

        int match(CharSequence s, int pos, Next next) {
            for (Node choice : choices) {
                int end = choice.match(s, pos, next);
                if (end >= 0) {
                    return end;
                }
            }
            return -1;
        }
    }

    /** A node repeated min to max times, as often as possible first (or as seldom, if lazy). */
    private static final class Repeat extends Node {
        final Node body;
        final int min;
        final int max;
        final boolean lazy;

        Repeat(Node body, int min, int max, boolean lazy) {
            this.body = body;
            this.min = min;
            this.max = max;
            this.lazy = lazy;
        }

        int match(CharSequence s, int pos, Next next) {
            if (body instanceof CharClass && !lazy) {
                return matchChars(s, (CharClass) body, pos, next);
            }
            return matchFrom(s, 0, pos, next);
        }

        /** A repeated single character: counts the run, then gives characters back one by one. */
        private int matchChars(CharSequence s, CharClass c, int pos, Next next) {
            int count = 0;
            while (count < max && pos + count < s.length() && c.accepts(s.charAt(pos + count))) {
                count++;
            }
            for (; count >= min; count--) {
                int end = next.match(pos + count);
                if (end >= 0) {
                    return end;
                }
            }
            return -1;
        }

        private int matchFrom(final CharSequence s, final int count, final int pos, final Next next) {
            if (lazy && count >= min) {
                int end = next.match(pos);
                if (end >= 0) {
                    return end;
                }
            }
            if (count < max) {
                int end = body.match(s, pos, new Next() {
                    int match(int p) {
                        if (p == pos && count >= min) {
                            return -1;
                        }
                        return matchFrom(s, count + 1, p, next);
                    }
                });
                if (end >= 0) {
                    return end;
                }
            }
            return !lazy && count >= min ? next.match(pos) : -1;
        }
    }

    private final Node root;

    private SimplePattern(Node root) {
        this.root = root;
    }

    static SimplePattern compile(String regex) {
        Parser parser = new Parser(regex);
        Node root = parser.alternation();
        if (parser.at < regex.length()) {
            throw new IllegalArgumentException("Unmatched closing ')' near index " + parser.at
                    + "\n" + regex);
        }
        return new SimplePattern(root);
    }

    /** Reads a pattern by recursive descent. */
    private static final class Parser {
        final String regex;
        int at;

        Parser(String regex) {
            this.regex = regex;
        }

        private boolean more() {
            return at < regex.length();
        }

        private UnsupportedOperationException unsupported() {
            return new UnsupportedOperationException("regular expression: " + regex);
        }

        Node alternation() {
            ArrayList<Node> choices = new ArrayList<Node>();
            choices.add(sequence());
            while (more() && regex.charAt(at) == '|') {
                at++;
                choices.add(sequence());
            }
            return choices.size() == 1 ? choices.get(0)
                    : new Alternation(choices.toArray(new Node[choices.size()]));
        }

        private Node sequence() {
            ArrayList<Node> items = new ArrayList<Node>();
            while (more() && regex.charAt(at) != '|' && regex.charAt(at) != ')') {
                items.add(quantified(atom()));
            }
            return items.size() == 1 ? items.get(0) : new Sequence(items.toArray(new Node[items.size()]));
        }

        private Node atom() {
            char c = regex.charAt(at++);
            switch (c) {
                case '(':
                    if (regex.startsWith("?:", at)) {
                        at += 2;
                    } else if (regex.startsWith("?", at)) {
                        throw unsupported();
                    }
                    Node inner = alternation();
                    if (!more() || regex.charAt(at) != ')') {
                        throw new IllegalArgumentException("Unclosed group near index "
                                + regex.length() + "\n" + regex);
                    }
                    at++;
                    return inner;
                case '[':
                    boolean negated = at < regex.length() && regex.charAt(at) == '^';
                    if (negated) {
                        at++;
                    }
                    StringBuilder ranges = new StringBuilder();
                    at = parseClass(regex, at, ranges);
                    return new CharClass(ranges.toString(), negated);
                case '\\':
                    char e = charAt(regex, at++);
                    if (e == 'b' || e == 'B') {
                        return new WordBoundary(e == 'b');
                    }
                    return new CharClass(classEscape(e), "DSW".indexOf(e) >= 0);
                case '.':
                    return new CharClass(ANY, false);
                case '^':
                    return new Anchor(true);
                case '$':
                    return new Anchor(false);
                case '*':
                case '+':
                case '?':
                case '{':
                    throw new IllegalArgumentException("Dangling meta character '" + c
                            + "' near index " + (at - 1) + "\n" + regex);
                default:
                    return new CharClass(range(c, c), false);
            }
        }

        private Node quantified(Node atom) {
            if (!more()) {
                return atom;
            }
            int min;
            int max;
            char q = regex.charAt(at);
            if (q == '*' || q == '+' || q == '?') {
                at++;
                min = q == '+' ? 1 : 0;
                max = q == '?' ? 1 : Integer.MAX_VALUE;
            } else if (q == '{') {
                int close = regex.indexOf('}', at);
                if (close < 0) {
                    throw unsupported();
                }
                String counts = regex.substring(at + 1, close);
                int comma = counts.indexOf(',');
                try {
                    min = Integer.parseInt(comma < 0 ? counts : counts.substring(0, comma));
                    max = comma < 0 ? min : comma == counts.length() - 1 ? Integer.MAX_VALUE
                            : Integer.parseInt(counts.substring(comma + 1));
                } catch (NumberFormatException ex) {
                    throw unsupported();
                }
                at = close + 1;
            } else {
                return atom;
            }
            boolean lazy = more() && regex.charAt(at) == '?';
            if (lazy) {
                at++;
            } else if (more() && regex.charAt(at) == '+') {
                throw unsupported();
            }
            return new Repeat(atom, min, max, lazy);
        }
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
                return SPACES;
            case 'w':
                return WORD;
            case 't':
                return e == 't' ? range('\t', '\t') : notSupported(e);
            case 'n':
                return e == 'n' ? range('\n', '\n') : notSupported(e);
            default:
                if (Character.isLetterOrDigit(e)) {
                    return notSupported(e);
                }
                return range(e, e);
        }
    }

    private static String notSupported(char e) {
        throw new UnsupportedOperationException("regular expression escape \\" + e);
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

    boolean matches(final CharSequence s) {
        return root.match(s, 0, new Next() {
            int match(int pos) {
                return pos == s.length() ? pos : -1;
            }
        }) >= 0;
    }

    private static final Next ANYWHERE = new Next() {
        int match(int pos) {
            return pos;
        }
    };

    /** Finds the first match at or after from: its start in the result's [0], end in [1]. */
    boolean find(CharSequence s, int from, int[] result) {
        for (int start = from; start <= s.length(); start++) {
            int end = root.match(s, start, ANYWHERE);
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
