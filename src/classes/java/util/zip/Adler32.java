package java.util.zip;

import java.util.Objects;

/** Adler-32, zlib's checksum: two sums modulo 65521, the second summing the first. */
public class Adler32 implements Checksum {
    private static final int BASE = 65521;
    /** The most bytes whose sums cannot overflow 32 unsigned bits before they are reduced. */
    private static final int RUN = 5552;
    private int a = 1;
    private int b;

    public Adler32() {
    }

    public void update(int value) {
        a = (a + (value & 0xff)) % BASE;
        b = (b + a) % BASE;
    }

    public void update(byte[] bytes, int off, int len) {
        Objects.checkFromIndexSize(off, len, bytes.length);
        long sum = a;
        long sumOfSums = b;
        while (len > 0) {
            int run = Math.min(len, RUN);
            for (int i = off, end = off + run; i < end; i++) {
                sum += bytes[i] & 0xff;
                sumOfSums += sum;
            }
            sum %= BASE;
            sumOfSums %= BASE;
            off += run;
            len -= run;
        }
        a = (int) sum;
        b = (int) sumOfSums;
    }

    public void update(byte[] bytes) {
        update(bytes, 0, bytes.length);
    }

    public long getValue() {
        return ((long) b << 16) | a;
    }

    public void reset() {
        a = 1;
        b = 0;
    }
}
