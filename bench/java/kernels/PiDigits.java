// BigInteger kernel: the first digits of pi by the unbounded spigot algorithm (Gibbons), as in the
// pidigits benchmark: multiplications by small factors, additions, and divisions of large numbers
// with one-digit quotients. Checksum: a hash of the digits.
import java.math.BigInteger;

public class PiDigits {
    static final int DIGITS = 1000;

    public static void main(String[] args) {
        long start = System.nanoTime();
        BigInteger q = BigInteger.ONE;
        BigInteger r = BigInteger.ZERO;
        BigInteger t = BigInteger.ONE;
        long hash = 0;
        int produced = 0;
        for (int k = 1; produced < DIGITS; k++) {
            BigInteger k2 = BigInteger.valueOf(2 * k + 1);
            r = q.shiftLeft(1).add(r).multiply(k2);
            q = q.multiply(BigInteger.valueOf(k));
            t = t.multiply(k2);
            if (q.compareTo(r) > 0) {
                continue;
            }
            BigInteger[] digitAndRest = q.multiply(BigInteger.valueOf(3)).add(r).divideAndRemainder(t);
            if (digitAndRest[1].add(q).compareTo(t) >= 0) {
                continue;
            }
            int digit = digitAndRest[0].intValue();
            hash = hash * 31 + digit;
            produced++;
            r = r.subtract(t.multiply(BigInteger.valueOf(digit))).multiply(BigInteger.TEN);
            q = q.multiply(BigInteger.TEN);
        }
        BenchReport.print("PiDigits", hash, start);
    }
}
