// Entry code of natives bound by the first linker. Such a native is a plain C function of the
// Java argument words (class or receiver first); the method's code field holds a small sequence
// written here that forwards its stack arguments to the function:
//
//   55                 push %ebp
//   89 e5              mov  %esp,%ebp
//   ff 75 d8           pushl d8(%ebp)       one per argument word, last word first
//   (ff b5 d32)        (pushl d32(%ebp) when the displacement does not fit a byte)
//   e8 rel32           call fn
//   c9                 leave
//   c3                 ret
//
// Only pushes and moves come before the call, so the compiler can decode the sequence up to the
// call, take its target and call the function directly from compiled code.
#include <cstring>

#include "jitlink.h"

namespace cjvm {

namespace {

struct CodeWriter {
  uint8_t* p;
  void byte(uint8_t b) { *p++ = b; }
  void word(uint32_t w) {
    memcpy(p, &w, 4);
    p += 4;
  }
};

enum { FirstArgDisp = 8 };  // [ebp] saved ebp, [ebp + 4] return address

int pushLength(int disp) { return disp <= 127 ? 3 : 6; }

}  // namespace

void* writeNativeEntry(void* fn, int argWords) {
  if (argWords < 0 || argWords > 255) return nullptr;   // a method has at most 255 argument words
  int size = 3 + 5 + 2;
  for (int i = 0; i < argWords; i++) size += pushLength(FirstArgDisp + 4 * i);
  uint8_t* code = static_cast<uint8_t*>(hostMalloc(uint32_t(size)));
  if (!code) return nullptr;
  CodeWriter w{code};
  w.byte(0x55);
  w.byte(0x89);
  w.byte(0xe5);
  for (int i = argWords - 1; i >= 0; i--) {
    int disp = FirstArgDisp + 4 * i;
    w.byte(0xff);
    if (disp <= 127) {
      w.byte(0x75);   // mod 1, reg 6 (push), r/m 5 (ebp)
      w.byte(uint8_t(disp));
    } else {
      w.byte(0xb5);   // mod 2, reg 6, r/m 5
      w.word(uint32_t(disp));
    }
  }
  w.byte(0xe8);
  w.word(uint32_t(reinterpret_cast<uintptr_t>(fn) - reinterpret_cast<uintptr_t>(w.p + 4)));
  w.byte(0xc9);
  w.byte(0xc3);
  return code;
}

}  // namespace cjvm
