// The StrictMath functions computed to the reference library's last bit (strictmath.cpp).
#pragma once

namespace cjvm {

double strictAtan(double x);
double strictAtan2(double y, double x);
double strictHypot(double x, double y);
double strictCbrt(double x);
double strictAsin(double x);
double strictAcos(double x);
double strictSinh(double x);
double strictCosh(double x);
double strictTanh(double x);
double strictExpm1(double x);
double strictLog1p(double x);
double strictExp(double x);
double strictLog(double x);
double strictLog10(double x);
double strictPow(double x, double y);
// False when |x| is beyond the range the reduction by pi/2 covers (2^19 * pi/2).
bool strictSin(double x, double* result);
bool strictCos(double x, double* result);
bool strictTan(double x, double* result);

}  // namespace cjvm
