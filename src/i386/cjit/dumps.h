// Listings of generated code on the error stream: operand images, instruction lines, patch blocks
// and a method's final listing.
#pragma once
#include "JIT.h"
#include "j86emit.h"

struct PatchBlock;

// The operand's text; valid until the image after next is made (two buffers in turn).
const char* j86OpndImage(const Opnd* o);
void j86PrintInstr(const X86Instr* ins);
void j86PrintPatchBlock(const PatchBlock* pb);
void j86ListCode(CompileContext* cx, const uint8_t* code, const char* title);
// The column reached after printing text from column 0; a tab goes to the next multiple of 8.
int displayWidth(const char* text);
