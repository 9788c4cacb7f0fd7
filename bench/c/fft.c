/* The C reference of the FFT kernel (bench/java/kernels/FFT.java), step for step. */
#include <math.h>

#include "bench.h"

/* Times 1000 rounds of a forward and an inverse FFT over 1024 random complex numbers, held as
   alternating real and imaginary doubles. Both directions share one table of roots, built before
   the clock starts. Each inverse undoes its forward pass only up to rounding, so rounding errors
   carry from round to round into the sum whose bits are the checksum. */
enum { LOG_SIZE = 10, SIZE = 1 << LOG_SIZE, REPEATS = 1000 };

/* Gets the cosine and sine of 2*pi/n by halving the angle from pi/2, without a trigonometric call,
   then builds the n/2 roots by repeated multiplication. For n = 8 one halving gives pi/4. */
static double* twiddles(int n) {
  double c = 0, s = 1;
  for (int m = 4; m < n; m *= 2) {
    double half = sqrt((1 + c) / 2);
    s = s / (2 * half);
    c = half;
  }
  double* w = (double*)calloc(n, sizeof(double));
  double wr = 1, wi = 0;
  for (int k = 0; k < n / 2; k++) {
    w[2 * k] = wr;
    w[2 * k + 1] = wi;
    /* Held back because wi still needs the old wr. */
    double next = wr * c - wi * s;
    wi = wr * s + wi * c;
    wr = next;
  }
  return w;
}

/* j follows i with its bits reversed, by carrying from the top bit down: 0, 4, 2, 6, 1, 5, 3, 7
   for n = 8. Swapping only when i < j keeps a pair from being swapped back. n must be a power of
   two. */
static void bit_reverse(double* data, int n) {
  for (int i = 0, j = 0; i < n; i++) {
    if (i < j) {
      double re = data[2 * i], im = data[2 * i + 1];
      data[2 * i] = data[2 * j];
      data[2 * i + 1] = data[2 * j + 1];
      data[2 * j] = re;
      data[2 * j + 1] = im;
    }
    int bit = n >> 1;
    while (j & bit) {
      j ^= bit;
      bit >>= 1;
    }
    j |= bit;
  }
}

static void transform(double* data, const double* w, int n, int inverse) {
  bit_reverse(data, n);
  double sign = inverse ? 1 : -1;
  for (int half = 1; half < n; half *= 2) {
    /* A block of 2 * half points uses every step-th root: 512 apart in the first stage, adjacent
       in the last. */
    int step = n / (2 * half);
    for (int start = 0; start < n; start += 2 * half) {
      for (int j = 0; j < half; j++) {
        double wr = w[2 * j * step];
        double wi = sign * w[2 * j * step + 1];
        int a = 2 * (start + j), b = a + 2 * half;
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
    for (int i = 0; i < 2 * n; i++) data[i] *= scale;
  }
}

int main(void) {
  bench_set_double_precision();
  java_random random;
  java_random_init(&random, 101);
  double* data = (double*)calloc(2 * SIZE, sizeof(double));
  for (int i = 0; i < 2 * SIZE; i++) data[i] = java_random_next_double(&random) - 0.5;
  double* w = twiddles(SIZE);
  int64_t start = bench_nanos();
  double sum = 0;
  for (int r = 0; r < REPEATS; r++) {
    transform(data, w, SIZE, 0);
    sum += data[2 * (r % SIZE) + 1];
    transform(data, w, SIZE, 1);
  }
  for (int i = 0; i < 2 * SIZE; i++) sum += data[i];
  bench_report("FFT", bench_double_bits(sum), start);
  return 0;
}
