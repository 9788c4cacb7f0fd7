/* The C reference of the LU kernel (bench/java/kernels/LU.java): rows are swapped as pointers,
 * as the Java version swaps row references. */
#include <math.h>

#include "bench.h"

/* Times 200 LU factorizations of the same random 100 x 100 matrix. Each repeat refills the working
   matrix from the untouched original, factors it in place, and adds the pivot indices and all the
   factors' elements to the sum that becomes the checksum. */
enum { SIZE = 100, REPEATS = 200 };

/* Gaussian elimination with partial pivoting. Afterwards the upper triangle with the diagonal
   holds U, and the multipliers of L lie below it, its unit diagonal being implied. */
static void factor(double** a, int n, int* pivots) {
  for (int j = 0; j < n; j++) {
    int pivot = j;
    double largest = fabs(a[j][j]);
    for (int i = j + 1; i < n; i++) {
      double magnitude = fabs(a[i][j]);
      /* The strict comparison keeps the topmost row on a tie, which decides the recorded pivot. */
      if (magnitude > largest) {
        largest = magnitude;
        pivot = i;
      }
    }
    pivots[j] = pivot;
    /* Exchanging whole rows also moves the multipliers already stored to the left of column j. */
    double* swap = a[j];
    a[j] = a[pivot];
    a[pivot] = swap;
    const double* top = a[j];
    double inverse = 1.0 / top[j];
    for (int i = j + 1; i < n; i++) {
      double* row = a[i];
      double f = row[j] * inverse;
      row[j] = f;
      for (int k = j + 1; k < n; k++) row[k] -= f * top[k];
    }
  }
}

int main(void) {
  bench_set_double_precision();
  java_random random;
  java_random_init(&random, 505);
  double** original = bench_new_matrix(SIZE, SIZE);
  for (int i = 0; i < SIZE; i++)
    for (int j = 0; j < SIZE; j++) original[i][j] = java_random_next_double(&random);
  double** a = bench_new_matrix(SIZE, SIZE);
  int pivots[SIZE];
  int64_t start = bench_nanos();
  double sum = 0;
  for (int r = 0; r < REPEATS; r++) {
    /* The previous factorization left the row pointers of a permuted; copying the contents through
       them restores the original row order whatever that permutation was. */
    for (int i = 0; i < SIZE; i++) memcpy(a[i], original[i], SIZE * sizeof(double));
    factor(a, SIZE, pivots);
    for (int i = 0; i < SIZE; i++) {
      sum += pivots[i];
      for (int j = 0; j < SIZE; j++) sum += a[i][j];
    }
  }
  bench_report("LU", bench_double_bits(sum), start);
  return 0;
}
