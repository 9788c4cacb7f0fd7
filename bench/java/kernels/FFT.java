// Numeric kernel: an in-place radix-2 complex FFT of random data, forward and inverse, repeated.
// The twiddle factors come from square roots and products only, so that java, cjvm and the C
// reference compute the same bits. Checksum: the bits of a running sum of spectrum and signal.
import java.util.Random;

public class FFT {
    static final int LOG_SIZE = 10;
    static final int SIZE = 1 << LOG_SIZE;
    static final int REPEATS = 1000;

    // e^(2 pi i k / n) for k < n / 2, interleaved real and imaginary parts.
    static double[] twiddles(int n) {
        double c = 0;
        double s = 1;
        for (int m = 4; m < n; m *= 2) {
            double half = Math.sqrt((1 + c) / 2);
            s = s / (2 * half);
            c = half;
        }
        double[] w = new double[n];
        double wr = 1;
        double wi = 0;
        for (int k = 0; k < n / 2; k++) {
            w[2 * k] = wr;
            w[2 * k + 1] = wi;
            double next = wr * c - wi * s;
            wi = wr * s + wi * c;
            wr = next;
        }
        return w;
    }

    static void bitReverse(double[] data, int n) {
        for (int i = 0, j = 0; i < n; i++) {
            if (i < j) {
                double re = data[2 * i];
                double im = data[2 * i + 1];
                data[2 * i] = data[2 * j];
                data[2 * i + 1] = data[2 * j + 1];
                data[2 * j] = re;
                data[2 * j + 1] = im;
            }
            int bit = n >> 1;
            while ((j & bit) != 0) {
                j ^= bit;
                bit >>= 1;
            }
            j |= bit;
        }
    }

    static void transform(double[] data, double[] w, int n, boolean inverse) {
        bitReverse(data, n);
        double sign = inverse ? 1 : -1;
        for (int half = 1; half < n; half *= 2) {
            int step = n / (2 * half);
            for (int start = 0; start < n; start += 2 * half) {
                for (int j = 0; j < half; j++) {
                    double wr = w[2 * j * step];
                    double wi = sign * w[2 * j * step + 1];
                    int a = 2 * (start + j);
                    int b = a + 2 * half;
                    double tr = wr * data[b] - wi * data[b + 1];
                    double ti = wr * data[b + 1] + wi * data[b];
                    data[b] = data[a] - tr;
                    data[b + 1] = data[a + 1] - ti;
                    data[a] += tr;
                    data[a + 1] += ti;
                }
            }
        }
        if (inverse) {
            double scale = 1.0 / n;
            for (int i = 0; i < 2 * n; i++) {
                data[i] *= scale;
            }
        }
    }

    public static void main(String[] args) {
        Random random = new Random(101);
        double[] data = new double[2 * SIZE];
        for (int i = 0; i < data.length; i++) {
            data[i] = random.nextDouble() - 0.5;
        }
        double[] w = twiddles(SIZE);
        long start = System.nanoTime();
        double sum = 0;
        for (int r = 0; r < REPEATS; r++) {
            transform(data, w, SIZE, false);
            sum += data[2 * (r % SIZE) + 1];
            transform(data, w, SIZE, true);
        }
        for (int i = 0; i < data.length; i++) {
            sum += data[i];
        }
        BenchReport.print("FFT", Double.doubleToLongBits(sum), start);
    }
}
