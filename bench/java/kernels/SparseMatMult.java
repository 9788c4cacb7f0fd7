// Numeric kernel: repeated products of a random sparse matrix, kept in compressed rows, with a
// vector. Checksum: the bits of the sum of every product's elements.
import java.util.Random;

public class SparseMatMult {
    static final int ROWS = 2000;
    static final int PER_ROW = 8;
    static final int REPEATS = 3000;

    static void multiply(double[] y, double[] values, int[] rowStart, int[] column, double[] x) {
        for (int r = 0; r < y.length; r++) {
            double sum = 0;
            for (int k = rowStart[r]; k < rowStart[r + 1]; k++) {
                sum += values[k] * x[column[k]];
            }
            y[r] = sum;
        }
    }

    public static void main(String[] args) {
        Random random = new Random(404);
        int[] rowStart = new int[ROWS + 1];
        int[] column = new int[ROWS * PER_ROW];
        double[] values = new double[ROWS * PER_ROW];
        for (int r = 0; r < ROWS; r++) {
            rowStart[r + 1] = rowStart[r] + PER_ROW;
            for (int k = rowStart[r]; k < rowStart[r + 1]; k++) {
                column[k] = random.nextInt(ROWS);
                values[k] = random.nextDouble();
            }
        }
        double[] x = new double[ROWS];
        for (int i = 0; i < ROWS; i++) {
            x[i] = random.nextDouble();
        }
        double[] y = new double[ROWS];
        long start = System.nanoTime();
        double sum = 0;
        for (int n = 0; n < REPEATS; n++) {
            multiply(y, values, rowStart, column, x);
            for (int i = 0; i < ROWS; i++) {
                sum += y[i];
            }
        }
        BenchReport.print("SparseMatMult", Double.doubleToLongBits(sum), start);
    }
}
