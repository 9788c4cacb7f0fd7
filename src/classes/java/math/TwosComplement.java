package java.math;

/**
 * The infinite two's complement form of a BigInteger, one 32-bit word at a time, and the
 * bitwise operations on it: a negative number's words are those of its magnitude negated, and
 * every word past the magnitude repeats the sign.
 */
final class TwosComplement {
    static final int AND = 0;
    static final int OR = 1;
    static final int XOR = 2;
    static final int AND_NOT = 3;

    private TwosComplement() {
    }

    /** Word n (0 the least significant) of x's two's complement form. */
    static int word(BigInteger x, int n) {
        return word(x, n, x.signum < 0 ? Magnitudes.lowestSetBit(x.mag) >>> 5 : 0);
    }

    /** Word n of x, where lowestWord is the index of x's lowest non-zero magnitude word. */
    private static int word(BigInteger x, int n, int lowestWord) {
        int[] mag = x.mag;
        if (x.signum >= 0) {
            return n < mag.length ? mag[n] : 0;
        }
        if (n >= mag.length) {
            return -1;
        }
        return n < lowestWord ? 0 : n == lowestWord ? -mag[n] : ~mag[n];
    }

    static BigInteger combine(BigInteger a, BigInteger b, int op) {
        int lowestA = a.signum < 0 ? Magnitudes.lowestSetBit(a.mag) >>> 5 : 0;
        int lowestB = b.signum < 0 ? Magnitudes.lowestSetBit(b.mag) >>> 5 : 0;
        int[] r = new int[Math.max(a.mag.length, b.mag.length) + 1];
        for (int i = 0; i < r.length; i++) {
            int x = word(a, i, lowestA);
            int y = word(b, i, lowestB);
            r[i] = op == AND ? x & y : op == OR ? x | y : op == XOR ? x ^ y : x & ~y;
        }
        return r[r.length - 1] < 0 ? new BigInteger(-1, negate(r)) : new BigInteger(1, Magnitudes.trim(r, r.length));
    }

    /** The magnitude of the negative number whose two's complement words are given. */
    static int[] negate(int[] words) {
        int[] r = new int[words.length];
        boolean carry = true;
        for (int i = 0; i < words.length; i++) {
            r[i] = ~words[i] + (carry ? 1 : 0);
            carry = carry && r[i] == 0;
        }
        return Magnitudes.trim(r, r.length);
    }
}
