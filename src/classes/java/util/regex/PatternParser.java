package java.util.regex;

import java.util.ArrayList;
import java.util.HashMap;

/**
 * Reads a pattern's text and builds its nodes, in java's syntax: literals and escapes,
 * classes with ranges, unions, intersections and properties, the dot, anchors and boundaries,
 * groups (capturing, named, non-capturing, atomic, look-ahead and look-behind, with inline
 * flags), alternation, back references and the greedy, lazy and possessive quantifiers.
 * Errors raise PatternSyntaxException with java's descriptions and indices.
 */
final class PatternParser {
    /** A built piece of pattern: its first and last node (both null when empty) and its length bounds. */
    private static final class Piece {
        Node head;
        Node tail;
        int min;
        /** The longest text it can match, -1 without a bound. */
        int max;
        /** False when its longest match is not obvious (a repeated group of several choices). */
        boolean boundedForLookBehind = true;
        /** Its only node, a class of one code point, when it is such an atom. */
        CharPredicate singleClass;
        /** The code point it stands for, when it is a literal one (which may join a run of them). */
        String literalText;
        /** It is a capturing group, just as written. */
        boolean capturingGroup;
        boolean hasChoices;

        Piece(Node node, int min, int max) {
            head = node;
            tail = node;
            this.min = min;
            this.max = max;
        }

        void append(Piece p) {
            if (p.head == null) {
                return;
            }
            if (head == null) {
                head = p.head;
            } else {
                tail.next = p.head;
            }
            tail = p.tail;
            min = (int) Math.min(Integer.MAX_VALUE, (long) min + p.min);
            max = max < 0 || p.max < 0 ? -1 : (int) Math.min(Integer.MAX_VALUE, (long) max + p.max);
            boundedForLookBehind &= p.boundedForLookBehind;
            hasChoices |= p.hasChoices;
            singleClass = null;
        }

        /** Ends the piece with node (which gets the piece's last word on what follows). */
        Node endWith(Node node) {
            if (head == null) {
                return node;
            }
            tail.next = node;
            return head;
        }
    }

    private final String pattern;
    private final int[] text;
    private int cursor;
    private int flags;
    int groupCount;
    int localCount;
    final HashMap<String, Integer> groupNames = new HashMap<>();

    PatternParser(String pattern, int flags) {
        this.pattern = pattern;
        this.flags = flags;
        text = toCodePoints(pattern);
    }

    private static int[] toCodePoints(String s) {
        int[] cps = new int[s.codePointCount(0, s.length()) + 1];
        for (int k = 0, i = 0; i < s.length(); k++) {
            cps[k] = s.codePointAt(i);
            i += Character.charCount(cps[k]);
        }
        return cps;
    }

    /** The nodes of the whole pattern, ending with accept; answers {first node, minimum length}. */
    Object[] parse(Node accept) {
        Piece whole;
        if ((flags & Pattern.LITERAL) != 0) {
            whole = literal(pattern);
        } else {
            whole = alternation();
            if (cursor < text.length - 1) {
                if (text[cursor] == ')') {
                    throw error("Unmatched closing ')'", cursor - 1 < 0 ? 0 : cursor - 1);
                }
                throw error("Unexpected internal error", cursor);
            }
        }
        return new Object[] {whole.endWith(accept), whole.min};
    }

    private PatternSyntaxException error(String description, int index) {
        return new PatternSyntaxException(description, pattern, index);
    }

    private boolean has(int flag) {
        return (flags & flag) != 0;
    }

    private int peek() {
        skipComments();
        return cursor < text.length ? text[cursor] : 0;
    }

    private boolean atEnd() {
        return peek() == 0 && cursor == text.length - 1;
    }

    /** In COMMENTS mode: passes white space and # comments to the end of the line. */
    private void skipComments() {
        if (!has(Pattern.COMMENTS)) {
            return;
        }
        while (cursor < text.length - 1) {
            int c = text[cursor];
            if (c == '#') {
                while (cursor < text.length - 1 && !Node.isLineTerminator((char) text[cursor], has(Pattern.UNIX_LINES))) {
                    cursor++;
                }
            } else if (c == ' ' || (c >= '\t' && c <= '\r')) {
                cursor++;
            } else {
                return;
            }
        }
    }

    private int read() {
        int c = peek();
        cursor++;
        return c;
    }

    private boolean accept(int c) {
        if (cursor < text.length - 1 && peek() == c) {
            cursor++;
            return true;
        }
        return false;
    }

    // ---- alternation and sequence ----

    private Piece alternation() {
        ArrayList<Piece> alternatives = new ArrayList<>();
        alternatives.add(sequence());
        while (accept('|')) {
            alternatives.add(sequence());
        }
        if (alternatives.size() == 1) {
            return alternatives.get(0);
        }
        Node join = new Node.Join();
        Node[] heads = new Node[alternatives.size()];
        int min = Integer.MAX_VALUE;
        int max = 0;
        boolean bounded = true;
        for (int k = 0; k < heads.length; k++) {
            Piece p = alternatives.get(k);
            heads[k] = p.endWith(join);
            min = Math.min(min, p.min);
            max = max < 0 || p.max < 0 ? -1 : Math.max(max, p.max);
            bounded &= p.boundedForLookBehind;
        }
        Piece branch = new Piece(new Node.Branch(heads), min, max);
        branch.tail = join;
        branch.boundedForLookBehind = bounded;
        branch.hasChoices = true;
        return branch;
    }

    /** Atoms and their quantifiers up to '|', ')' or the end; literal code points join into runs. */
    private Piece sequence() {
        Piece sequence = new Piece(null, 0, 0);
        StringBuilder run = new StringBuilder();
        while (true) {
            int c = peek();
            if (atEnd() || c == '|' || c == ')') {
                break;
            }
            Piece atom = atom();
            int after = peek();
            boolean quantifier = after == '*' || after == '+' || after == '?' || after == '{';
            if (atom.literalText != null) {
                String literal = atom.literalText;
                int last = literal.isEmpty() ? 0 : Node.stepBack(literal.toCharArray(), literal.length(), 0);
                run.append(literal, 0, quantifier ? last : literal.length());
                if (!quantifier || literal.isEmpty()) {
                    continue;
                }
                atom = literalCodePoint(literal.codePointAt(last));
            }
            flushRun(run, sequence);
            sequence.append(quantified(atom));
        }
        flushRun(run, sequence);
        return sequence;
    }

    private void flushRun(StringBuilder run, Piece sequence) {
        if (run.length() > 0) {
            sequence.append(literal(run.toString()));
            run.setLength(0);
        }
    }

    // ---- atoms ----

    private Piece atom() {
        int c = peek();
        switch (c) {
            case '(':
                cursor++;
                return group();
            case '[':
                cursor++;
                return classPiece(characterClass());
            case '.':
                cursor++;
                return classPiece(dot());
            case '^':
                cursor++;
                return anchor(has(Pattern.MULTILINE) ? new Node.LineStart(has(Pattern.UNIX_LINES)) : new Node.Begin());
            case '$':
                cursor++;
                return anchor(new Node.LineEnd(has(Pattern.MULTILINE), has(Pattern.UNIX_LINES)));
            case '*':
            case '+':
            case '?':
                throw error("Dangling meta character '" + (char) c + "'", cursor);
            case '{':
                throw error("Illegal repetition", cursor);
            case '\\':
                cursor++;
                return escape();
            default:
                cursor++;
                return literalCodePoint(c);
        }
    }

    private Piece literalCodePoint(int c) {
        Piece p = literal(new String(Character.toChars(c)));
        p.literalText = new String(Character.toChars(c));
        return p;
    }

    private Piece literal(String s) {
        Node node = has(Pattern.CASE_INSENSITIVE) && hasCase(s)
                ? new Node.LiteralIgnoringCase(s, has(Pattern.UNICODE_CASE)) : new Node.Literal(s);
        Piece p = new Piece(node, s.codePointCount(0, s.length()), s.length());
        if (s.codePointCount(0, s.length()) == 1) {
            int cp = s.codePointAt(0);
            p.singleClass = has(Pattern.CASE_INSENSITIVE)
                    ? CharPredicate.caseInsensitiveRange(cp, cp, has(Pattern.UNICODE_CASE)) : CharPredicate.single(cp);
        }
        return p;
    }

    private static boolean hasCase(String s) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (Character.toUpperCase(c) != c || Character.toLowerCase(c) != c) {
                return true;
            }
        }
        return false;
    }

    private Piece classPiece(CharPredicate p) {
        Piece piece = new Piece(new Node.CharClass(p), 1, 2);
        piece.singleClass = p;
        return piece;
    }

    private Piece anchor(Node node) {
        return new Piece(node, 0, 0);
    }

    private CharPredicate dot() {
        if (has(Pattern.DOTALL)) {
            return CharPredicate.ALL;
        }
        final boolean unixLines = has(Pattern.UNIX_LINES);
        return new CharPredicate() {
            boolean is(int cp) {
                return cp > 0xFFFF || !Node.isLineTerminator((char) cp, unixLines);
            }
        };
    }

    // ---- groups ----

    private Piece group() {
        int savedFlags = flags;
        int start = cursor;
        Piece piece;
        if (accept('?')) {
            int c = read();
            switch (c) {
                case ':':
                    piece = alternation();
                    break;
                case '=':
                case '!':
                    piece = lookAhead(c == '!');
                    break;
                case '>':
                    piece = atomic(alternation());
                    break;
                case '<':
                    if (peek() == '=' || peek() == '!') {
                        piece = lookBehind(read() == '!');
                    } else {
                        piece = capturing(groupName());
                    }
                    break;
                default:
                    cursor--;
                    if (inlineFlags()) {
                        return new Piece(null, 0, 0);
                    }
                    piece = alternation();
                    break;
            }
        } else {
            piece = capturing(null);
        }
        if (!accept(')')) {
            throw error("Unclosed group", text.length - 1);
        }
        flags = savedFlags;
        return piece;
    }

    /** Reads flags up to ')' (they hold to the end of the enclosing group: true) or ':' (false). */
    private boolean inlineFlags() {
        boolean on = true;
        while (true) {
            int c = read();
            int flag;
            switch (c) {
                case 'i': flag = Pattern.CASE_INSENSITIVE; break;
                case 'd': flag = Pattern.UNIX_LINES; break;
                case 'm': flag = Pattern.MULTILINE; break;
                case 's': flag = Pattern.DOTALL; break;
                case 'u': flag = Pattern.UNICODE_CASE; break;
                case 'x': flag = Pattern.COMMENTS; break;
                case 'U': flag = Pattern.UNICODE_CHARACTER_CLASS | Pattern.UNICODE_CASE; break;
                case 'c': flag = Pattern.CANON_EQ; break;
                case '-':
                    on = false;
                    continue;
                case ')':
                    return true;
                case ':':
                    return false;
                default:
                    throw error("Unknown inline modifier", cursor - 1);
            }
            flags = on ? flags | flag : flags & ~flag;
            if ((flags & Pattern.CANON_EQ) != 0) {
                throw new UnsupportedOperationException("Pattern.CANON_EQ");
            }
        }
    }

    private String groupName() {
        StringBuilder name = new StringBuilder();
        int c = read();
        if (!isAsciiLetter(c)) {
            throw error("capturing group name does not start with a Latin letter", cursor - 1);
        }
        while (isAsciiLetter(c) || (c >= '0' && c <= '9')) {
            name.append((char) c);
            c = read();
        }
        if (c != '>') {
            throw error("named capturing group is missing trailing '>'", cursor - 1);
        }
        return name.toString();
    }

    private static boolean isAsciiLetter(int c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    private Piece capturing(String name) {
        int group = ++groupCount;
        if (name != null) {
            if (groupNames.containsKey(name)) {
                throw error("Named capturing group <" + name + "> is already defined", cursor - 1);
            }
            groupNames.put(name, group);
        }
        int local = localCount++;
        Piece body = alternation();
        Piece piece = new Piece(new Node.GroupHead(local), 0, 0);
        piece.append(body);
        piece.append(new Piece(new Node.GroupTail(local, group), 0, 0));
        piece.hasChoices = body.hasChoices;
        piece.capturingGroup = true;
        return piece;
    }

    private Piece lookAhead(boolean negative) {
        Piece body = alternation();
        return new Piece(new Node.LookAhead(body.endWith(new Node.Succeed()), negative), 0, 0);
    }

    private Piece lookBehind(boolean negative) {
        Piece body = alternation();
        if (!body.boundedForLookBehind) {
            throw error("Look-behind group does not have an obvious maximum length", cursor - 1);
        }
        int local = localCount++;
        Node node = body.endWith(new Node.LookBehindEnd(local));
        return new Piece(new Node.LookBehind(node, body.min, body.max, negative, local), 0, 0);
    }

    private Piece atomic(Piece body) {
        int local = localCount++;
        Piece piece = new Piece(new Node.Atomic(body.endWith(new Node.AtomicEnd(local)), local), body.min, body.max);
        piece.boundedForLookBehind = body.boundedForLookBehind;
        return piece;
    }

    // ---- quantifiers ----

    private Piece quantified(Piece atom) {
        int c = cursor < text.length - 1 ? peek() : 0;
        int min;
        int max;
        if (c == '*' || c == '+' || c == '?') {
            cursor++;
            min = c == '+' ? 1 : 0;
            max = c == '?' ? 1 : Integer.MAX_VALUE;
        } else if (c == '{') {
            cursor++;
            int[] bounds = repetitionBounds();
            min = bounds[0];
            max = bounds[1];
        } else {
            return atom;
        }
        int kind = Node.GREEDY;
        if (accept('?')) {
            kind = Node.LAZY;
        } else if (accept('+')) {
            kind = Node.POSSESSIVE;
        }
        return repeat(atom, min, max, kind);
    }

    private int[] repetitionBounds() {
        int start = cursor;
        int min = number();
        if (cursor == start) {
            throw error("Illegal repetition", cursor - 1 < start ? start : cursor);
        }
        int max = min;
        if (accept(',')) {
            int maxStart = cursor;
            max = number();
            if (cursor == maxStart) {
                max = Integer.MAX_VALUE;
            }
        }
        if (cursor >= text.length - 1) {
            throw error("Unclosed counted closure", cursor);
        }
        if (read() != '}') {
            throw error("Unclosed counted closure", cursor - 1);
        }
        if (max < min) {
            throw error("Illegal repetition range", cursor - 1);
        }
        return new int[] {min, max};
    }

    private int number() {
        long n = 0;
        while (cursor < text.length - 1 && text[cursor] >= '0' && text[cursor] <= '9') {
            n = n * 10 + (text[cursor++] - '0');
            if (n > Integer.MAX_VALUE) {
                throw error("Illegal repetition range", cursor - 1);
            }
        }
        return (int) n;
    }

    private Piece repeat(Piece atom, int min, int max, int kind) {
        int pieceMax = atom.max < 0 || (max == Integer.MAX_VALUE && atom.max > 0) ? -1
                : (int) Math.min(Integer.MAX_VALUE, (long) atom.max * max);
        int pieceMin = (int) Math.min(Integer.MAX_VALUE, (long) atom.min * min);
        if (atom.capturingGroup && atom.max == 0 && max > 1 && kind != Node.POSSESSIVE) {
            // Repetitions of a group that can only match empty text beyond the required ones are
            // not taken (nor captured), as in java.
            if (min == 0) {
                return new Piece(null, 0, 0);
            }
            max = min;
        }
        Piece piece;
        if (atom.singleClass != null) {
            piece = new Piece(new Node.CharRepeat(atom.singleClass, min, max, kind), pieceMin, pieceMax);
        } else if (atom.head == null) {
            return atom;
        } else if (kind == Node.POSSESSIVE) {
            // java takes each repetition as its first match, and as many as there are
            piece = atomic(loop(atomic(atom), min, max, Node.GREEDY));
            piece.min = pieceMin;
            piece.max = pieceMax;
        } else {
            piece = loop(atom, min, max, kind);
            piece.min = pieceMin;
            piece.max = pieceMax;
            piece.boundedForLookBehind = atom.boundedForLookBehind && !atom.hasChoices;
        }
        piece.hasChoices = true;
        return piece;
    }

    private Piece loop(Piece atom, int min, int max, int kind) {
        Node.Loop loop = new Node.Loop(min, max, kind, localCount++, localCount++);
        loop.body = atom.endWith(loop);
        Piece piece = new Piece(new Node.LoopEntry(loop), 0, 0);
        piece.tail = loop;
        return piece;
    }

    // ---- escapes ----

    private Piece escape() {
        int c = read();
        switch (c) {
            case 'A':
                return anchor(new Node.Begin());
            case 'z':
                return anchor(new Node.End());
            case 'Z':
                return anchor(new Node.LineEnd(false, has(Pattern.UNIX_LINES)));
            case 'b':
                if (peek() == '{') {
                    throw new UnsupportedOperationException("\\b{g} in a regular expression");
                }
                return anchor(new Node.WordBoundary(true, has(Pattern.UNICODE_CHARACTER_CLASS)));
            case 'B':
                return anchor(new Node.WordBoundary(false, has(Pattern.UNICODE_CHARACTER_CLASS)));
            case 'G':
                return anchor(new Node.LastMatchEnd());
            case 'R':
                return new Piece(new Node.LineBreak(), 1, 2);
            case 'X':
                throw new UnsupportedOperationException("\\X in a regular expression");
            case 'k':
                return namedReference();
            case 'Q':
                Piece quoted = new Piece(null, 0, 0);
                quoted.literalText = quoted();
                return quoted;
            default:
                break;
        }
        if (c >= '1' && c <= '9') {
            return backReference(c - '0');
        }
        CharPredicate p = classEscape(c);
        if (p != null) {
            return classPiece(p);
        }
        return literalCodePoint(literalEscape(c));
    }

    private Piece backReference(int group) {
        while (cursor < text.length - 1 && text[cursor] >= '0' && text[cursor] <= '9') {
            int longer = group * 10 + (text[cursor] - '0');
            if (longer > groupCount) {
                break;
            }
            group = longer;
            cursor++;
        }
        Piece p = new Piece(new Node.BackReference(group, has(Pattern.CASE_INSENSITIVE), has(Pattern.UNICODE_CASE)),
                0, -1);
        p.boundedForLookBehind = false;
        return p;
    }

    private Piece namedReference() {
        if (read() != '<') {
            throw error("\\k is not followed by '<' for named capturing group", cursor - 1);
        }
        String name = groupName();
        Integer group = groupNames.get(name);
        if (group == null) {
            throw error("named capturing group <" + name + "> does not exist", cursor - 1);
        }
        return backReference(group);
    }

    /** The text after \Q up to \E or the end, taken literally. */
    private String quoted() {
        StringBuilder sb = new StringBuilder();
        while (cursor < text.length - 1) {
            if (text[cursor] == '\\' && text[cursor + 1] == 'E') {
                cursor += 2;
                break;
            }
            sb.appendCodePoint(text[cursor++]);
        }
        return sb.toString();
    }

    /** The class a backslash letter stands for (\d, \p{...} and the like), or null. */
    private CharPredicate classEscape(int c) {
        if (c == 'p' || c == 'P') {
            CharPredicate p = property();
            return c == 'P' ? p.negate() : p;
        }
        if (c > 0x7F) {
            return null;
        }
        return CharPredicate.forEscape((char) c, has(Pattern.UNICODE_CHARACTER_CLASS));
    }

    private CharPredicate property() {
        String name;
        if (accept('{')) {
            StringBuilder sb = new StringBuilder();
            while (cursor < text.length - 1 && text[cursor] != '}') {
                sb.appendCodePoint(text[cursor++]);
            }
            if (cursor >= text.length - 1) {
                throw error("Unclosed character family", cursor);
            }
            cursor++;
            name = sb.toString();
        } else {
            name = new String(Character.toChars(read()));
        }
        CharPredicate p = CharPredicate.forName(name, has(Pattern.UNICODE_CHARACTER_CLASS));
        if (p == null) {
            throw error("Unknown character property name {" + name + "}", cursor - 1);
        }
        if (has(Pattern.CASE_INSENSITIVE) && (name.equals("Lower") || name.equals("Upper")
                || name.equals("Lu") || name.equals("Ll") || name.equals("IsLowercase") || name.equals("IsUppercase"))) {
            final CharPredicate cased = p;
            final boolean unicode = has(Pattern.UNICODE_CASE);
            return new CharPredicate() {
                boolean is(int cp) {
                    return cased.is(cp) || cased.is(unicode ? Character.toLowerCase(cp) : CharPredicate.asciiLower(cp))
                            || cased.is(unicode ? Character.toUpperCase(cp) : CharPredicate.asciiUpper(cp));
                }
            };
        }
        return p;
    }

    /** The code point an escape that stands for one character means (\t, \x41, \\ ...). */
    private int literalEscape(int c) {
        switch (c) {
            case 't': return '\t';
            case 'n': return '\n';
            case 'r': return '\r';
            case 'f': return '\f';
            case 'a': return '\u0007';
            case 'e': return '\u001B';
            case '0': return octal();
            case 'x': return hex();
            case 'u': return unicodeEscape();
            case 'c':
                if (cursor >= text.length - 1) {
                    throw error("Illegal control escape sequence", cursor - 1);
                }
                return read() ^ 64;
            case 'N':
                throw new UnsupportedOperationException("\\N{name} in a regular expression");
            default:
                if (isAsciiLetter(c) || (c >= '0' && c <= '9')) {
                    throw error("Illegal/unsupported escape sequence", cursor - 1);
                }
                if (c == 0 && cursor >= text.length) {
                    throw error("Unexpected internal error", cursor - 1);
                }
                return c;
        }
    }

    private int octal() {
        int n = 0;
        int digits = 0;
        while (digits < 3 && cursor < text.length - 1 && text[cursor] >= '0' && text[cursor] <= '7') {
            int next = n * 8 + (text[cursor] - '0');
            if (next > 0377) {
                break;
            }
            n = next;
            cursor++;
            digits++;
        }
        if (digits == 0) {
            throw error("Illegal octal escape sequence", cursor);
        }
        return n;
    }

    private int hex() {
        if (accept('{')) {
            int start = cursor;
            long n = 0;
            while (cursor < text.length - 1 && Character.digit(text[cursor], 16) >= 0) {
                n = n * 16 + Character.digit(text[cursor++], 16);
                if (n > Character.MAX_CODE_POINT) {
                    throw error("Hexadecimal codepoint is too big", cursor - 1);
                }
            }
            if (cursor == start || !accept('}')) {
                throw error("Unclosed hexadecimal escape sequence", cursor - 1);
            }
            return (int) n;
        }
        return hexDigits(2, "Illegal hexadecimal escape sequence");
    }

    private int unicodeEscape() {
        int unit = hexDigits(4, "Illegal Unicode escape sequence");
        if (Character.isHighSurrogate((char) unit) && cursor + 1 < text.length - 1 && text[cursor] == '\\'
                && text[cursor + 1] == 'u') {
            int saved = cursor;
            cursor += 2;
            int low = hexDigits(4, "Illegal Unicode escape sequence");
            if (Character.isLowSurrogate((char) low)) {
                return Character.toCodePoint((char) unit, (char) low);
            }
            cursor = saved;
        }
        return unit;
    }

    private int hexDigits(int count, String description) {
        int n = 0;
        for (int k = 0; k < count; k++) {
            int d = cursor < text.length - 1 ? Character.digit(text[cursor], 16) : -1;
            if (d < 0) {
                throw error(description, cursor);
            }
            n = n * 16 + d;
            cursor++;
        }
        return n;
    }

    // ---- character classes ----

    /** A bracketed class, after its '['; a leading ^ complements all of it. */
    private CharPredicate characterClass() {
        int open = cursor - 1;
        boolean negated = accept('^');
        CharPredicate p = classBody(open, true);
        return negated ? p.negate() : p;
    }

    /**
     * Members up to the closing ']' (consumed), their union; && intersects what came before
     * with the rest of the class.
     */
    private CharPredicate classBody(int open, boolean first) {
        RangeBuilder ranges = new RangeBuilder();
        CharPredicate others = null;
        CharPredicate intersected = null;
        boolean firstMember = first;
        while (true) {
            if (cursor >= text.length - 1) {
                throw error("Unclosed character class", text.length - 2);
            }
            int c = peek();
            if (c == ']' && !firstMember) {
                cursor++;
                break;
            }
            firstMember = false;
            if (c == '[') {
                cursor++;
                others = unite(others, characterClass());
                continue;
            }
            if (c == '&' && text[cursor + 1] == '&') {
                cursor += 2;
                CharPredicate left = unite(others, ranges.build());
                intersected = intersected == null ? left : intersected.and(left);
                ranges = new RangeBuilder();
                others = null;
                firstMember = false;
                continue;
            }
            cursor++;
            if (c == '\\') {
                int e = read();
                if (e == 'Q') {
                    for (int cp : toCodePoints(quoted())) {
                        if (cp != 0) {
                            addSingle(ranges, cp);
                        }
                    }
                    continue;
                }
                CharPredicate p = classEscape(e);
                if (p != null) {
                    others = unite(others, p);
                    continue;
                }
                c = literalEscape(e);
            }
            others = rangeOrSingle(ranges, others, c);
        }
        CharPredicate union = unite(others, ranges.build());
        return intersected == null ? union : intersected.and(union);
    }

    private CharPredicate rangeOrSingle(RangeBuilder ranges, CharPredicate others, int first) {
        if (peek() == '-' && cursor + 1 < text.length - 1 && text[cursor + 1] != ']' && text[cursor + 1] != '[') {
            cursor++;
            int last = read();
            if (last == '\\') {
                last = literalEscape(read());
            }
            if (last < first) {
                throw error("Illegal character range", cursor - 1);
            }
            if (has(Pattern.CASE_INSENSITIVE)) {
                return unite(others, CharPredicate.caseInsensitiveRange(first, last, has(Pattern.UNICODE_CASE)));
            }
            ranges.add(first, last);
            return others;
        }
        addSingle(ranges, first);
        return others;
    }

    private void addSingle(RangeBuilder ranges, int c) {
        if (has(Pattern.CASE_INSENSITIVE)) {
            int upper = has(Pattern.UNICODE_CASE) ? Character.toUpperCase(c) : CharPredicate.asciiUpper(c);
            int lower = has(Pattern.UNICODE_CASE) ? Character.toLowerCase(c) : CharPredicate.asciiLower(c);
            ranges.add(upper, upper);
            ranges.add(lower, lower);
            if (has(Pattern.UNICODE_CASE)) {
                int lowerOfUpper = Character.toLowerCase(upper);
                ranges.add(lowerOfUpper, lowerOfUpper);
            }
        }
        ranges.add(c, c);
    }

    private static CharPredicate unite(CharPredicate a, CharPredicate b) {
        if (a == null) {
            return b;
        }
        if (b == null) {
            return a;
        }
        return a.union(b);
    }

    /** Collects ranges and merges them into one sorted Ranges predicate. */
    private static final class RangeBuilder {
        private int[] bounds = new int[8];
        private int size;

        void add(int first, int last) {
            if (size == bounds.length) {
                bounds = java.util.Arrays.copyOf(bounds, size * 2);
            }
            bounds[size++] = first;
            bounds[size++] = last;
        }

        /** The merged ranges, or null when there are none. */
        CharPredicate build() {
            if (size == 0) {
                return null;
            }
            long[] packed = new long[size / 2];
            for (int i = 0; i < packed.length; i++) {
                packed[i] = ((long) bounds[2 * i] << 32) | bounds[2 * i + 1];
            }
            java.util.Arrays.sort(packed);
            int[] merged = new int[size];
            int n = 0;
            for (long range : packed) {
                int first = (int) (range >>> 32);
                int last = (int) range;
                if (n > 0 && first <= merged[n - 1] + 1) {
                    merged[n - 1] = Math.max(merged[n - 1], last);
                } else {
                    merged[n++] = first;
                    merged[n++] = last;
                }
            }
            return new CharPredicate.Ranges(java.util.Arrays.copyOf(merged, n));
        }
    }
}
