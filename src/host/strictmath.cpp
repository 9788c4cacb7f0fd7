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
double withHigh(double x, int32_t h) {
  uint64_t b;
  memcpy(&b, &x, 8);
  b = (b & 0xffffffffu) | uint64_t(uint32_t(h)) << 32;
  memcpy(&x, &b, 8);
  return x;
}
uint32_t setLow(double* x, uint32_t l) {
  uint64_t b;
  memcpy(&b, x, 8);
  b = (b & 0xffffffff00000000ull) | l;
  memcpy(x, &b, 8);
  return l;
}

const double huge = 1.0e+300;
const double tiny = 1.0e-300;

}  // namespace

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
  double s1 = z * (aT[0] + w * (aT[2] + w * (aT[4] + w * (aT[6] + w * (aT[8] + w * aT[10])))));
  double s2 = w * (aT[1] + w * (aT[3] + w * (aT[5] + w * (aT[7] + w * aT[9]))));
  if (id < 0) return x - x * (s1 + s2);
  z = atanhi[id] - ((x * (s1 + s2) - atanlo[id]) - x);
  return hx < 0 ? -z : z;
}

__attribute__((force_align_arg_pointer)) double strictAtan2(double y, double x) {
  const double pi_o_4 = 7.8539816339744827900E-01, pi_o_2 = 1.5707963267948965580E+00,
               pi = 3.1415926535897931160E+00, pi_lo = 1.2246467991473531772E-16;
  int32_t hx = high(x), ix = hx & 0x7fffffff, hy = high(y), iy = hy & 0x7fffffff;
  uint32_t lx = low(x), ly = low(y);
  if ((uint32_t(ix) | ((lx | (0u - lx)) >> 31)) > 0x7ff00000u ||
      (uint32_t(iy) | ((ly | (0u - ly)) >> 31)) > 0x7ff00000u)
    return x + y;   // NaN
  if (((hx - 0x3ff00000) | int32_t(lx)) == 0) return strictAtan(y);   // x = 1.0
  int m = ((hy >> 31) & 1) | ((hx >> 30) & 2);   // 2 * sign(x) + sign(y)
  if ((iy | int32_t(ly)) == 0) {   // y = 0
    switch (m) {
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
    case 2: return pi - (z - pi_lo);
    default: return (z - pi_lo) - pi;
  }
}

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
  if (w > b) {
    double t1 = withHigh(0.0, ha);
    double t2 = a - t1;
    w = std::sqrt(t1 * t1 - (b * (-b) - t2 * (a + t1)));
  } else {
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
    t = withHigh(t, int32_t(uint32_t(hx) / 3 + B1));
  }
  double r = t * t / x;   // to 23 bits
  double s = C + r * t;
  t *= G + F / (s + E + D / s);
  setLow(&t, 0);   // chopped to 20 bits, and made larger than the root
  t = withHigh(t, high(t) + 1);
  s = t * t;   // one Newton step to 53 bits
  r = x / s;
  double w = t + t;
  r = (r - t) / (w + r);
  t = t + t * r;
  return withHigh(t, int32_t(uint32_t(high(t)) | sign));
}

}  // namespace cjvm

