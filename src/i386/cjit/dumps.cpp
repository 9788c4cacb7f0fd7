// Listings of generated code: operand images, one line per instruction with its bytes and comment,
// patch blocks field by field, a method's final listing with offsets; all printed to the
// compilation's diagnostics stream.
#include <cstdio>
#include <cstring>

#include "dumps.h"
#include "patch.h"

enum {
  ImageSize = 40,
  BytesOnFirstLine = 6,    // the rest of a long instruction goes on a continuation line
  CommentColumn = 24,
  TextSize = 128,
};

static const char* regName(RegMask r) { return regNames[regNumberOf[r]]; }

const char* j86OpndImage(const Opnd* o) {
  // Per thread: methods of different classes are compiled (and listed) in parallel.
  static thread_local char images[2][ImageSize];
  static thread_local int turn;
  char* out = images[turn];
  turn ^= 1;
  int n = 0;
  switch (o->kind & OpndKindMask) {
    case OpndAbsolute:
      snprintf(out, ImageSize, "%d", o->value);
      break;
    case OpndIndexed:
      if (o->value) n = snprintf(out, ImageSize, "%d", o->value);
      n += snprintf(out + n, ImageSize - n, "(%s,%s", regName(o->base), regName(o->index));
      if (o->aux) n += snprintf(out + n, ImageSize - n, ",%d", 1 << o->aux);
      snprintf(out + n, ImageSize - n, ")");
      break;
    case OpndBased:
      if (o->value) n = snprintf(out, ImageSize, "%d", o->value);
      snprintf(out + n, ImageSize - n, "(%s)", regName(o->base));
      break;
    case OpndStDouble:
      snprintf(out, ImageSize, "double(%%st(%d))", o->aux);
      break;
    case OpndStFloat:
      snprintf(out, ImageSize, "float(%%st(%d))", o->aux);
      break;
    case OpndConst:
      snprintf(out, ImageSize, "$%d", o->value);
      break;
    case OpndReg:
      snprintf(out, ImageSize, "%s", regName(o->base));
      break;
    case OpndTag:
      snprintf(out, ImageSize, "tag%d", o->value);
      break;
    default:
      JITFatal("Unexpeced operand kind (%d) in j86OpndImage()", o->kind & OpndKindMask);
  }
  return out;
}

int displayWidth(const char* text) {
  int column = 0;
  for (; *text; text++) column = *text == '\t' ? (column / 8 + 1) * 8 : column + 1;
  return column;
}

static void printBytes(FILE* out, const uint8_t* bytes, int count) {
  for (int i = 0; i < count; i++) fprintf(out, "%02x ", bytes[i]);
}

// The mnemonic and the operands, as they follow the bytes on an instruction's line (at most
// " %-7s", two 40-character images and ", ").
static void formatOperands(char* line, const X86Instr* ins) {
  const char* mnemonic = ins->op < X86OpCount ? x86OpNames[ins->op] : "?";
  int n = snprintf(line, TextSize, " %-7s", mnemonic);
  if (ins->a.kind != OpndNone) n += snprintf(line + n, TextSize - n, "%s", j86OpndImage(&ins->a));
  if (ins->b.kind != OpndNone) snprintf(line + n, TextSize - n, ", %s", j86OpndImage(&ins->b));
}

void j86PrintInstr(const X86Instr* ins) {
  FILE* out = JITDiagnostics();
  if (ins->op == OpTag) {
    fprintf(out, "\n%s:\n", j86OpndImage(&ins->a));
    return;
  }
  int first = ins->length < BytesOnFirstLine ? ins->length : (int)BytesOnFirstLine;
  printBytes(out, ins->bytes, first);
  for (int i = first; i < BytesOnFirstLine; i++) fputs("   ", out);
  char text[TextSize];
  formatOperands(text, ins);
  if (ins->comment) {
    // Comments line up at column 24 of the text, or follow two blanks after a longer text.
    int width = displayWidth(text);
    int pad = width < CommentColumn ? CommentColumn - width : 2;
    fprintf(out, "%s%*s(%s)\n", text, pad, "", ins->comment);
  } else {
    fprintf(out, "%s\n", text);
  }
  if (ins->length > BytesOnFirstLine) {
    fputs("      ", out);
    printBytes(out, ins->bytes + BytesOnFirstLine, ins->length - BytesOnFirstLine);
    fputc('\n', out);
  }
  if (ins->a.patch) j86PrintPatchBlock(ins->a.patch);
  if (ins->b.patch) j86PrintPatchBlock(ins->b.patch);
}

static void printField5(FILE* out, const char* name, const uint8_t* bytes) {
  fprintf(out, "\n\t%-10s:", name);
  for (int i = 0; i < 5; i++) fprintf(out, " %02x", bytes[i]);
}

void j86PrintPatchBlock(const PatchBlock* pb) {
  FILE* out = JITDiagnostics();
  fprintf(out, "    PatchBlock at 0x%x{", (unsigned)(uintptr_t)pb);
  printField5(out, "call", pb->call);
  printField5(out, "underJmp", pb->underJmp);
  const char* kindName = pb->kind < PatchKindCount ? patchKindNames[pb->kind] : "?";
  fprintf(out, "\n\t%-10s: %s", "kind", kindName);
  fprintf(out, "\n\t%-10s: 0x%08x", "jmpAdr", (unsigned)(uintptr_t)pb->jmpAdr);
  fprintf(out, "\n\t%-10s: %d", "lp1", pb->lp1);
  fprintf(out, "\n\t%-10s: 0x%08x", "cp", (unsigned)(uintptr_t)pb->cp);
  fprintf(out, "\n\t%-10s: %d", "ndx", (int)pb->ndx);
  fputs("}\n", out);
}

void j86ListCode(CompileContext* cx, const uint8_t* code, const char* title) {
  FILE* out = JITDiagnostics();
  fprintf(out, "\n%x: %s", (unsigned)(uintptr_t)code, cx->method->name);
  if (title) fprintf(out, " (%s)", title);
  fputc('\n', out);
  int offset = 0;
  for (const X86Instr* ins = cx->assembler->instrHead; ins; ins = ins->next) {
    if (ins->op != OpTag) fprintf(out, "%04x: ", offset);
    j86PrintInstr(ins);
    offset += ins->length;
  }
  fprintf(out, "%04x:\n", offset);
}
