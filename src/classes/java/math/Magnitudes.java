package java.math;

import java.util.Arrays;

/**
 * Arithmetic on unsigned magnitudes: little-endian int arrays (word 0 the least significant) with
 * no leading zero words, the empty array being zero. Multiplication is schoolbook below a size
 * and Karatsuba above it; division is Knuth's algorithm D. Every result is a new trimmed array;
 * arguments are never changed.
 */
final class Magnitudes {
    static final long MASK = 0xffffffffL;
    static final int[] ZERO = new int[0];
    /** Below this many words in the shorter factor, schoolbook multiplication is faster. */
    private static final int KARATSUBA_THRESHOLD = 48;

    private Magnitudes() {
    }

    /** The first len words of a without its leading zero words (a itself when nothing changes). */
    static int[] trim(int[] a, int len) {
        while (len > 0 && a[len - 1] == 0) {
            len--;
        }
        return len == a.length ? a : len == 0 ? ZERO : Arrays.copyOf(a, len);
    }

    static int[] ofLong(long v) {
        int low = (int) v;
        int high = (int) (v >>> 32);
        return high != 0 ? new int[] {low, high} : low != 0 ? new int[] {low} : ZERO;
    }

    static int compare(int[] a, int[] b) {
        if (a.length != b.length) {
            return a.length < b.length ? -1 : 1;
        }
        for (int i = a.length - 1; i >= 0; i--) {
            if (a[i] != b[i]) {
                return (a[i] & MASK) < (b[i] & MASK) ? -1 : 1;
            }
        }
        return 0;
    }

    static int[] add(int[] a, int[] b) {
        if (a.length < b.length) {
            int[] t = a;
            a = b;
            b = t;
        }
        int top = a.length - 1;
        boolean fits = a.length > b.length ? a[top] != -1 : (a[top] & MASK) + (b[top] & MASK) < MASK;
        int[] r = new int[fits ? a.length : a.length + 1];
        long carry = 0;
        int i = 0;
        for (; i < b.length; i++) {
            carry += (a[i] & MASK) + (b[i] & MASK);
            r[i] = (int) carry;
            carry >>>= 32;
        }
        for (; i < a.length; i++) {
            carry += a[i] & MASK;
            r[i] = (int) carry;
            carry >>>= 32;
        }
        if (!fits) {
            r[i] = (int) carry;
        }
        return trim(r, r.length);
    }

    /** a - b, where a >= b. */
    static int[] subtract(int[] a, int[] b) {
        int[] r = new int[a.length];
        long borrow = 0;
        int i = 0;
        for (; i < b.length; i++) {
            borrow = (a[i] & MASK) - (b[i] & MASK) + borrow;
            r[i] = (int) borrow;
            borrow >>= 32;
        }
        for (; i < a.length; i++) {
            borrow = (a[i] & MASK) + borrow;
            r[i] = (int) borrow;
            borrow >>= 32;
        }
        return trim(r, r.length);
    }

    /** a * m + add, where m and add are unsigned words. */
    static int[] multiplyAdd(int[] a, int m, int add) {
        long factor = m & MASK;
        boolean fits = a.length > 0 && (((a[a.length - 1] & MASK) + 1) * factor) >>> 32 == 0 && (add & MASK) <= factor;
        int[] r = new int[fits ? a.length : a.length + 1];
        long carry = add & MASK;
        for (int i = 0; i < a.length; i++) {
            carry += (a[i] & MASK) * factor;
            r[i] = (int) carry;
            carry >>>= 32;
        }
        if (!fits) {
            r[a.length] = (int) carry;
        }
        return trim(r, r.length);
    }

    static int[] multiply(int[] a, int[] b) {
        if (a.length < b.length) {
            int[] t = a;
            a = b;
            b = t;
        }
        if (b.length == 0) {
            return ZERO;
        }
        if (b.length == 1) {
            return multiplyAdd(a, b[0], 0);
        }
        if (b.length < KARATSUBA_THRESHOLD) {
            return schoolbook(a, b);
        }
        if (2 * b.length <= a.length) {
            return unbalanced(a, b);
        }
        return karatsuba(a, b);
    }

    private static int[] schoolbook(int[] a, int[] b) {
        int[] r = new int[productLength(a, b)];
        for (int j = 0; j < b.length; j++) {
            long factor = b[j] & MASK;
            long carry = 0;
            for (int i = 0; i < a.length; i++) {
                carry += (a[i] & MASK) * factor + (r[i + j] & MASK);
                r[i + j] = (int) carry;
                carry >>>= 32;
            }
            if (j + a.length < r.length) {
                r[j + a.length] = (int) carry;
            }
        }
        return trim(r, r.length);
    }

    /** Words enough for a * b, one fewer than the sum of their lengths when their bit lengths allow. */
    private static int productLength(int[] a, int[] b) {
        int words = a.length + b.length;
        return bitLength(a) + bitLength(b) <= 32 * (words - 1) ? words - 1 : words;
    }

    /** a * b where b is at most half as long as a: a is cut into pieces of b's length. */
    private static int[] unbalanced(int[] a, int[] b) {
        int[] r = new int[a.length + b.length];
        for (int start = 0; start < a.length; start += b.length) {
            int[] piece = trim(Arrays.copyOfRange(a, start, Math.min(a.length, start + b.length)),
                    Math.min(a.length, start + b.length) - start);
            addInto(r, multiply(piece, b), start);
        }
        return trim(r, r.length);
    }

    /** Adds b, shifted up by offset words, into r, which is long enough for the sum. */
    private static void addInto(int[] r, int[] b, int offset) {
        long carry = 0;
        int i = 0;
        for (; i < b.length; i++) {
            carry += (r[i + offset] & MASK) + (b[i] & MASK);
            r[i + offset] = (int) carry;
            carry >>>= 32;
        }
        for (int k = i + offset; carry != 0; k++) {
            carry += r[k] & MASK;
            r[k] = (int) carry;
            carry >>>= 32;
        }
    }

    /** (a1 B + a0)(b1 B + b0) = a1 b1 B^2 + ((a1 + a0)(b1 + b0) - a1 b1 - a0 b0) B + a0 b0. */
    private static int[] karatsuba(int[] a, int[] b) {
        int half = (a.length + 1) / 2;
        int[] a0 = lowWords(a, half);
        int[] a1 = highWords(a, half);
        int[] b0 = lowWords(b, half);
        int[] b1 = highWords(b, half);
        int[] high = multiply(a1, b1);
        int[] low = multiply(a0, b0);
        int[] middle = subtract(subtract(multiply(add(a1, a0), add(b1, b0)), high), low);
        int[] r = new int[a.length + b.length + 1];
        addInto(r, low, 0);
        addInto(r, middle, half);
        addInto(r, high, 2 * half);
        return trim(r, r.length);
    }

    static int[] square(int[] a) {
        return multiply(a, a);
    }

    private static int[] lowWords(int[] a, int n) {
        return n >= a.length ? a : trim(Arrays.copyOf(a, n), n);
    }

    private static int[] highWords(int[] a, int n) {
        return n >= a.length ? ZERO : Arrays.copyOfRange(a, n, a.length);
    }

    /**
     * Divides the first len words of a by the unsigned word d; the quotient goes into the first
     * len words of q (which may be a itself), untrimmed, and the remainder is returned.
     */
    static int divideByWord(int[] a, int len, int d, int[] q) {
        long divisor = d & MASK;
        long rem = 0;
        if (divisor <= Integer.MAX_VALUE) {
            for (int i = len - 1; i >= 0; i--) {
                long n = (rem << 32) | (a[i] & MASK);
                long quotient = n / divisor;
                q[i] = (int) quotient;
                rem = n - quotient * divisor;
            }
        } else {
            for (int i = len - 1; i >= 0; i--) {
                long qr = divideUnsigned((rem << 32) | (a[i] & MASK), divisor);
                q[i] = (int) qr;
                rem = qr >>> 32;
            }
        }
        return (int) rem;
    }

    /**
     * The unsigned 64-bit n divided by d (2^31 <= d < 2^32) where the quotient fits a word: the
     * quotient in the low word of the result, the remainder in the high word.
     */
    private static long divideUnsigned(long n, long d) {
        long q;
        long r;
        if (n >= 0) {
            q = n / d;
            r = n - q * d;
        } else {
            q = ((n >>> 1) / d) << 1;
            r = n - q * d;
            while (r >= d) {
                q++;
                r -= d;
            }
        }
        return (r << 32) | (q & MASK);
    }

    /** {quotient, remainder} of a / b, b not zero. */
    static int[][] divideAndRemainder(int[] a, int[] b) {
        if (compare(a, b) < 0) {
            return new int[][] {ZERO, a};
        }
        if (b.length == 1) {
            int[] q = new int[a.length];
            int r = divideByWord(a, a.length, b[0], q);
            return new int[][] {trim(q, q.length), r == 0 ? ZERO : new int[] {r}};
        }
        return knuthD(a, b);
    }

    /** Knuth's algorithm D (The Art of Computer Programming, 4.3.1) for divisors of two words or more. */
    private static int[][] knuthD(int[] a, int[] b) {
        int shift = Integer.numberOfLeadingZeros(b[b.length - 1]);
        int[] v = shiftWithin(b, shift, b.length);
        int[] u = shiftWithin(a, shift, a.length + 1);
        int n = v.length;
        int m = a.length - n;
        int[] q = new int[m + 1];
        long vTop = v[n - 1] & MASK;
        long vNext = v[n - 2] & MASK;
        for (int j = m; j >= 0; j--) {
            long qhat = estimateQuotient(u, j + n, vTop, vNext);
            if (multiplySubtract(u, j, v, qhat) < 0) {
                qhat--;
                addBack(u, j, v);
            }
            q[j] = (int) qhat;
        }
        int[] r = new int[n];
        for (int i = 0; i < n; i++) {
            r[i] = shift == 0 ? u[i] : (u[i] >>> shift) | (u[i + 1] << (32 - shift));
        }
        return new int[][] {trim(q, q.length), trim(r, r.length)};
    }

    /** The words of a shifted left by shift (< 32) bits, in an array of len words. */
    private static int[] shiftWithin(int[] a, int shift, int len) {
        int[] r = new int[len];
        if (shift == 0) {
            System.arraycopy(a, 0, r, 0, a.length);
            return r;
        }
        int carry = 0;
        for (int i = 0; i < a.length; i++) {
            r[i] = (a[i] << shift) | carry;
            carry = a[i] >>> (32 - shift);
        }
        if (a.length < len) {
            r[a.length] = carry;
        }
        return r;
    }

    /** Step D3: the trial quotient digit from the top three words of u at top, at most one too large. */
    private static long estimateQuotient(int[] u, int top, long vTop, long vNext) {
        long uTop = u[top] & MASK;
        long numerator = (uTop << 32) | (u[top - 1] & MASK);
        long qhat;
        long rhat;
        if (uTop >= vTop) {
            qhat = MASK;
            rhat = numerator - qhat * vTop;
        } else {
            long qr = divideUnsigned(numerator, vTop);
            qhat = qr & MASK;
            rhat = qr >>> 32;
        }
        long uNext = u[top - 2] & MASK;
        while (rhat <= MASK && unsignedGreater(qhat * vNext, (rhat << 32) | uNext)) {
            qhat--;
            rhat += vTop;
        }
        return qhat;
    }

    private static boolean unsignedGreater(long x, long y) {
        return (x + Long.MIN_VALUE) > (y + Long.MIN_VALUE);
    }

    /** Step D4: u[j..j+n] -= qhat * v; answers the final borrow (negative when u went below zero). */
    private static long multiplySubtract(int[] u, int j, int[] v, long qhat) {
        long carry = 0;
        long borrow = 0;
        int n = v.length;
        for (int i = 0; i < n; i++) {
            long product = qhat * (v[i] & MASK) + carry;
            carry = product >>> 32;
            borrow += (u[i + j] & MASK) - (product & MASK);
            u[i + j] = (int) borrow;
            borrow >>= 32;
        }
        borrow += (u[j + n] & MASK) - carry;
        u[j + n] = (int) borrow;
        return borrow >> 32;
    }

    /** Step D6: u[j..j+n] += v, the carry out of the top word dropped. */
    private static void addBack(int[] u, int j, int[] v) {
        long carry = 0;
        for (int i = 0; i < v.length; i++) {
            carry += (u[i + j] & MASK) + (v[i] & MASK);
            u[i + j] = (int) carry;
            carry >>>= 32;
        }
        u[j + v.length] += (int) carry;
    }

    static int[] shiftLeft(int[] a, int bits) {
        if (a.length == 0) {
            return ZERO;
        }
        int words = bits >>> 5;
        int shift = bits & 31;
        int[] r = new int[a.length + words + 1];
        if (shift == 0) {
            System.arraycopy(a, 0, r, words, a.length);
        } else {
            int carry = 0;
            for (int i = 0; i < a.length; i++) {
                r[i + words] = (a[i] << shift) | carry;
                carry = a[i] >>> (32 - shift);
            }
            r[a.length + words] = carry;
        }
        return trim(r, r.length);
    }

    static int[] shiftRight(int[] a, int bits) {
        int words = bits >>> 5;
        if (words >= a.length) {
            return ZERO;
        }
        int shift = bits & 31;
        int[] r = new int[a.length - words];
        for (int i = 0; i < r.length; i++) {
            int high = i + words + 1 < a.length ? a[i + words + 1] : 0;
            r[i] = shift == 0 ? a[i + words] : (a[i + words] >>> shift) | (high << (32 - shift));
        }
        return trim(r, r.length);
    }

    /** True when a has a one bit below position bits (what a right shift drops). */
    static boolean hasBitsBelow(int[] a, int bits) {
        int words = Math.min(bits >>> 5, a.length);
        for (int i = 0; i < words; i++) {
            if (a[i] != 0) {
                return true;
            }
        }
        return words < a.length && (bits & 31) != 0 && (a[words] << (32 - (bits & 31))) != 0;
    }

    static int bitLength(int[] a) {
        return a.length == 0 ? 0 : (a.length - 1) * 32 + 32 - Integer.numberOfLeadingZeros(a[a.length - 1]);
    }

    static int lowestSetBit(int[] a) {
        for (int i = 0; i < a.length; i++) {
            if (a[i] != 0) {
                return i * 32 + Integer.numberOfTrailingZeros(a[i]);
            }
        }
        return -1;
    }

    static int bitCount(int[] a) {
        int n = 0;
        for (int w : a) {
            n += Integer.bitCount(w);
        }
        return n;
    }

    static boolean testBit(int[] a, int n) {
        int word = n >>> 5;
        return word < a.length && (a[word] & (1 << (n & 31))) != 0;
    }

    static boolean isPowerOfTwo(int[] a) {
        return a.length > 0 && Integer.bitCount(a[a.length - 1]) == 1 && lowestSetBit(a) == bitLength(a) - 1;
    }

    /** The 64 bits of a from position from up (used for conversions). */
    static long bitsFrom(int[] a, int from) {
        int word = from >>> 5;
        int shift = from & 31;
        long low = wordAt(a, word) & MASK;
        long middle = wordAt(a, word + 1) & MASK;
        if (shift == 0) {
            return low | (middle << 32);
        }
        long high = wordAt(a, word + 2) & MASK;
        return (low >>> shift) | (middle << (32 - shift)) | (high << (64 - shift));
    }

    private static int wordAt(int[] a, int i) {
        return i < a.length ? a[i] : 0;
    }
}
