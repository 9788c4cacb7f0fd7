// Integer kernel: the sieve of Eratosthenes over a boolean array, repeated. Checksum: the total
// number of primes found.
public class Sieve {
    static final int LIMIT = 1 << 20;
    static final int REPEATS = 20;

    static int countPrimes(boolean[] composite) {
        java.util.Arrays.fill(composite, false);
        int count = 0;
        for (int i = 2; i < composite.length; i++) {
            if (!composite[i]) {
                count++;
                for (long j = (long) i * i; j < composite.length; j += i) {
                    composite[(int) j] = true;
                }
            }
        }
        return count;
    }

    public static void main(String[] args) {
        boolean[] composite = new boolean[LIMIT];
        long start = System.nanoTime();
        long total = 0;
        for (int r = 0; r < REPEATS; r++) {
            total += countPrimes(composite);
        }
        BenchReport.print("Sieve", total, start);
    }
}
