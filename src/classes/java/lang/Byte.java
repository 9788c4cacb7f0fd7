package java.lang;

/** The box of byte, parsed and printed through the wider integral boxes. */
public final class Byte extends Number implements Comparable<Byte> {
    public static final byte MIN_VALUE = -128;
    public static final byte MAX_VALUE = 127;
    public static final int SIZE = 8;
    public static final int BYTES = 1;
    @SuppressWarnings("unchecked")
    public static final Class<Byte> TYPE = (Class<Byte>) Class.getPrimitiveClass("byte");

    private static final Byte[] CACHE = new Byte[256];

    private final byte value;

    public Byte(byte value) {
        this.value = value;
    }

    public Byte(String s) {
        this(parseByte(s, 10));
    }

    public static Byte valueOf(byte v) {
        Byte cached = CACHE[v + 128];
        if (cached == null) {
            cached = new Byte(v);
            CACHE[v + 128] = cached;
        }
        return cached;
    }

    public static Byte valueOf(String s) {
        return valueOf(parseByte(s, 10));
    }

    public static Byte valueOf(String s, int radix) {
        return valueOf(parseByte(s, radix));
    }

    public static byte parseByte(String s) {
        return parseByte(s, 10);
    }

    public static byte parseByte(String s, int radix) {
        return (byte) Integer.parseWithin(s, radix, MIN_VALUE, MAX_VALUE);
    }

    public static Byte decode(String nm) {
        return valueOf((byte) Long.decodeWithin(nm, MIN_VALUE, MAX_VALUE));
    }

    public static String toString(byte v) {
        return Integer.toString(v);
    }

    public static int toUnsignedInt(byte x) {
        return x & ((1 << SIZE) - 1);
    }

    public static long toUnsignedLong(byte x) {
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

    public static int hashCode(byte value) {
        return value;
    }

    public boolean equals(Object obj) {
        return obj instanceof Byte && ((Byte) obj).value == value;
    }

    public int compareTo(Byte other) {
        return compare(value, other.value);
    }

    public static int compare(byte x, byte y) {
        return x - y;
    }
}
