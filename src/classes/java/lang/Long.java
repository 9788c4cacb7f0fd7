package java.lang;

/** The box of long, with parsing and printing in any radix; the integral boxes parse through it. */
public final class Long extends Number implements Comparable<Long> {
    public static final long MIN_VALUE = 0x8000000000000000L;
    public static final long MAX_VALUE = 0x7fffffffffffffffL;
    public static final int SIZE = 64;
    public static final int BYTES = 8;
    @SuppressWarnings("unchecked")
    public static final Class<Long> TYPE = (Class<Long>) Class.getPrimitiveClass("long");

    private static final Long[] CACHE = new Long[256];

    private final long value;

    public Long(long value) {
        this.value = value;
    }

    public Long(String s) {
        this(parseLong(s, 10));
    }

    public static Long valueOf(long l) {
        if (l >= -128 && l <= 127) {
            int index = (int) l + 128;
            Long cached = CACHE[index];
            if (cached == null) {
                cached = new Long(l);
                CACHE[index] = cached;
            }
            return cached;
        }
        return new Long(l);
    }

    public static Long valueOf(String s) {
        return valueOf(parseLong(s, 10));
    }

    public static Long valueOf(String s, int radix) {
        return valueOf(parseLong(s, radix));
    }

    public static long parseLong(String s) {
        return parseLong(s, 10);
    }

    public static long parseLong(String s, int radix) {
        checkParse(s, radix);
        int i = 0;
        boolean negative = false;
        if (s.length() > 0 && (s.charAt(0) == '-' || s.charAt(0) == '+')) {
            negative = s.charAt(0) == '-';
            i = 1;
        }
        if (i == s.length()) {
            throw NumberFormatException.forInputString(s, radix);
        }
        long limit = negative ? MIN_VALUE : -MAX_VALUE;
        long multmin = limit / radix;
        long result = 0;
        for (; i < s.length(); i++) {
            int digit = Character.digit(s.charAt(i), radix);
            if (digit < 0 || result < multmin || result * radix < limit + digit) {
                throw NumberFormatException.forInputString(s, radix);
            }
            result = result * radix - digit;
        }
        return negative ? result : -result;
    }

    private static void checkParse(String s, int radix) {
        if (s == null) {
            throw new NumberFormatException("Cannot parse null string");
        }
        if (radix < Character.MIN_RADIX) {
            throw new NumberFormatException("radix " + radix + " less than Character.MIN_RADIX");
        }
        if (radix > Character.MAX_RADIX) {
            throw new NumberFormatException("radix " + radix
                    + " greater than Character.MAX_RADIX");
        }
    }

    /** Parses a number that must lie in [min, max]; for the narrower boxes. */
    static long parseSigned(String s, int radix, long min, long max) {
        long v = parseLong(s, radix);
        if (v < min || v > max) {
            throw NumberFormatException.forInputString(s, radix);
        }
        return v;
    }

    /** Decodes decimal, 0x/0X/# hex and 0 octal with an optional sign, within [min, max]. */
    static long decodeWithin(String nm, long min, long max) {
        if (nm.isEmpty()) {
            throw new NumberFormatException("Zero length string");
        }
        int at = nm.charAt(0) == '-' || nm.charAt(0) == '+' ? 1 : 0;
        int radix = 10;
        if (nm.startsWith("0x", at) || nm.startsWith("0X", at)) {
            radix = 16;
            at += 2;
        } else if (nm.startsWith("#", at)) {
            radix = 16;
            at += 1;
        } else if (nm.startsWith("0", at) && nm.length() > at + 1) {
            radix = 8;
            at += 1;
        }
        String digits = nm.substring(at);
        if (digits.startsWith("-") || digits.startsWith("+")) {
            throw new NumberFormatException("Sign character in wrong position");
        }
        String signed = nm.charAt(0) == '-' ? "-" + digits : digits;
        try {
            return parseSigned(signed, radix, min, max);
        } catch (NumberFormatException e) {
            throw NumberFormatException.forInputString(nm, radix);
        }
    }

    /** The system property name, or null when it is unset or the name is null or empty. */
    static String propertyOrNull(String name) {
        return name == null || name.isEmpty() ? null : System.getProperty(name);
    }

    /** The system property nm decoded as a long, or val when it is unset or not a number. */
    public static Long getLong(String nm, Long val) {
        String v = propertyOrNull(nm);
        if (v != null) {
            try {
                return decode(v);
            } catch (NumberFormatException e) {
                // not a number: the default
            }
        }
        return val;
    }

    public static Long getLong(String nm, long val) {
        Long result = getLong(nm, null);
        return result == null ? valueOf(val) : result;
    }

    public static Long getLong(String nm) {
        return getLong(nm, null);
    }

    public static Long decode(String nm) {
        return valueOf(decodeWithin(nm, MIN_VALUE, MAX_VALUE));
    }

    public static String toString(long i) {
        return toString(i, 10);
    }

    public static String toString(long i, int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            radix = 10;
        }
        char[] buf = new char[65];
        int at = buf.length;
        long n = i < 0 ? i : -i;
        do {
            buf[--at] = Character.forDigit((int) -(n % radix), radix);
            n /= radix;
        } while (n != 0);
        if (i < 0) {
            buf[--at] = '-';
        }
        return new String(buf, at, buf.length - at);
    }

    /** Prints i as unsigned in radix 2^shift. */
    static String toPowerOfTwoString(long i, int shift) {
        char[] buf = new char[64];
        int at = buf.length;
        int mask = (1 << shift) - 1;
        do {
            buf[--at] = Character.forDigit((int) i & mask, 1 << shift);
            i >>>= shift;
        } while (i != 0);
        return new String(buf, at, buf.length - at);
    }

    public static String toHexString(long i) {
        return toPowerOfTwoString(i, 4);
    }

    public static String toOctalString(long i) {
        return toPowerOfTwoString(i, 3);
    }

    public static String toBinaryString(long i) {
        return toPowerOfTwoString(i, 1);
    }

    public static String toUnsignedString(long i) {
        if (i >= 0) {
            return toString(i);
        }
        long quotient = (i >>> 1) / 5;
        long rem = i - quotient * 10;
        return toString(quotient) + rem;
    }

    public static long parseUnsignedLong(String s) {
        return parseUnsignedLong(s, 10);
    }

    /** Parses an unsigned number up to 2^64 - 1, as the JDK does. */
    public static long parseUnsignedLong(String s, int radix) {
        checkParse(s, radix);
        if (s.isEmpty()) {
            throw NumberFormatException.forInputString(s, radix);
        }
        if (s.charAt(0) == '-') {
            throw new NumberFormatException("Illegal leading minus sign on unsigned string " + s + ".");
        }
        int start = s.charAt(0) == '+' ? 1 : 0;
        if (start == s.length()) {
            throw NumberFormatException.forInputString(s, radix);
        }
        long result = 0;
        for (int i = start; i < s.length(); i++) {
            int digit = Character.digit(s.charAt(i), radix);
            if (digit < 0) {
                throw NumberFormatException.forInputString(s, radix);
            }
            long limit = divideUnsigned(-1L - digit, radix);
            if (compareUnsigned(result, limit) > 0) {
                throw new NumberFormatException("String value " + s + " exceeds range of unsigned long.");
            }
            result = result * radix + digit;
        }
        return result;
    }

    public static long divideUnsigned(long dividend, long divisor) {
        if (divisor < 0) {
            return compareUnsigned(dividend, divisor) < 0 ? 0 : 1;
        }
        if (dividend >= 0) {
            return dividend / divisor;
        }
        long quotient = ((dividend >>> 1) / divisor) << 1;
        long rem = dividend - quotient * divisor;
        return quotient + (compareUnsigned(rem, divisor) >= 0 ? 1 : 0);
    }

    public static long remainderUnsigned(long dividend, long divisor) {
        return dividend - divideUnsigned(dividend, divisor) * divisor;
    }

    public static String toUnsignedString(long i, int radix) {
        if (i >= 0) {
            return toString(i, radix);
        }
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            radix = 10;
        }
        long quotient = divideUnsigned(i, radix);
        int rem = (int) (i - quotient * radix);
        return toString(quotient, radix) + Character.forDigit(rem, radix);
    }

    public static int compareUnsigned(long x, long y) {
        return compare(x + MIN_VALUE, y + MIN_VALUE);
    }

    public byte byteValue() {
        return (byte) value;
    }

    public short shortValue() {
        return (short) value;
    }

    public int intValue() {
        return (int) value;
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
        return toString(value);
    }

    public int hashCode() {
        return hashCode(value);
    }

    public static int hashCode(long value) {
        return (int) (value ^ (value >>> 32));
    }

    public boolean equals(Object obj) {
        return obj instanceof Long && ((Long) obj).value == value;
    }

    public int compareTo(Long other) {
        return compare(value, other.value);
    }

    public static int compare(long x, long y) {
        return x < y ? -1 : (x == y ? 0 : 1);
    }

    public static int signum(long i) {
        return (int) ((i >> 63) | (-i >>> 63));
    }

    public static long sum(long a, long b) {
        return a + b;
    }

    public static long max(long a, long b) {
        return Math.max(a, b);
    }

    public static long min(long a, long b) {
        return Math.min(a, b);
    }

    public static long highestOneBit(long i) {
        return i == 0 ? 0 : MIN_VALUE >>> numberOfLeadingZeros(i);
    }

    public static long lowestOneBit(long i) {
        return i & -i;
    }

    public static int numberOfLeadingZeros(long i) {
        int high = (int) (i >>> 32);
        return high != 0 ? Integer.numberOfLeadingZeros(high)
                : 32 + Integer.numberOfLeadingZeros((int) i);
    }

    public static int numberOfTrailingZeros(long i) {
        int low = (int) i;
        return low != 0 ? Integer.numberOfTrailingZeros(low)
                : 32 + Integer.numberOfTrailingZeros((int) (i >>> 32));
    }

    public static int bitCount(long i) {
        return Integer.bitCount((int) i) + Integer.bitCount((int) (i >>> 32));
    }

    public static long rotateLeft(long i, int distance) {
        return (i << distance) | (i >>> -distance);
    }

    public static long rotateRight(long i, int distance) {
        return (i >>> distance) | (i << -distance);
    }

    public static long reverse(long i) {
        return ((long) Integer.reverse((int) i) << 32) | (Integer.reverse((int) (i >>> 32)) & 0xffffffffL);
    }

    public static long reverseBytes(long i) {
        return ((long) Integer.reverseBytes((int) i) << 32)
                | (Integer.reverseBytes((int) (i >>> 32)) & 0xffffffffL);
    }
}
