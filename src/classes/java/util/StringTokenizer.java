package java.util;

/** Breaks a string into tokens at any of a set of delimiter chars, which may be tokens themselves. */
public class StringTokenizer implements Enumeration<Object> {
    private final String str;
    private String delimiters;
    private final boolean retDelims;
    private int position;

    public StringTokenizer(String str, String delim, boolean returnDelims) {
        this.str = Objects.requireNonNull(str);
        this.delimiters = delim;
        this.retDelims = returnDelims;
    }

    public StringTokenizer(String str, String delim) {
        this(str, delim, false);
    }

    public StringTokenizer(String str) {
        this(str, " \t\n\r\f", false);
    }

    private boolean isDelimiter(int at) {
        return delimiters.indexOf(str.codePointAt(at)) >= 0;
    }

    private int skipDelimiters(int at) {
        if (delimiters == null) {
            throw new NullPointerException();
        }
        while (!retDelims && at < str.length() && isDelimiter(at)) {
            at += Character.charCount(str.codePointAt(at));
        }
        return at;
    }

    private int scanToken(int at) {
        int start = at;
        while (at < str.length() && !isDelimiter(at)) {
            at += Character.charCount(str.codePointAt(at));
        }
        if (retDelims && at == start && at < str.length()) {
            at += Character.charCount(str.codePointAt(at));
        }
        return at;
    }

    public boolean hasMoreTokens() {
        return skipDelimiters(position) < str.length();
    }

    public String nextToken() {
        int start = skipDelimiters(position);
        if (start >= str.length()) {
            throw new NoSuchElementException();
        }
        position = scanToken(start);
        return str.substring(start, position);
    }

    public String nextToken(String delim) {
        delimiters = delim;
        return nextToken();
    }

    public boolean hasMoreElements() {
        return hasMoreTokens();
    }

    public Object nextElement() {
        return nextToken();
    }

    public int countTokens() {
        int count = 0;
        for (int at = skipDelimiters(position); at < str.length(); at = skipDelimiters(scanToken(at))) {
            count++;
        }
        return count;
    }
}
