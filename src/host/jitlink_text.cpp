// Texts for the compiler: bounded formatting and printable class names.
#include <cstdarg>
#include <cstdio>

#include "jitlink.h"

namespace cjvm {

int hostFormat(char* buffer, int size, const char* format, ...) {
  if (!buffer || size <= 0) return 0;
  va_list args;
  va_start(args, format);
  int n = vsnprintf(buffer, size_t(size), format, args);
  va_end(args);
  if (n < 0) {
    buffer[0] = 0;
    return 0;
  }
  return n < size ? n : size - 1;   // what was stored, not what would have been
}

// "java/lang/String" becomes "java.lang.String", "[Ljava/lang/Object;" "[Ljava.lang.Object;"
// (the form Class.getName gives), cut to the buffer and always terminated.
char* hostClassNameToText(const char* name, char* buffer, int size) {
  if (!buffer || size <= 0) return buffer;
  int i = 0;
  for (; name && name[i] && i < size - 1; i++) buffer[i] = name[i] == '/' ? '.' : name[i];
  buffer[i] = 0;
  return buffer;
}

}  // namespace cjvm
