// java.math.BigInteger: the factorial of 1000, a table of operations on edge values (word
// boundaries, signs, zero), parsing and its errors, modular arithmetic and primes, products large
// enough for Karatsuba, and seeded random operations summarised by hashes.
import java.math.BigInteger;
import java.util.Arrays;
import java.util.Random;

public class BigIntegers {
    static final BigInteger TWO_32 = BigInteger.ONE.shiftLeft(32);
    static final BigInteger TWO_64 = BigInteger.ONE.shiftLeft(64);

    public static void main(String[] args) {
        factorial();
        parsing();
        edgeValues();
        modularAndPrimes();
        largeProducts();
        randomOperations();
        errors();
    }

    static void factorial() {
        BigInteger f = BigInteger.ONE;
        for (int i = 2; i <= 1000; i++) {
            f = f.multiply(BigInteger.valueOf(i));
        }
        String digits = f.toString();
        int sum = 0;
        for (int i = 0; i < digits.length(); i++) {
            sum += digits.charAt(i) - '0';
        }
        System.out.println("1000! = " + digits);
        System.out.println("digits " + digits.length() + " sum " + sum + " bits " + f.bitLength() + " ones "
                + f.bitCount() + " lowest " + f.getLowestSetBit() + " hex length " + f.toString(16).length());
        BigInteger f998 = f.divide(BigInteger.valueOf(1000 * 999));
        System.out.println("1000!/998! = " + f.divide(f998) + " rest " + f.mod(f998.add(BigInteger.ONE)).bitLength()
                + " hash " + f.hashCode() + " back " + new BigInteger(digits).equals(f)
                + " " + new BigInteger(f.toString(36), 36).equals(f));
    }

    static void parsing() {
        String[][] cases = {
            {"0", "10"}, {"-0", "10"}, {"+123", "10"}, {"000000000000000000000042", "10"}, {"-ff", "16"},
            {"zz", "36"}, {"1010101010101010101010101010101010101010", "2"}, {"-123456789012345678901234567890", "10"},
            {"", "10"}, {"-", "10"}, {"12a", "10"}, {"1-2", "10"}, {"--1", "10"}, {"0x12", "16"}, {" 1", "10"},
            {"12", "37"}, {"1234567890123g", "16"},
        };
        for (String[] c : cases) {
            try {
                BigInteger v = new BigInteger(c[0], Integer.parseInt(c[1]));
                System.out.println("parse '" + c[0] + "' radix " + c[1] + " = " + v + " = " + v.toString(7));
            } catch (NumberFormatException e) {
                System.out.println("parse '" + c[0] + "' radix " + c[1] + ": " + e.getMessage());
            }
        }
    }

    static BigInteger[] edges() {
        return new BigInteger[] {
            BigInteger.ZERO, BigInteger.ONE.negate(), TWO_32.subtract(BigInteger.ONE), TWO_32.negate(),
            BigInteger.valueOf(Long.MIN_VALUE), TWO_64.add(BigInteger.ONE),
            new BigInteger("123456789012345678901234567890123456789"),
        };
    }

    static void edgeValues() {
        BigInteger[] values = edges();
        for (BigInteger x : values) {
            System.out.println(x + ": signum " + x.signum() + " bits " + x.bitLength() + " count " + x.bitCount()
                    + " lowest " + x.getLowestSetBit() + " hash " + x.hashCode() + " int " + x.intValue()
                    + " long " + x.longValue() + " double " + x.doubleValue() + " float " + x.floatValue()
                    + " bytes " + Arrays.toString(x.toByteArray()) + " not " + x.not() + " >>3 " + x.shiftRight(3)
                    + " <<33 " + x.shiftLeft(33) + " bit5 " + x.testBit(5) + " set40 " + x.setBit(40)
                    + " clear0 " + x.clearBit(0) + " flip63 " + x.flipBit(63) + " hex " + x.toString(16)
                    + " sqrt " + x.abs().sqrt() + " pow3 " + x.pow(3));
        }
        for (BigInteger x : values) {
            for (BigInteger y : values) {
                StringBuilder line = new StringBuilder();
                line.append(x).append(" ? ").append(y).append(": ").append(x.add(y)).append(' ')
                        .append(x.subtract(y)).append(' ').append(x.multiply(y)).append(' ')
                        .append(x.compareTo(y)).append(' ').append(x.and(y)).append(' ').append(x.or(y))
                        .append(' ').append(x.xor(y)).append(' ').append(x.andNot(y)).append(' ').append(x.gcd(y))
                        .append(' ').append(x.max(y)).append(' ').append(x.equals(y));
                if (y.signum() != 0) {
                    BigInteger[] qr = x.divideAndRemainder(y);
                    line.append(' ').append(qr[0]).append(' ').append(qr[1]).append(' ').append(x.mod(y.abs()));
                }
                System.out.println(line);
            }
        }
    }

    static void modularAndPrimes() {
        BigInteger mersenne127 = BigInteger.ONE.shiftLeft(127).subtract(BigInteger.ONE);
        BigInteger[] candidates = {
            BigInteger.valueOf(2), BigInteger.valueOf(91), BigInteger.valueOf(561), BigInteger.valueOf(7919),
            mersenne127, BigInteger.ONE.shiftLeft(128).add(BigInteger.ONE), BigInteger.valueOf(-13),
            new BigInteger("170141183460469231731687303715884105729"),
        };
        for (BigInteger p : candidates) {
            System.out.println(p + " prime " + p.isProbablePrime(10)
                    + (p.bitLength() < 64 ? " next " + p.abs().nextProbablePrime() : ""));
        }
        BigInteger m = BigInteger.valueOf(1000000007);
        System.out.println(BigInteger.valueOf(3).modPow(BigInteger.valueOf(1000000006), m) + " "
                + BigInteger.valueOf(12345).modInverse(m) + " " + BigInteger.valueOf(-7).mod(m) + " "
                + BigInteger.TEN.modPow(BigInteger.valueOf(-1), BigInteger.valueOf(17)) + " "
                + BigInteger.valueOf(2).modPow(mersenne127, mersenne127) + " "
                + BigInteger.valueOf(5).modPow(BigInteger.ZERO, BigInteger.ONE));
    }

    static void largeProducts() {
        BigInteger a = BigInteger.valueOf(3).pow(2000);
        BigInteger b = BigInteger.valueOf(7).pow(1500).negate();
        BigInteger product = a.multiply(b);
        BigInteger square = a.multiply(a);
        System.out.println("3^2000 * -7^1500: bits " + product.bitLength() + " hash " + product.hashCode()
                + " back " + product.divide(b).equals(a) + " " + product.remainder(a).signum()
                + " square " + square.equals(BigInteger.valueOf(9).pow(2000)) + " sqrt " + square.sqrt().equals(a));
        String text = product.toString();
        System.out.println("digits " + text.length() + " head " + text.substring(0, 30) + " tail "
                + text.substring(text.length() - 30) + " reparsed " + new BigInteger(text).equals(product));
        BigInteger lopsided = a.multiply(BigInteger.valueOf(11).pow(300));
        System.out.println("lopsided " + lopsided.mod(BigInteger.valueOf(1000000009)) + " "
                + lopsided.divide(a).equals(BigInteger.valueOf(11).pow(300)));
    }

    static BigInteger random(Random r) {
        int bits = r.nextInt(6) == 0 ? r.nextInt(700) : r.nextInt(150);
        BigInteger v = r.nextInt(6) == 0 ? BigInteger.ONE.shiftLeft(bits).subtract(BigInteger.ONE)
                : new BigInteger(bits, r);
        return r.nextBoolean() ? v.negate() : v;
    }

    static void randomOperations() {
        Random r = new Random(20240611);
        long[] hashes = new long[8];
        for (int i = 0; i < 40; i++) {
            BigInteger x = random(r);
            BigInteger y = random(r);
            int s = r.nextInt(130);
            hashes[0] = mix(hashes[0], x.add(y), x.subtract(y), x.multiply(y));
            if (y.signum() != 0) {
                hashes[1] = mix(hashes[1], x.divide(y), x.remainder(y), x.mod(y.abs()));
            }
            hashes[2] = mix(hashes[2], x.and(y), x.or(y), x.xor(y), x.andNot(y), x.not());
            hashes[3] = mix(hashes[3], x.shiftLeft(s), x.shiftRight(s), x.setBit(s), x.clearBit(s), x.flipBit(s));
            hashes[4] = mix(hashes[4], x.gcd(y), x.abs().sqrt(), x.pow(s % 7));
            hashes[5] = mix(hashes[5], x.toString(2 + s % 35), Arrays.toString(x.toByteArray()),
                    new BigInteger(x.toByteArray()));
            hashes[6] = mix(hashes[6], x.doubleValue(), x.floatValue(), x.longValue(), x.bitLength(), x.bitCount(),
                    x.hashCode(), x.testBit(s));
            if (i % 8 == 0) {
                BigInteger m = y.abs().add(BigInteger.ONE);
                hashes[7] = mix(hashes[7], x.modPow(BigInteger.valueOf(s), m), x.gcd(m).equals(BigInteger.ONE)
                        ? x.modInverse(m) : "none");
            }
        }
        String[] names = {"add/subtract/multiply", "divide", "logic", "bits", "gcd/sqrt/pow", "text", "values",
            "modular"};
        for (int i = 0; i < names.length; i++) {
            System.out.println(names[i] + " " + Long.toHexString(hashes[i]));
        }
    }

    static long mix(long hash, Object... values) {
        for (Object v : values) {
            hash = hash * 1000003 + String.valueOf(v).hashCode();
        }
        return hash;
    }

    static Object errorCase(int i) {
        switch (i) {
            case 0: return BigInteger.ONE.divide(BigInteger.ZERO);
            case 1: return BigInteger.ONE.mod(BigInteger.TEN.negate());
            case 2: return BigInteger.TEN.pow(-1);
            case 3: return BigInteger.TEN.modInverse(BigInteger.valueOf(4));
            case 4: return BigInteger.TEN.pow(30).longValueExact();
            case 5: return TWO_32.intValueExact();
            case 6: return BigInteger.ONE.negate().sqrt();
            case 7: return BigInteger.ONE.testBit(-1);
            case 8: return new BigInteger(1, new byte[0]);
            case 9: return new BigInteger(new byte[0]);
            case 10: return new BigInteger(2, new byte[] {1});
            default: return new BigInteger(0, new byte[] {1});
        }
    }

    static void errors() {
        for (int i = 0; i < 12; i++) {
            try {
                System.out.println("no exception: " + errorCase(i));
            } catch (RuntimeException e) {
                System.out.println(e.getClass().getName() + ": " + e.getMessage());
            }
        }
    }
}
