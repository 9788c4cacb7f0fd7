package java.util.regex;

/**
 * The nodes a compiled pattern is made of. Each node matches its own piece at a position and
 * then asks the rest of the pattern (its next node) to match from where it ended; it answers
 * whether the whole rest matched. Backtracking is the return of false: a node with choices
 * (alternatives, repetitions) tries them in java's order until the rest matches. Positions are
 * char indices into the matcher's copy of the input; state that must survive backtracking
 * lives in the matcher's groups and locals and is restored by the node that changed it.
 */
abstract class Node {
    static final int GREEDY = 0;
    static final int LAZY = 1;
    static final int POSSESSIVE = 2;

    Node next;

    abstract boolean match(Matcher m, int i, char[] s);

    /** The code point at i, not reading at or past end. */
    static int codePointAt(char[] s, int i, int end) {
        char c = s[i];
        if (Character.isHighSurrogate(c) && i + 1 < end && Character.isLowSurrogate(s[i + 1])) {
            return Character.toCodePoint(c, s[i + 1]);
        }
        return c;
    }

    /** The start of the code point that ends at i, not reading below start. */
    static int stepBack(char[] s, int i, int start) {
        if (i - 2 >= start && Character.isLowSurrogate(s[i - 1]) && Character.isHighSurrogate(s[i - 2])) {
            return i - 2;
        }
        return i - 1;
    }

    static boolean isLineTerminator(char c, boolean unixLines) {
        return c == '\n' || (!unixLines && (c == '\r' || c == '\u0085' || c == '\u2028' || c == '\u2029'));
    }

    /** The end of the whole pattern: records where the match ends, at the region's end if required. */
    static final class Accept extends Node {
        boolean match(Matcher m, int i, char[] s) {
            if (m.requireEnd && i != m.to) {
                return false;
            }
            m.matchEnd = i;
            return true;
        }
    }

    /** The end of the body of a look-ahead: the body matched. */
    static final class Succeed extends Node {
        boolean match(Matcher m, int i, char[] s) {
            return true;
        }
    }

    /** One code point out of a class. */
    static final class CharClass extends Node {
        final CharPredicate predicate;

        CharClass(CharPredicate predicate) {
            this.predicate = predicate;
        }

        boolean match(Matcher m, int i, char[] s) {
            if (i >= m.to) {
                return false;
            }
            int c = codePointAt(s, i, m.to);
            return predicate.is(c) && next.match(m, i + Character.charCount(c), s);
        }
    }

    /** A run of literal characters, compared exactly. */
    static final class Literal extends Node {
        final char[] chars;

        Literal(String text) {
            chars = text.toCharArray();
        }

        boolean match(Matcher m, int i, char[] s) {
            char[] c = chars;
            if (i + c.length > m.to) {
                return false;
            }
            for (int k = 0; k < c.length; k++) {
                if (s[i + k] != c[k]) {
                    return false;
                }
            }
            return next.match(m, i + c.length, s);
        }
    }

    /** A run of literal code points, compared ignoring case. */
    static final class LiteralIgnoringCase extends Node {
        final int[] codePoints;
        final boolean unicode;

        LiteralIgnoringCase(String text, boolean unicode) {
            codePoints = new int[text.codePointCount(0, text.length())];
            for (int k = 0, i = 0; k < codePoints.length; k++) {
                codePoints[k] = text.codePointAt(i);
                i += Character.charCount(codePoints[k]);
            }
            this.unicode = unicode;
        }

        boolean match(Matcher m, int i, char[] s) {
            for (int cp : codePoints) {
                if (i >= m.to) {
                    return false;
                }
                int c = codePointAt(s, i, m.to);
                if (!CharPredicate.equalsIgnoringCase(c, cp, unicode)) {
                    return false;
                }
                i += Character.charCount(c);
            }
            return next.match(m, i, s);
        }
    }

    /** The start of the input (\A, and ^ outside multiline mode). */
    static final class Begin extends Node {
        boolean match(Matcher m, int i, char[] s) {
            return i == (m.anchoringBounds ? m.from : 0) && next.match(m, i, s);
        }
    }

    /** The very end of the input (\z). */
    static final class End extends Node {
        boolean match(Matcher m, int i, char[] s) {
            return i == (m.anchoringBounds ? m.to : m.textLength) && next.match(m, i, s);
        }
    }

    /** ^ in multiline mode: the start of the input or of a line, but never at the input's end. */
    static final class LineStart extends Node {
        final boolean unixLines;

        LineStart(boolean unixLines) {
            this.unixLines = unixLines;
        }

        boolean match(Matcher m, int i, char[] s) {
            int start = m.anchoringBounds ? m.from : 0;
            int end = m.anchoringBounds ? m.to : m.textLength;
            if (i >= end) {
                return false;
            }
            if (i != start) {
                if (!isLineTerminator(s[i - 1], unixLines)) {
                    return false;
                }
                if (s[i - 1] == '\r' && s[i] == '\n') {
                    return false;
                }
            }
            return next.match(m, i, s);
        }
    }

    /**
     * $ (in multiline mode at every line end, else only at the input's end or before its final
     * line terminator) and \Z.
     */
    static final class LineEnd extends Node {
        final boolean multiline;
        final boolean unixLines;

        LineEnd(boolean multiline, boolean unixLines) {
            this.multiline = multiline;
            this.unixLines = unixLines;
        }

        boolean match(Matcher m, int i, char[] s) {
            int end = m.anchoringBounds ? m.to : m.textLength;
            if (i < end) {
                char c = s[i];
                if (!isLineTerminator(c, unixLines)) {
                    return false;
                }
                if (c == '\n' && i > 0 && s[i - 1] == '\r' && !unixLines) {
                    return false;
                }
                int after = c == '\r' && !unixLines && i + 1 < end && s[i + 1] == '\n' ? i + 2 : i + 1;
                if (!multiline && after != end) {
                    return false;
                }
            }
            return next.match(m, i, s);
        }
    }

    /** \b or \B: between a word character and a non-word one, or not. */
    static final class WordBoundary extends Node {
        final boolean wanted;
        final CharPredicate word;

        WordBoundary(boolean wanted, boolean unicodeClasses) {
            this.wanted = wanted;
            this.word = CharPredicate.forEscape('w', unicodeClasses);
        }

        private boolean isWord(char[] s, int i, Matcher m) {
            return Character.isLetterOrDigit(s[i]) || s[i] == '_' || word.is(s[i]);
        }

        boolean match(Matcher m, int i, char[] s) {
            int start = m.transparentBounds ? 0 : m.from;
            int end = m.transparentBounds ? m.textLength : m.to;
            boolean before = i > start && isWord(s, i - 1, m);
            boolean after = i < end && isWord(s, i, m);
            return (before != after) == wanted && next.match(m, i, s);
        }
    }

    /** \G: where the previous match ended. */
    static final class LastMatchEnd extends Node {
        boolean match(Matcher m, int i, char[] s) {
            return i == m.previousMatchEnd() && next.match(m, i, s);
        }
    }

    /** \R: a line break, \r\n as one where the rest allows. */
    static final class LineBreak extends Node {
        boolean match(Matcher m, int i, char[] s) {
            if (i >= m.to) {
                return false;
            }
            char c = s[i];
            if (c == '\r' && i + 1 < m.to && s[i + 1] == '\n' && next.match(m, i + 2, s)) {
                return true;
            }
            return ((c >= '\n' && c <= '\r') || c == '\u0085' || c == '\u2028' || c == '\u2029')
                    && next.match(m, i + 1, s);
        }
    }

    /** Alternatives tried in order; each ends at a Join that goes on with the rest. */
    static final class Branch extends Node {
        final Node[] alternatives;

        Branch(Node[] alternatives) {
            this.alternatives = alternatives;
        }

        boolean match(Matcher m, int i, char[] s) {
            for (Node alternative : alternatives) {
                if (alternative.match(m, i, s)) {
                    return true;
                }
            }
            return false;
        }
    }

    /** Where the pieces of a construct meet again: goes on with what follows it. */
    static final class Join extends Node {
        boolean match(Matcher m, int i, char[] s) {
            return next.match(m, i, s);
        }
    }

    /** The start of a capturing group: notes where it started, for its tail. */
    static final class GroupHead extends Node {
        final int local;

        GroupHead(int local) {
            this.local = local;
        }

        boolean match(Matcher m, int i, char[] s) {
            int saved = m.locals[local];
            m.locals[local] = i;
            boolean matched = next.match(m, i, s);
            m.locals[local] = saved;
            return matched;
        }
    }

    /** The end of a capturing group: sets the group for the rest, and restores it if the rest fails. */
    static final class GroupTail extends Node {
        final int local;
        final int group;

        GroupTail(int local, int group) {
            this.local = local;
            this.group = group;
        }

        boolean match(Matcher m, int i, char[] s) {
            int[] groups = m.groups;
            int start = groups[2 * group];
            int end = groups[2 * group + 1];
            groups[2 * group] = m.locals[local];
            groups[2 * group + 1] = i;
            if (next.match(m, i, s)) {
                return true;
            }
            groups[2 * group] = start;
            groups[2 * group + 1] = end;
            return false;
        }
    }

    /** A repeated single class: counts forward, then gives back one code point at a time. */
    static final class CharRepeat extends Node {
        final CharPredicate predicate;
        final int min;
        final int max;
        final int kind;

        CharRepeat(CharPredicate predicate, int min, int max, int kind) {
            this.predicate = predicate;
            this.min = min;
            this.max = max;
            this.kind = kind;
        }

        boolean match(Matcher m, int i, char[] s) {
            return kind == LAZY ? matchLazy(m, i, s) : matchGreedy(m, i, s);
        }

        private boolean matchGreedy(Matcher m, int i, char[] s) {
            int j = i;
            int count = 0;
            int to = m.to;
            while (count < max && j < to) {
                int c = codePointAt(s, j, to);
                if (!predicate.is(c)) {
                    break;
                }
                j += Character.charCount(c);
                count++;
            }
            if (count < min) {
                return false;
            }
            if (kind == POSSESSIVE) {
                return next.match(m, j, s);
            }
            while (!next.match(m, j, s)) {
                if (count == min) {
                    return false;
                }
                j = stepBack(s, j, i);
                count--;
            }
            return true;
        }

        private boolean matchLazy(Matcher m, int i, char[] s) {
            int j = i;
            for (int count = 0; ; count++) {
                if (count >= min && next.match(m, j, s)) {
                    return true;
                }
                if (count >= max || j >= m.to) {
                    return false;
                }
                int c = codePointAt(s, j, m.to);
                if (!predicate.is(c)) {
                    return false;
                }
                j += Character.charCount(c);
            }
        }
    }

    /**
     * A repeated sub-pattern. The body ends at this node, which counts the iterations (in the
     * matcher's locals) and decides whether to go round again or on with the rest; an iteration
     * that matched nothing ends the repetition. LoopEntry starts a count of its own.
     */
    static final class Loop extends Node {
        Node body;
        final int min;
        final int max;
        final int lazy;
        final int countLocal;
        final int beginLocal;

        Loop(int min, int max, int kind, int countLocal, int beginLocal) {
            this.min = min;
            this.max = max;
            this.lazy = kind;
            this.countLocal = countLocal;
            this.beginLocal = beginLocal;
        }

        boolean match(Matcher m, int i, char[] s) {
            if (i == m.locals[beginLocal]) {
                return next.match(m, i, s);
            }
            return step(m, i, s, m.locals[countLocal]);
        }

        /** At i after count iterations: go round again or on, in the order the kind asks. */
        boolean step(Matcher m, int i, char[] s, int count) {
            if (count < min) {
                return iterate(m, i, s, count);
            }
            if (lazy == LAZY) {
                return next.match(m, i, s) || (count < max && iterate(m, i, s, count));
            }
            return (count < max && iterate(m, i, s, count)) || next.match(m, i, s);
        }

        private boolean iterate(Matcher m, int i, char[] s, int count) {
            int[] locals = m.locals;
            int begin = locals[beginLocal];
            locals[countLocal] = count + 1;
            locals[beginLocal] = i;
            if (body.match(m, i, s)) {
                return true;
            }
            locals[countLocal] = count;
            locals[beginLocal] = begin;
            return false;
        }
    }

    /** The start of a repetition: its own count, so that an enclosing repetition keeps its own. */
    static final class LoopEntry extends Node {
        final Loop loop;

        LoopEntry(Loop loop) {
            this.loop = loop;
        }

        boolean match(Matcher m, int i, char[] s) {
            int[] locals = m.locals;
            int count = locals[loop.countLocal];
            int begin = locals[loop.beginLocal];
            locals[loop.beginLocal] = -1;
            boolean matched = loop.step(m, i, s, 0);
            locals[loop.countLocal] = count;
            locals[loop.beginLocal] = begin;
            return matched;
        }
    }

    /** (?>X), and possessive repetition: X's first match is kept, never backtracked into. */
    static final class Atomic extends Node {
        final Node body;
        final int local;

        Atomic(Node body, int local) {
            this.body = body;
            this.local = local;
        }

        boolean match(Matcher m, int i, char[] s) {
            int saved = m.locals[local];
            if (!body.match(m, i, s)) {
                return false;
            }
            int end = m.locals[local];
            m.locals[local] = saved;
            return next.match(m, end, s);
        }
    }

    /** The end of an atomic group's body: notes where it ended and stops. */
    static final class AtomicEnd extends Node {
        final int local;

        AtomicEnd(int local) {
            this.local = local;
        }

        boolean match(Matcher m, int i, char[] s) {
            m.locals[local] = i;
            return true;
        }
    }

    /** (?=X) and (?!X). */
    static final class LookAhead extends Node {
        final Node body;
        final boolean negative;

        LookAhead(Node body, boolean negative) {
            this.body = body;
            this.negative = negative;
        }

        boolean match(Matcher m, int i, char[] s) {
            int to = m.to;
            boolean requireEnd = m.requireEnd;
            if (m.transparentBounds) {
                m.to = m.textLength;
            }
            m.requireEnd = false;
            boolean found = body.match(m, i, s);
            m.to = to;
            m.requireEnd = requireEnd;
            return found != negative && next.match(m, i, s);
        }
    }

    /**
     * (?<=X) and (?<!X): X must match from some earlier position up to exactly here, the nearest
     * start tried first; max is -1 when X's length has no bound.
     */
    static final class LookBehind extends Node {
        final Node body;
        final int min;
        final int max;
        final boolean negative;
        final int local;

        LookBehind(Node body, int min, int max, boolean negative, int local) {
            this.body = body;
            this.min = min;
            this.max = max;
            this.negative = negative;
            this.local = local;
        }

        boolean match(Matcher m, int i, char[] s) {
            int saved = m.locals[local];
            int from = m.from;
            m.locals[local] = i;
            if (m.transparentBounds) {
                m.from = 0;
            }
            int lowest = max < 0 ? m.from : Math.max(m.from, i - max);
            boolean found = false;
            for (int j = i - min; !found && j >= lowest; j--) {
                found = body.match(m, j, s);
            }
            m.from = from;
            m.locals[local] = saved;
            return found != negative && next.match(m, i, s);
        }
    }

    /** The end of a look-behind's body: it must end where the look-behind stands. */
    static final class LookBehindEnd extends Node {
        final int local;

        LookBehindEnd(int local) {
            this.local = local;
        }

        boolean match(Matcher m, int i, char[] s) {
            return i == m.locals[local];
        }
    }

    /** \n or \k<name>: the text the group last matched, again. */
    static final class BackReference extends Node {
        final int group;
        final boolean ignoreCase;
        final boolean unicode;

        BackReference(int group, boolean ignoreCase, boolean unicode) {
            this.group = group;
            this.ignoreCase = ignoreCase;
            this.unicode = unicode;
        }

        boolean match(Matcher m, int i, char[] s) {
            if (2 * group >= m.groups.length) {
                return false;
            }
            int start = m.groups[2 * group];
            int length = m.groups[2 * group + 1] - start;
            if (start < 0 || i + length > m.to) {
                return false;
            }
            for (int k = 0; k < length; k++) {
                char a = s[start + k];
                char b = s[i + k];
                if (a != b && !(ignoreCase && CharPredicate.equalsIgnoringCase(a, b, unicode))) {
                    return false;
                }
            }
            return next.match(m, i + length, s);
        }
    }
}
