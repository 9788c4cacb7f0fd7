package java.util.regex;

import java.util.Arrays;
import java.util.function.Function;

/**
 * Matches a pattern against a character sequence: whole (matches), at the start (lookingAt)
 * or one match after another (find), within a region; the groups of the last match; and
 * replacement with $n, ${name} and \ escapes. The matcher works on a copy of the sequence
 * taken when it is created or reset.
 */
public final class Matcher implements MatchResult {
    private Pattern pattern;
    private CharSequence input;
    private char[] chars;
    int textLength;
    /** The bounds the nodes match within (a look-around with transparent bounds widens them for a while). */
    int from;
    int to;
    private int regionStart;
    private int regionEnd;
    boolean transparentBounds;
    boolean anchoringBounds = true;
    /** Start and end of every group of the last match, group 0 first; -1 where a group took no part. */
    int[] groups;
    int[] locals;
    /** Set while matching when the match must end at the region's end (matches()). */
    boolean requireEnd;
    /** Where the match that Accept accepted ends. */
    int matchEnd;
    private int first = -1;
    private int last;
    /** The end of the previous match, for \G. */
    private int previousEnd;
    private int appendPosition;

    Matcher(Pattern pattern, CharSequence input) {
        usePatternState(pattern);
        reset(input);
    }

    private void usePatternState(Pattern p) {
        pattern = p;
        groups = new int[2 * (p.groupCount + 1)];
        locals = new int[Math.max(1, p.localCount)];
        Arrays.fill(groups, -1);
    }

    public Pattern pattern() {
        return pattern;
    }

    public Matcher usePattern(Pattern newPattern) {
        if (newPattern == null) {
            throw new IllegalArgumentException("Pattern cannot be null");
        }
        usePatternState(newPattern);
        first = -1;
        return this;
    }

    public Matcher reset() {
        first = -1;
        last = 0;
        previousEnd = 0;
        appendPosition = 0;
        Arrays.fill(groups, -1);
        regionStart = 0;
        regionEnd = textLength;
        from = 0;
        to = textLength;
        return this;
    }

    public Matcher reset(CharSequence input) {
        this.input = input;
        String s = input.toString();
        chars = s.toCharArray();
        textLength = chars.length;
        return reset();
    }

    public Matcher region(int start, int end) {
        if (start < 0 || start > textLength) {
            throw new IndexOutOfBoundsException("start");
        }
        if (end < 0 || end > textLength) {
            throw new IndexOutOfBoundsException("end");
        }
        if (start > end) {
            throw new IndexOutOfBoundsException("start > end");
        }
        reset();
        regionStart = start;
        regionEnd = end;
        from = start;
        to = end;
        previousEnd = start;
        return this;
    }

    public int regionStart() {
        return regionStart;
    }

    public int regionEnd() {
        return regionEnd;
    }

    public boolean hasTransparentBounds() {
        return transparentBounds;
    }

    public Matcher useTransparentBounds(boolean b) {
        transparentBounds = b;
        return this;
    }

    public boolean hasAnchoringBounds() {
        return anchoringBounds;
    }

    public Matcher useAnchoringBounds(boolean b) {
        anchoringBounds = b;
        return this;
    }

    // ---- matching ----

    public boolean matches() {
        return matchAt(regionStart, true);
    }

    public boolean lookingAt() {
        return matchAt(regionStart, false);
    }

    private boolean matchAt(int start, boolean wholeRegion) {
        Arrays.fill(groups, -1);
        requireEnd = wholeRegion;
        boolean found = pattern.root.match(this, start, chars);
        requireEnd = false;
        return found ? matched(start) : noMatch();
    }

    public boolean find() {
        int next = last;
        if (next == first) {
            next++;
        }
        if (next < regionStart) {
            next = regionStart;
        }
        if (next > regionEnd) {
            Arrays.fill(groups, -1);
            return noMatch();
        }
        return search(next);
    }

    public boolean find(int start) {
        if (start < 0 || start > textLength) {
            throw new IndexOutOfBoundsException("Illegal start index");
        }
        reset();
        return search(start);
    }

    /** The first match that starts at start or later. */
    private boolean search(int start) {
        Arrays.fill(groups, -1);
        Pattern p = pattern;
        char[] s = chars;
        int guard = to - p.minLength;
        int firstChar = p.firstChar;
        for (int i = start; i <= guard; i++) {
            if (firstChar >= 0) {
                while (i <= guard && s[i] != firstChar) {
                    i++;
                }
                if (i > guard) {
                    break;
                }
            }
            if (p.root.match(this, i, s)) {
                return matched(i);
            }
            if (p.anchoredAtStart) {
                break;
            }
        }
        return noMatch();
    }

    private boolean matched(int start) {
        first = start;
        last = matchEnd;
        groups[0] = first;
        groups[1] = last;
        previousEnd = last;
        return true;
    }

    private boolean noMatch() {
        first = -1;
        return false;
    }

    int previousMatchEnd() {
        return previousEnd;
    }

    // ---- the last match ----

    private void checkMatch() {
        if (first < 0) {
            throw new IllegalStateException("No match available");
        }
    }

    private int checkedGroup(int group) {
        if (group < 0 || group > pattern.groupCount) {
            throw new IndexOutOfBoundsException("No group " + group);
        }
        return group;
    }

    private int namedGroup(String name) {
        Integer group = pattern.groupNames.get(name);
        if (group == null) {
            throw new IllegalArgumentException("No group with name <" + name + ">");
        }
        return group;
    }

    public int start() {
        checkMatch();
        return first;
    }

    public int start(int group) {
        checkMatch();
        return groups[2 * checkedGroup(group)];
    }

    public int start(String name) {
        return start(namedGroup(name));
    }

    public int end() {
        checkMatch();
        return last;
    }

    public int end(int group) {
        checkMatch();
        return groups[2 * checkedGroup(group) + 1];
    }

    public int end(String name) {
        return end(namedGroup(name));
    }

    public String group() {
        return group(0);
    }

    public String group(int group) {
        if (first < 0) {
            throw new IllegalStateException("No match found");
        }
        int start = groups[2 * checkedGroup(group)];
        return start < 0 ? null : new String(chars, start, groups[2 * group + 1] - start);
    }

    public String group(String name) {
        return group(namedGroup(name));
    }

    public int groupCount() {
        return pattern.groupCount;
    }

    public MatchResult toMatchResult() {
        checkMatch();
        return new ImmutableMatchResult(new String(chars), groups.clone(), pattern.groupCount);
    }

    public String toString() {
        return "java.util.regex.Matcher[pattern=" + pattern + " region=" + regionStart + "," + regionEnd
                + " lastmatch=" + (first >= 0 ? group() : "") + "]";
    }

    /** A match kept apart from its matcher. */
    private static final class ImmutableMatchResult implements MatchResult {
        private final String text;
        private final int[] groups;
        private final int groupCount;

        ImmutableMatchResult(String text, int[] groups, int groupCount) {
            this.text = text;
            this.groups = groups;
            this.groupCount = groupCount;
        }

        private int checked(int group) {
            if (group < 0 || group > groupCount) {
                throw new IndexOutOfBoundsException("No group " + group);
            }
            return group;
        }

        public int start() {
            return groups[0];
        }

        public int start(int group) {
            return groups[2 * checked(group)];
        }

        public int end() {
            return groups[1];
        }

        public int end(int group) {
            return groups[2 * checked(group) + 1];
        }

        public String group() {
            return group(0);
        }

        public String group(int group) {
            int start = groups[2 * checked(group)];
            return start < 0 ? null : text.substring(start, groups[2 * group + 1]);
        }

        public int groupCount() {
            return groupCount;
        }
    }

    // ---- replacement ----

    public static String quoteReplacement(String s) {
        if (s.indexOf('\\') < 0 && s.indexOf('$') < 0) {
            return s;
        }
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == '\\' || c == '$') {
                sb.append('\\');
            }
            sb.append(c);
        }
        return sb.toString();
    }

    public Matcher appendReplacement(StringBuilder sb, String replacement) {
        if (first < 0) {
            throw new IllegalStateException("No match available");
        }
        String expanded = expand(replacement);
        sb.append(chars, appendPosition, first - appendPosition).append(expanded);
        appendPosition = last;
        return this;
    }

    public Matcher appendReplacement(StringBuffer sb, String replacement) {
        StringBuilder piece = new StringBuilder();
        appendReplacement(piece, replacement);
        sb.append(piece);
        return this;
    }

    public StringBuilder appendTail(StringBuilder sb) {
        return sb.append(chars, appendPosition, textLength - appendPosition);
    }

    public StringBuffer appendTail(StringBuffer sb) {
        return sb.append(chars, appendPosition, textLength - appendPosition);
    }

    /** The replacement text with its $n, ${name} and \c taken for the groups and characters they name. */
    private String expand(String replacement) {
        StringBuilder sb = new StringBuilder();
        int n = replacement.length();
        for (int i = 0; i < n; i++) {
            char c = replacement.charAt(i);
            if (c == '\\') {
                if (++i == n) {
                    throw new IllegalArgumentException("character to be escaped is missing");
                }
                sb.append(replacement.charAt(i));
            } else if (c == '$') {
                if (++i == n) {
                    throw new IllegalArgumentException("Illegal group reference: group index is missing");
                }
                i = appendGroupReference(sb, replacement, i);
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    /** Appends the group that the reference at i (after '$') names; answers the reference's last index. */
    private int appendGroupReference(StringBuilder sb, String replacement, int i) {
        int group;
        if (replacement.charAt(i) == '{') {
            int close = replacement.indexOf('}', i);
            if (close < 0) {
                throw new IllegalArgumentException("named capturing group is missing trailing '}'");
            }
            String name = replacement.substring(i + 1, close);
            if (name.isEmpty()) {
                throw new IllegalArgumentException("named capturing group has 0 length name");
            }
            Integer named = pattern.groupNames.get(name);
            if (named == null) {
                throw new IllegalArgumentException("No group with name {" + name + "}");
            }
            group = named;
            i = close;
        } else {
            group = replacement.charAt(i) - '0';
            if (group < 0 || group > 9) {
                throw new IllegalArgumentException("Illegal group reference");
            }
            while (i + 1 < replacement.length()) {
                int d = replacement.charAt(i + 1) - '0';
                if (d < 0 || d > 9 || group * 10 + d > pattern.groupCount) {
                    break;
                }
                group = group * 10 + d;
                i++;
            }
        }
        String text = group(group);
        if (text != null) {
            sb.append(text);
        }
        return i;
    }

    public String replaceAll(String replacement) {
        return replace(constant(replacement), true);
    }

    public String replaceAll(Function<MatchResult, String> replacer) {
        return replace(replacer, true);
    }

    public String replaceFirst(String replacement) {
        return replace(constant(replacement), false);
    }

    public String replaceFirst(Function<MatchResult, String> replacer) {
        return replace(replacer, false);
    }

    private static Function<MatchResult, String> constant(final String replacement) {
        if (replacement == null) {
            throw new NullPointerException("replacement");
        }
        return new Function<MatchResult, String>() {
            public String apply(MatchResult match) {
                return replacement;
            }
        };
    }

    /** The input with the first match, or every match, replaced by what replacer gives for it. */
    private String replace(Function<MatchResult, String> replacer, boolean all) {
        reset();
        if (!find()) {
            return input.toString();
        }
        StringBuilder sb = new StringBuilder();
        do {
            appendReplacement(sb, replacer.apply(this));
        } while (all && find());
        return appendTail(sb).toString();
    }
}
