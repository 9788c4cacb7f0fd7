package java.nio;

import java.util.Objects;

/**
 * A buffer of chars over an array, or over a char sequence (read-only). As a char sequence it
 * is the chars from its position to its limit.
 */
public abstract class CharBuffer extends Buffer implements Comparable<CharBuffer>, Appendable, CharSequence, Readable {
    final char[] hb;
    final CharSequence seq;
    final int offset;
    final boolean readOnly;

    CharBuffer(char[] hb, CharSequence seq, int offset, int mark, int pos, int lim, int cap, boolean readOnly) {
        super(mark, pos, lim, cap);
        this.hb = hb;
        this.seq = seq;
        this.offset = offset;
        this.readOnly = readOnly;
    }

    /** The one kind of char buffer. */
    private static final class Heap extends CharBuffer {
        Heap(char[] hb, CharSequence seq, int offset, int mark, int pos, int lim, int cap, boolean readOnly) {
            super(hb, seq, offset, mark, pos, lim, cap, readOnly);
        }
    }

    public static CharBuffer allocate(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException("capacity < 0: (" + capacity + " < 0)");
        }
        return new Heap(new char[capacity], null, 0, -1, 0, capacity, capacity, false);
    }

    public static CharBuffer wrap(char[] array, int offset, int length) {
        Objects.checkFromIndexSize(offset, length, array.length);
        return new Heap(array, null, 0, -1, offset, offset + length, array.length, false);
    }

    public static CharBuffer wrap(char[] array) {
        return wrap(array, 0, array.length);
    }

    public static CharBuffer wrap(CharSequence csq, int start, int end) {
        Objects.checkFromToIndex(start, end, csq.length());
        return new Heap(null, csq, 0, -1, start, end, csq.length(), true);
    }

    public static CharBuffer wrap(CharSequence csq) {
        return wrap(csq, 0, csq.length());
    }

    private CharBuffer share(int at, int mark, int pos, int lim, int cap, boolean ro) {
        return new Heap(hb, seq, offset + at, mark, pos, lim, cap, ro);
    }

    public CharBuffer slice() {
        int rem = remaining();
        return share(position(), -1, 0, rem, rem, readOnly);
    }

    public CharBuffer slice(int index, int length) {
        Objects.checkFromIndexSize(index, length, limit());
        return share(index, -1, 0, length, length, readOnly);
    }

    public CharBuffer duplicate() {
        return share(0, markValue(), position(), limit(), capacity(), readOnly);
    }

    public CharBuffer asReadOnlyBuffer() {
        return share(0, markValue(), position(), limit(), capacity(), true);
    }

    public boolean isReadOnly() {
        return readOnly;
    }

    public boolean isDirect() {
        return false;
    }

    public final boolean hasArray() {
        return hb != null && !readOnly;
    }

    public final char[] array() {
        if (hb == null) {
            throw new UnsupportedOperationException();
        }
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return hb;
    }

    public final int arrayOffset() {
        if (hb == null) {
            throw new UnsupportedOperationException();
        }
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return offset;
    }

    public ByteOrder order() {
        return ByteOrder.nativeOrder();
    }

    private char at(int index) {
        return hb != null ? hb[offset + index] : seq.charAt(offset + index);
    }

    /** The array offset for a put: ReadOnlyBufferException before anything moves. */
    private int writable() {
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return offset;
    }

    public char get() {
        return at(nextGetIndex(1));
    }

    public char get(int index) {
        return at(checkIndex(index, 1));
    }

    public CharBuffer get(char[] dst, int off, int length) {
        Objects.checkFromIndexSize(off, length, dst.length);
        int from = nextGetIndex(length);
        for (int i = 0; i < length; i++) {
            dst[off + i] = at(from + i);
        }
        return this;
    }

    public CharBuffer get(char[] dst) {
        return get(dst, 0, dst.length);
    }

    public CharBuffer get(int index, char[] dst, int off, int length) {
        Objects.checkFromIndexSize(index, length, limit());
        Objects.checkFromIndexSize(off, length, dst.length);
        for (int i = 0; i < length; i++) {
            dst[off + i] = at(index + i);
        }
        return this;
    }

    public CharBuffer get(int index, char[] dst) {
        return get(index, dst, 0, dst.length);
    }

    public CharBuffer put(int index, char[] src, int off, int length) {
        Objects.checkFromIndexSize(index, length, limit());
        Objects.checkFromIndexSize(off, length, src.length);
        System.arraycopy(src, off, hb, writable() + index, length);
        return this;
    }

    public CharBuffer put(int index, char[] src) {
        return put(index, src, 0, src.length);
    }

    public CharBuffer put(int index, CharBuffer src, int offset, int length) {
        Objects.checkFromIndexSize(index, length, limit());
        Objects.checkFromIndexSize(offset, length, src.limit());
        int to = writable() + index;
        for (int i = 0; i < length; i++) {
            hb[to + i] = src.at(offset + i);
        }
        return this;
    }

    public CharBuffer put(char c) {
        hb[writable() + nextPutIndex(1)] = c;
        return this;
    }

    public CharBuffer put(int index, char c) {
        hb[writable() + checkIndex(index, 1)] = c;
        return this;
    }

    public CharBuffer put(char[] src, int off, int length) {
        Objects.checkFromIndexSize(off, length, src.length);
        System.arraycopy(src, off, hb, writable() + nextPutIndex(length), length);
        return this;
    }

    public final CharBuffer put(char[] src) {
        return put(src, 0, src.length);
    }

    public CharBuffer put(String src, int start, int end) {
        Objects.checkFromToIndex(start, end, src.length());
        src.getChars(start, end, hb, writable() + nextPutIndex(end - start));
        return this;
    }

    public final CharBuffer put(String src) {
        return put(src, 0, src.length());
    }

    public CharBuffer put(CharBuffer src) {
        if (src == this) {
            throw new IllegalArgumentException("The source buffer is this buffer");
        }
        int at = writable();
        int n = src.remaining();
        if (n > remaining()) {
            throw new BufferOverflowException();
        }
        int to = at + nextPutIndex(n);
        int from = src.nextGetIndex(n);
        for (int i = 0; i < n; i++) {
            hb[to + i] = src.at(from + i);
        }
        return this;
    }

    public CharBuffer compact() {
        int rem = remaining();
        System.arraycopy(hb, offset + position(), hb, writable(), rem);
        position(rem);
        limit(capacity());
        discardMark();
        return this;
    }

    public int read(CharBuffer target) {
        int n = Math.min(remaining(), target.remaining());
        if (n == 0) {
            return remaining() == 0 ? -1 : 0;
        }
        for (int i = 0; i < n; i++) {
            target.put(get());
        }
        return n;
    }

    public final int length() {
        return remaining();
    }

    public final boolean isEmpty() {
        return remaining() == 0;
    }

    public final char charAt(int index) {
        Objects.checkIndex(index, remaining());
        return at(position() + index);
    }

    public CharBuffer subSequence(int start, int end) {
        Objects.checkFromToIndex(start, end, remaining());
        int pos = position();
        return share(0, -1, pos + start, pos + end, capacity(), readOnly);
    }

    public String toString() {
        StringBuilder sb = new StringBuilder(remaining());
        for (int i = position(); i < limit(); i++) {
            sb.append(at(i));
        }
        return sb.toString();
    }

    public CharBuffer append(CharSequence csq) {
        return put(String.valueOf(csq));
    }

    public CharBuffer append(CharSequence csq, int start, int end) {
        return put(String.valueOf(csq == null ? "null" : csq).substring(start, end));
    }

    public CharBuffer append(char c) {
        return put(c);
    }

    public CharBuffer position(int newPosition) {
        super.position(newPosition);
        return this;
    }

    public CharBuffer limit(int newLimit) {
        super.limit(newLimit);
        return this;
    }

    public CharBuffer mark() {
        super.mark();
        return this;
    }

    public CharBuffer reset() {
        super.reset();
        return this;
    }

    public CharBuffer clear() {
        super.clear();
        return this;
    }

    public CharBuffer flip() {
        super.flip();
        return this;
    }

    public CharBuffer rewind() {
        super.rewind();
        return this;
    }

    int elementAt(int index) {
        return at(index);
    }

    public int mismatch(CharBuffer that) {
        return mismatchWith(that);
    }

    public int compareTo(CharBuffer that) {
        return compareWith(that);
    }

    public boolean equals(Object ob) {
        return ob instanceof CharBuffer && mismatchWith((CharBuffer) ob) < 0;
    }

    public int hashCode() {
        return hashRemaining();
    }
}
