package java.lang;

/** A mutable sequence of chars for use by one thread; string concatenation compiles to it. */
public final class StringBuilder extends AbstractStringBuilder implements java.io.Serializable {
    public StringBuilder() {
        super(16);
    }

    public StringBuilder(int capacity) {
        super(capacity);
    }

    public StringBuilder(String str) {
        super(str.length() + 16);
        append(str);
    }

    public StringBuilder(CharSequence seq) {
        super(seq.length() + 16);
        append(seq);
    }

    public StringBuilder append(Object obj) {
        super.append(obj);
        return this;
    }

    public StringBuilder append(String str) {
        super.append(str);
        return this;
    }

    public StringBuilder append(StringBuffer sb) {
        super.append((Object) sb);
        return this;
    }

    public StringBuilder append(CharSequence s) {
        super.append(s);
        return this;
    }

    public StringBuilder append(CharSequence s, int start, int end) {
        super.append(s, start, end);
        return this;
    }

    public StringBuilder append(char[] str) {
        super.append(str);
        return this;
    }

    public StringBuilder append(char[] str, int offset, int len) {
        super.append(str, offset, len);
        return this;
    }

    public StringBuilder append(boolean b) {
        super.append(b);
        return this;
    }

    public StringBuilder append(char c) {
        super.append(c);
        return this;
    }

    public StringBuilder append(int i) {
        super.append(i);
        return this;
    }

    public StringBuilder append(long l) {
        super.append(l);
        return this;
    }

    public StringBuilder append(float f) {
        super.append(f);
        return this;
    }

    public StringBuilder append(double d) {
        super.append(d);
        return this;
    }

    public StringBuilder appendCodePoint(int codePoint) {
        super.appendCodePoint(codePoint);
        return this;
    }

    public StringBuilder delete(int start, int end) {
        super.delete(start, end);
        return this;
    }

    public StringBuilder deleteCharAt(int index) {
        super.deleteCharAt(index);
        return this;
    }

    public StringBuilder replace(int start, int end, String str) {
        super.replace(start, end, str);
        return this;
    }

    public StringBuilder insert(int offset, String str) {
        super.insert(offset, str);
        return this;
    }

    public StringBuilder insert(int offset, Object obj) {
        super.insert(offset, String.valueOf(obj));
        return this;
    }

    public StringBuilder insert(int offset, char[] str) {
        super.insert(offset, String.valueOf(str));
        return this;
    }

    public StringBuilder insert(int index, char[] str, int offset, int len) {
        super.insert(index, String.valueOf(str, offset, len));
        return this;
    }

    public StringBuilder insert(int dstOffset, CharSequence s) {
        super.insert(dstOffset, String.valueOf(s));
        return this;
    }

    public StringBuilder insert(int dstOffset, CharSequence s, int start, int end) {
        super.insert(dstOffset, (s == null ? "null" : s).subSequence(start, end).toString());
        return this;
    }

    public StringBuilder insert(int offset, boolean b) {
        super.insert(offset, String.valueOf(b));
        return this;
    }

    public StringBuilder insert(int offset, char c) {
        super.insert(offset, String.valueOf(c));
        return this;
    }

    public StringBuilder insert(int offset, int i) {
        super.insert(offset, String.valueOf(i));
        return this;
    }

    public StringBuilder insert(int offset, long l) {
        super.insert(offset, String.valueOf(l));
        return this;
    }

    public StringBuilder insert(int offset, float f) {
        super.insert(offset, String.valueOf(f));
        return this;
    }

    public StringBuilder insert(int offset, double d) {
        super.insert(offset, String.valueOf(d));
        return this;
    }

    public StringBuilder reverse() {
        super.reverse();
        return this;
    }

    public String toString() {
        return new String(value, 0, count);
    }
}
