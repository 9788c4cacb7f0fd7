// Numeric kernel: successive over-relaxation sweeps over a random grid (each interior point
// becomes a weighted mix of itself and its four neighbours). Checksum: the bits of the grid's sum.
import java.util.Random;

public class SOR {
    static final int SIZE = 200;
    static final int SWEEPS = 1000;
    static final double OMEGA = 1.25;

    static void sweep(double[][] g, double quarter, double rest) {
        for (int i = 1; i < g.length - 1; i++) {
            double[] above = g[i - 1];
            double[] row = g[i];
            double[] below = g[i + 1];
            for (int j = 1; j < row.length - 1; j++) {
                row[j] = quarter * (above[j] + below[j] + row[j - 1] + row[j + 1]) + rest * row[j];
            }
        }
    }

    public static void main(String[] args) {
        Random random = new Random(202);
        double[][] grid = new double[SIZE][SIZE];
        for (int i = 0; i < SIZE; i++) {
            for (int j = 0; j < SIZE; j++) {
                grid[i][j] = random.nextDouble();
            }
        }
        long start = System.nanoTime();
        double quarter = OMEGA * 0.25;
        double rest = 1.0 - OMEGA;
        for (int s = 0; s < SWEEPS; s++) {
            sweep(grid, quarter, rest);
        }
        double sum = 0;
        for (int i = 0; i < SIZE; i++) {
            for (int j = 0; j < SIZE; j++) {
                sum += grid[i][j];
            }
        }
        BenchReport.print("SOR", Double.doubleToLongBits(sum), start);
    }
}
