package java.lang;

/** The box of short, parsed and printed through the wider integral boxes. */
public final class Short extends Number implements Comparable<Short> {
    public static final short MIN_VALUE = -32768;
    public static final short MAX_VALUE = 32767;
    public static final int SIZE = 16;
    public static final int BYTES = 2;
    @SuppressWarnings("unchecked")
    public static final Class<Short> TYPE = (Class<Short>) Class.getPrimitiveClass("short");

    private static final Short[] CACHE = new Short[256];

    private final short value;

    public Short(short value) {
        this.value = value;
    }

    public Short(String s) {
        this(parseShort(s, 10));
    }

    public static Short valueOf(short v) {
        if (v >= -128 && v <= 127) {
            Short cached = CACHE[v + 128];
            if (cached == null) {
                cached = new Short(v);
                CACHE[v + 128] = cached;
            }
            return cached;
        }
        return new Short(v);
    }

    public static Short valueOf(String s) {
        return valueOf(parseShort(s, 10));
    }

    public static Short valueOf(String s, int radix) {
        return valueOf(parseShort(s, radix));
    }

    public static short parseShort(String s) {
        return parseShort(s, 10);
    }

    public static short parseShort(String s, int radix) {
        return (short) Integer.parseWithin(s, radix, MIN_VALUE, MAX_VALUE);
    }

    public static Short decode(String nm) {
        return valueOf((short) Long.decodeWithin(nm, MIN_VALUE, MAX_VALUE));
    }

    public static String toString(short v) {
        return Integer.toString(v);
    }

    public static int toUnsignedInt(short x) {
        return x & ((1 << SIZE) - 1);
    }

    public static long toUnsignedLong(short x) {
        return toUnsignedInt(x);
    }

    public byte byteValue() {
        return (byte) value;
    }

    public short shortValue() {
        return (short) value;
    }

    public int intValue() {
        return value;
    }

    public long longValue() {
        return value;
    }

    public float floatValue() {
        return value;
    }

    public double doubleValue() {
        return value;
    }

    public String toString() {
        return Integer.toString(value);
    }

    public int hashCode() {
        return value;
    }

    public static int hashCode(short value) {
        return value;
    }

    public boolean equals(Object obj) {
        return obj instanceof Short && ((Short) obj).value == value;
    }

    public int compareTo(Short other) {
        return compare(value, other.value);
    }

    public static int compare(short x, short y) {
        return x - y;
    }

    public static short reverseBytes(short i) {
        return (short) (((i & 0xFF00) >> 8) | (i << 8));
    }
}
