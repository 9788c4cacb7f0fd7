package java.nio;

import cjvm.internal.Bits;
import java.util.Objects;

/**
 * A buffer of bytes over an array, read and written as bytes or as multi-byte values in either
 * byte order (big-endian at first). A direct buffer is one whose array is not shown.
 */
public abstract class ByteBuffer extends Buffer implements Comparable<ByteBuffer> {
    final byte[] hb;
    final int offset;
    final boolean readOnly;
    final boolean direct;
    private boolean bigEndian = true;

    ByteBuffer(byte[] hb, int offset, int mark, int pos, int lim, int cap, boolean readOnly, boolean direct) {
        super(mark, pos, lim, cap);
        this.hb = hb;
        this.offset = offset;
        this.readOnly = readOnly;
        this.direct = direct;
    }

    /** The one kind of byte buffer. */
    private static final class Heap extends ByteBuffer {
        Heap(byte[] hb, int offset, int mark, int pos, int lim, int cap, boolean readOnly, boolean direct) {
            super(hb, offset, mark, pos, lim, cap, readOnly, direct);
        }
    }

    public static ByteBuffer allocate(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException("capacity < 0: (" + capacity + " < 0)");
        }
        return new Heap(new byte[capacity], 0, -1, 0, capacity, capacity, false, false);
    }

    public static ByteBuffer allocateDirect(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException("capacity < 0: (" + capacity + " < 0)");
        }
        return new Heap(new byte[capacity], 0, -1, 0, capacity, capacity, false, true);
    }

    public static ByteBuffer wrap(byte[] array, int offset, int length) {
        Objects.checkFromIndexSize(offset, length, array.length);
        return new Heap(array, 0, -1, offset, offset + length, array.length, false, false);
    }

    public static ByteBuffer wrap(byte[] array) {
        return wrap(array, 0, array.length);
    }

    public ByteBuffer slice() {
        int rem = remaining();
        return new Heap(hb, offset + position(), -1, 0, rem, rem, readOnly, direct);
    }

    public ByteBuffer slice(int index, int length) {
        Objects.checkFromIndexSize(index, length, limit());
        return new Heap(hb, offset + index, -1, 0, length, length, readOnly, direct);
    }

    public ByteBuffer duplicate() {
        ByteBuffer b = new Heap(hb, offset, markValue(), position(), limit(), capacity(), readOnly, direct);
        b.bigEndian = bigEndian;
        return b;
    }

    public ByteBuffer asReadOnlyBuffer() {
        ByteBuffer b = new Heap(hb, offset, markValue(), position(), limit(), capacity(), true, direct);
        b.bigEndian = bigEndian;
        return b;
    }

    public boolean isReadOnly() {
        return readOnly;
    }

    public boolean isDirect() {
        return direct;
    }

    public final boolean hasArray() {
        return !readOnly && !direct;
    }

    public final byte[] array() {
        if (direct) {
            throw new UnsupportedOperationException();
        }
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return hb;
    }

    public final int arrayOffset() {
        if (direct) {
            throw new UnsupportedOperationException();
        }
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return offset;
    }

    /** The array offset of the bytes, for a put: ReadOnlyBufferException before anything moves. */
    private int writable() {
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return offset;
    }

    public byte get() {
        return hb[offset + nextGetIndex(1)];
    }

    public byte get(int index) {
        return hb[offset + checkIndex(index, 1)];
    }

    public ByteBuffer get(byte[] dst, int off, int length) {
        Objects.checkFromIndexSize(off, length, dst.length);
        System.arraycopy(hb, offset + nextGetIndex(length), dst, off, length);
        return this;
    }

    public ByteBuffer get(byte[] dst) {
        return get(dst, 0, dst.length);
    }

    public ByteBuffer get(int index, byte[] dst, int off, int length) {
        Objects.checkFromIndexSize(index, length, limit());
        Objects.checkFromIndexSize(off, length, dst.length);
        System.arraycopy(hb, offset + index, dst, off, length);
        return this;
    }

    public ByteBuffer get(int index, byte[] dst) {
        return get(index, dst, 0, dst.length);
    }

    public ByteBuffer put(byte b) {
        hb[writable() + nextPutIndex(1)] = b;
        return this;
    }

    public ByteBuffer put(int index, byte b) {
        hb[writable() + checkIndex(index, 1)] = b;
        return this;
    }

    public ByteBuffer put(byte[] src, int off, int length) {
        Objects.checkFromIndexSize(off, length, src.length);
        System.arraycopy(src, off, hb, writable() + nextPutIndex(length), length);
        return this;
    }

    public final ByteBuffer put(byte[] src) {
        return put(src, 0, src.length);
    }

    public ByteBuffer put(int index, byte[] src, int off, int length) {
        Objects.checkFromIndexSize(index, length, limit());
        Objects.checkFromIndexSize(off, length, src.length);
        System.arraycopy(src, off, hb, writable() + index, length);
        return this;
    }

    public ByteBuffer put(int index, byte[] src) {
        return put(index, src, 0, src.length);
    }

    public ByteBuffer put(ByteBuffer src) {
        if (src == this) {
            throw new IllegalArgumentException("The source buffer is this buffer");
        }
        int at = writable();
        int n = src.remaining();
        if (n > remaining()) {
            throw new BufferOverflowException();
        }
        System.arraycopy(src.hb, src.offset + src.nextGetIndex(n), hb, at + nextPutIndex(n), n);
        return this;
    }

    public ByteBuffer put(int index, ByteBuffer src, int offset, int length) {
        Objects.checkFromIndexSize(index, length, limit());
        Objects.checkFromIndexSize(offset, length, src.limit());
        System.arraycopy(src.hb, src.offset + offset, hb, writable() + index, length);
        return this;
    }

    public ByteBuffer compact() {
        int rem = remaining();
        System.arraycopy(hb, offset + position(), hb, writable(), rem);
        position(rem);
        limit(capacity());
        discardMark();
        return this;
    }

    public final ByteOrder order() {
        return bigEndian ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN;
    }

    public final ByteBuffer order(ByteOrder bo) {
        bigEndian = bo == ByteOrder.BIG_ENDIAN;
        return this;
    }

    public char getChar() {
        return (char) Bits.getShort(hb, offset + nextGetIndex(2), bigEndian);
    }

    public char getChar(int index) {
        return (char) Bits.getShort(hb, offset + checkIndex(index, 2), bigEndian);
    }

    public ByteBuffer putChar(char value) {
        Bits.putShort(hb, writable() + nextPutIndex(2), (short) value, bigEndian);
        return this;
    }

    public ByteBuffer putChar(int index, char value) {
        Bits.putShort(hb, writable() + checkIndex(index, 2), (short) value, bigEndian);
        return this;
    }

    public short getShort() {
        return Bits.getShort(hb, offset + nextGetIndex(2), bigEndian);
    }

    public short getShort(int index) {
        return Bits.getShort(hb, offset + checkIndex(index, 2), bigEndian);
    }

    public ByteBuffer putShort(short value) {
        Bits.putShort(hb, writable() + nextPutIndex(2), value, bigEndian);
        return this;
    }

    public ByteBuffer putShort(int index, short value) {
        Bits.putShort(hb, writable() + checkIndex(index, 2), value, bigEndian);
        return this;
    }

    public int getInt() {
        return Bits.getInt(hb, offset + nextGetIndex(4), bigEndian);
    }

    public int getInt(int index) {
        return Bits.getInt(hb, offset + checkIndex(index, 4), bigEndian);
    }

    public ByteBuffer putInt(int value) {
        Bits.putInt(hb, writable() + nextPutIndex(4), value, bigEndian);
        return this;
    }

    public ByteBuffer putInt(int index, int value) {
        Bits.putInt(hb, writable() + checkIndex(index, 4), value, bigEndian);
        return this;
    }

    public long getLong() {
        return Bits.getLong(hb, offset + nextGetIndex(8), bigEndian);
    }

    public long getLong(int index) {
        return Bits.getLong(hb, offset + checkIndex(index, 8), bigEndian);
    }

    public ByteBuffer putLong(long value) {
        Bits.putLong(hb, writable() + nextPutIndex(8), value, bigEndian);
        return this;
    }

    public ByteBuffer putLong(int index, long value) {
        Bits.putLong(hb, writable() + checkIndex(index, 8), value, bigEndian);
        return this;
    }

    public float getFloat() {
        return Float.intBitsToFloat(getInt());
    }

    public float getFloat(int index) {
        return Float.intBitsToFloat(getInt(index));
    }

    public ByteBuffer putFloat(float value) {
        return putInt(Float.floatToRawIntBits(value));
    }

    public ByteBuffer putFloat(int index, float value) {
        return putInt(index, Float.floatToRawIntBits(value));
    }

    public double getDouble() {
        return Double.longBitsToDouble(getLong());
    }

    public double getDouble(int index) {
        return Double.longBitsToDouble(getLong(index));
    }

    public ByteBuffer putDouble(double value) {
        return putLong(Double.doubleToRawLongBits(value));
    }

    public ByteBuffer putDouble(int index, double value) {
        return putLong(index, Double.doubleToRawLongBits(value));
    }

    public ByteBuffer position(int newPosition) {
        super.position(newPosition);
        return this;
    }

    public ByteBuffer limit(int newLimit) {
        super.limit(newLimit);
        return this;
    }

    public ByteBuffer mark() {
        super.mark();
        return this;
    }

    public ByteBuffer reset() {
        super.reset();
        return this;
    }

    public ByteBuffer clear() {
        super.clear();
        return this;
    }

    public ByteBuffer flip() {
        super.flip();
        return this;
    }

    public ByteBuffer rewind() {
        super.rewind();
        return this;
    }

    int elementAt(int index) {
        return hb[offset + index];
    }

    public int mismatch(ByteBuffer that) {
        return mismatchWith(that);
    }

    public int compareTo(ByteBuffer that) {
        return compareWith(that);
    }

    public boolean equals(Object ob) {
        return ob instanceof ByteBuffer && mismatchWith((ByteBuffer) ob) < 0;
    }

    public int hashCode() {
        return hashRemaining();
    }

    public String toString() {
        String kind = direct ? "java.nio.DirectByteBuffer" : readOnly ? "java.nio.HeapByteBufferR" : "java.nio.HeapByteBuffer";
        return kind + state();
    }
}
