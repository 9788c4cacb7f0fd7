// The opcode tables built from the opcode rows, instruction lengths and the bytecode listing.
#include "JITopcodes.h"

#include <cstdio>

#include "JIT.h"

// Expands one list of opcode rows into parallel tables indexed by opcode, and computes from them
// how many bytes an instruction occupies. Fixed lengths come straight from the table, while
// switches and instructions after a wide prefix are measured from the bytecode itself. The listing
// printer uses the same lengths to decide how many operand bytes to show.
#define JIT_OPCODE_NAME(id, name, length, effect, pop, push) name,
#define JIT_OPCODE_LENGTH(id, name, length, effect, pop, push) length,
#define JIT_UNDEFINED_26(v) v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v

// A table with too few initialisers would still compile, leaving null names and zero lengths at
// its end.
static_assert(BcDefinedCount + 26 == 256, "opcodes above the table fill the rest");

const char* const bytecodeNames[256] = {JIT_OPCODES(JIT_OPCODE_NAME) JIT_UNDEFINED_26("??")};
const int16_t bytecodeLength[256] = {JIT_OPCODES(JIT_OPCODE_LENGTH) JIT_UNDEFINED_26(-1)};

// Indexed by opcode minus ShortFormLocalBase; -1 marks opcodes between the two groups. The third
// store entry, index 35, gives local 2.
const int32_t shortFormLocal[ShortFormLocalCount] = {
    0,  1,  2,  3,  0,  1,  2,  3,  0,  1,  2,  3,  0,  1,  2,  3,  0,  1,  2,  3,   // loads
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,                            // 46-58
    0,  1,  2,  3,  0,  1,  2,  3,  0,  1,  2,  3,  0,  1,  2,  3,  0,  1,  2,  3,   // stores
};
static_assert(BcIaload - ShortFormLocalBase == 20 && BcIstore0 - ShortFormLocalBase == 33,
              "the short-form table's groups sit where the opcodes put them");

// The loads, stores and "ret" that name a local with a 1-byte index, 2 bytes under "wide".
static bool takesLocalIndex(int op) {
  return (op >= BcIload && op <= BcAload) || (op >= BcIstore && op <= BcAstore) || op == BcRet;
}

int JITBytecodeLength(const uint8_t* code, uint32_t offset, int wide) {
  int op = code[offset];
  if (takesLocalIndex(op)) return 2 + wide;
  if (op == BcIinc) return 3 + 2 * wide;
  if (op == BcWide) return 1;
  if (op == BcTableswitch || op == BcLookupswitch) {
    uint32_t a = JITSwitchOperands(offset);
    // The pair count is at a + 4 and each pair takes 8 bytes: offset 1, a = 4 and two pairs give 4
    // + 8 + 16 - 1 = 27.
    if (op == BcLookupswitch) return (int)(a + 8 + 8 * JITReadS32(code + a + 4) - offset);
    int32_t low = JITReadS32(code + a + 4), high = JITReadS32(code + a + 8);
    // The range includes both ends, so the 16 covers three header words and the first entry:
    // offset 1, a = 4, low 1, high 3 give 4 + 16 + 8 - 1 = 27.
    return (int)(a + 16 + 4 * (high - low) - offset);
  }
  return bytecodeLength[op];
}

int JITInstructionSpan(const uint8_t* code, uint32_t offset) {
  // The prefix counts as one byte here, so a wide iinc spans 1 + 5 = 6.
  if (code[offset] == BcWide) return 1 + JITBytecodeLength(code, offset + 1, 1);
  return JITBytecodeLength(code, offset, 0);
}

enum { PrintGroupBytes = 4, PrintLineBytes = 20 };

void JITPrintBytecode(const uint8_t* code, uint32_t offset, int wide) {
  FILE* out = JITDiagnostics();
  int op = code[offset];
  int n = bytecodeLength[op];
  if (n == BytecodeLengthVariable || n == BytecodeLengthWide || wide)
    n = JITBytecodeLength(code, offset, wide);
  fprintf(out, "\n  %4d %-14s %02x", (int)offset, bytecodeNames[op], op);
  int i = 1;
  int lead = 0;
  // Operand bytes up to the first 4-byte boundary, so that the groups below fall on aligned words.
  if ((offset + 1) % 4 != 0) {
    fputc(' ', out);
    // At offset 5 this prints the bytes at 6 and 7, and lead becomes 2.
    for (; i < n && (offset + i) % 4 != 0; i++, lead++) fprintf(out, "%02x", code[offset + i]);
  }
  for (int k = 0; i < n; i++, k++) {
    if (k > 0 && k % PrintLineBytes == 0) {
      fprintf(out, "\n  %4s %14s %2s ", "", "", "");
      if (lead) {
        fputc(' ', out);
        // Blanks as wide as the leading bytes keep continuation groups under those of the first
        // line.
        for (int j = 0; j < lead; j++) fputs("  ", out);
      }
    } else if (k % PrintGroupBytes == 0) {
      fputc(' ', out);
    }
    fprintf(out, "%02x", code[offset + i]);
  }
  fputc('\n', out);
  fflush(out);
}
