/* The C reference of the SOR kernel (bench/java/kernels/SOR.java), step for step. */
#include "bench.h"

/* Times 1000 in-place relaxation sweeps over a random 200 x 200 grid, then sums the whole grid for
   the checksum. Border cells are read but never written. */
enum { SIZE = 200, SWEEPS = 1000 };
static const double OMEGA = 1.25;

/* Cells are updated in place, so the upper and left neighbours are already new while the lower and
   right ones are still old; the loop order is therefore part of the result. */
static void sweep(double** g, int n, double quarter, double rest) {
  for (int i = 1; i < n - 1; i++) {
    const double* above = g[i - 1];
    double* row = g[i];
    const double* below = g[i + 1];
    for (int j = 1; j < n - 1; j++)
      row[j] = quarter * (above[j] + below[j] + row[j - 1] + row[j + 1]) + rest * row[j];
  }
}

int main(void) {
  bench_set_double_precision();
  java_random random;
  java_random_init(&random, 202);
  double** grid = bench_new_matrix(SIZE, SIZE);
  for (int i = 0; i < SIZE; i++)
    for (int j = 0; j < SIZE; j++) grid[i][j] = java_random_next_double(&random);
  int64_t start = bench_nanos();
  /* The weights are 0.3125 and -0.25; a cell equal to its four neighbours stays put, as 4 * 0.3125
     - 0.25 = 1. */
  double quarter = OMEGA * 0.25, rest = 1.0 - OMEGA;
  for (int s = 0; s < SWEEPS; s++) sweep(grid, SIZE, quarter, rest);
  double sum = 0;
  for (int i = 0; i < SIZE; i++)
    for (int j = 0; j < SIZE; j++) sum += grid[i][j];
  bench_report("SOR", bench_double_bits(sum), start);
  return 0;
}
