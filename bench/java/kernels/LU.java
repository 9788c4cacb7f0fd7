// Numeric kernel: LU factorisation with partial pivoting of a random square matrix, repeated on
// fresh copies. Checksum: the bits of the sum of the factors plus the pivot rows.
import java.util.Random;

public class LU {
    static final int SIZE = 100;
    static final int REPEATS = 200;

    // Factors a in place (rows swapped as references); pivots receives the chosen rows.
    static void factor(double[][] a, int[] pivots) {
        int n = a.length;
        for (int j = 0; j < n; j++) {
            int pivot = j;
            double largest = Math.abs(a[j][j]);
            for (int i = j + 1; i < n; i++) {
                double magnitude = Math.abs(a[i][j]);
                if (magnitude > largest) {
                    largest = magnitude;
                    pivot = i;
                }
            }
            pivots[j] = pivot;
            double[] swap = a[j];
            a[j] = a[pivot];
            a[pivot] = swap;
            double[] top = a[j];
            double inverse = 1.0 / top[j];
            for (int i = j + 1; i < n; i++) {
                double[] row = a[i];
                double factor = row[j] * inverse;
                row[j] = factor;
                for (int k = j + 1; k < n; k++) {
                    row[k] -= factor * top[k];
                }
            }
        }
    }

    public static void main(String[] args) {
        Random random = new Random(505);
        double[][] original = new double[SIZE][SIZE];
        for (int i = 0; i < SIZE; i++) {
            for (int j = 0; j < SIZE; j++) {
                original[i][j] = random.nextDouble();
            }
        }
        double[][] a = new double[SIZE][SIZE];
        int[] pivots = new int[SIZE];
        long start = System.nanoTime();
        double sum = 0;
        for (int r = 0; r < REPEATS; r++) {
            for (int i = 0; i < SIZE; i++) {
                System.arraycopy(original[i], 0, a[i], 0, SIZE);
            }
            factor(a, pivots);
            for (int i = 0; i < SIZE; i++) {
                sum += pivots[i];
                for (int j = 0; j < SIZE; j++) {
                    sum += a[i][j];
                }
            }
        }
        BenchReport.print("LU", Double.doubleToLongBits(sum), start);
    }
}
