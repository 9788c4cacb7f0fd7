/* The C reference of the Monte Carlo kernel (bench/java/kernels/MonteCarlo.java), with
 * java.util.Random's generator. */
#include "bench.h"

enum { SAMPLES = 5000000 };

int main(void) {
  bench_set_double_precision();
  int64_t start = bench_nanos();
  java_random random;
  java_random_init(&random, 303);
  int inside = 0;
  for (int i = 0; i < SAMPLES; i++) {
    double x = java_random_next_double(&random);
    double y = java_random_next_double(&random);
    if (x * x + y * y <= 1.0) inside++;
  }
  double pi = 4.0 * inside / SAMPLES;
  bench_report("MonteCarlo", bench_double_bits(pi), start);
  return 0;
}
