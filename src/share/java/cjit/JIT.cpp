// Start-up: the library's one exported entry point, which the host calls with its link vector.
#include <cstdio>

#include "JIT.h"

static int started;

extern "C" __attribute__((visibility("default"))) void java_lang_Compiler_start(HostLink* link) {
  if (started) return;
  started = 1;
  JITCopyHostServices(link);
  JITParseOptions();
  if (JITTraceFlag || JITNotifyFlag) fputs("Initializing the JIT library ...\n", stderr);
}
