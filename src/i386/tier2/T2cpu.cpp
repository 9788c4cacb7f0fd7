// What the optimising tier needs of the processor: SSE2, asked of CPUID once.
#include <cpuid.h>

#include "T2ir.h"

int j86Tier2Supported() {
  static int answer = -1;
  if (answer < 0) {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    answer = __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (edx & bit_SSE2) ? 1 : 0;
  }
  return answer;
}
