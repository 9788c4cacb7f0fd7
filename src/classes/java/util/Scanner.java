package java.util;

import java.io.Closeable;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.StringReader;
import java.nio.CharBuffer;
import java.nio.charset.Charset;

/**
 * Breaks text into tokens separated by a delimiter (white space unless told otherwise) and reads
 * them as strings, numbers (with the en_US grouping "1,234") and booleans, or reads whole lines.
 * The source is read as tokens are asked for, so a scanner of standard input waits only for what
 * it needs. Delimiters are literal texts, white space, or a bracketed character class, each
 * optionally repeated with '+'; other delimiter patterns are refused with
 * UnsupportedOperationException.
 */
public final class Scanner implements Iterator<String>, Closeable {
    private static final int NEED_MORE = -1;

    private Readable source;
    private final StringBuilder buf = new StringBuilder();
    private int pos;
    private boolean endOfSource;
    private boolean closed;
    private IOException lastException;
    private Delimiter delimiter = Delimiter.WHITESPACE;
    private String delimiterText = "\\p{javaWhitespace}+";
    private static final java.util.regex.Pattern ANY_TOKEN = java.util.regex.Pattern.compile("(?s).*");
    private java.util.regex.MatchResult lastMatch;
    private int defaultRadix = 10;

    public Scanner(Readable source) {
        this.source = Objects.requireNonNull(source, "source");
    }

    public Scanner(InputStream source) {
        this(new InputStreamReader(source));
    }

    public Scanner(InputStream source, String charsetName) {
        this(new InputStreamReader(Objects.requireNonNull(source, "source"), Charset.forName(charsetName)));
    }

    public Scanner(InputStream source, Charset charset) {
        this(new InputStreamReader(Objects.requireNonNull(source, "source"), charset));
    }

    public Scanner(File source) throws FileNotFoundException {
        this(new FileInputStream(source));
    }

    public Scanner(File source, String charsetName) throws FileNotFoundException {
        this(new FileInputStream(source), charsetName);
    }

    public Scanner(File source, Charset charset) throws IOException {
        this(new FileInputStream(source), charset);
    }

    public Scanner(java.nio.file.Path source) throws IOException {
        this(source.toFile());
    }

    public Scanner(java.nio.file.Path source, String charsetName) throws IOException {
        this(source.toFile(), charsetName);
    }

    public Scanner(java.nio.file.Path source, Charset charset) throws IOException {
        this(source.toFile(), charset);
    }

    public Scanner(String source) {
        this(new StringReader(source));
    }

    /** What separates tokens: at an index, the length of the delimiter there, 0, or NEED_MORE. */
    private abstract static class Delimiter {
        static final Delimiter WHITESPACE = new CharSet(null, false, true);

        abstract int lengthAt(CharSequence s, int i, boolean end);

        /** Whether a delimiter begins at i: 1 or 0, or NEED_MORE when more input must tell. */
        int startsAt(CharSequence s, int i, boolean end) {
            int n = lengthAt(s, i, end);
            return n == NEED_MORE ? NEED_MORE : n > 0 ? 1 : 0;
        }

        /** Any pattern, matched once the whole input is known. */
        static final class Regex extends Delimiter {
            private final java.util.regex.Pattern pattern;

            Regex(java.util.regex.Pattern pattern) {
                this.pattern = pattern;
            }

            int lengthAt(CharSequence s, int i, boolean end) {
                if (!end) {
                    return NEED_MORE;
                }
                java.util.regex.Matcher m = pattern.matcher(s);
                m.region(i, s.length());
                return m.lookingAt() ? m.end() - i : 0;
            }
        }

        /** One char of a set (white space when chars is null), or a run of them when repeated. */
        static final class CharSet extends Delimiter {
            private final String chars;
            private final boolean negated;
            private final boolean repeated;

            CharSet(String chars, boolean negated, boolean repeated) {
                this.chars = chars;
                this.negated = negated;
                this.repeated = repeated;
            }

            private boolean accepts(char c) {
                boolean in = chars == null ? Character.isWhitespace(c) : chars.indexOf(c) >= 0;
                return in != negated;
            }

            int lengthAt(CharSequence s, int i, boolean end) {
                int n = 0;
                while (i + n < s.length() && accepts(s.charAt(i + n)) && (repeated || n == 0)) {
                    n++;
                }
                return n > 0 && repeated && i + n == s.length() && !end ? NEED_MORE : n;
            }

            int startsAt(CharSequence s, int i, boolean end) {
                return i < s.length() && accepts(s.charAt(i)) ? 1 : 0;
            }
        }

        /** A fixed text, or a run of it when repeated. */
        static final class Literal extends Delimiter {
            private final String text;
            private final boolean repeated;

            Literal(String text, boolean repeated) {
                this.text = text;
                this.repeated = repeated;
            }

            int lengthAt(CharSequence s, int i, boolean end) {
                int n = 0;
                for (;;) {
                    int at = i + n;
                    int have = Math.min(text.length(), s.length() - at);
                    if (!s.subSequence(at, at + have).toString().equals(text.substring(0, have))) {
                        return n;
                    }
                    if (have < text.length()) {
                        return end ? n : NEED_MORE;
                    }
                    n += text.length();
                    if (!repeated) {
                        return n;
                    }
                }
            }
        }

        /** The delimiter a pattern stands for, among the forms scanners are given. */
        static Delimiter of(String pattern) {
            boolean repeated = pattern.length() > 1 && pattern.endsWith("+") && !pattern.endsWith("\\+");
            String body = repeated ? pattern.substring(0, pattern.length() - 1) : pattern;
            if (body.equals("\\s") || body.equals("\\p{javaWhitespace}") || body.equals("\\p{Space}")) {
                return new CharSet(null, false, repeated);
            }
            if (body.startsWith("[") && body.endsWith("]") && body.length() > 2) {
                boolean negated = body.charAt(1) == '^';
                String set = classChars(body.substring(negated ? 2 : 1, body.length() - 1));
                if (set != null) {
                    return new CharSet(set, negated, repeated);
                }
            }
            String literal = literalOf(body);
            boolean oneUnit = body.length() == 1 || (body.length() == 2 && body.charAt(0) == '\\');
            if (literal == null || literal.isEmpty() || (repeated && !oneUnit)) {
                return new Regex(java.util.regex.Pattern.compile(pattern));
            }
            return new Literal(literal, repeated);
        }

        /** The chars an escape stands for in a pattern, or null for one scanners do not take. */
        private static String escaped(char e) {
            switch (e) {
                case 's':
                    return " \t\n\u000b\f\r";
                case 'd':
                    return "0123456789";
                case 't':
                    return "\t";
                case 'n':
                    return "\n";
                case 'r':
                    return "\r";
                case 'f':
                    return "\f";
                default:
                    return Character.isLetterOrDigit(e) ? null : String.valueOf(e);
            }
        }

        /** The chars of a character class body (chars, ranges, escapes), or null for other forms. */
        private static String classChars(String body) {
            StringBuilder set = new StringBuilder();
            for (int i = 0; i < body.length(); i++) {
                char c = body.charAt(i);
                if (c == '\\' && i + 1 < body.length()) {
                    String chars = escaped(body.charAt(++i));
                    if (chars == null) {
                        return null;
                    }
                    set.append(chars);
                } else if (i + 2 < body.length() && body.charAt(i + 1) == '-') {
                    for (char r = c; r <= body.charAt(i + 2); r++) {
                        set.append(r);
                    }
                    i += 2;
                } else if (c == '[' || c == '&') {
                    return null;
                } else {
                    set.append(c);
                }
            }
            return set.toString();
        }

        /** The text a pattern of literal chars and escaped metacharacters matches, or null. */
        private static String literalOf(String body) {
            if (body.startsWith("\\Q") && body.endsWith("\\E") && body.length() >= 4) {
                return body.substring(2, body.length() - 2);
            }
            StringBuilder text = new StringBuilder();
            for (int i = 0; i < body.length(); i++) {
                char c = body.charAt(i);
                if (c == '\\' && i + 1 < body.length()) {
                    char e = body.charAt(++i);
                    String chars = escaped(e);
                    if (chars == null || chars.length() != 1) {
                        return null;
                    }
                    text.append(chars);
                } else if ("\\[](){}.*+?^$|".indexOf(c) >= 0) {
                    return null;
                } else {
                    text.append(c);
                }
            }
            return text.toString();
        }
    }

    /**
     * Fails once closed; else drops the consumed part of a long buffer. Operations call it first, as
     * no index into the buffer is held between operations.
     */
    private void ensureOpen() {
        if (closed) {
            throw new IllegalStateException("Scanner closed");
        }
        if (pos > 4096 && pos > buf.length() / 2) {
            buf.delete(0, pos);
            pos = 0;
        }
    }

    /** Reads more of the source into the buffer; false at its end. */
    private boolean readMore() {
        if (endOfSource) {
            return false;
        }
        CharBuffer chunk = CharBuffer.allocate(1024);
        int n;
        try {
            n = source.read(chunk);
        } catch (IOException e) {
            lastException = e;
            n = -1;
        }
        if (n < 0) {
            endOfSource = true;
            return false;
        }
        chunk.flip();
        buf.append(chunk);
        return true;
    }

    /** The length of the delimiter at i, reading more of the source until it is known. */
    private int delimiterAt(int i) {
        for (;;) {
            if (i >= buf.length() && !readMore()) {
                return 0;
            }
            int n = delimiter.lengthAt(buf, i, endOfSource);
            if (n != NEED_MORE || !readMore()) {
                return n == NEED_MORE ? delimiter.lengthAt(buf, i, true) : n;
            }
        }
    }

    /** The start of the next token, past one match of the delimiter, or -1 when there is none. */
    private int tokenStart() {
        int i = pos + delimiterAt(pos);
        return i < buf.length() || readMore() ? i : -1;
    }

    /** Whether a delimiter begins at i, reading more of the source until that is known. */
    private boolean delimiterStartsAt(int i) {
        for (;;) {
            if (i >= buf.length() && !readMore()) {
                return false;
            }
            int n = delimiter.startsAt(buf, i, endOfSource);
            if (n != NEED_MORE) {
                return n > 0;
            }
            if (!readMore()) {
                return delimiter.startsAt(buf, i, true) > 0;
            }
        }
    }

    /** The end of the token that starts at start (an empty token ends where it starts). */
    private int tokenEnd(int start) {
        int i = start;
        while ((i < buf.length() || readMore()) && !delimiterStartsAt(i)) {
            i++;
        }
        return i;
    }

    /** The next token, without consuming it; null when there is none. */
    private String peekToken() {
        ensureOpen();
        int start = tokenStart();
        return start < 0 ? null : buf.substring(start, tokenEnd(start));
    }

    private String takeToken() {
        return takeToken(ANY_TOKEN);
    }

    /** Consumes the next token, which the pattern matches, as the last match. */
    private String takeToken(java.util.regex.Pattern pattern) {
        ensureOpen();
        int start = tokenStart();
        if (start < 0) {
            throw new NoSuchElementException();
        }
        int end = tokenEnd(start);
        java.util.regex.Matcher m = pattern.matcher(buf);
        m.region(start, end);
        m.matches();
        lastMatch = m.toMatchResult();
        pos = end;
        return buf.substring(start, end);
    }

    public boolean hasNext() {
        return peekToken() != null;
    }

    public String next() {
        return takeToken();
    }

    /** Reads ahead until a line terminator or the end: the index of the terminator, or -1. */
    private int lineEnd() {
        return lineEnd(pos);
    }

    private int lineEnd(int from) {
        for (int i = from;; i++) {
            if (i >= buf.length() && !readMore()) {
                return -1;
            }
            char c = buf.charAt(i);
            if (c == '\n' || c == '\r' || c == '\u2028' || c == '\u2029' || c == '\u0085') {
                return i;
            }
        }
    }

    /** The index past the terminator of the line at {@code from}, or the end of the input. */
    private int pastLine(int from) {
        int end = lineEnd(from);
        if (end < 0) {
            return buf.length();
        }
        boolean cr = buf.charAt(end) == '\r';
        return cr && (end + 1 < buf.length() || readMore()) && buf.charAt(end + 1) == '\n' ? end + 2 : end + 1;
    }

    public boolean hasNextLine() {
        ensureOpen();
        return lineEnd() >= 0 || pos < buf.length();
    }

    public String nextLine() {
        ensureOpen();
        int end = lineEnd();
        if (end < 0 && pos >= buf.length()) {
            throw new NoSuchElementException("No line found");
        }
        if (end < 0) {
            end = buf.length();
        }
        String line = buf.substring(pos, end);
        pos = end;
        if (pos < buf.length()) {
            boolean cr = buf.charAt(pos++) == '\r';
            if (cr && (pos < buf.length() || readMore()) && buf.charAt(pos) == '\n') {
                pos++;
            }
        }
        return line;
    }

    /** The token with the en_US grouping separators removed, if they stand where they may. */
    private static String ungrouped(String digits) {
        if (digits.indexOf(',') < 0) {
            return digits;
        }
        String[] groups = digits.split(",", -1);
        if (groups[0].isEmpty() || groups[0].length() > 3) {
            return null;
        }
        for (int i = 1; i < groups.length; i++) {
            if (groups[i].length() != 3) {
                return null;
            }
        }
        return digits.replace(",", "");
    }

    /** The token as a long in the radix, or null when it is not an integer of that radix. */
    private static Long integerValue(String token, int radix) {
        if (token == null) {
            return null;
        }
        int signLength = token.startsWith("-") || token.startsWith("+") ? 1 : 0;
        String digits = radix == 10 ? ungrouped(token.substring(signLength)) : token.substring(signLength);
        if (digits == null || digits.isEmpty()) {
            return null;
        }
        for (int i = 0; i < digits.length(); i++) {
            if (Character.digit(digits.charAt(i), radix) < 0) {
                return null;
            }
        }
        try {
            return Long.parseLong(token.charAt(0) == '-' ? "-" + digits : digits, radix);
        } catch (NumberFormatException e) {
            return null;
        }
    }

    private boolean integerFits(long min, long max, int radix) {
        Long v = integerValue(peekToken(), radix);
        return v != null && v >= min && v <= max;
    }

    private long nextInteger(long min, long max, int radix) {
        String token = peekToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        Long v = integerValue(token, radix);
        if (v == null || v < min || v > max) {
            throw new InputMismatchException(v == null ? null : "For input string: \"" + token + "\""
                    + (radix == 10 ? "" : " under radix " + radix));
        }
        takeToken();
        return v;
    }

    public boolean hasNextInt() {
        return hasNextInt(defaultRadix);
    }

    public boolean hasNextInt(int radix) {
        return integerFits(Integer.MIN_VALUE, Integer.MAX_VALUE, radix);
    }

    public int nextInt() {
        return nextInt(defaultRadix);
    }

    public int nextInt(int radix) {
        return (int) nextInteger(Integer.MIN_VALUE, Integer.MAX_VALUE, radix);
    }

    public boolean hasNextLong() {
        return hasNextLong(defaultRadix);
    }

    public boolean hasNextLong(int radix) {
        return integerFits(Long.MIN_VALUE, Long.MAX_VALUE, radix);
    }

    public long nextLong() {
        return nextLong(defaultRadix);
    }

    public long nextLong(int radix) {
        return nextInteger(Long.MIN_VALUE, Long.MAX_VALUE, radix);
    }

    public boolean hasNextShort() {
        return hasNextShort(defaultRadix);
    }

    public boolean hasNextShort(int radix) {
        return integerFits(Short.MIN_VALUE, Short.MAX_VALUE, radix);
    }

    public short nextShort() {
        return nextShort(defaultRadix);
    }

    public short nextShort(int radix) {
        return (short) nextInteger(Short.MIN_VALUE, Short.MAX_VALUE, radix);
    }

    public boolean hasNextByte() {
        return hasNextByte(defaultRadix);
    }

    public boolean hasNextByte(int radix) {
        return integerFits(Byte.MIN_VALUE, Byte.MAX_VALUE, radix);
    }

    public byte nextByte() {
        return nextByte(defaultRadix);
    }

    public byte nextByte(int radix) {
        return (byte) nextInteger(Byte.MIN_VALUE, Byte.MAX_VALUE, radix);
    }

    /**
     * The token as a double: a decimal numeral (grouped or not, with an optional fraction and
     * exponent), NaN or Infinity, with an optional sign; null otherwise.
     */
    private static Double decimalValue(String token) {
        if (token == null) {
            return null;
        }
        int signLength = token.startsWith("-") || token.startsWith("+") ? 1 : 0;
        String body = token.substring(signLength);
        if (body.equals("NaN") || body.equals("Infinity") || body.equals("\u221e")) {
            double v = body.equals("NaN") ? Double.NaN : Double.POSITIVE_INFINITY;
            return token.charAt(0) == '-' ? -v : v;
        }
        int e = Math.max(body.indexOf('e'), body.indexOf('E'));
        String mantissa = e < 0 ? body : body.substring(0, e);
        String exponent = e < 0 ? "" : body.substring(e + 1);
        int dot = mantissa.indexOf('.');
        String whole = dot < 0 ? mantissa : mantissa.substring(0, dot);
        String fraction = dot < 0 ? "" : mantissa.substring(dot + 1);
        String digits = whole.isEmpty() ? "" : ungrouped(whole);
        String exponentDigits = exponent.startsWith("-") || exponent.startsWith("+") ? exponent.substring(1) : exponent;
        boolean exponentOk = e < 0 || (!exponentDigits.isEmpty() && decimalDigits(exponentDigits));
        if (digits == null || !exponentOk || !decimalDigits(fraction) || !decimalDigits(digits)
                || (digits.isEmpty() && fraction.isEmpty())) {
            return null;
        }
        String text = digits + "." + fraction + (e < 0 ? "" : "e" + exponent);
        double v = Double.parseDouble(text.startsWith(".") ? "0" + text : text);
        return token.charAt(0) == '-' ? -v : v;
    }

    private static boolean decimalDigits(String s) {
        for (int i = 0; i < s.length(); i++) {
            if (s.charAt(i) < '0' || s.charAt(i) > '9') {
                return false;
            }
        }
        return true;
    }

    public boolean hasNextDouble() {
        return decimalValue(peekToken()) != null;
    }

    public double nextDouble() {
        String token = peekToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        Double v = decimalValue(token);
        if (v == null) {
            throw new InputMismatchException();
        }
        takeToken();
        return v;
    }

    public boolean hasNextFloat() {
        return hasNextDouble();
    }

    public float nextFloat() {
        return (float) nextDouble();
    }

    public boolean hasNextBoolean() {
        String token = peekToken();
        return token != null && (token.equalsIgnoreCase("true") || token.equalsIgnoreCase("false"));
    }

    public boolean nextBoolean() {
        if (peekToken() == null) {
            throw new NoSuchElementException();
        }
        if (!hasNextBoolean()) {
            throw new InputMismatchException();
        }
        return takeToken().equalsIgnoreCase("true");
    }

    public Scanner useDelimiter(String pattern) {
        delimiter = Delimiter.of(pattern);
        delimiterText = pattern;
        return this;
    }

    public Scanner useDelimiter(java.util.regex.Pattern pattern) {
        if (pattern.flags() != 0) {
            delimiter = new Delimiter.Regex(pattern);
            delimiterText = pattern.pattern();
            return this;
        }
        return useDelimiter(pattern.pattern());
    }

    public java.util.regex.Pattern delimiter() {
        return java.util.regex.Pattern.compile(delimiterText);
    }

    public boolean hasNext(String pattern) {
        return hasNext(java.util.regex.Pattern.compile(pattern));
    }

    /** Whether the next token matches the pattern, all of it. */
    public boolean hasNext(java.util.regex.Pattern pattern) {
        String token = peekToken();
        return token != null && pattern.matcher(token).matches();
    }

    public String next(String pattern) {
        return next(java.util.regex.Pattern.compile(pattern));
    }

    public String next(java.util.regex.Pattern pattern) {
        String token = peekToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        if (!pattern.matcher(token).matches()) {
            throw new InputMismatchException();
        }
        return takeToken(pattern);
    }

    public String findInLine(String pattern) {
        return findInLine(java.util.regex.Pattern.compile(pattern));
    }

    /** The next match of the pattern before the end of the current line, which it moves past; null when none. */
    public String findInLine(java.util.regex.Pattern pattern) {
        ensureOpen();
        int end = lineEnd();
        java.util.regex.Matcher m = pattern.matcher(buf);
        m.region(pos, end < 0 ? buf.length() : end);
        if (!m.find()) {
            lastMatch = null;
            return null;
        }
        lastMatch = m.toMatchResult();
        pos = m.end();
        return m.group();
    }

    public Scanner skip(String pattern) {
        return skip(java.util.regex.Pattern.compile(pattern));
    }

    /**
     * Moves past a match of the pattern that starts here, or NoSuchElementException. The match is
     * sought in the rest of the line, and in further lines while it reaches the end of those read.
     */
    public Scanner skip(java.util.regex.Pattern pattern) {
        ensureOpen();
        int limit = pastLine(pos);
        java.util.regex.Matcher m = matchHere(pattern, limit);
        while (m != null && m.end() == limit && pastLine(limit) > limit) {
            limit = pastLine(limit);
            m = matchHere(pattern, limit);
        }
        if (m == null) {
            lastMatch = null;
            throw new NoSuchElementException();
        }
        lastMatch = m.toMatchResult();
        pos = m.end();
        return this;
    }

    /** A match of the pattern from pos within buf[pos, limit), or null. */
    private java.util.regex.Matcher matchHere(java.util.regex.Pattern pattern, int limit) {
        java.util.regex.Matcher m = pattern.matcher(buf);
        m.region(pos, limit);
        return m.lookingAt() ? m : null;
    }

    /** The result of the last successful find, skip or next; IllegalStateException when there is none. */
    public java.util.regex.MatchResult match() {
        if (lastMatch == null) {
            throw new IllegalStateException("No match result available");
        }
        return lastMatch;
    }

    public Scanner useRadix(int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            throw new IllegalArgumentException("radix:" + radix);
        }
        defaultRadix = radix;
        return this;
    }

    public int radix() {
        return defaultRadix;
    }

    public Scanner useLocale(Locale locale) {
        return this;
    }

    public Locale locale() {
        return Locale.getDefault();
    }

    public Scanner reset() {
        delimiter = Delimiter.WHITESPACE;
        delimiterText = "\\p{javaWhitespace}+";
        defaultRadix = 10;
        return this;
    }

    public IOException ioException() {
        return lastException;
    }

    public void remove() {
        throw new UnsupportedOperationException();
    }

    public void close() {
        if (closed) {
            return;
        }
        if (source instanceof Closeable) {
            try {
                ((Closeable) source).close();
            } catch (IOException e) {
                lastException = e;
            }
        }
        closed = true;
        source = null;
    }

    public String toString() {
        return "java.util.Scanner[delimiters=" + delimiterText + "][position=" + pos + "]";
    }
}
