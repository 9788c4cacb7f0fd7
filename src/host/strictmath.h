// The StrictMath functions computed to the reference library's last bit (strictmath.cpp).
#pragma once

namespace cjvm {

double strictAtan(double x);
double strictAtan2(double y, double x);
double strictHypot(double x, double y);
double strictCbrt(double x);

}  // namespace cjvm
