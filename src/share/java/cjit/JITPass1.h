// Pass 1: a walk of a method's bytecode along its control flow that tracks only the operand-stack
// depth and leaves one PcInfo record per offset (reachable, block start, label, handler, join,
// entry depth), the backward conditional branches, and whether the pattern pass should run; and
// the loop tree that pass 2 builds from those branches.
#pragma once
#include "JIT.h"

void JITPass1(CompileContext* cx);

// The loop tree over the context's back edges; the root stands for the whole method.
LoopNode* JITBuildLoopTree(CompileContext* cx);
// The loop of the tree below root that begins at pc, or null.
LoopNode* j86LoopStartsAt(int32_t pc, LoopNode* root);

// Pass 1's own steps, exposed for tests of their edge cases.
void JITRecordState(CompileContext* cx, uint32_t offset, int depth, bool join);
void JITPushWork(CompileContext* cx, uint32_t offset);
uint32_t JITPopWork(CompileContext* cx);
uint32_t JITMatchIncrement(CompileContext* cx, uint32_t offset);
