/* The C reference of the sparse matrix kernel (bench/java/kernels/SparseMatMult.java). */
#include "bench.h"

/* Times 3000 products of one sparse 2000 x 2000 matrix with one dense vector, adding up every
   result vector for the checksum. The matrix is in compressed row form: row r owns the entries
   from row_start[r] up to, but not including, row_start[r + 1]. */
enum { ROWS = 2000, PER_ROW = 8, REPEATS = 3000 };

static void multiply(double* y, const double* values, const int* row_start, const int* column,
                     const double* x) {
  for (int r = 0; r < ROWS; r++) {
    double sum = 0;
    for (int k = row_start[r]; k < row_start[r + 1]; k++) sum += values[k] * x[column[k]];
    y[r] = sum;
  }
}

int main(void) {
  bench_set_double_precision();
  java_random random;
  java_random_init(&random, 404);
  /* Static storage starts at zero, which supplies row_start[0] = 0; row 1 then begins at 8 and row
     2 at 16. */
  static int row_start[ROWS + 1], column[ROWS * PER_ROW];
  static double values[ROWS * PER_ROW], x[ROWS], y[ROWS];
  for (int r = 0; r < ROWS; r++) {
    row_start[r + 1] = row_start[r] + PER_ROW;
    for (int k = row_start[r]; k < row_start[r + 1]; k++) {
      /* Column before value: both draw from one generator, so the order fixes the matrix. A column
         may occur twice in a row, and both products are then added. */
      column[k] = java_random_next_int(&random, ROWS);
      values[k] = java_random_next_double(&random);
    }
  }
  for (int i = 0; i < ROWS; i++) x[i] = java_random_next_double(&random);
  int64_t start = bench_nanos();
  double sum = 0;
  for (int n = 0; n < REPEATS; n++) {
    multiply(y, values, row_start, column, x);
    for (int i = 0; i < ROWS; i++) sum += y[i];
  }
  bench_report("SparseMatMult", bench_double_bits(sum), start);
  return 0;
}
