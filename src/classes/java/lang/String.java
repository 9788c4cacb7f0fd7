package java.lang;

import java.nio.charset.Charset;
import java.util.Comparator;

/**
 * An immutable sequence of chars. The whole value array is the string (the host builds literals
 * the same way); the hash code is computed once and cached.
 */
public final class String implements java.io.Serializable, Comparable<String>, CharSequence {
    public static final Comparator<String> CASE_INSENSITIVE_ORDER = new CaseInsensitiveOrder();

    private final char[] value;
    private int hash;

    public String() {
        value = new char[0];
    }

    public String(String original) {
        value = original.value;
        hash = original.hash;
    }

    public String(char[] chars) {
        this(chars, 0, chars.length);
    }

    public String(char[] chars, int offset, int count) {
        checkRange(offset, count, chars.length);
        value = new char[count];
        System.arraycopy(chars, offset, value, 0, count);
    }

    public String(int[] codePoints, int offset, int count) {
        checkRange(offset, count, codePoints.length);
        StringBuilder sb = new StringBuilder(count);
        for (int i = offset; i < offset + count; i++) {
            sb.appendCodePoint(codePoints[i]);
        }
        value = sb.toString().value;
    }

    public String(byte[] bytes) {
        this(bytes, 0, bytes.length);
    }

    /** Each byte is the low half of a char whose high half is hibyte's low 8 bits. */
    @Deprecated
    public String(byte[] ascii, int hibyte) {
        this(ascii, hibyte, 0, ascii.length);
    }

    @Deprecated
    public String(byte[] ascii, int hibyte, int offset, int count) {
        checkRange(offset, count, ascii.length);
        value = new char[count];
        int high = (hibyte & 0xff) << 8;
        for (int i = 0; i < count; i++) {
            value[i] = (char) (high | (ascii[offset + i] & 0xff));
        }
    }

    public String(byte[] bytes, int offset, int length) {
        this(bytes, offset, length, Charset.defaultCharset());
    }

    public String(byte[] bytes, String charsetName) throws java.io.UnsupportedEncodingException {
        this(bytes, 0, bytes.length, lookupCharset(charsetName));
    }

    public String(byte[] bytes, int offset, int length, String charsetName)
            throws java.io.UnsupportedEncodingException {
        this(bytes, offset, length, lookupCharset(charsetName));
    }

    public String(byte[] bytes, Charset charset) {
        this(bytes, 0, bytes.length, charset);
    }

    /** Decodes the bytes; malformed input becomes the charset's replacement. */
    public String(byte[] bytes, int offset, int length, Charset charset) {
        if (charset == null) {
            throw new NullPointerException("charset");
        }
        checkRange(offset, length, bytes.length);
        java.nio.CharBuffer chars = charset.decode(java.nio.ByteBuffer.wrap(bytes, offset, length));
        value = new char[chars.remaining()];
        chars.get(value);
    }

    private static Charset lookupCharset(String charsetName) throws java.io.UnsupportedEncodingException {
        if (charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        try {
            return Charset.forName(charsetName);
        } catch (IllegalArgumentException e) {
            throw new java.io.UnsupportedEncodingException(charsetName);
        }
    }

    public String(StringBuilder builder) {
        value = builder.toString().value;
    }

    public String(StringBuffer buffer) {
        value = buffer.toString().value;
    }

    /** Takes ownership of chars without copying; for the library's builders. */
    String(char[] chars, boolean share) {
        value = chars;
    }

    private static void checkRange(int offset, int count, int length) {
        if (offset < 0 || count < 0 || offset > length - count) {
            throw new StringIndexOutOfBoundsException("offset " + offset + ", count " + count
                    + ", length " + length);
        }
    }

    public int length() {
        return value.length;
    }

    public boolean isEmpty() {
        return value.length == 0;
    }

    public char charAt(int index) {
        if (index < 0 || index >= value.length) {
            throw charIndexError(index);
        }
        return value[index];
    }

    /** java's message names the length only for a string with a character beyond Latin-1. */
    private StringIndexOutOfBoundsException charIndexError(int index) {
        for (char c : value) {
            if (c > 0xFF) {
                return new StringIndexOutOfBoundsException("index " + index + ", length " + value.length);
            }
        }
        return new StringIndexOutOfBoundsException(index);
    }

    public int codePointAt(int index) {
        if (index < 0 || index >= value.length) {
            throw new StringIndexOutOfBoundsException("index " + index + ", length " + value.length);
        }
        char c = value[index];
        if (Character.isHighSurrogate(c) && index + 1 < value.length
                && Character.isLowSurrogate(value[index + 1])) {
            return Character.toCodePoint(c, value[index + 1]);
        }
        return c;
    }

    public int codePointBefore(int index) {
        if (index < 1 || index > value.length) {
            throw new StringIndexOutOfBoundsException(index);
        }
        char c = value[index - 1];
        if (Character.isLowSurrogate(c) && index > 1 && Character.isHighSurrogate(value[index - 2])) {
            return Character.toCodePoint(value[index - 2], c);
        }
        return c;
    }

    /** The index codePointOffset code points away from index; a surrogate pair is one step. */
    public int offsetByCodePoints(int index, int codePointOffset) {
        return Character.offsetByCodePoints(this, index, codePointOffset);
    }

    /** The code points in [beginIndex, endIndex): a surrogate pair counts once. */
    public int codePointCount(int beginIndex, int endIndex) {
        if (beginIndex < 0 || beginIndex > endIndex || endIndex > value.length) {
            throw new IndexOutOfBoundsException();
        }
        int n = endIndex - beginIndex;
        for (int i = beginIndex; i + 1 < endIndex; i++) {
            if (Character.isHighSurrogate(value[i]) && Character.isLowSurrogate(value[i + 1])) {
                n--;
                i++;
            }
        }
        return n;
    }

    public void getChars(int srcBegin, int srcEnd, char[] dst, int dstBegin) {
        checkBounds(srcBegin, srcEnd);
        checkRange(dstBegin, srcEnd - srcBegin, dst.length);
        System.arraycopy(value, srcBegin, dst, dstBegin, srcEnd - srcBegin);
    }

    /** The low 8 bits of each char from srcBegin to srcEnd. */
    @Deprecated
    public void getBytes(int srcBegin, int srcEnd, byte[] dst, int dstBegin) {
        if (srcBegin < 0 || srcBegin > srcEnd || srcEnd > value.length) {
            throw new StringIndexOutOfBoundsException("begin " + srcBegin + ", end " + srcEnd + ", length "
                    + value.length);
        }
        for (int i = srcBegin; i < srcEnd; i++) {
            dst[dstBegin + i - srcBegin] = (byte) value[i];
        }
    }

    public byte[] getBytes() {
        return getBytes(Charset.defaultCharset());
    }

    public byte[] getBytes(String charsetName) throws java.io.UnsupportedEncodingException {
        return getBytes(lookupCharset(charsetName));
    }

    /** Encodes the chars; unpaired surrogates and chars the charset lacks become its replacement. */
    public byte[] getBytes(Charset charset) {
        if (charset == null) {
            throw new NullPointerException();
        }
        java.nio.ByteBuffer bytes = charset.encode(java.nio.CharBuffer.wrap(value));
        byte[] result = new byte[bytes.remaining()];
        bytes.get(result);
        return result;
    }

    public char[] toCharArray() {
        char[] copy = new char[value.length];
        System.arraycopy(value, 0, copy, 0, value.length);
        return copy;
    }

    public boolean equals(Object anObject) {
        if (this == anObject) {
            return true;
        }
        if (!(anObject instanceof String)) {
            return false;
        }
        char[] other = ((String) anObject).value;
        if (other.length != value.length) {
            return false;
        }
        for (int i = 0; i < value.length; i++) {
            if (value[i] != other[i]) {
                return false;
            }
        }
        return true;
    }

    public boolean contentEquals(StringBuffer sb) {
        synchronized (sb) {
            return contentEquals((CharSequence) sb);
        }
    }

    public boolean contentEquals(CharSequence cs) {
        return equals(cs.toString());
    }

    public boolean equalsIgnoreCase(String other) {
        return other != null && other.value.length == value.length
                && regionMatches(true, 0, other, 0, value.length);
    }

    public int hashCode() {
        int h = hash;
        if (h == 0) {
            for (char c : value) {
                h = 31 * h + c;
            }
            hash = h;
        }
        return h;
    }

    public int compareTo(String other) {
        int n = Math.min(value.length, other.value.length);
        for (int i = 0; i < n; i++) {
            if (value[i] != other.value[i]) {
                return value[i] - other.value[i];
            }
        }
        return value.length - other.value.length;
    }

    public int compareToIgnoreCase(String other) {
        return CASE_INSENSITIVE_ORDER.compare(this, other);
    }

    private static char foldCase(char c) {
        return Character.toLowerCase(Character.toUpperCase(c));
    }

    public boolean regionMatches(int toffset, String other, int ooffset, int len) {
        return regionMatches(false, toffset, other, ooffset, len);
    }

    public boolean regionMatches(boolean ignoreCase, int toffset, String other, int ooffset,
                                 int len) {
        if (ooffset < 0 || toffset < 0 || toffset > (long) value.length - len
                || ooffset > (long) other.value.length - len) {
            return false;
        }
        for (int i = 0; i < len; i++) {
            char a = value[toffset + i];
            char b = other.value[ooffset + i];
            if (a != b && !(ignoreCase && foldCase(a) == foldCase(b))) {
                return false;
            }
        }
        return true;
    }

    public boolean startsWith(String prefix, int toffset) {
        return regionMatches(toffset, prefix, 0, prefix.value.length);
    }

    public boolean startsWith(String prefix) {
        return startsWith(prefix, 0);
    }

    public boolean endsWith(String suffix) {
        return startsWith(suffix, value.length - suffix.value.length);
    }

    public int indexOf(int ch) {
        return indexOf(ch, 0);
    }

    public int indexOf(int ch, int fromIndex) {
        if (!Character.isBmpCodePoint(ch)) {
            return indexOf(new String(Character.toChars(ch)), fromIndex);
        }
        for (int i = Math.max(fromIndex, 0); i < value.length; i++) {
            if (value[i] == ch) {
                return i;
            }
        }
        return -1;
    }

    public int lastIndexOf(int ch) {
        return lastIndexOf(ch, value.length - 1);
    }

    public int lastIndexOf(int ch, int fromIndex) {
        for (int i = Math.min(fromIndex, value.length - 1); i >= 0; i--) {
            if (value[i] == ch) {
                return i;
            }
        }
        return -1;
    }

    public int indexOf(String str) {
        return indexOf(str, 0);
    }

    public int indexOf(String str, int fromIndex) {
        int last = value.length - str.value.length;
        for (int i = Math.min(Math.max(fromIndex, 0), value.length); i <= last; i++) {
            if (regionMatches(i, str, 0, str.value.length)) {
                return i;
            }
        }
        return -1;
    }

    public int lastIndexOf(String str) {
        return lastIndexOf(str, value.length);
    }

    public int lastIndexOf(String str, int fromIndex) {
        for (int i = Math.min(fromIndex, value.length - str.value.length); i >= 0; i--) {
            if (regionMatches(i, str, 0, str.value.length)) {
                return i;
            }
        }
        return -1;
    }

    public boolean contains(CharSequence s) {
        return indexOf(s.toString()) >= 0;
    }

    private void checkBounds(int beginIndex, int endIndex) {
        if (beginIndex < 0 || beginIndex > endIndex || endIndex > value.length) {
            throw new StringIndexOutOfBoundsException("begin " + beginIndex + ", end " + endIndex
                    + ", length " + value.length);
        }
    }

    public String substring(int beginIndex) {
        return substring(beginIndex, value.length);
    }

    public String substring(int beginIndex, int endIndex) {
        checkBounds(beginIndex, endIndex);
        if (beginIndex == 0 && endIndex == value.length) {
            return this;
        }
        return new String(value, beginIndex, endIndex - beginIndex);
    }

    public CharSequence subSequence(int beginIndex, int endIndex) {
        return substring(beginIndex, endIndex);
    }

    public String concat(String str) {
        if (str.value.length == 0) {
            return this;
        }
        char[] chars = new char[value.length + str.value.length];
        System.arraycopy(value, 0, chars, 0, value.length);
        System.arraycopy(str.value, 0, chars, value.length, str.value.length);
        return new String(chars, true);
    }

    public String replace(char oldChar, char newChar) {
        if (indexOf(oldChar) < 0) {
            return this;
        }
        char[] chars = toCharArray();
        for (int i = 0; i < chars.length; i++) {
            if (chars[i] == oldChar) {
                chars[i] = newChar;
            }
        }
        return new String(chars, true);
    }

    public String replace(CharSequence target, CharSequence replacement) {
        String from = target.toString();
        String to = replacement.toString();
        StringBuilder sb = new StringBuilder();
        if (from.isEmpty()) {
            for (char c : value) {
                sb.append(to).append(c);
            }
            return sb.append(to).toString();
        }
        int start = 0;
        for (int at = indexOf(from); at >= 0; at = indexOf(from, start)) {
            sb.append(value, start, at - start).append(to);
            start = at + from.value.length;
        }
        return start == 0 ? this : sb.append(value, start, value.length - start).toString();
    }

    public String trim() {
        int begin = 0;
        int end = value.length;
        while (begin < end && value[begin] <= ' ') {
            begin++;
        }
        while (end > begin && value[end - 1] <= ' ') {
            end--;
        }
        return substring(begin, end);
    }

    public String strip() {
        int begin = 0;
        int end = value.length;
        while (begin < end && Character.isWhitespace(value[begin])) {
            begin++;
        }
        while (end > begin && Character.isWhitespace(value[end - 1])) {
            end--;
        }
        return substring(begin, end);
    }

    public String stripLeading() {
        int begin = 0;
        while (begin < value.length && Character.isWhitespace(value[begin])) {
            begin++;
        }
        return substring(begin);
    }

    public String stripTrailing() {
        int end = value.length;
        while (end > 0 && Character.isWhitespace(value[end - 1])) {
            end--;
        }
        return substring(0, end);
    }

    /** The lines: text ended by \n, \r or \r\n, or by the end of a string that does not end in one. */
    public java.util.stream.Stream<String> lines() {
        java.util.Iterator<String> lines = new java.util.Iterator<String>() {
            private int next;

            public boolean hasNext() {
                return next < value.length;
            }

            public String next() {
                if (!hasNext()) {
                    throw new java.util.NoSuchElementException();
                }
                int start = next;
                int end = start;
                while (end < value.length && value[end] != '\n' && value[end] != '\r') {
                    end++;
                }
                next = end + (end + 1 < value.length && value[end] == '\r' && value[end + 1] == '\n' ? 2 : 1);
                return substring(start, end);
            }
        };
        return java.util.stream.StreamSupport.stream(
                java.util.Spliterators.spliteratorUnknownSize(lines, java.util.Spliterator.ORDERED), false);
    }

    public boolean isBlank() {
        return strip().isEmpty();
    }

    public String repeat(int count) {
        if (count < 0) {
            throw new IllegalArgumentException("count is negative: " + count);
        }
        if (count > 0 && value.length > Integer.MAX_VALUE / count) {
            throw new OutOfMemoryError("Required length exceeds implementation limit");
        }
        StringBuilder sb = new StringBuilder(value.length * count);
        for (int i = 0; i < count; i++) {
            sb.append(this);
        }
        return sb.toString();
    }

    /** Chars whose full case mapping is more than one char, and what they map to. */
    private static final String LOWER_EXPANDING = "\u0130";
    private static final String[] LOWER_EXPANSIONS = {"i\u0307"};
    private static final String UPPER_EXPANDING = "\u00df\u0149\ufb00\ufb01\ufb02\ufb03\ufb04\ufb05\ufb06";
    private static final String[] UPPER_EXPANSIONS = {
        "SS", "\u02bcN", "FF", "FI", "FL", "FFI", "FFL", "ST", "ST",
    };

    /** Maps every char through one case, expanding the chars whose mapping is longer. */
    private String convertCase(boolean upper) {
        String expanding = upper ? UPPER_EXPANDING : LOWER_EXPANDING;
        String[] expansions = upper ? UPPER_EXPANSIONS : LOWER_EXPANSIONS;
        StringBuilder sb = null;
        char[] chars = toCharArray();
        for (int i = 0; i < chars.length; i++) {
            int special = expanding.indexOf(chars[i]);
            if (special >= 0 && sb == null) {
                sb = new StringBuilder(chars.length + 8).append(chars, 0, i);
            }
            char mapped = upper ? Character.toUpperCase(chars[i]) : Character.toLowerCase(chars[i]);
            if (sb == null) {
                chars[i] = mapped;
            } else if (special >= 0) {
                sb.append(expansions[special]);
            } else {
                sb.append(mapped);
            }
        }
        return sb == null ? new String(chars, true) : sb.toString();
    }

    public String toLowerCase() {
        return convertCase(false);
    }

    public String toLowerCase(java.util.Locale locale) {
        return toLowerCase();
    }

    public String toUpperCase(java.util.Locale locale) {
        return toUpperCase();
    }

    public String toUpperCase() {
        return convertCase(true);
    }

    /** Splits around matches of a regular expression. */
    public String[] split(String regex) {
        return split(regex, 0);
    }

    public String[] split(String regex, int limit) {
        return java.util.regex.Pattern.compile(regex).split(this, limit);
    }

    public boolean matches(String regex) {
        return java.util.regex.Pattern.matches(regex, this);
    }

    public String replaceAll(String regex, String replacement) {
        return java.util.regex.Pattern.compile(regex).matcher(this).replaceAll(replacement);
    }

    public String replaceFirst(String regex, String replacement) {
        return java.util.regex.Pattern.compile(regex).matcher(this).replaceFirst(replacement);
    }

    public static String format(String format, Object... args) {
        return new java.util.Formatter().format(format, args).toString();
    }

    public static String format(java.util.Locale l, String format, Object... args) {
        return new java.util.Formatter(l).format(format, args).toString();
    }

    public static String join(CharSequence delimiter, CharSequence... elements) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < elements.length; i++) {
            if (i > 0) {
                sb.append(delimiter);
            }
            sb.append(elements[i]);
        }
        return sb.toString();
    }

    public static String join(CharSequence delimiter, Iterable<? extends CharSequence> elements) {
        StringBuilder sb = new StringBuilder();
        boolean first = true;
        for (CharSequence cs : elements) {
            if (!first) {
                sb.append(delimiter);
            }
            sb.append(cs);
            first = false;
        }
        return sb.toString();
    }

    public String toString() {
        return this;
    }

    public native String intern();

    public static String valueOf(Object obj) {
        return obj == null ? "null" : obj.toString();
    }

    public static String valueOf(char[] data) {
        return new String(data);
    }

    public static String copyValueOf(char[] data, int offset, int count) {
        return new String(data, offset, count);
    }

    public static String valueOf(char[] data, int offset, int count) {
        return new String(data, offset, count);
    }

    public static String copyValueOf(char[] data) {
        return new String(data);
    }

    public static String valueOf(boolean b) {
        return b ? "true" : "false";
    }

    public static String valueOf(char c) {
        return new String(new char[] {c}, true);
    }

    public static String valueOf(int i) {
        return Integer.toString(i);
    }

    public static String valueOf(long l) {
        return Long.toString(l);
    }

    public static String valueOf(float f) {
        return Float.toString(f);
    }

    public static String valueOf(double d) {
        return Double.toString(d);
    }

    /** The order of compareToIgnoreCase. */
    private static final class CaseInsensitiveOrder implements Comparator<String> {
        public int compare(String a, String b) {
            int n = Math.min(a.value.length, b.value.length);
            for (int i = 0; i < n; i++) {
                char x = foldCase(a.value[i]);
                char y = foldCase(b.value[i]);
                if (x != y) {
                    return x - y;
                }
            }
            return a.value.length - b.value.length;
        }
    }
}
