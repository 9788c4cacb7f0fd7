// Running compiled code for the host: the invoker copies the arguments from the caller's operand
// stack, calls the code in an entry frame and stores the result back; entry frames on a full
// chunk; the stack walk over compiled frames; the release of a class's code.
#include <algorithm>

#include "runtime_fixture.h"

using namespace runtime_test;

namespace {

// ---- "compiled code": plain functions with the compiled calling convention
JavaFrame* frameDuringCall;
std::vector<uint32_t> argumentsSeen;

int32_t sumOfThree(uint32_t receiver, int32_t a, int32_t b) {
  frameDuringCall = currentThread->env.currentFrame;
  argumentsSeen = {receiver, (uint32_t)a, (uint32_t)b};
  return (int32_t)receiver + a + b;
}
double staticDouble(uint32_t cls) {
  argumentsSeen = {cls};
  return 2.5;
}
float staticFloat(uint32_t cls) {
  argumentsSeen = {cls};
  return -0.75f;
}
int64_t staticLong(uint32_t cls, int64_t a) {
  argumentsSeen = {cls};
  return a << 4;
}
void nothing(uint32_t) {}
int32_t throwing(uint32_t) {
  currentThread->env.exceptionKind = 1;
  return 0;
}

struct InvokeCase {
  const char* signature;
  uint16_t access;
  void* code;
  std::vector<uint32_t> args;       // at the caller's operand-stack top
  uint32_t receiverOrClass;
  std::vector<uint32_t> seen;       // what the code received
  std::vector<uint32_t> stored;     // what the invoker leaves on the caller's operand stack
};

uint32_t bitsOf(float f) {
  uint32_t b;
  memcpy(&b, &f, 4);
  return b;
}

class Invoke : public testing::Test {
 protected:
  FakeThread thread;
  FakeClass cls{"p/C"};
  void SetUp() override {
    installFakeHost();
    currentThread = &thread;
  }
};

TEST_F(Invoke, ArgumentsGoOnTheMachineStackAndTheResultOnTheCallersOperandStack) {
  double d = 2.5;
  uint32_t dw[2];
  memcpy(dw, &d, 8);
  const InvokeCase cases[] = {
      {"(II)I", 0, (void*)sumOfThree, {100, 20, 3}, 100, {100, 20, 3}, {123}},
      {"()D", AccStatic, (void*)staticDouble, {}, 0xC1A55, {0xC1A55}, {dw[0], dw[1]}},
      {"()F", AccStatic, (void*)staticFloat, {}, 0xC1A55, {0xC1A55}, {bitsOf(-0.75f)}},
      {"(J)J", AccStatic, (void*)staticLong, {0x80000001, 0x1}, 0xC1A55, {0xC1A55}, {0x00000010, 0x18}},
      {"()V", AccStatic, (void*)nothing, {}, 0xC1A55, {}, {}},
  };
  for (const InvokeCase& c : cases) {
    SCOPED_TRACE(c.signature);
    MethodBlock* mb = cls.add("m", c.signature, c.access, (uint16_t)c.args.size());
    mb->compiledCode = c.code;
    uint32_t* top = thread.base->ostack;
    memcpy(top, c.args.data(), 4 * c.args.size());
    thread.base->optop = top;
    argumentsSeen.clear();
    EXPECT_EQ(JITInvokeCompiledMethod((Handle)(uintptr_t)c.receiverOrClass, mb, (int)c.args.size(), &thread.env), 1);
    if (!c.seen.empty()) {
      EXPECT_EQ(argumentsSeen, c.seen);
    }
    EXPECT_EQ(thread.base->optop, top + c.stored.size());
    EXPECT_EQ(std::vector<uint32_t>(top, top + c.stored.size()), c.stored);
    EXPECT_EQ(thread.env.currentFrame, thread.base);
  }
}

TEST_F(Invoke, TheCodeRunsInAnEntryFrame) {
  MethodBlock* mb = cls.add("m", "(II)I", 0, 3);
  mb->compiledCode = (void*)sumOfThree;
  uint32_t* top = thread.base->optop;
  top[0] = 1, top[1] = 2, top[2] = 3;
  ASSERT_EQ(JITInvokeCompiledMethod((Handle)1, mb, 3, &thread.env), 1);
  JavaFrame* entry = frameDuringCall;
  // Without a current method the caller's frame is taken to hold the arguments and one more word.
  EXPECT_EQ((uint8_t*)entry, (uint8_t*)thread.base + 40 + 4 * 4);
  EXPECT_EQ(entry->prev, thread.base);
  EXPECT_EQ(entry->chunk, thread.chunk);
  EXPECT_EQ(entry->optop, entry->ostack);
  EXPECT_EQ(entry->vars, (uint32_t*)entry);
  EXPECT_EQ(entry->monitor, nullptr);
  EXPECT_EQ(entry->currentMethod, nullptr);

  MethodBlock interpreted{};
  interpreted.maxStack = 9;
  thread.base->currentMethod = &interpreted;
  ASSERT_EQ(JITInvokeCompiledMethod((Handle)1, mb, 3, &thread.env), 1);
  EXPECT_EQ((uint8_t*)frameDuringCall, (uint8_t*)thread.base + 40 + 4 * 9);
}

TEST_F(Invoke, AnExceptionMakesTheInvokerReturnZeroInTheCallersFrame) {
  MethodBlock* mb = cls.add("m", "()I", AccStatic, 0);
  mb->compiledCode = (void*)throwing;
  EXPECT_EQ(JITInvokeCompiledMethod((Handle)1, mb, 0, &thread.env), 0);
  EXPECT_EQ(thread.env.currentFrame, thread.base);
}

TEST_F(Invoke, CompileOnInvokeRunsACompiledMethodThroughTheInvoker) {
  MethodBlock* mb = cls.add("m", "(II)I", 0, 3);
  JITInitializeClass(&cls.handle);
  ASSERT_EQ(mb->invoker, (void*)JITCompileOnInvoke);
  hostFree(mb->compiledCode);
  mb->compiledCode = (void*)sumOfThree;  // as if another thread had compiled it meanwhile
  mb->compiledFlags = CompiledDone | CompiledFrameSizesValid;
  uint32_t* top = thread.base->optop;
  top[0] = 1, top[1] = 2, top[2] = 3;
  EXPECT_EQ(JITCompileOnInvoke((Handle)1, mb, 3, &thread.env), 1);
  EXPECT_EQ(top[0], 6u);
  EXPECT_EQ(thread.base->optop, top + 1);
}

JavaStackChunk* grown;
JavaStackChunk* growInto(ThreadEnv*, JavaStackChunk* chunk) {
  chunk->next = grown;
  return grown;
}
JavaStackChunk* growNever(ThreadEnv*, JavaStackChunk*) { return nullptr; }

TEST_F(Invoke, AFullChunkContinuesInTheNextOne) {
  FakeThread small(10 + 4);  // the base frame's header and four words
  FakeThread spare;
  currentThread = &small;
  grown = spare.chunk;
  hostGrowJavaStack = growInto;
  MethodBlock* mb = cls.add("m", "(II)I", 0, 3);
  mb->compiledCode = (void*)sumOfThree;
  ASSERT_EQ(JITInvokeCompiledMethod((Handle)1, mb, 3, &small.env), 1);
  EXPECT_EQ((uint32_t*)frameDuringCall, spare.chunk->data);
  EXPECT_EQ(frameDuringCall->chunk, spare.chunk);
  // The next time the chunk is already there.
  hostGrowJavaStack = growNever;
  ASSERT_EQ(JITInvokeCompiledMethod((Handle)1, mb, 3, &small.env), 1);
  EXPECT_EQ((uint32_t*)frameDuringCall, spare.chunk->data);
}

TEST_F(Invoke, NoRoomForAnEntryFrameRaisesOutOfMemoryError) {
  FakeThread small(10 + 4);
  currentThread = &small;
  hostGrowJavaStack = growNever;
  MethodBlock* mb = cls.add("m", "(II)I", 0, 3);
  mb->compiledCode = (void*)sumOfThree;
  uint32_t* top = small.base->optop;
  frameDuringCall = nullptr;
  EXPECT_EQ(JITInvokeCompiledMethod((Handle)1, mb, 3, &small.env), 0);
  EXPECT_EQ(frameDuringCall, nullptr) << "the code did not run";
  EXPECT_EQ(rec.events, std::vector<std::string>{"error java/lang/OutOfMemoryError"});
  EXPECT_EQ(small.env.currentFrame, small.base);
  EXPECT_EQ(small.base->optop, top);
}

// ---- the stack walk: a hand-made chain of compiled frames on a word array

class Walk : public Invoke {
 protected:
  uint32_t stack[64]{};
  MethodBlock inner{}, outer{};
  uint8_t innerCode[16], outerCode[16];
  JavaFrame hostCaller{}, frame{}, scratch{};
  uintptr_t at(int i) { return (uintptr_t)&stack[i]; }
  void SetUp() override {
    Invoke::SetUp();
    inner.maxStack = 3, inner.localWords = 2;
    outer.maxStack = 1, outer.localWords = 4;
    ASSERT_EQ(JITPCMapInsert(innerCode, sizeof innerCode, &inner), 1);
    ASSERT_EQ(JITPCMapInsert(outerCode, sizeof outerCode, &outer), 1);
    frame.prev = &hostCaller;
    frame.chunk = thread.chunk;
  }
};

TEST_F(Walk, EachStepReportsTheCompiledCallerUntilTheInvoker) {
  // The host frame names the frame at stack[10] (whose method it knows); that frame was called
  // from inner (frame base stack[20]), which was called from the invoker.
  frame.lastpc = at(10);
  stack[10] = (uint32_t)at(20);
  stack[11] = (uint32_t)(uintptr_t)(innerCode + 5);
  stack[20] = (uint32_t)at(40);
  stack[21] = (uint32_t)(uintptr_t)JITInvokerResumePoint;
  ASSERT_EQ(JITCallerFrame(&frame, &scratch), &scratch);
  EXPECT_EQ(scratch.currentMethod, &inner);
  EXPECT_EQ((uintptr_t)scratch.vars, at(20) - (4 * (3 + 2) + 8));
  EXPECT_EQ(scratch.optop, scratch.vars + 2);
  EXPECT_EQ(scratch.monitor, nullptr);
  EXPECT_EQ(scratch.chunk, nullptr);
  EXPECT_EQ(scratch.prev, &hostCaller);
  EXPECT_EQ(scratch.ostack[0], at(20));
  JavaFrame next{};
  EXPECT_EQ(JITCallerFrame(&scratch, &next), &hostCaller);
}

TEST_F(Walk, ANativeCalledDirectlyReportsItsCompiledCaller) {
  // A native's frame at stack[10], returning into the direct stub; outer's frame base at
  // stack[30] holds the parked return address just below it.
  frame.lastpc = at(10);
  stack[10] = (uint32_t)at(30);
  stack[11] = (uint32_t)(uintptr_t)JITNativeDirectReturn;
  stack[29] = (uint32_t)(uintptr_t)(outerCode + 9);
  ASSERT_EQ(JITCallerFrame(&frame, &scratch), &scratch);
  EXPECT_EQ(scratch.currentMethod, &outer);
  EXPECT_EQ(scratch.ostack[0], at(30));
  stack[11] = (uint32_t)(uintptr_t)JITNativeDirectSyncReturn;
  JavaFrame again{};
  ASSERT_EQ(JITCallerFrame(&frame, &again), &again);
  EXPECT_EQ(again.currentMethod, &outer);
}

// A scratch frame holds the bytecode address of its call site: the call ends before the return
// address, and the map's last entry at or before it names the bytecode.
TEST_F(Walk, AScratchFrameHoldsTheBytecodeOfItsCallSite) {
  uint8_t bytecode[8] = {};
  BytecodeMapEntry map[] = {{0, 0}, {4, 2}, {6, 5}, {BytecodeMapEnd, 0}};
  CodeInfo info{};
  info.code = innerCode;
  info.bytecodeMap = map;
  inner.code = bytecode;
  inner.codeLength = sizeof bytecode;
  inner.compiledCode = innerCode;
  inner.codeInfo = &info;
  inner.access = AccCompiled;
  frame.lastpc = at(10);
  stack[10] = (uint32_t)at(20);
  stack[20] = (uint32_t)at(40);
  stack[21] = (uint32_t)(uintptr_t)JITInvokerResumePoint;
  const struct {
    int returnOffset, bytecodeOffset;
  } cases[] = {{1, 0}, {4, 0}, {5, 2}, {6, 2}, {7, 5}, {15, 5}};
  for (const auto& c : cases) {
    stack[11] = (uint32_t)(uintptr_t)(innerCode + c.returnOffset);
    ASSERT_EQ(JITCallerFrame(&frame, &scratch), &scratch);
    EXPECT_EQ(scratch.lastpc, (uintptr_t)(bytecode + c.bytecodeOffset)) << c.returnOffset;
    EXPECT_EQ(JITFrameBytecodePc(&scratch, &inner), bytecode + c.bytecodeOffset);
  }
  info.bytecodeMap = nullptr;
  ASSERT_EQ(JITCallerFrame(&frame, &scratch), &scratch);
  EXPECT_EQ(scratch.lastpc, 0u) << "no map, no call site";
  inner.access = 0;
  EXPECT_EQ(JITFrameBytecodePc(&frame, &inner), bytecode) << "a method that is not compiled";
}

// The compiled frame a host frame names is at the call it made: the routine whose frame links to
// the named frame base returns there. Here the test body plays the compiled method: its code
// around the return address of the helper below is entered in the code-address map.
__attribute__((noinline)) static uint8_t* bytecodePcOfCaller(JavaFrame* frame, MethodBlock* mb) {
  uintptr_t ret = (uintptr_t)__builtin_return_address(0);
  mb->compiledCode = (void*)(ret - 8);
  if (JITPCMapInsert(mb->compiledCode, 16, mb) != 1) return (uint8_t*)-1;
  frame->lastpc = *(uintptr_t*)__builtin_frame_address(0);  // the caller's frame base
  uint8_t* pc = JITFrameBytecodePc(frame, mb);
  JITPCMapRemove(mb->compiledCode);
  return pc;
}

TEST_F(Walk, AHostFrameIsAtTheCallItsCompiledMethodMadeOut) {
  uint8_t bytecode[8] = {};
  BytecodeMapEntry map[] = {{0, 1}, {7, 3}, {8, 6}, {BytecodeMapEnd, 0}};
  CodeInfo info{};
  info.bytecodeMap = map;
  MethodBlock self{};
  self.code = bytecode;
  self.codeLength = sizeof bytecode;
  self.codeInfo = &info;
  self.access = AccCompiled;
  // The call ends at code offset 8, so its last byte, at 7, belongs to bytecode offset 3.
  EXPECT_EQ(bytecodePcOfCaller(&frame, &self), bytecode + 3);
  info.bytecodeMap = nullptr;
  EXPECT_EQ(bytecodePcOfCaller(&frame, &self), nullptr) << "no map, no pc";
  frame.lastpc = at(10);
  info.bytecodeMap = map;
  EXPECT_EQ(JITFrameBytecodePc(&frame, &self), nullptr) << "no routine on the stack links to that base";
}

// ---- release

TEST_F(Invoke, ReleasingAClassFreesEveryBlockOnce) {
  MethodBlock* shifted = cls.add("shifted", "()V", 0, 1);
  MethodBlock* plain = cls.add("plain", "()V", 0, 1);
  MethodBlock* never = cls.add("never", "()V", 0, 1);
  MethodBlock* native = cls.add("native", "()V", AccNative, 1);
  JITInitializeClass(&cls.handle);
  std::vector<void*> owned = {never->compiledCode, native->compiledCode};
  auto compile = [&](MethodBlock* mb, bool offset8) {
    hostFree(mb->compiledCode);  // its pre-shim
    uint8_t* block = (uint8_t*)hostMalloc(64);
    owned.push_back(block);
    uint8_t* code = block;
    if (offset8) {
      code = block + 8;
      code[-1] = 8;
      mb->compiledFlags |= CompiledCodeOffset8;
    }
    CodeInfo* info = (CodeInfo*)hostMalloc(sizeof(CodeInfo));
    memset(info, 0, sizeof *info);
    info->exceptionTable = (ExceptionEntry*)hostMalloc(sizeof(ExceptionEntry));
    info->bytecodeMap = (BytecodeMapEntry*)hostMalloc(2 * sizeof(BytecodeMapEntry));
    owned.push_back(info);
    owned.push_back(info->exceptionTable);
    owned.push_back(info->bytecodeMap);
    ASSERT_EQ(JITPCMapInsert(code, 40, mb), 1);
    mb->compiledCode = code;
    mb->codeInfo = info;
    mb->access |= AccCompiled;
    mb->compiledFlags |= CompiledDone | CompiledFrameSizesValid;
  };
  compile(shifted, true);
  compile(plain, false);
  native->codeInfo = (void*)0x5555;  // a direct native's entry: not a block
  uintptr_t shiftedCode = (uintptr_t)shifted->compiledCode, plainCode = (uintptr_t)plain->compiledCode;
  rec.freed.clear();
  JITFreeClassCode(&cls.handle);
  for (void* block : owned) EXPECT_EQ(std::count(rec.freed.begin(), rec.freed.end(), block), 1) << block;
  EXPECT_EQ(rec.freed.size(), owned.size());
  EXPECT_EQ(JITPCMapLookup(shiftedCode), nullptr);
  EXPECT_EQ(JITPCMapLookup(plainCode + 39), nullptr);
  for (const MethodBlock& mb : cls.methods) {
    EXPECT_EQ(mb.compiledCode, nullptr);
    EXPECT_EQ(mb.codeInfo, nullptr);
    EXPECT_EQ(mb.compiledFlags, 0u);
  }
}

}  // namespace
