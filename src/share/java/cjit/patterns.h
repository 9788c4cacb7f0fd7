// Bytecode patterns: counted loops whose body only adds constants to int locals, collapsed into
// their final values in the PcInfo records for pass 2; and the classification of tiny method
// bodies that the invocation code expands in line.
#pragma once
#include "JIT.h"

// The pattern pass over the whole method; pass 1 runs it when its triggers asked for it.
void JITFindPatterns(CompileContext* cx);

// Collapses the counted loop starting at *offset: true with *offset just past the loop, or false
// with *offset unchanged.
bool JITCollapseIVLoop(CompileContext* cx, uint32_t* offset, PcInfo* info);

// The kinds of trivial method bodies.
enum TrivialKind {
  TrivialNone = 0,
  TrivialConstant = 1,      // a = the constant
  TrivialEmpty = 2,
  TrivialSelf = 3,
  TrivialGetter = 4,        // a = the field's constant-pool index
  TrivialQuickGetter = 5,   // a = the field's slot
  TrivialSetter = 6,        // a = the field's constant-pool index
  TrivialConstantSetter = 8, // a = the field's constant-pool index, b = the constant
  TrivialStaticGetter = 9,  // a = the field's constant-pool index
  TrivialRecursiveSum = 10, // a = the constant-pool index of the recursive call
};

// The kind of the callee's whole body, with its two numbers.
int JITClassifyTrivialMethod(MethodBlock* mb, int32_t* a, int32_t* b);
