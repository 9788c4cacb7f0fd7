// The arithmetic routines of compiled code, with the Java virtual machine's results: NaN converts
// to 0, values beyond a target's range to its nearest bound, the most negative long divided by -1
// to itself.
#include "supportarith.h"

#include <cmath>
#include <cstdint>

#include "JIT.h"

namespace {
constexpr double TwoTo31 = 2147483648.0;
constexpr double TwoTo63 = 9223372036854775808.0;
}  // namespace

int32_t j86D2i(double d) {
  if (std::isnan(d)) return 0;
  if (d >= TwoTo31) return INT32_MAX;
  if (d <= -TwoTo31) return INT32_MIN;
  return (int32_t)d;
}

int32_t j86F2i(float f) { return j86D2i(f); }

int64_t j86D2l(double d) {
  if (std::isnan(d)) return 0;
  if (d >= TwoTo63) return INT64_MAX;
  if (d <= -TwoTo63) return INT64_MIN;
  return (int64_t)d;
}

int64_t j86F2l(float f) { return j86D2l(f); }

// Every long is exact in the x87 unit's 64-bit significand.
long double j86L2d(int64_t v) { return (long double)v; }
long double j86L2f(int64_t v) { return (long double)v; }

// fmod is the Java remainder: the sign of x, magnitude below |y|, exact; NaN for a NaN operand,
// an infinite x or a zero y; x itself for a finite x and an infinite y.
double j86Drem(double x, double y) { return std::fmod(x, y); }

// The remainder of two floats is exact, and so representable as a float.
float j86Frem(float x, float y) { return (float)std::fmod((double)x, (double)y); }

int64_t j86Ldiv(int64_t a, int64_t b) {
  JIT_ASSERT(b != 0);  // compiled code tests the divisor before the call
  if (b == -1) return (int64_t)(0 - (uint64_t)a);
  return a / b;
}

int64_t j86Lrem(int64_t a, int64_t b) {
  JIT_ASSERT(b != 0);
  if (b == -1) return 0;
  return a % b;
}

int64_t j86Lmul(int64_t a, int64_t b) { return (int64_t)((uint64_t)a * (uint64_t)b); }
