package java.math;

import java.util.Random;

/**
 * Immutable integers of any size: a sign and a magnitude (see Magnitudes). Bit operations act
 * on the infinite two's complement form, as the API describes; text conversion works in groups of
 * as many digits as fit in an int.
 */
public class BigInteger extends Number implements Comparable<BigInteger> {
    public static final BigInteger ZERO = new BigInteger(0, Magnitudes.ZERO);
    public static final BigInteger ONE = valueOf(1);
    public static final BigInteger TWO = valueOf(2);
    public static final BigInteger TEN = valueOf(10);
    static final BigInteger NEGATIVE_ONE = valueOf(-1);
    /** The largest bit length supported: magnitudes must stay addressable as int arrays. */
    private static final int MAX_BITS = Integer.MAX_VALUE / 32 * 32;
    private static final int[] SMALL_PRIMES = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    private static final String DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";

    /** -1, 0 or 1. */
    final int signum;
    /** The magnitude, trimmed, empty for zero. */
    final int[] mag;

    BigInteger(int signum, int[] mag) {
        this.signum = mag.length == 0 ? 0 : signum;
        this.mag = mag;
        if (mag.length >= MAX_BITS / 32 && Magnitudes.bitLength(mag) > MAX_BITS) {
            throw new ArithmeticException("BigInteger would overflow supported range");
        }
    }

    public BigInteger(String val) {
        this(val, 10);
    }

    public BigInteger(String val, int radix) {
        this(parseSign(val, radix), parseMagnitude(val, radix));
    }

    /** From the big-endian two's complement bytes of val. */
    public BigInteger(byte[] val) {
        this(val, 0, val.length);
    }

    public BigInteger(byte[] val, int off, int len) {
        this(twosComplementSign(val, off, len), magnitudeOfTwosComplement(val, off, len));
    }

    /** From a sign and the big-endian bytes of the magnitude. */
    public BigInteger(int signum, byte[] magnitude) {
        this(signum, magnitude, 0, magnitude.length);
    }

    public BigInteger(int signum, byte[] magnitude, int off, int len) {
        this(checkedSign(signum, checkedRange(magnitude, off, len)),
                magnitudeOfBytes(magnitude, off, len, false));
    }

    /** A random number in [0, 2^numBits), from the bytes rnd gives, as the JDK draws them. */
    public BigInteger(int numBits, Random rnd) {
        this(1, randomMagnitude(numBits, rnd));
    }

    public BigInteger(int bitLength, int certainty, Random rnd) {
        this(1, probablePrimeMagnitude(bitLength, certainty, rnd));
    }

    public static BigInteger valueOf(long val) {
        if (val == 0) {
            return ZERO;
        }
        return new BigInteger(val < 0 ? -1 : 1, Magnitudes.ofLong(val < 0 ? -val : val));
    }

    public static BigInteger probablePrime(int bitLength, Random rnd) {
        return new BigInteger(bitLength, 100, rnd);
    }

    // ---- text ----

    private static int parseSign(String val, int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            throw new NumberFormatException("Radix out of range");
        }
        int minus = val.lastIndexOf('-');
        int plus = val.lastIndexOf('+');
        if (minus > 0 || plus > 0 || (minus == 0 && plus >= 0) || (plus == 0 && minus >= 0)) {
            throw new NumberFormatException("Illegal embedded sign character");
        }
        if (val.length() == (minus == 0 || plus == 0 ? 1 : 0)) {
            throw new NumberFormatException("Zero length BigInteger");
        }
        return minus == 0 ? -1 : 1;
    }

    /** The digits after the sign, read in groups of as many as fit in an int, the first group short. */
    private static int[] parseMagnitude(String val, int radix) {
        int cursor = val.length() > 0 && (val.charAt(0) == '-' || val.charAt(0) == '+') ? 1 : 0;
        while (cursor < val.length() - 1 && Character.digit(val.charAt(cursor), radix) == 0) {
            cursor++;
        }
        int perGroup = digitsPerInt(radix);
        int groupBase = power(radix, perGroup);
        int first = (val.length() - cursor) % perGroup;
        int[] mag = Magnitudes.ZERO;
        for (int end = cursor + (first == 0 ? perGroup : first); cursor < val.length(); end += perGroup) {
            String group = val.substring(cursor, end);
            int value = parseGroup(group, radix);
            mag = Magnitudes.multiplyAdd(mag, end - cursor == perGroup ? groupBase : power(radix, end - cursor),
                    value);
            cursor = end;
        }
        return mag;
    }

    private static int parseGroup(String group, int radix) {
        int value = 0;
        for (int i = 0; i < group.length(); i++) {
            int d = Character.digit(group.charAt(i), radix);
            if (d < 0) {
                throw new NumberFormatException("For input string: \"" + group + "\""
                        + (radix == 10 ? "" : " under radix " + radix));
            }
            value = value * radix + d;
        }
        return value;
    }

    /** How many digits of radix always fit in a positive int. */
    static int digitsPerInt(int radix) {
        int n = 0;
        for (long p = radix; p <= Integer.MAX_VALUE; p *= radix) {
            n++;
        }
        return n;
    }

    private static int power(int radix, int n) {
        int p = 1;
        for (int i = 0; i < n; i++) {
            p *= radix;
        }
        return p;
    }

    public String toString() {
        return toString(10);
    }

    /** The digits, from the least significant, a group of as many as fit in an int at a time. */
    public String toString(int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            radix = 10;
        }
        if (signum == 0) {
            return "0";
        }
        int perGroup = digitsPerInt(radix);
        int groupBase = power(radix, perGroup);
        char[] text = new char[mag.length * 32 / (31 - Integer.numberOfLeadingZeros(radix)) + 2];
        int pos = text.length;
        int[] rest = mag.clone();
        int len = rest.length;
        while (len > 0) {
            int group = Magnitudes.divideByWord(rest, len, groupBase, rest);
            while (len > 0 && rest[len - 1] == 0) {
                len--;
            }
            for (int k = 0; k < perGroup && (len > 0 || group != 0); k++) {
                text[--pos] = DIGITS.charAt(group % radix);
                group /= radix;
            }
        }
        if (signum < 0) {
            text[--pos] = '-';
        }
        return new String(text, pos, text.length - pos);
    }

    // ---- bytes and random numbers ----

    /** The bytes of magnitude in [off, off + len), which must lie within it. */
    private static byte[] checkedRange(byte[] magnitude, int off, int len) {
        if (off < 0 || len < 0 || off + len > magnitude.length || off + len < 0) {
            throw new IndexOutOfBoundsException();
        }
        return java.util.Arrays.copyOfRange(magnitude, off, off + len);
    }

    private static int checkedSign(int signum, byte[] magnitude) {
        if (signum < -1 || signum > 1) {
            throw new NumberFormatException("Invalid signum value");
        }
        if (signum == 0) {
            for (byte b : magnitude) {
                if (b != 0) {
                    throw new NumberFormatException("signum-magnitude mismatch");
                }
            }
        }
        return signum;
    }

    private static int twosComplementSign(byte[] val, int off, int len) {
        if (len == 0) {
            throw new NumberFormatException("Zero length BigInteger");
        }
        return val[off] < 0 ? -1 : 1;
    }

    private static int[] magnitudeOfTwosComplement(byte[] val, int off, int len) {
        checkedRange(val, off, len);
        return magnitudeOfBytes(val, off, len, len > 0 && val[off] < 0);
    }

    /** The magnitude of big-endian bytes, or of their negation when they are a negative number. */
    private static int[] magnitudeOfBytes(byte[] val, int off, int len, boolean negative) {
        int[] words = new int[(len + 3) / 4];
        for (int i = 0; i < len; i++) {
            int b = val[off + len - 1 - i] & 0xff;
            words[i >>> 2] |= b << ((i & 3) * 8);
        }
        if (negative) {
            if (len % 4 != 0) {
                words[words.length - 1] |= -1 << ((len % 4) * 8);
            }
            return TwosComplement.negate(words);
        }
        return Magnitudes.trim(words, words.length);
    }

    public byte[] toByteArray() {
        int len = bitLength() / 8 + 1;
        byte[] bytes = new byte[len];
        for (int i = 0; i < len; i++) {
            bytes[len - 1 - i] = (byte) (TwosComplement.word(this, i >>> 2) >>> ((i & 3) * 8));
        }
        return bytes;
    }

    private static int[] randomMagnitude(int numBits, Random rnd) {
        if (numBits < 0) {
            throw new IllegalArgumentException("numBits must be non-negative");
        }
        byte[] bytes = new byte[(int) (((long) numBits + 7) / 8)];
        if (bytes.length > 0) {
            rnd.nextBytes(bytes);
            int excess = 8 * bytes.length - numBits;
            bytes[0] &= (byte) ((1 << (8 - excess)) - 1);
        }
        return magnitudeOfBytes(bytes, 0, bytes.length, false);
    }

    private static int[] probablePrimeMagnitude(int bitLength, int certainty, Random rnd) {
        if (bitLength < 2) {
            throw new ArithmeticException("bitLength < 2");
        }
        BigInteger top = ONE.shiftLeft(bitLength - 1);
        while (true) {
            BigInteger candidate = new BigInteger(bitLength - 1, rnd).or(top);
            if (bitLength > 2) {
                candidate = candidate.setBit(0);
            }
            if (candidate.isProbablePrime(certainty)) {
                return candidate.mag;
            }
        }
    }

    // ---- arithmetic ----

    public BigInteger add(BigInteger val) {
        if (val.signum == 0) {
            return this;
        }
        if (signum == 0) {
            return val;
        }
        if (val.signum == signum) {
            return new BigInteger(signum, Magnitudes.add(mag, val.mag));
        }
        int cmp = Magnitudes.compare(mag, val.mag);
        if (cmp == 0) {
            return ZERO;
        }
        return cmp > 0 ? new BigInteger(signum, Magnitudes.subtract(mag, val.mag))
                : new BigInteger(val.signum, Magnitudes.subtract(val.mag, mag));
    }

    public BigInteger subtract(BigInteger val) {
        return add(val.negate());
    }

    public BigInteger multiply(BigInteger val) {
        if (signum == 0 || val.signum == 0) {
            return ZERO;
        }
        return new BigInteger(signum * val.signum, Magnitudes.multiply(mag, val.mag));
    }

    public BigInteger divide(BigInteger val) {
        return divideAndRemainder(val)[0];
    }

    public BigInteger remainder(BigInteger val) {
        return divideAndRemainder(val)[1];
    }

    /** {this / val, this % val}, the quotient rounded toward zero. */
    public BigInteger[] divideAndRemainder(BigInteger val) {
        if (val.signum == 0) {
            throw new ArithmeticException("BigInteger divide by zero");
        }
        int[][] qr = Magnitudes.divideAndRemainder(mag, val.mag);
        return new BigInteger[] {new BigInteger(signum * val.signum, qr[0]), new BigInteger(signum, qr[1])};
    }

    public BigInteger mod(BigInteger m) {
        if (m.signum <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        BigInteger r = remainder(m);
        return r.signum < 0 ? r.add(m) : r;
    }

    public BigInteger pow(int exponent) {
        if (exponent < 0) {
            throw new ArithmeticException("Negative exponent");
        }
        if (Magnitudes.bitLength(mag) > 1) {
            checkBitLength((long) (Magnitudes.bitLength(mag) - 1) * exponent);
        }
        int[] result = {1};
        int[] base = mag;
        for (int e = exponent; e != 0; e >>>= 1) {
            if ((e & 1) != 0) {
                result = Magnitudes.multiply(result, base);
            }
            if (e > 1) {
                checkBitLength((long) Magnitudes.bitLength(base) * 2);
                base = Magnitudes.square(base);
            }
        }
        if (signum == 0) {
            return exponent == 0 ? ONE : ZERO;
        }
        return new BigInteger(signum < 0 && (exponent & 1) != 0 ? -1 : 1, result);
    }

    private static void checkBitLength(long bits) {
        if (bits > MAX_BITS) {
            throw new ArithmeticException("BigInteger would overflow supported range");
        }
    }

    public BigInteger modPow(BigInteger exponent, BigInteger m) {
        if (m.signum <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        if (exponent.signum < 0) {
            return modInverse(m).modPow(exponent.negate(), m);
        }
        if (m.equals(ONE)) {
            return ZERO;
        }
        BigInteger base = mod(m);
        BigInteger result = ONE;
        for (int i = exponent.bitLength() - 1; i >= 0; i--) {
            result = result.multiply(result).mod(m);
            if (exponent.testBit(i)) {
                result = result.multiply(base).mod(m);
            }
        }
        return result;
    }

    /** The inverse by the extended Euclidean algorithm. */
    public BigInteger modInverse(BigInteger m) {
        if (m.signum <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        BigInteger a = mod(m);
        BigInteger b = m;
        BigInteger x0 = ONE;
        BigInteger x1 = ZERO;
        while (b.signum != 0) {
            BigInteger[] qr = a.divideAndRemainder(b);
            BigInteger x = x0.subtract(qr[0].multiply(x1));
            x0 = x1;
            x1 = x;
            a = b;
            b = qr[1];
        }
        if (!a.equals(ONE)) {
            if (m.equals(ONE)) {
                return ZERO;
            }
            throw new ArithmeticException("BigInteger not invertible.");
        }
        return x0.mod(m);
    }

    public BigInteger gcd(BigInteger val) {
        int[] a = mag;
        int[] b = val.mag;
        while (b.length > 2) {
            int[] r = Magnitudes.divideAndRemainder(a, b)[1];
            a = b;
            b = r;
        }
        if (b.length == 0) {
            return new BigInteger(1, a);
        }
        long y = Magnitudes.bitsFrom(b, 0);
        long x = a.length <= 2 ? Magnitudes.bitsFrom(a, 0)
                : Magnitudes.bitsFrom(Magnitudes.divideAndRemainder(a, b)[1], 0);
        return new BigInteger(1, Magnitudes.ofLong(unsignedGcd(x, y)));
    }

    private static long unsignedGcd(long x, long y) {
        while (y != 0) {
            long r = Long.remainderUnsigned(x, y);
            x = y;
            y = r;
        }
        return x;
    }

    /** The integer square root, rounded down, by Newton's iteration from above. */
    public BigInteger sqrt() {
        if (signum < 0) {
            throw new ArithmeticException("Negative BigInteger");
        }
        if (signum == 0) {
            return ZERO;
        }
        BigInteger x = ONE.shiftLeft((bitLength() + 1) / 2);
        while (true) {
            BigInteger next = x.add(divide(x)).shiftRight(1);
            if (next.compareTo(x) >= 0) {
                return x;
            }
            x = next;
        }
    }

    public BigInteger[] sqrtAndRemainder() {
        BigInteger s = sqrt();
        return new BigInteger[] {s, subtract(s.multiply(s))};
    }

    public BigInteger abs() {
        return signum < 0 ? negate() : this;
    }

    public BigInteger negate() {
        return signum == 0 ? this : new BigInteger(-signum, mag);
    }

    public int signum() {
        return signum;
    }

    public BigInteger min(BigInteger val) {
        return compareTo(val) <= 0 ? this : val;
    }

    public BigInteger max(BigInteger val) {
        return compareTo(val) >= 0 ? this : val;
    }

    // ---- primes ----

    public boolean isProbablePrime(int certainty) {
        if (certainty <= 0) {
            return true;
        }
        BigInteger n = abs();
        if (n.compareTo(TWO) < 0) {
            return false;
        }
        for (int p : SMALL_PRIMES) {
            if (n.mag.length == 1 && n.mag[0] == p) {
                return true;
            }
            if (n.remainderByWord(p) == 0) {
                return false;
            }
        }
        return n.passesMillerRabin(Math.min((certainty + 1) / 2, 50));
    }

    private int remainderByWord(int d) {
        return Magnitudes.divideByWord(mag, mag.length, d, new int[mag.length]);
    }

    /** Miller-Rabin with the first rounds primes as bases, then bases from a fixed generator. */
    private boolean passesMillerRabin(int rounds) {
        BigInteger nMinusOne = subtract(ONE);
        int s = nMinusOne.getLowestSetBit();
        BigInteger d = nMinusOne.shiftRight(s);
        Random bases = new Random(bitLength());
        for (int round = 0; round < rounds; round++) {
            BigInteger a = round < SMALL_PRIMES.length ? valueOf(SMALL_PRIMES[round])
                    : new BigInteger(bitLength() - 1, bases).add(TWO);
            if (a.compareTo(nMinusOne) >= 0) {
                continue;
            }
            if (!witnessesPrimality(a, d, s, nMinusOne)) {
                return false;
            }
        }
        return true;
    }

    private boolean witnessesPrimality(BigInteger a, BigInteger d, int s, BigInteger nMinusOne) {
        BigInteger x = a.modPow(d, this);
        if (x.equals(ONE) || x.equals(nMinusOne)) {
            return true;
        }
        for (int r = 1; r < s; r++) {
            x = x.multiply(x).mod(this);
            if (x.equals(nMinusOne)) {
                return true;
            }
        }
        return false;
    }

    public BigInteger nextProbablePrime() {
        if (signum < 0) {
            throw new ArithmeticException("start < 0: " + this);
        }
        BigInteger candidate = add(ONE);
        if (candidate.compareTo(TWO) <= 0) {
            return TWO;
        }
        if (!candidate.testBit(0)) {
            candidate = candidate.add(ONE);
        }
        while (!candidate.isProbablePrime(100)) {
            candidate = candidate.add(TWO);
        }
        return candidate;
    }

    // ---- bits ----

    public BigInteger shiftLeft(int n) {
        if (signum == 0) {
            return ZERO;
        }
        if (n < 0) {
            return n == Integer.MIN_VALUE ? shiftRight(Integer.MAX_VALUE).shiftRight(1) : shiftRight(-n);
        }
        checkBitLength((long) bitLength() + n);
        return new BigInteger(signum, Magnitudes.shiftLeft(mag, n));
    }

    /** this >> n: floor division by 2^n. */
    public BigInteger shiftRight(int n) {
        if (signum == 0) {
            return ZERO;
        }
        if (n < 0) {
            return n == Integer.MIN_VALUE ? shiftLeft(Integer.MAX_VALUE).shiftLeft(1) : shiftLeft(-n);
        }
        int[] shifted = Magnitudes.shiftRight(mag, n);
        if (signum < 0 && Magnitudes.hasBitsBelow(mag, n)) {
            shifted = Magnitudes.add(shifted, new int[] {1});
        }
        return new BigInteger(signum, shifted);
    }

    public BigInteger and(BigInteger val) {
        return TwosComplement.combine(this, val, TwosComplement.AND);
    }

    public BigInteger or(BigInteger val) {
        return TwosComplement.combine(this, val, TwosComplement.OR);
    }

    public BigInteger xor(BigInteger val) {
        return TwosComplement.combine(this, val, TwosComplement.XOR);
    }

    public BigInteger andNot(BigInteger val) {
        return TwosComplement.combine(this, val, TwosComplement.AND_NOT);
    }

    public BigInteger not() {
        return negate().subtract(ONE);
    }

    public boolean testBit(int n) {
        checkBitAddress(n);
        return (TwosComplement.word(this, n >>> 5) & (1 << (n & 31))) != 0;
    }

    public BigInteger setBit(int n) {
        return or(singleBit(n));
    }

    public BigInteger clearBit(int n) {
        return andNot(singleBit(n));
    }

    public BigInteger flipBit(int n) {
        return xor(singleBit(n));
    }

    private static BigInteger singleBit(int n) {
        checkBitAddress(n);
        return ONE.shiftLeft(n);
    }

    private static void checkBitAddress(int n) {
        if (n < 0) {
            throw new ArithmeticException("Negative bit address");
        }
    }

    public int getLowestSetBit() {
        return Magnitudes.lowestSetBit(mag);
    }

    /** The bits of the two's complement form without its sign bit. */
    public int bitLength() {
        int n = Magnitudes.bitLength(mag);
        return signum < 0 && Magnitudes.isPowerOfTwo(mag) ? n - 1 : n;
    }

    /** The bits of the two's complement form that differ from its sign bit. */
    public int bitCount() {
        return signum < 0 ? Magnitudes.bitCount(Magnitudes.subtract(mag, new int[] {1}))
                : Magnitudes.bitCount(mag);
    }

    // ---- comparison and conversion ----

    public int compareTo(BigInteger val) {
        if (signum != val.signum) {
            return signum < val.signum ? -1 : 1;
        }
        return signum * Magnitudes.compare(mag, val.mag);
    }

    public boolean equals(Object x) {
        return x instanceof BigInteger && compareTo((BigInteger) x) == 0;
    }

    /** The JDK's hash: the words from the most significant, h = 31 h + word, times the sign. */
    public int hashCode() {
        int h = 0;
        for (int i = mag.length - 1; i >= 0; i--) {
            h = 31 * h + mag[i];
        }
        return h * signum;
    }

    public int intValue() {
        return (int) longValue();
    }

    public long longValue() {
        long v = Magnitudes.bitsFrom(mag, 0);
        return signum < 0 ? -v : v;
    }

    public int intValueExact() {
        if (bitLength() > 31) {
            throw new ArithmeticException("BigInteger out of int range");
        }
        return intValue();
    }

    public long longValueExact() {
        if (bitLength() > 63) {
            throw new ArithmeticException("BigInteger out of long range");
        }
        return longValue();
    }

    public short shortValueExact() {
        if (bitLength() > 15) {
            throw new ArithmeticException("BigInteger out of short range");
        }
        return (short) intValue();
    }

    public byte byteValueExact() {
        if (bitLength() > 7) {
            throw new ArithmeticException("BigInteger out of byte range");
        }
        return (byte) intValue();
    }

    public double doubleValue() {
        return Double.longBitsToDouble(roundedBits(52, 11));
    }

    public float floatValue() {
        return Float.intBitsToFloat((int) roundedBits(23, 8));
    }

    /**
     * The bits of the nearest binary floating-point number (ties to even) with the given widths of
     * stored fraction and exponent; infinity past the largest.
     */
    private long roundedBits(int fractionBits, int exponentBits) {
        int length = Magnitudes.bitLength(mag);
        if (length == 0) {
            return 0;
        }
        long signBit = signum < 0 ? 1L << (fractionBits + exponentBits) : 0;
        int bias = (1 << (exponentBits - 1)) - 1;
        long infinity = signBit | ((long) ((1 << exponentBits) - 1) << fractionBits);
        int exponent = length - 1;
        int drop = length - (fractionBits + 1);
        long significand;
        if (drop <= 0) {
            significand = Magnitudes.bitsFrom(mag, 0) << -drop;
        } else {
            significand = Magnitudes.bitsFrom(mag, drop);
            boolean half = Magnitudes.testBit(mag, drop - 1);
            if (half && ((significand & 1) != 0 || Magnitudes.hasBitsBelow(mag, drop - 1))) {
                significand++;
            }
            if (significand == 1L << (fractionBits + 1)) {
                significand >>>= 1;
                exponent++;
            }
        }
        if (exponent > bias) {
            return infinity;
        }
        return signBit | ((long) (exponent + bias) << fractionBits) | (significand & ((1L << fractionBits) - 1));
    }
}
