// The StrictMath functions whose results Java fixes to the last bit: the classic freely
// distributable algorithms (argument reduction, a minimax polynomial, reconstruction) written out
// in plain double arithmetic, so that they give the reference library's results, not merely
// accurate ones. Arithmetic is done in SSE registers: every operation rounds to double once. The
// target pragma drops the stack realignment of the build, so the entry points realign their own.
#pragma GCC target("sse2", "fpmath=sse")
#include <cmath>
#include <cstdint>
#include <cstring>

#include "strictmath.h"

namespace cjvm {

namespace {

// The code computes elementary functions by treating a double as two 32-bit words: the high word,
// compared as an integer, picks the range of the argument, and edits to its exponent bits scale by
// powers of two. A function typically handles NaN, infinity and zero first, then reduces the
// argument, evaluates a polynomial or ratio and undoes the reduction, carrying a small tail beside
// the main value where one double is too short. The kernels and the fd functions in the unnamed
// namespace are the shared core, and the strict functions are the entry points built on them. The
// kernels rely on their callers having reduced the argument. Sine, cosine and tangent return
// false, with the result unwritten, when the reduction declines a large argument. No state is kept
// between calls, but the grouping and order of the floating-point operations decide the last bit
// and must be kept.
int32_t high(double x) {
  uint64_t b;
  memcpy(&b, &x, 8);
  return int32_t(b >> 32);
}
uint32_t low(double x) {
  uint64_t b;
  memcpy(&b, &x, 8);
  return uint32_t(b);
}
// Replaces the sign, the exponent and the top 20 fraction bits, keeping the low 32. Adding k << 20
// to the high word multiplies by 2^k, which holds only while the exponent field stays within the
// normal range.
double withHigh(double x, int32_t h) {
  uint64_t b;
  memcpy(&b, &x, 8);
  b = (b & 0xffffffffu) | uint64_t(uint32_t(h)) << 32;
  memcpy(&x, &b, 8);
  return x;
}
// With a zero low word a double keeps at most 21 significant bits, so the product of two such
// values is exact. The split-precision steps below depend on this.
uint32_t setLow(double* x, uint32_t l) {
  uint64_t b;
  memcpy(&b, x, 8);
  b = (b & 0xffffffff00000000ull) | l;
  memcpy(x, &b, 8);
  return l;
}

// huge * huge overflows to infinity and tiny * tiny underflows to zero. Adding tiny to an ordinary
// constant leaves its value unchanged.
const double huge = 1.0e+300;
const double tiny = 1.0e-300;

// ln2 in two pieces. The low bits of ln2_hi are zero, so k * ln2_hi is exact for every exponent k
// of a double, and ln2_lo supplies the digits that were cut off.
const double ln2_hi = 6.93147180369123816490e-01, ln2_lo = 1.90821492927058770002e-10;
const double invln2 = 1.44269504088896338700e+00, o_threshold = 7.09782712893383973096e+02;
const double two54 = 1.80143985094819840000e+16;

// Writes x as k * ln2 + r with r small, so that exp(x) = 2^k * exp(r). For x = 1 the short path
// takes k = 1 and r = 0.306853, exp(r) is 1.35914, and raising the exponent by one gives 2.71828.
double fdExp(double x) {
  const double u_threshold = -7.45133219101941108420e+02, twom1000 = 9.33263618503218878990e-302;
  const double P1 = 1.66666666666666019037e-01, P2 = -2.77777777770155933842e-03,
               P3 = 6.61375632143793436117e-05, P4 = -1.65339022054652515390e-06,
               P5 = 4.13813679705723846039e-08;
  uint32_t hx = uint32_t(high(x));
  int xsb = (hx >> 31) & 1;
  hx &= 0x7fffffff;
  // High words of non-negative doubles sort like the doubles themselves, so an integer compare is
  // enough to choose a range. It is coarse at the edge, which is why x itself is compared with the
  // exact limits inside.
  if (hx >= 0x40862E42) {   // |x| >= 709.78...
    if (hx >= 0x7ff00000) {
      if (((hx & 0xfffff) | low(x)) != 0) return x + x;   // NaN
      return xsb == 0 ? x : 0.0;
    }
    if (x > o_threshold) return huge * huge;
    if (x < u_threshold) return twom1000 * twom1000;
  }
  double hi = 0, lo = 0;
  int k = 0;
  if (hx > 0x3fd62e42) {     // |x| > ln2 / 2
    if (hx < 0x3FF0A2B2) {   // and < 1.5 ln2
      hi = x - (xsb ? -ln2_hi : ln2_hi);
      lo = xsb ? -ln2_lo : ln2_lo;
      // Gives 1 for positive x and -1 for negative x.
      k = 1 - xsb - xsb;
    } else {
      // The conversion truncates toward zero, so adding half with the sign of x rounds to the
      // nearest integer: x = 10 gives 14.93 and k = 14, x = -10 gives k = -14.
      k = int(invln2 * x + (xsb ? -0.5 : 0.5));
      double t = k;
      hi = x - t * ln2_hi;
      lo = t * ln2_lo;
    }
    // This difference is rounded. hi and lo stay apart because the final formula for k != 0 uses
    // them again to recover what the rounding dropped.
    x = hi - lo;
  } else if (hx < 0x3e300000) {   // |x| < 2^-28
    // The condition holds for each x that gets here, as huge swamps it. The terms after 1 + x are
    // too small to affect the result.
    if (huge + x > 1.0) return 1.0 + x;
  }
  double t = x * x;
  double c = x - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
  // Without a reduction hi and lo are still zero, so this form works from x alone.
  if (k == 0) return 1.0 - ((x * c) / (c - 2.0) - x);
  double y = 1.0 - ((lo - (x * c) / (2.0 - c)) - hi);
  // Below -1021 the exponent field could leave the normal range, so the last return scales by 2^(k
  // + 1000) first and lets the multiplication by 2^-1000 round into the subnormals.
  if (k >= -1021) return withHigh(y, high(y) + (k << 20));
  return withHigh(y, high(y) + ((k + 1000) << 20)) * twom1000;
}

// Gives exp(x) - 1 without first forming exp(x), whose leading 1 would swallow the digits of a
// small x: at x = 1e-10 the subtraction would leave only about six good digits. The reduction is
// that of fdExp, with the rounding error of the reduced argument kept as well.
double fdExpm1(double x) {
  const double Q1 = -3.33333333333331316428e-02, Q2 = 1.58730158725481460165e-03,
               Q3 = -7.93650757867487942473e-05, Q4 = 4.00821782732936239552e-06,
               Q5 = -2.01099218183624371326e-07;
  uint32_t hx = uint32_t(high(x));
  uint32_t xsb = hx & 0x80000000u;
  hx &= 0x7fffffff;
  if (hx >= 0x4043687A) {     // |x| >= 56 ln2
    if (hx >= 0x40862E42) {   // |x| >= 709.78...
      if (hx >= 0x7ff00000) {
        if (((hx & 0xfffff) | low(x)) != 0) return x + x;   // NaN
        return xsb == 0 ? x : -1.0;
      }
      if (x > o_threshold) return huge * huge;
    }
    if (xsb != 0 && x + tiny < 0.0) return tiny - 1.0;   // x < -56 ln2: -1
  }
  double hi, lo, c = 0, t;
  int k;
  if (hx > 0x3fd62e42) {     // |x| > ln2 / 2
    if (hx < 0x3FF0A2B2) {   // and < 1.5 ln2
      if (xsb == 0) {
        hi = x - ln2_hi;
        lo = ln2_lo;
        k = 1;
      } else {
        hi = x + ln2_hi;
        lo = -ln2_lo;
        k = -1;
      }
    } else {
      k = int(invln2 * x + (xsb == 0 ? 0.5 : -0.5));
      t = k;
      hi = x - t * ln2_hi;
      lo = t * ln2_lo;
    }
    x = hi - lo;
    // The part of hi - lo that rounding removed from x; it is fed back into e below. It stays zero
    // when no reduction is done.
    c = (hi - x) - lo;
  } else if (hx < 0x3c900000) {   // |x| < 2^-54
    t = huge + x;
    return x - (t - (huge + x));
  } else {
    k = 0;
  }
  double hfx = 0.5 * x, hxs = x * hfx;
  double r1 = 1.0 + hxs * (Q1 + hxs * (Q2 + hxs * (Q3 + hxs * (Q4 + hxs * Q5))));
  t = 3.0 - r1 * hfx;
  double e = hxs * ((r1 - t) / (6.0 - x * t));
  if (k == 0) return x - (x * e - hxs);
  e = (x * (e - c) - c);
  e -= hxs;
  // For k of -1 and 1 the scaling and the subtraction of 1 are merged into one expression, since
  // the result can be small and a separate subtraction would lose digits.
  if (k == -1) return 0.5 * (x - e) - 0.5;
  if (k == 1) return x < -0.25 ? -2.0 * (e - (x + 0.5)) : 1.0 + 2.0 * (x - e);
  double y;
  if (k <= -2 || k > 56) {   // exp(x) - 1 is enough
    // y is exp of the reduced argument, scaled by 2^k before 1 is taken off. For k > 56 the 1 is
    // below the rounding of the result, and for k <= -2 the result is far enough from zero.
    y = 1.0 - (e - x);
    y = withHigh(y, high(y) + (k << 20));
    return y - 1.0;
  }
  if (k < 20) {
    // Subtracting 2^-k before scaling equals subtracting 1 after it. For k = 3 the high word is
    // 0x3ff00000 - 0x40000 = 0x3fec0000, which is 0.875. From k = 22 on the shift would give 0,
    // hence the other branch for large k.
    t = withHigh(1.0, 0x3ff00000 - (0x200000 >> k));   // 1 - 2^-k
    y = t - (e - x);
    y = withHigh(y, high(y) + (k << 20));
  } else {
    t = withHigh(1.0, (0x3ff - k) << 20);   // 2^-k
    // 2^-k is now small, so it is grouped with the correction e, and the 1 is added last.
    y = x - (e + t);
    y += 1.0;
    y = withHigh(y, high(y) + (k << 20));
  }
  return y;
}


// sin on [-pi/4, pi/4] of x + y (y the tail of a reduced argument when iy is 1).
double kernelSin(double x, double y, int iy) {
  const double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
               S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
               S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
  int32_t ix = high(x) & 0x7fffffff;
  // Here x^3 / 6 is less than half a unit in the last place of x. Returning x also keeps the sign
  // of a zero.
  if (ix < 0x3e400000 && int(x) == 0) return x;   // |x| < 2^-27
  double z = x * x, v = z * x;
  double r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
  if (iy == 0) return x + v * (S1 + z * r);
  // The tail enters as y * (1 - x^2 / 2), the first-order change of the sine. Leaving it out would
  // spoil the last bits after a reduction.
  return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos on [-pi/4, pi/4] of x + y.
double kernelCos(double x, double y) {
  const double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
               C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
               C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;
  int32_t ix = high(x) & 0x7fffffff;
  if (ix < 0x3e400000 && int(x) == 0) return 1.0;   // |x| < 2^-27
  double z = x * x;
  double r = z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
  if (ix < 0x3FD33333) return 1.0 - (0.5 * z - (z * r - x * y));   // |x| < 0.3
  // Lowering the exponent field by 2 divides by 4, and the zero low word makes 1 - qx exact.
  // Taking qx from both 1 and z / 2 shrinks the rounding error: for x = 0.5, qx is 0.125, a is
  // 0.875 and hz is 0.
  double qx = ix > 0x3fe90000 ? 0.28125 : withHigh(0.0, ix - 0x00200000);   // x/4
  double hz = 0.5 * z - qx, a = 1.0 - qx;
  return a - (hz - (z * r - x * y));
}

// x reduced by the nearest multiple n of pi/2: x - n*pi/2 = y[0] + y[1], n returned. False when
// |x| is too large for the three-part pi/2 used here.
bool reducePio2(double x, double* y, int* n) {
  // Entry k - 1 is compared with the high word of |x|. A match means x may lie close to k * pi/2,
  // where the first subtraction cancels many leading bits.
  static const int32_t npio2hw[32] = {
      0x3FF921FB, 0x400921FB, 0x4012D97C, 0x401921FB, 0x401F6A7A, 0x4022D97C, 0x4025FDBB, 0x402921FB,
      0x402C463A, 0x402F6A7A, 0x4031475C, 0x4032D97C, 0x40346B9C, 0x4035FDBB, 0x40378FDB, 0x403921FB,
      0x403AB41B, 0x403C463A, 0x403DD85A, 0x403F6A7A, 0x40407E4C, 0x4041475C, 0x4042106C, 0x4042D97C,
      0x4043A28C, 0x40446B9C, 0x404534AC, 0x4045FDBB, 0x4046C6CB, 0x40478FDB, 0x404858EB, 0x404921FB};
  // pi/2 in successive pieces. pio2_1, pio2_2 and pio2_3 are short enough for their products with
  // the multiple n to be exact, and each name ending in t holds what remains of pi/2 after the
  // pieces up to its number.
  const double invpio2 = 6.36619772367581382433e-01, pio2_1 = 1.57079632673412561417e+00,
               pio2_1t = 6.07710050650619224932e-11, pio2_2 = 6.07710050630396597660e-11,
               pio2_2t = 2.02226624879595063154e-21, pio2_3 = 2.02226624871116645580e-21,
               pio2_3t = 8.47842766036889956997e-32;
  int32_t hx = high(x), ix = hx & 0x7fffffff;
  if (ix <= 0x3fe921fb) {   // |x| <= pi/4
    y[0] = x;
    y[1] = 0;
    *n = 0;
    return true;
  }
  if (ix < 0x4002d97c) {   // |x| < 3pi/4: n is 1 or -1
    // One subtraction is enough here. x = 2 gives n = 1 and a remainder of 0.4292, so that
    // strictSin returns cos(0.4292) = 0.9093.
    double sign = hx > 0 ? 1.0 : -1.0;
    double z = x - sign * pio2_1;
    if (ix != 0x3ff921fb) {
      y[0] = z - sign * pio2_1t;
      // Recovers what rounding lost in y[0], so the pair together carries more than 53 bits.
      y[1] = (z - y[0]) - sign * pio2_1t;
    } else {   // near pi/2: 33 + 33 + 53 bits of pi
      z -= sign * pio2_2;
      y[0] = z - sign * pio2_2t;
      y[1] = (z - y[0]) - sign * pio2_2t;
    }
    *n = hx > 0 ? 1 : -1;
    return true;
  }
  // y and n are left unwritten on this path.
  if (ix > 0x413921fb) return false;   // beyond 2^19 * pi/2
  double t = std::fabs(x);
  // Rounds to the nearest multiple: for |x| = 10, 6.366 + 0.5 truncates to 6 and the remainder is
  // 0.5752. k is at least 1, since |x| is about 3pi/4 or more, so the table index below cannot be
  // negative.
  int k = int(t * invpio2 + 0.5);
  double fn = double(k);
  double r = t - fn * pio2_1;
  double w = fn * pio2_1t;
  if (k < 32 && ix != npio2hw[k - 1]) {
    y[0] = r - w;
  } else {
    int32_t j = ix >> 20;
    y[0] = r - w;
    // The drop in exponent from x to y[0] counts the leading bits that cancelled. More than 16
    // means that the first piece and its tail no longer give a full remainder.
    int32_t i = j - ((high(y[0]) >> 20) & 0x7ff);
    if (i > 16) {   // a second round, good to 118 bits
      t = r;
      w = fn * pio2_2;
      r = t - w;
      // The bracket is the rounding error of t - w, taken off the next tail so that it is not
      // lost.
      w = fn * pio2_2t - ((t - r) - w);
      y[0] = r - w;
      i = j - ((high(y[0]) >> 20) & 0x7ff);
      if (i > 49) {   // a third, 151 bits
        t = r;
        w = fn * pio2_3;
        r = t - w;
        w = fn * pio2_3t - ((t - r) - w);
        y[0] = r - w;
      }
    }
  }
  y[1] = (r - y[0]) - w;
  // The work was done on |x|. Reduction is odd, so both parts and n change sign together; n & 3
  // still picks the right quadrant for negative n, as -1 & 3 is 3.
  if (hx < 0) {
    y[0] = -y[0];
    y[1] = -y[1];
    k = -k;
  }
  *n = k;
  return true;
}


// tan on [-pi/4, pi/4] of x + y; -1/tan when iy is -1.
double kernelTan(double x, double y, int iy) {
  static const double T[13] = {3.33333333333334091986e-01,  1.33333333333201242699e-01,
                               5.39682539762260521377e-02,  2.18694882948595424599e-02,
                               8.86323982359930005737e-03,  3.59207910759131235356e-03,
                               1.45620945432529025516e-03,  5.88041240820264096874e-04,
                               2.46463134818469906812e-04,  7.81794442939557092300e-05,
                               7.14072491382608190305e-05,  -1.85586374855275456654e-05,
                               2.59073051863633712884e-05};
  const double pio4 = 7.85398163397448278999e-01, pio4lo = 3.06161699786838301793e-17;
  int32_t hx = high(x), ix = hx & 0x7fffffff;
  double z, r, v, w, s;
  if (ix < 0x3e300000 && int(x) == 0) {   // |x| < 2^-28
    // True only for x = +-0 with iy = -1, where the reciprocal is infinite.
    if (((ix | int32_t(low(x))) | (iy + 1)) == 0) return 1.0 / std::fabs(x);
    if (iy == 1) return x;
    z = w = x + y;   // -1 / (x + y), carefully
    // z keeps the top bits of w and v the rest. t is likewise a shortened quotient, so t * z is
    // exact, s measures how far it is from -1, and the return line applies that as a correction.
    setLow(&z, 0);
    v = y - (z - x);
    double a = -1.0 / w, t = a;
    setLow(&t, 0);
    s = 1.0 + t * z;
    return t + a * (s + t * v);
  }
  // The series is weaker near pi/4, so it is applied to pi/4 - |x| instead. The tail y is folded
  // into x here and then cleared, so that it does not count twice.
  if (ix >= 0x3FE59428) {   // |x| >= 0.6744
    if (hx < 0) {
      x = -x;
      y = -y;
    }
    z = pio4 - x;
    w = pio4lo - y;
    x = z + w;
    y = 0.0;
  }
  z = x * x;
  w = z * z;
  r = T[1] + w * (T[3] + w * (T[5] + w * (T[7] + w * (T[9] + w * T[11]))));
  v = z * (T[2] + w * (T[4] + w * (T[6] + w * (T[8] + w * (T[10] + w * T[12])))));
  s = z * x;
  // Adds the tail times 1 + x^2, the leading part of the slope of the tangent.
  r = y + z * (s * (r + v) + y);
  r += T[0] * s;
  w = x + r;
  if (ix >= 0x3FE59428) {
    v = double(iy);
    // With w the tangent of pi/4 - |x|, this equals (1 - w) / (1 + w) for iy = 1 and the negative
    // reciprocal of that for iy = -1. The first factor restores the sign of the original x, read
    // from hx because x itself was negated.
    return double(1 - ((hx >> 30) & 2)) * (v - 2.0 * (x - (w * w / (w + v) - r)));
  }
  if (iy == 1) return w;
  z = w;   // -1 / (x + r), accurately
  setLow(&z, 0);
  v = r - (z - x);
  double a = -1.0 / w, t = a;
  setLow(&t, 0);
  s = 1.0 + t * z;
  return t + a * (s + t * v);
}

// Writes x as 2^k * (1 + f) and adds k * ln2 to log(1 + f), found through s = f / (2 + f). For x =
// 10, k is 3 and f is 0.25, giving 2.07944 + 0.22314 = 2.30258.
double fdLog(double x) {
  const double Lg1 = 6.666666666666735130e-01, Lg2 = 3.999999999940941908e-01,
               Lg3 = 2.857142874366239149e-01, Lg4 = 2.222219843214978396e-01,
               Lg5 = 1.818357216161805012e-01, Lg6 = 1.531383769920937332e-01,
               Lg7 = 1.479819860511658591e-01;
  // volatile makes the divisions by zero happen at run time instead of being folded by the
  // compiler.
  volatile double zero = 0.0;
  int32_t hx = high(x);
  uint32_t lx = low(x);
  int k = 0;
  // The compare is signed, so negative numbers and -0 come in here along with zero and the
  // positive subnormals.
  if (hx < 0x00100000) {   // x < 2^-1022
    if (((hx & 0x7fffffff) | int32_t(lx)) == 0) return -two54 / zero;   // log(+-0) = -inf
    if (hx < 0) return (x - x) / zero;                                   // log(-#) = NaN
    k -= 54;
    x *= two54;   // a subnormal, scaled up
    hx = high(x);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  hx &= 0x000fffff;
  // i becomes 0x100000 when the fraction is at or above about sqrt(2), which halves x and raises k
  // by one. For 12 = 1.5 * 2^3 this gives x = 0.75 and k = 4. It keeps f small on both sides of 1.
  int32_t i = (hx + 0x95f64) & 0x100000;
  x = withHigh(x, hx | (i ^ 0x3ff00000));   // x or x/2 in [sqrt(2)/2, sqrt(2)]
  k += i >> 20;
  double f = x - 1.0;
  double dk;
  // Adding 2 under the mask wraps the two largest fractions round to 0 and 1, so one compare
  // catches values just below 1 as well as just above it.
  if ((0x000fffff & (2 + hx)) < 3) {   // |f| < 2^-20
    if (f == 0.0) {
      if (k == 0) return 0.0;
      dk = double(k);
      return dk * ln2_hi + dk * ln2_lo;
    }
    double R = f * f * (0.5 - 0.33333333333333333 * f);
    if (k == 0) return f - R;
    dk = double(k);
    return dk * ln2_hi - ((R - dk * ln2_lo) - f);
  }
  double s = f / (2.0 + f);
  dk = double(k);
  double z = s * s;
  i = hx - 0x6147a;
  double w = z * z;
  int32_t j = 0x6b851 - hx;
  double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
  double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
  // The OR is negative if either difference is, so i > 0 picks fractions between about 1.38 and
  // 1.42, where f^2 / 2 is subtracted separately for accuracy.
  i |= j;
  double R = t2 + t1;
  if (i > 0) {
    double hfsq = 0.5 * f * f;
    if (k == 0) return f - (hfsq - s * (hfsq + R));
    return dk * ln2_hi - ((hfsq - (s * (hfsq + R) + dk * ln2_lo)) - f);
  }
  if (k == 0) return f - s * (f - R);
  return dk * ln2_hi - ((s * (f - R) - dk * ln2_lo) - f);
}

// The polynomial of asin and acos: R(t) = p(t) / q(t).
double asinRatio(double t) {
  // The callers pass t up to 0.25, either x^2 for |x| < 0.5 or (1 - |x|) / 2. asin(x) is then x +
  // x * R(x^2).
  const double pS0 = 1.66666666666666657415e-01, pS1 = -3.25565818622400915405e-01,
               pS2 = 2.01212532134862925881e-01, pS3 = -4.00555345006794114027e-02,
               pS4 = 7.91534994289814532176e-04, pS5 = 3.47933107596021167570e-05,
               qS1 = -2.40339491173441421878e+00, qS2 = 2.02094576023350569471e+00,
               qS3 = -6.88283971605453293030e-01, qS4 = 7.70381505559019352791e-02;
  double p = t * (pS0 + t * (pS1 + t * (pS2 + t * (pS3 + t * (pS4 + t * pS5)))));
  double q = 1.0 + t * (qS1 + t * (qS2 + t * (qS3 + t * qS4)));
  return p / q;
}

// Each pair, hi plus lo, stands for its constant beyond double precision; the lo part is added to
// the small terms, since next to hi alone it would round away.
const double pio2_hi = 1.57079632679489655800e+00, pio2_lo = 6.12323399573676603587e-17;
const double pio4_hi = 7.85398163397448278999e-01, pi = 3.14159265358979311600e+00;


}  // namespace

// Moves the argument near zero with atan(x) = atan(c) + atan((x - c) / (1 + c * x)), where c is
// 0.5, 1, 1.5 or infinity and id selects the stored atan(c). For x = 2, c is 1.5, the new argument
// is 0.125, and 0.98279 + 0.12435 gives 1.10715.
__attribute__((force_align_arg_pointer)) double strictAtan(double x) {
  static const double atanhi[4] = {4.63647609000806093515e-01, 7.85398163397448278999e-01,
                                   9.82793723247329054082e-01, 1.57079632679489655800e+00};
  static const double atanlo[4] = {2.26987774529616870924e-17, 3.06161699786838301793e-17,
                                   1.39033110312309984516e-17, 6.12323399573676603587e-17};
  static const double aT[11] = {3.33333333333329318027e-01,  -1.99999999998764832476e-01,
                                1.42857142725034663711e-01,  -1.11111104054623557880e-01,
                                9.09088713343650656196e-02,  -7.69187620504482999495e-02,
                                6.66107313738753120669e-02,  -5.83357013379057348645e-02,
                                4.97687799461593236017e-02,  -3.65315727442169155270e-02,
                                1.62858201153657823623e-02};
  int32_t hx = high(x), ix = hx & 0x7fffffff;
  int id;
  if (ix >= 0x44100000) {   // |x| >= 2^66
    if (ix > 0x7ff00000 || (ix == 0x7ff00000 && low(x) != 0)) return x + x;   // NaN
    return hx > 0 ? atanhi[3] + atanlo[3] : -atanhi[3] - atanlo[3];
  }
  if (ix < 0x3fdc0000) {   // |x| < 0.4375
    if (ix < 0x3e200000 && huge + x > 1.0) return x;   // |x| < 2^-29
    id = -1;
  } else {
    x = std::fabs(x);
    if (ix < 0x3ff30000) {     // |x| < 1.1875
      if (ix < 0x3fe60000) {   // 7/16 <= |x| < 11/16
        id = 0;
        // The quotient for c = 0.5 with top and bottom doubled.
        x = (2.0 * x - 1.0) / (2.0 + x);
      } else {   // 11/16 <= |x| < 19/16
        id = 1;
        x = (x - 1.0) / (x + 1.0);
      }
    } else if (ix < 0x40038000) {   // |x| < 2.4375
      id = 2;
      x = (x - 1.5) / (1.0 + 1.5 * x);
    } else {   // 2.4375 <= |x| < 2^66
      id = 3;
      x = -1.0 / x;
    }
  }
  double z = x * x, w = z * z;
  // Odd and even coefficients are summed as two series in w. Merging them into one would round
  // differently.
  double s1 = z * (aT[0] + w * (aT[2] + w * (aT[4] + w * (aT[6] + w * (aT[8] + w * aT[10])))));
  double s2 = w * (aT[1] + w * (aT[3] + w * (aT[5] + w * (aT[7] + w * aT[9]))));
  if (id < 0) return x - x * (s1 + s2);
  z = atanhi[id] - ((x * (s1 + s2) - atanlo[id]) - x);
  return hx < 0 ? -z : z;
}

// Takes the arctangent of |y / x| and moves it into the quadrant given by the two signs. For y = 1
// and x = -1, m is 2 and the result is pi - 0.785398 = 2.356194.
__attribute__((force_align_arg_pointer)) double strictAtan2(double y, double x) {
  const double pi_o_4 = 7.8539816339744827900E-01, pi_o_2 = 1.5707963267948965580E+00,
               pi = 3.1415926535897931160E+00, pi_lo = 1.2246467991473531772E-16;
  int32_t hx = high(x), ix = hx & 0x7fffffff, hy = high(y), iy = hy & 0x7fffffff;
  uint32_t lx = low(x), ly = low(y);
  // (lx | -lx) >> 31 is 1 for any nonzero low word. Merged into ix it lifts the word above
  // 0x7ff00000 for a NaN, but not for an infinity, whose low word is zero.
  if ((uint32_t(ix) | ((lx | (0u - lx)) >> 31)) > 0x7ff00000u ||
      (uint32_t(iy) | ((ly | (0u - ly)) >> 31)) > 0x7ff00000u)
    return x + y;   // NaN
  if (((hx - 0x3ff00000) | int32_t(lx)) == 0) return strictAtan(y);   // x = 1.0
  int m = ((hy >> 31) & 1) | ((hx >> 30) & 2);   // 2 * sign(x) + sign(y)
  if ((iy | int32_t(ly)) == 0) {   // y = 0
    switch (m) {
      // Returning y keeps the sign of a zero. This test must precede the one for x = 0, because
      // with both zero the answer depends on the sign of x.
      case 0: case 1: return y;
      case 2: return pi + tiny;
      default: return -pi - tiny;
    }
  }
  if ((ix | int32_t(lx)) == 0) return hy < 0 ? -pi_o_2 - tiny : pi_o_2 + tiny;   // x = 0
  if (ix == 0x7ff00000) {   // x infinite
    if (iy == 0x7ff00000) {
      switch (m) {
        case 0: return pi_o_4 + tiny;
        case 1: return -pi_o_4 - tiny;
        case 2: return 3.0 * pi_o_4 + tiny;
        default: return -3.0 * pi_o_4 - tiny;
      }
    }
    switch (m) {
      case 0: return 0.0;
      case 1: return -0.0;
      case 2: return pi + tiny;
      default: return -pi - tiny;
    }
  }
  if (iy == 0x7ff00000) return hy < 0 ? -pi_o_2 - tiny : pi_o_2 + tiny;   // y infinite
  // The difference of the exponents estimates log2 of |y / x|, so extreme ratios are settled
  // before the division could overflow or underflow.
  int k = (iy - ix) >> 20;
  double z;
  if (k > 60)
    z = pi_o_2 + 0.5 * pi_lo;   // |y/x| > 2^60
  else if (hx < 0 && k < -60)
    z = 0.0;   // |y|/x < -2^60
  else
    z = strictAtan(std::fabs(y / x));
  switch (m) {
    case 0: return z;
    case 1: return -z;
    // pi_lo goes into the small operand z, where it still counts; added straight to pi it would be
    // rounded away.
    case 2: return pi - (z - pi_lo);
    default: return (z - pi_lo) - pi;
  }
}

// Orders the operands so that a >= b, scales both away from the limits so that the squares neither
// overflow nor vanish, and undoes the scaling through k at the end.
__attribute__((force_align_arg_pointer)) double strictHypot(double x, double y) {
  int32_t ha = high(x) & 0x7fffffff, hb = high(y) & 0x7fffffff;
  double a = x, b = y;
  if (hb > ha) {
    a = y;
    b = x;
    int32_t j = ha;
    ha = hb;
    hb = j;
  }
  a = withHigh(a, ha);   // |a|
  b = withHigh(b, hb);   // |b|
  if (ha - hb > 0x3c00000) return a + b;   // a/b > 2^60
  int k = 0;
  if (ha > 0x5f300000) {   // a > 2^500
    if (ha >= 0x7ff00000) {   // Inf or NaN
      double w = a + b;
      // An infinite operand wins even when the other is NaN, so w starts as the sum and is
      // replaced if either operand is infinite.
      if (((ha & 0xfffff) | int32_t(low(a))) == 0) w = a;
      if (((hb ^ 0x7ff00000) | int32_t(low(b))) == 0) w = b;
      return w;
    }
    ha -= 0x25800000;   // scale both by 2^-600
    hb -= 0x25800000;
    k += 600;
    a = withHigh(a, ha);
    b = withHigh(b, hb);
  }
  if (hb < 0x20b00000) {   // b < 2^-500
    if (hb <= 0x000fffff) {   // subnormal b or 0
      if ((hb | int32_t(low(b))) == 0) return a;
      double t1 = withHigh(0.0, 0x7fd00000);   // 2^1022
      b *= t1;
      a *= t1;
      k -= 1022;
    } else {   // scale both by 2^600
      ha += 0x25800000;
      hb += 0x25800000;
      k -= 600;
      a = withHigh(a, ha);
      b = withHigh(b, hb);
    }
  }
  double w = a - b;
  // For a > 2b, a^2 is split as t1^2 + t2 * (a + t1), with t1 short enough for its square to be
  // exact.
  if (w > b) {
    double t1 = withHigh(0.0, ha);
    double t2 = a - t1;
    w = std::sqrt(t1 * t1 - (b * (-b) - t2 * (a + t1)));
  } else {
    // For operands close in size the sum is rewritten as 2ab + (a - b)^2. With 4 and 3, a becomes
    // 8, t1 * y1 is 24, w * w is 1, and the root of 25 is 5.
    a = a + a;
    double y1 = withHigh(0.0, hb);
    double y2 = b - y1;
    double t1 = withHigh(0.0, ha + 0x00100000);
    double t2 = a - t1;
    w = std::sqrt(t1 * y1 - (w * (-w) - (t1 * y2 + t2 * b)));
  }
  if (k == 0) return w;
  return withHigh(1.0, high(1.0) + (k << 20)) * w;
}

// Divides the exponent by three for a first guess, improves it with a rational formula, then takes
// one Newton step. The sign is set aside at the start and put back last.
__attribute__((force_align_arg_pointer)) double strictCbrt(double x) {
  const uint32_t B1 = 715094163, B2 = 696219795;
  const double C = 5.42857142857142815906e-01, D = -7.05306122448979611050e-01,
               E = 1.41428571428571436819e+00, F = 1.60714285714285720630e+00,
               G = 3.57142857142857150787e-01;
  int32_t hx = high(x);
  uint32_t sign = uint32_t(hx) & 0x80000000u;
  hx ^= int32_t(sign);
  if (hx >= 0x7ff00000) return x + x;   // NaN, infinities
  if ((hx | int32_t(low(x))) == 0) return x;   // zeros
  x = withHigh(x, hx);   // |x|
  double t = 0.0;
  if (hx < 0x00100000) {   // subnormal
    t = withHigh(t, 0x43500000);   // 2^54
    t *= x;
    t = withHigh(t, int32_t(uint32_t(high(t)) / 3 + B2));
  } else {
    // Dividing the whole high word by 3 also divides the exponent bias, and B1 puts the missing
    // part back. For x = 8 the first guess is about 1.967. B2 is smaller than B1 by 18 exponent
    // steps, a third of the 54 added for subnormals.
    t = withHigh(t, int32_t(uint32_t(hx) / 3 + B1));
  }
  double r = t * t / x;   // to 23 bits
  double s = C + r * t;
  t *= G + F / (s + E + D / s);
  setLow(&t, 0);   // chopped to 20 bits, and made larger than the root
  t = withHigh(t, high(t) + 1);
  // Exact, because t was cut to few bits just above; the accuracy of the Newton step rests on it.
  s = t * t;   // one Newton step to 53 bits
  r = x / s;
  double w = t + t;
  r = (r - t) / (w + r);
  t = t + t * r;
  return withHigh(t, int32_t(uint32_t(high(t)) | sign));
}

// From 0.5 upward asin(x) = pi/2 - 2 * asin(sqrt((1 - x) / 2)) keeps the polynomial argument
// small. For x = 0.8 the root is 0.316228, its arcsine 0.321751, and the result 0.927295.
__attribute__((force_align_arg_pointer)) double strictAsin(double x) {
  int32_t hx = high(x), ix = hx & 0x7fffffff;
  if (ix >= 0x3ff00000) {   // |x| >= 1
    if (((ix - 0x3ff00000) | int32_t(low(x))) == 0) return x * pio2_hi + x * pio2_lo;
    // 0 / 0 for finite x, while infinities and NaN already give NaN in the subtractions.
    return (x - x) / (x - x);   // NaN
  }
  if (ix < 0x3fe00000) {   // |x| < 0.5
    if (ix < 0x3e400000 && huge + x > 1.0) return x;   // |x| < 2^-27
    return x + x * asinRatio(x * x);
  }
  double w = 1.0 - std::fabs(x), t = w * 0.5;
  double r = asinRatio(t);
  double s = std::sqrt(t);
  if (ix >= 0x3FEF3333) {   // |x| > 0.975
    t = pio2_hi - (2.0 * (s + s * r) - pio2_lo);
  } else {
    w = s;
    setLow(&w, 0);
    // w holds the top bits of the root and w * w is exact, so c is the remainder of the root
    // beyond w, and w + c is more accurate than s.
    double c = (t - w * w) / (s + w);
    double p = 2.0 * s * r - (pio2_lo - 2.0 * c);
    double q = pio4_hi - 2.0 * w;
    t = pio4_hi - (p - q);
  }
  return hx > 0 ? t : -t;
}

// Uses the same half-angle roots as strictAsin. For x > 0.5 the result is 2 * asin(sqrt((1 - x) /
// 2)) with no subtraction from pi/2, so the small results near x = 1 keep their digits.
__attribute__((force_align_arg_pointer)) double strictAcos(double x) {
  int32_t hx = high(x), ix = hx & 0x7fffffff;
  if (ix >= 0x3ff00000) {   // |x| >= 1
    if (((ix - 0x3ff00000) | int32_t(low(x))) == 0) return hx > 0 ? 0.0 : pi + 2.0 * pio2_lo;
    return (x - x) / (x - x);   // NaN
  }
  if (ix < 0x3fe00000) {   // |x| < 0.5
    if (ix <= 0x3c600000) return pio2_hi + pio2_lo;   // |x| < 2^-57
    return pio2_hi - (x - (pio2_lo - x * asinRatio(x * x)));
  }
  if (hx < 0) {   // x < -0.5
    double z = (1.0 + x) * 0.5;
    double s = std::sqrt(z);
    double w = asinRatio(z) * s - pio2_lo;
    return pi - 2.0 * (s + w);
  }
  double z = (1.0 - x) * 0.5;   // x > 0.5
  double s = std::sqrt(z);
  double df = s;
  setLow(&df, 0);
  double c = (z - df * df) / (s + df);
  double w = asinRatio(z) * s + c;
  return 2.0 * (df + w);
}

__attribute__((force_align_arg_pointer)) double strictExpm1(double x) { return fdExpm1(x); }

// Built from t = exp(|x|) - 1, since (t + t / (t + 1)) / 2 is sinh and does not cancel for small
// x. At x = 1, t is 1.71828 and the sum 2.3504, half of which is 1.1752. h carries both the half
// and the sign.
__attribute__((force_align_arg_pointer)) double strictSinh(double x) {
  const double shuge = 1.0e307;
  int32_t jx = high(x), ix = jx & 0x7fffffff;
  if (ix >= 0x7ff00000) return x + x;
  double h = jx < 0 ? -0.5 : 0.5;
  if (ix < 0x40360000) {   // |x| < 22
    if (ix < 0x3e300000 && shuge + x > 1.0) return x;   // |x| < 2^-28
    double t = fdExpm1(std::fabs(x));
    // Algebraically the same as the line below, arranged to round better when t is small.
    if (ix < 0x3ff00000) return h * (2.0 * t - t * t / (t + 1.0));
    return h * (t + t / (t + 1.0));
  }
  // From 22 on exp(-|x|) is too small to count.
  if (ix < 0x40862E42) return h * fdExp(std::fabs(x));   // |x| in [22, log(maxdouble)]
  uint32_t lx = low(x);
  if (ix < 0x408633CE || (ix == 0x408633ce && lx <= 0x8fb9f87du)) {   // below the overflow threshold
    double w = fdExp(0.5 * std::fabs(x));
    // exp(|x|) would overflow here although half of it does not. The half is multiplied in before
    // the second w, since w * w alone could overflow.
    double t = h * w;
    return t * w;
  }
  return x * shuge;
}

__attribute__((force_align_arg_pointer)) double strictCosh(double x) {
  int32_t ix = high(x) & 0x7fffffff;
  // Squaring gives +infinity for either infinity and keeps NaN.
  if (ix >= 0x7ff00000) return x * x;
  if (ix < 0x3fd62e43) {   // |x| in [0, ln2 / 2]
    double t = fdExpm1(std::fabs(x));
    double w = 1.0 + t;
    if (ix < 0x3c800000) return w;   // cosh(tiny) = 1
    // Equals (w + 1 / w) / 2 with w = exp(|x|), but adds a small term to 1 and so keeps its
    // accuracy near zero.
    return 1.0 + (t * t) / (w + w);
  }
  if (ix < 0x40360000) {   // |x| in [ln2 / 2, 22]
    double t = fdExp(std::fabs(x));
    return 0.5 * t + 0.5 / t;
  }
  if (ix < 0x40862E42) return 0.5 * fdExp(std::fabs(x));   // |x| in [22, log(maxdouble)]
  uint32_t lx = low(x);
  if (ix < 0x408633CE || (ix == 0x408633ce && lx <= 0x8fb9f87du)) {
    double w = fdExp(0.5 * std::fabs(x));
    double t = 0.5 * w;
    return t * w;
  }
  return huge * huge;
}

// Both middle forms come from exp(2|x|) - 1 or its mirror. At x = 1, t is 6.38906 and 1 - 2 /
// 8.38906 is 0.76159; at x = 0.5, t is -0.63212 and 0.63212 / 1.36788 is 0.46212.
__attribute__((force_align_arg_pointer)) double strictTanh(double x) {
  int32_t jx = high(x), ix = jx & 0x7fffffff;
  if (ix >= 0x7ff00000) return jx >= 0 ? 1.0 / x + 1.0 : 1.0 / x - 1.0;   // +-1, or NaN
  double z;
  if (ix < 0x40360000) {                        // |x| < 22
    if (ix < 0x3c800000) return x * (1.0 + x);   // |x| < 2^-55
    if (ix >= 0x3ff00000) {                      // |x| >= 1
      double t = fdExpm1(2.0 * std::fabs(x));
      z = 1.0 - 2.0 / (t + 2.0);
    } else {
      double t = fdExpm1(-2.0 * std::fabs(x));
      z = -t / (t + 2.0);
    }
  } else {
    // From 22 on the distance to 1 is below half a unit in the last place, so this rounds to 1.
    z = 1.0 - tiny;
  }
  return jx >= 0 ? z : -z;
}

// Computes log(1 + x) while keeping the part of x that rounding 1 + x would drop. k starts at 1 to
// mean that a reduction is still needed, and is set to 0 when x can serve directly as f.
__attribute__((force_align_arg_pointer)) double strictLog1p(double x) {
  const double Lp1 = 6.666666666666735130e-01, Lp2 = 3.999999999940941908e-01,
               Lp3 = 2.857142874366239149e-01, Lp4 = 2.222219843214978396e-01,
               Lp5 = 1.818357216161805012e-01, Lp6 = 1.531383769920937332e-01,
               Lp7 = 1.479819860511658591e-01;
  volatile double zero = 0.0;
  int32_t hx = high(x), ax = hx & 0x7fffffff, hu = 0;
  int k = 1;
  double f = 0, c = 0;
  if (hx < 0x3FDA827A) {     // x < 0.41422
    if (ax >= 0x3ff00000) {  // x <= -1.0
      if (x == -1.0) return -two54 / zero;   // -inf
      return (x - x) / (x - x);              // NaN
    }
    if (ax < 0x3e200000) {   // |x| < 2^-29
      if (two54 + x > zero && ax < 0x3c900000) return x;   // |x| < 2^-54
      return x - x * x * 0.5;
    }
    // For negative x the signed high word grows with the magnitude, so <= selects the values
    // nearer to zero.
    if (hx > 0 || hx <= int32_t(0xbfd2bec3)) {   // -0.2929 < x < 0.41422
      k = 0;
      f = x;
      // Any nonzero value keeps this path out of the hu == 0 branch below.
      hu = 1;
    }
  }
  if (hx >= 0x7ff00000) return x + x;
  if (k != 0) {
    double u;
    if (hx < 0x43400000) {
      u = 1.0 + x;
      hu = high(u);
      k = (hu >> 20) - 1023;
      // Recovers the rounding error of 1 + x, subtracting the larger operand first so that the
      // recovery is exact. It is divided by u because log(u + c) is close to log(u) + c / u.
      c = k > 0 ? 1.0 - (u - x) : x - (u - 1.0);   // correction term
      c /= u;
    } else {
      u = x;
      hu = high(u);
      k = (hu >> 20) - 1023;
      c = 0;
    }
    hu &= 0x000fffff;
    if (hu < 0x6a09e) {
      u = withHigh(u, hu | 0x3ff00000);   // u normalised
    } else {
      k += 1;
      u = withHigh(u, hu | 0x3fe00000);   // u / 2 normalised
      // Measures the distance of the halved value from 1, so that hu == 0 below also catches
      // values just under 1.
      hu = (0x00100000 - hu) >> 2;
    }
    f = u - 1.0;
  }
  double hfsq = 0.5 * f * f;
  if (hu == 0) {   // |f| < 2^-20
    if (f == zero) {
      if (k == 0) return zero;
      c += k * ln2_lo;
      return k * ln2_hi + c;
    }
    double R = hfsq * (1.0 - 0.66666666666666666 * f);
    if (k == 0) return f - R;
    return k * ln2_hi - ((R - (k * ln2_lo + c)) - f);
  }
  double s = f / (2.0 + f);
  double z = s * s;
  double R = z * (Lp1 + z * (Lp2 + z * (Lp3 + z * (Lp4 + z * (Lp5 + z * (Lp6 + z * Lp7))))));
  if (k == 0) return f - (hfsq - s * (hfsq + R));
  return k * ln2_hi - ((hfsq - (s * (hfsq + R) + (k * ln2_lo + c))) - f);
}

__attribute__((force_align_arg_pointer)) double strictExp(double x) { return fdExp(x); }
__attribute__((force_align_arg_pointer)) double strictLog(double x) { return fdLog(x); }

// Returns false, with *result unwritten, when reducePio2 declines the argument. Infinity and NaN
// count as handled and give NaN.
__attribute__((force_align_arg_pointer)) bool strictSin(double x, double* result) {
  int32_t ix = high(x) & 0x7fffffff;
  double y[2];
  int n;
  if (ix <= 0x3fe921fb) {
    *result = kernelSin(x, 0.0, 0);
  } else if (ix >= 0x7ff00000) {
    *result = x - x;
  } else if (!reducePio2(x, y, &n)) {
    return false;
  } else {
    // With x = r + n * pi/2, the lowest two bits of n choose among sin, cos, -sin and -cos of r.
    switch (n & 3) {
      case 0: *result = kernelSin(y[0], y[1], 1); break;
      case 1: *result = kernelCos(y[0], y[1]); break;
      case 2: *result = -kernelSin(y[0], y[1], 1); break;
      default: *result = -kernelCos(y[0], y[1]); break;
    }
  }
  return true;
}

__attribute__((force_align_arg_pointer)) bool strictCos(double x, double* result) {
  int32_t ix = high(x) & 0x7fffffff;
  double y[2];
  int n;
  if (ix <= 0x3fe921fb) {
    *result = kernelCos(x, 0.0);
  } else if (ix >= 0x7ff00000) {
    *result = x - x;
  } else if (!reducePio2(x, y, &n)) {
    return false;
  } else {
    // The sequence of the cosine for n = 0 to 3 is cos, -sin, -cos, sin, one quarter turn ahead of
    // strictSin.
    switch (n & 3) {
      case 0: *result = kernelCos(y[0], y[1]); break;
      case 1: *result = -kernelSin(y[0], y[1], 1); break;
      case 2: *result = -kernelCos(y[0], y[1]); break;
      default: *result = kernelSin(y[0], y[1], 1); break;
    }
  }
  return true;
}

// The tangent repeats every pi, so only the parity of n matters: an odd n asks kernelTan for the
// negative reciprocal.
__attribute__((force_align_arg_pointer)) bool strictTan(double x, double* result) {
  int32_t ix = high(x) & 0x7fffffff;
  double y[2];
  int n;
  if (ix <= 0x3fe921fb) {
    *result = kernelTan(x, 0.0, 1);
  } else if (ix >= 0x7ff00000) {
    *result = x - x;
  } else if (!reducePio2(x, y, &n)) {
    return false;
  } else {
    *result = kernelTan(y[0], y[1], 1 - ((n & 1) << 1));   // 1: n even, -1: n odd
  }
  return true;
}

__attribute__((force_align_arg_pointer)) double strictLog10(double x) {
  const double ivln10 = 4.34294481903251816668e-01, log10_2hi = 3.01029995663611771306e-01,
               log10_2lo = 3.69423907715893078616e-13;
  volatile double zero = 0.0;
  int32_t hx = high(x);
  uint32_t lx = low(x);
  int k = 0;
  if (hx < 0x00100000) {   // x < 2^-1022
    if (((hx & 0x7fffffff) | int32_t(lx)) == 0) return -two54 / zero;   // -inf
    if (hx < 0) return (x - x) / zero;                                   // NaN
    k -= 54;
    x *= two54;   // a subnormal, scaled up
    hx = high(x);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  // For a negative exponent x is scaled into [0.5, 1) and y is one higher, so both terms have the
  // same sign and cannot cancel. 0.1 becomes 0.8 with y = -3, giving -0.90309 - 0.09691 = -1.
  int i = int((uint32_t(k) & 0x80000000u) >> 31);
  hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
  double y = double(k + i);
  x = withHigh(x, hx);
  double z = y * log10_2lo + ivln10 * fdLog(x);
  return z + y * log10_2hi;
}

// Finds log2 of |x| as a pair t1 + t2, multiplies it by y in two parts, and raises 2 to the
// product. The extra bits matter because an error in the logarithm is multiplied by y before it
// reaches the exponent. Special cases come first, and their order decides the result.
__attribute__((force_align_arg_pointer)) double strictPow(double x, double y) {
  static const double bp[2] = {1.0, 1.5}, dp_h[2] = {0.0, 5.84962487220764160156e-01},
                      dp_l[2] = {0.0, 1.35003920212974897128e-08};
  const double two53 = 9007199254740992.0, L1 = 5.99999999999994648725e-01,
               L2 = 4.28571428578550184252e-01, L3 = 3.33333329818377432918e-01,
               L4 = 2.72728123808534006489e-01, L5 = 2.30660745775561754067e-01,
               L6 = 2.06975017800338417784e-01, P1 = 1.66666666666666019037e-01,
               P2 = -2.77777777770155933842e-03, P3 = 6.61375632143793436117e-05,
               P4 = -1.65339022054652515390e-06, P5 = 4.13813679705723846039e-08,
               lg2 = 6.93147180559945286227e-01, lg2_h = 6.93147182464599609375e-01,
               lg2_l = -1.90465429995776804525e-09, ovt = 8.0085662595372944372e-17,
               cp = 9.61796693925975554329e-01, cp_h = 9.61796700954437255859e-01,
               cp_l = -7.02846165095275826516e-09, ivln2 = 1.44269504088896338700e+00,
               ivln2_h = 1.44269502162933349609e+00, ivln2_l = 1.92596299112661746887e-08;
  int32_t hx = high(x), hy = high(y);
  uint32_t lx = low(x), ly = low(y);
  int32_t ix = hx & 0x7fffffff, iy = hy & 0x7fffffff;
  // Tested before the NaN check, so a NaN raised to zero is 1.
  if ((iy | int32_t(ly)) == 0) return 1.0;   // x^0
  if (ix > 0x7ff00000 || (ix == 0x7ff00000 && lx != 0) || iy > 0x7ff00000 || (iy == 0x7ff00000 && ly != 0))
    return x + y;   // NaN
  // For x < 0: 0 when y is not an integer, 1 when it is odd, 2 when even.
  int yisint = 0;
  if (hx < 0) {
    // Doubles of 2^53 and above are all even integers.
    if (iy >= 0x43400000) {
      yisint = 2;
    } else if (iy >= 0x3ff00000) {
      int k = (iy >> 20) - 0x3ff;
      if (k > 20) {
        uint32_t j = ly >> (52 - k);
        if ((j << (52 - k)) == ly) yisint = 2 - int(j & 1);
      } else if (ly == 0) {
        // Shifting the fraction out and back reproduces iy only if those bits were zero. For y =
        // 3, k is 1 and j is 0x801, which is odd, so yisint becomes 1.
        int32_t j = iy >> (20 - k);
        if ((j << (20 - k)) == iy) yisint = 2 - (j & 1);
      }
    }
  }
  if (ly == 0) {
    if (iy == 0x7ff00000) {   // y is +-inf
      if (((ix - 0x3ff00000) | int32_t(lx)) == 0) return y - y;   // 1^+-inf is NaN
      if (ix >= 0x3ff00000) return hy >= 0 ? y : 0.0;
      return hy < 0 ? -y : 0.0;
    }
    if (iy == 0x3ff00000) return hy < 0 ? 1.0 / x : x;   // y is +-1
    if (hy == 0x40000000) return x * x;                  // y is 2
    if (hy == 0x3fe00000 && hx >= 0) return std::sqrt(x);   // y is 0.5
  }
  double ax = std::fabs(x);
  if (lx == 0 && (ix == 0x7ff00000 || ix == 0 || ix == 0x3ff00000)) {   // x is +-0, +-inf, +-1
    double z = ax;
    if (hy < 0) z = 1.0 / z;
    if (hx < 0) {
      if (((ix - 0x3ff00000) | yisint) == 0)
        z = (z - z) / (z - z);   // (-1)^non-integer is NaN
      else if (yisint == 1)
        z = -z;
    }
    return z;
  }
  // 0 for negative x and 1 otherwise, so the OR with yisint below is zero only for a negative base
  // with a non-integer exponent.
  int n = (hx >> 31) + 1;
  if ((n | yisint) == 0) return (x - x) / (x - x);   // (x < 0)^non-integer is NaN
  double s = 1.0;
  if ((n | (yisint - 1)) == 0) s = -1.0;   // (-x)^odd integer
  double t1, t2;
  if (iy > 0x41e00000) {     // |y| > 2^31
    if (iy > 0x43f00000) {   // |y| > 2^64: must overflow or underflow
      if (ix <= 0x3fefffff) return hy < 0 ? huge * huge : tiny * tiny;
      if (ix >= 0x3ff00000) return hy > 0 ? huge * huge : tiny * tiny;
    }
    if (ix < 0x3fefffff) return hy < 0 ? s * huge * huge : s * tiny * tiny;
    if (ix > 0x3ff00000) return hy > 0 ? s * huge * huge : s * tiny * tiny;
    // |1 - x| <= 2^-20: log(x) by its series
    double t = ax - 1.0;
    // The second to fourth terms of the logarithm series; the first, t itself, is multiplied by
    // the split 1 / ln2 below.
    double w = (t * t) * (0.5 - t * (0.3333333333333333333333 - t * 0.25));
    double u = ivln2_h * t;
    double v = t * ivln2_l - w * ivln2;
    t1 = u + v;
    setLow(&t1, 0);
    // t1 was cut to its high word, and t2 takes up everything the cut and the rounding left out.
    // The other branch ends with the same kind of pair.
    t2 = v - (t1 - u);
  } else {
    n = 0;
    if (ix < 0x00100000) {   // subnormal x
      ax *= two53;
      n -= 53;
      ix = high(ax);
    }
    n += (ix >> 20) - 0x3ff;
    int32_t j = ix & 0x000fffff;
    int k;
    ix = j | 0x3ff00000;   // normalised
    // Chooses the nearer reference point, 1 or 1.5, or halves ax so that 1 fits. For x = 10, ax is
    // 1.25 with n = 3 and k = 1, so log2 is 3 + 0.58496 - 0.26303 = 3.32193.
    if (j <= 0x3988E) {
      k = 0;   // |x| < sqrt(3/2)
    } else if (j < 0xBB67A) {
      k = 1;   // |x| < sqrt(3)
    } else {
      k = 0;
      n += 1;
      ix -= 0x00100000;
    }
    ax = withHigh(ax, ix);
    double u = ax - bp[k];   // ss = s_h + s_l = (x - 1) / (x + 1) or (x - 1.5) / (x + 1.5)
    double v = 1.0 / (ax + bp[k]);
    double ss = u * v;
    double s_h = ss;
    setLow(&s_h, 0);
    // Builds the top bits of ax + bp[k] straight from the high word. For ax = 1.25 and k = 1 the
    // word is 0x40060000, which is 2.75; t_l then holds what is missing.
    double t_h = withHigh(0.0, ((ix >> 1) | 0x20000000) + 0x00080000 + (k << 18));
    double t_l = ax - (t_h - bp[k]);
    double s_l = v * ((u - s_h * t_h) - s_h * t_l);
    double s2 = ss * ss;   // log(ax)
    double r = s2 * s2 * (L1 + s2 * (L2 + s2 * (L3 + s2 * (L4 + s2 * (L5 + s2 * L6)))));
    r += s_l * (s_h + ss);
    s2 = s_h * s_h;
    t_h = 3.0 + s2 + r;
    setLow(&t_h, 0);
    t_l = r - ((t_h - 3.0) - s2);
    u = s_h * t_h;   // u + v = ss * (1 + ...)
    v = s_l * t_h + t_l * ss;
    double p_h = u + v;   // 2 / (3 log2) * (ss + ...)
    setLow(&p_h, 0);
    double p_l = v - (p_h - u);
    double z_h = cp_h * p_h;
    double z_l = cp_l * p_h + p_l * cp + dp_l[k];
    double t = double(n);   // log2(ax) = n + dp_h + z_h + z_l
    t1 = ((z_h + z_l) + dp_h[k]) + t;
    setLow(&t1, 0);
    t2 = z_l - (((t1 - t) - dp_h[k]) - z_h);
  }
  // y1 and t1 both have a zero low word, so p_h = y1 * t1 is exact and the remaining products go
  // into p_l.
  double y1 = y;   // (y1 + y2) * (t1 + t2)
  setLow(&y1, 0);
  double p_l = (y - y1) * t1 + y * t2;
  double p_h = y1 * t1;
  double z = p_l + p_h;
  int32_t j = high(z);
  int32_t i = int32_t(low(z));
  if (j >= 0x40900000) {   // z >= 1024
    if (((j - 0x40900000) | i) != 0) return s * huge * huge;
    // z is exactly 1024, so the part of the product lost in rounding z decides between overflow
    // and a finite result.
    if (p_l + ovt > z - p_h) return s * huge * huge;
  } else if ((j & 0x7fffffff) >= 0x4090cc00) {   // z <= -1075
    if (((j - int32_t(0xc090cc00)) | i) != 0) return s * tiny * tiny;
    if (p_l <= z - p_h) return s * tiny * tiny;
  }
  i = j & 0x7fffffff;   // 2^(p_h + p_l)
  int k = (i >> 20) - 0x3ff;
  n = 0;
  if (i > 0x3fe00000) {   // |z| > 0.5: n = [z + 0.5]
    // Adds one half in the position given by the exponent, then clears the fraction. For z = 2.5
    // the word 0x40040000 becomes 0x40080000, which is 3, so n is 3 and 3 is taken from p_h.
    n = j + (0x00100000 >> (k + 1));
    k = ((n & 0x7fffffff) >> 20) - 0x3ff;
    double t = withHigh(0.0, n & ~(0x000fffff >> k));
    n = ((n & 0x000fffff) | 0x00100000) >> (20 - k);
    if (j < 0) n = -n;
    p_h -= t;
  }
  double t = p_l + p_h;
  setLow(&t, 0);
  double u = t * lg2_h;
  // ln2 is split so that t * lg2_h is exact; v gathers the remaining products, and w below is the
  // rounding error of u + v.
  double v = (p_l - (t - p_h)) * lg2 + t * lg2_l;
  z = u + v;
  double w = v - (z - u);
  t = z * z;
  t1 = z - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
  double r = (z * t1) / (t1 - 2.0) - (w + z * w);
  z = 1.0 - (r - z);
  j = high(z) + (n << 20);
  // Adding n to the exponent field works only while the result stays normal. At zero or below the
  // field has run out, and ldexp does the scaling and rounds into the subnormals.
  if ((j >> 20) <= 0) return s * std::ldexp(z, n);   // a subnormal result
  return s * withHigh(z, j);
}

}  // namespace cjvm

