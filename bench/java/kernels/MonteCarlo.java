// Numeric kernel: estimates pi from random points in the unit square, drawn from
// java.util.Random. Checksum: the bits of the estimate.
import java.util.Random;

public class MonteCarlo {
    static final int SAMPLES = 5000000;

    public static void main(String[] args) {
        long start = System.nanoTime();
        Random random = new Random(303);
        int inside = 0;
        for (int i = 0; i < SAMPLES; i++) {
            double x = random.nextDouble();
            double y = random.nextDouble();
            if (x * x + y * y <= 1.0) {
                inside++;
            }
        }
        double pi = 4.0 * inside / SAMPLES;
        BenchReport.print("MonteCarlo", Double.doubleToLongBits(pi), start);
    }
}
