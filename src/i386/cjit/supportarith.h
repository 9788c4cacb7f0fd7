// The arithmetic routines that compiled code calls for the conversions, remainders and long
// operations it does not do in line. cdecl; a long or double argument is two words, low first.
// Results: int in eax, long in edx:eax, floating point on st(0), where the caller's store rounds
// it to its type. None raises a Java exception.
#pragma once
#include <cstdint>

extern "C" {
int32_t j86D2i(double d);
int32_t j86F2i(float f);
int64_t j86D2l(double d);
int64_t j86F2l(float f);
// The exact value; converting it to double or float is the caller's one rounding.
long double j86L2d(int64_t v);
long double j86L2f(int64_t v);
double j86Drem(double x, double y);
float j86Frem(float x, float y);
int64_t j86Ldiv(int64_t a, int64_t b);
int64_t j86Lrem(int64_t a, int64_t b);
int64_t j86Lmul(int64_t a, int64_t b);
}
