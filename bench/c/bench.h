/* What every C reference kernel shares: the x87 set up as cjvm sets it for compiled code (53-bit
 * precision, so that double arithmetic rounds as Java's does), java.util.Random's generator, the
 * clock, and the result line in the format the Java benchmarks print. */
#ifndef BENCH_H
#define BENCH_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static inline void bench_set_double_precision(void) {
  unsigned short control = 0x027f; /* all exceptions masked, 53-bit precision, round to nearest */
  __asm__ volatile("fldcw %0" : : "m"(control));
}

typedef struct {
  uint64_t seed;
} java_random;

#define JAVA_RANDOM_MULTIPLIER 0x5DEECE66DULL
#define JAVA_RANDOM_MASK ((1ULL << 48) - 1)

static inline void java_random_init(java_random* r, int64_t seed) {
  r->seed = ((uint64_t)seed ^ JAVA_RANDOM_MULTIPLIER) & JAVA_RANDOM_MASK;
}

static inline int32_t java_random_next(java_random* r, int bits) {
  r->seed = (r->seed * JAVA_RANDOM_MULTIPLIER + 0xB) & JAVA_RANDOM_MASK;
  return (int32_t)(r->seed >> (48 - bits));
}

static inline double java_random_next_double(java_random* r) {
  int64_t high = (int64_t)java_random_next(r, 26) << 27;
  return (double)(high + java_random_next(r, 27)) * (1.0 / (1LL << 53));
}

static inline int32_t java_random_next_int(java_random* r, int32_t bound) {
  int32_t bits = java_random_next(r, 31);
  int32_t m = bound - 1;
  if ((bound & m) == 0) return (int32_t)(((int64_t)bound * bits) >> 31);
  int32_t value = bits % bound;
  while (bits - value + m < 0) {
    bits = java_random_next(r, 31);
    value = bits % bound;
  }
  return value;
}

static inline int64_t bench_nanos(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

static inline uint64_t bench_double_bits(double d) {
  uint64_t bits;
  memcpy(&bits, &d, sizeof bits);
  return bits;
}

static inline void bench_report(const char* name, uint64_t checksum, int64_t start_nanos) {
  long long micros = (bench_nanos() - start_nanos) / 1000;
  printf("BENCH %s checksum=%llx us=%lld\n", name, (unsigned long long)checksum, micros);
}

/* A rows x columns matrix as an array of row pointers, as a Java double[][] is. */
static inline double** bench_new_matrix(int rows, int columns) {
  double** m = (double**)malloc(sizeof(double*) * rows);
  for (int i = 0; i < rows; i++) m[i] = (double*)calloc(columns, sizeof(double));
  return m;
}

#endif
