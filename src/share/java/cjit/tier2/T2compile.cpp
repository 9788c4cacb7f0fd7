// The optimising tier's driver: builds a method's intermediate form, allocates its registers and
// lowers it, leaving the code in the method's CodeInfo for the compile driver to install as it
// installs tier 1's; a method outside what the tier compiles is left to tier 1.
#include <cstdio>

#include "T2ir.h"

bool JITTier2Compile(CompileContext* cx) {
  if (!j86Tier2Supported()) return false;
  T2Function f = {};
  f.cx = cx;
  MethodBlock* mb = cx->method;
  const char* className = JITClassOf(cx->classHandle)->name;
  if (setjmp(f.decline) != 0) {
    if (JITDetailsFlag)
      fprintf(JITDiagnostics(), "Tier 2 leaves %s.%s%s to tier 1: %s\n", className, mb->name, mb->signature,
              f.declineWhy);
    return false;
  }
  JITTier2Build(&f);
  JITTier2Liveness(&f);
  j86Tier2Allocate(&f);
  j86Tier2Lower(&f);
  if (JITMethodListMatch(JITDumpList, className, mb->name)) j86Tier2Listing(&f);
  if (JITTraceFlag) {
    const CodeInfo* info = (const CodeInfo*)mb->codeInfo;
    fprintf(JITDiagnostics(), "Tier 2 compiled %s.%s%s: %u bytecode bytes, %u code bytes, %d vregs\n", className,
            mb->name, mb->signature, mb->codeLength, info->codeLength, f.vregCount);
  }
  return true;
}
