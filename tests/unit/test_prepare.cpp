// Class preparation, pre-shims and the stubs behind them, the invoker of compiled code, entry
// frames, the stack walk over compiled frames and the release of a class's code. The stubs are
// called the way compiled code calls them (callAsCompiled), with fake host services behind them.
#include <cmath>

#include "runtime_fixture.h"

using namespace runtime_test;

namespace {

// ---- fakes behind the stubs
struct ExecuteCall {
  ThreadEnv* env;
  Handle receiver;
  int unused1, unused2;
  MethodBlock* mb;
  int isStatic;
  // Copied out of the pointer while the call runs, so a test can still compare the words after the
  // stub has returned.
  std::vector<uint32_t> args;
  void* result;
  int one;
};
std::vector<ExecuteCall> executeCalls;
uint32_t executeReturns, executeLeaves;  // the service's return value v and result word w

// Records what the stub passed and answers with the two globals: the return value and the first
// word behind result. Together they let a case choose each half of a two-word result.
int fakeExecuteMethod(ThreadEnv* env, Handle receiver, int u1, int u2, MethodBlock* mb, int isStatic,
                      uint32_t* args, void* result, int one) {
  // argWords counts the receiver of an instance method, but args starts after it. The instance
  // method (J)J has argWords 3, so two words are copied; a static method's argWords leaves the
  // class out, so nothing is subtracted.
  uint32_t words = mb->argWords - (isStatic ? 0 : 1);
  executeCalls.push_back({env, receiver, u1, u2, mb, isStatic, std::vector<uint32_t>(args, args + words), result, one});
  ((uint32_t*)result)[0] = executeLeaves;
  return (int)executeReturns;
}

// Copies the bits, where a cast would convert the value.
uint32_t floatBits(float f) {
  uint32_t b;
  memcpy(&b, &f, 4);
  return b;
}
uint64_t doubleBits(double d) {
  uint64_t b;
  memcpy(&b, &d, 8);
  return b;
}

// It is both the value expected in lastpc and the way a fake native reaches into its caller's
// frame.
uintptr_t callerEbp;  // callAsCompiled's frame base in the current call

// The handler search takes a pending exception and walks from callAsCompiled's frame, which the
// code map gives to `caller`: a stand-in for a compiled method without frame sizes, which stops
// the search at its first check.
const char* const handlerSearchReached = "Assertion failed, line [0-9]+ of unwind\\.cpp";

// Raising through the fake host prints what was raised, so that death tests can see it.
void printingSignalError(ThreadEnv* env, const char* cls, const char* message) {
  fprintf(stderr, "raised %s: %s\n", cls, message);
  // A nonzero exceptionKind is what makes the exception pending when control returns to the stub.
  env->exceptionKind = 1;
}

// Fixture that puts callAsCompiled in the role of a compiled caller. Its machine code is entered
// in the code map under caller, so a stub or a stack walk that looks up the return address finds a
// method there.
class Prepare : public testing::Test {
 protected:
  FakeThread thread;
  FakeClass cls{"p/C"};
  MethodBlock caller{};  // the "compiled" method that callAsCompiled stands for
  void SetUp() override {
    installFakeHost();
    currentThread = &thread;
    executeCalls.clear();
    hostExecuteMethod = fakeExecuteMethod;
    // One test installs an exclusion list; clearing it here keeps that list from deciding what a
    // later test compiles.
    JITExcludeList = nullptr;
    ASSERT_EQ(JITPCMapInsert((void*)callAsCompiled, callAsCompiledEnd - (char*)callAsCompiled, &caller), 1);
  }
  // args holds every word the caller pushes, starting with the receiver or, for a static method,
  // the class. The result is edx:eax, so callers with a one-word result must ignore the upper
  // half.
  uint64_t call(const void* code, std::vector<uint32_t> args) {
    return callAsCompiled(code, &thread.env, args.data(), (int)args.size(), &callerEbp);
  }
  // Float and double results come back on st(0) and not in edx:eax, so they need a call that reads
  // that register. A float arrives widened to double.
  double callFloat(const void* code, std::vector<uint32_t> args) {
    return callAsCompiledFloat(code, &thread.env, args.data(), (int)args.size(), &callerEbp);
  }
  // Checks that the stub noted who called it before it entered the host. Despite its name, lastpc
  // is compared with the caller's frame base, not with a code address.
  void expectCallerRecorded() {
    EXPECT_EQ(thread.base->currentMethod, &caller);
    EXPECT_EQ(thread.base->lastpc, callerEbp);
  }
};

// ---- preparation

TEST_F(Prepare, EveryMethodGetsAPreShimToItsStub) {
  struct {
    uint16_t access;
    const void* stub;
    bool compileOnInvoke;
  } cases[] = {
      {0, JITCompileStub, true},
      {AccStatic | AccSynchronized, JITCompileStub, true},
      {AccNative, JITNativeStub, false},
      {AccNative | AccStatic, JITNativeStub, false},
      {AccAbstract, JITAbstractStub, false},
  };
  // Every method starts with the same invoker, so the check at the end can tell an invoker that
  // preparation replaced from one it left alone.
  for (auto& c : cases) cls.add("m", "()V", c.access, 1)->invoker = (void*)fakeInvokeNative1;
  JITInitializeClass(&cls.handle);
  for (size_t i = 0; i < std::size(cases); i++) {
    MethodBlock* mb = &cls.methods[i];
    const uint8_t* shim = (const uint8_t*)mb->compiledCode;
    ASSERT_NE(shim, nullptr);
    // The pre-shims are the last blocks allocated, in method order: with five methods and eight
    // blocks, method 0 has block 3 and method 4 has block 7. Ten bytes hold a push and a jump of
    // five bytes each.
    EXPECT_EQ(rec.sizes[rec.blocks.size() - std::size(cases) + i], 10u);
    // 0x68 is push with a 32-bit operand, here the MethodBlock's address, which tells the shared
    // stub which method was called. 0xE9 is a jump relative to the following instruction.
    EXPECT_EQ(shim[0], 0x68);
    EXPECT_EQ(rel32At(shim + 1), (int32_t)(uintptr_t)mb);
    EXPECT_EQ(shim[5], 0xE9);
    EXPECT_EQ(preShimTarget(shim), cases[i].stub) << i;
    EXPECT_EQ(mb->invoker, cases[i].compileOnInvoke ? (void*)JITCompileOnInvoke : (void*)fakeInvokeNative1) << i;
  }
}

TEST_F(Prepare, CompiledAndGivenUpMethodsAreLeftAlone) {
  MethodBlock* compiled = cls.add("c", "()V", AccCompiled, 1);
  compiled->compiledFlags = CompiledDone | CompiledFrameSizesValid;
  compiled->compiledCode = (void*)0x1234;
  MethodBlock* givenUp = cls.add("g", "()V", 0, 1);
  JITInitializeClass(&cls.handle);
  // Reverting needs the pre-shim made by the first preparation, because it redirects that shim's
  // jump. The second preparation must then neither replace the shim nor allocate another.
  JITRevertToInterpreter(givenUp);
  givenUp->compiledFlags = CompiledGivenUp;
  void* shim = givenUp->compiledCode;
  size_t allocations = rec.blocks.size();
  JITInitializeClass(&cls.handle);
  EXPECT_EQ(compiled->compiledCode, (void*)0x1234);
  EXPECT_EQ(givenUp->compiledCode, shim);
  EXPECT_EQ(givenUp->invoker, (void*)fakeInvokeInterpreted);
  EXPECT_EQ(rec.blocks.size(), allocations);
}

TEST_F(Prepare, RevertingRedirectsOnlyTheJump) {
  MethodBlock* plain = cls.add("p", "()V", 0, 1);
  MethodBlock* sync = cls.add("s", "()V", AccSynchronized, 1);
  JITInitializeClass(&cls.handle);
  // Six bytes cover the push, its operand and the jump's opcode. Only the jump distance in bytes 6
  // to 9 may change.
  uint8_t before[6];
  memcpy(before, plain->compiledCode, 6);
  JITRevertToInterpreter(plain);
  JITRevertToInterpreter(sync);
  EXPECT_EQ(memcmp(before, plain->compiledCode, 6), 0);
  EXPECT_EQ(preShimTarget(plain->compiledCode), JITInterpretStub);
  // Synchronized and plain methods share the interpreter stub; only the invoker used by the host
  // differs.
  EXPECT_EQ(preShimTarget(sync->compiledCode), JITInterpretStub);
  EXPECT_EQ(plain->invoker, (void*)fakeInvokeInterpreted);
  EXPECT_EQ(sync->invoker, (void*)fakeInvokeInterpretedSync);
}

TEST_F(Prepare, NoMemoryForAPreShimEndsTheProcess) {
  cls.add("m", "()V", 0, 1);
  mallocFails = true;
  EXPECT_EXIT(JITInitializeClass(&cls.handle), testing::ExitedWithCode(1),
              "Unable to allocate pre-shim in JITInitializeClass\\(\\)");
  // EXPECT_EXIT runs its statement in a child process, so the flag is still set in this one and
  // would make later allocations fail.
  mallocFails = false;
}

// ---- the interpreter stub: what hostExecuteMethod is given and how its result comes back

struct InterpretCase {
  const char* signature;
  uint16_t access;
  uint16_t argWords;
  std::vector<uint32_t> incoming;  // as the compiled caller pushes them
  // For a two-word result v is the high word and w the low one: 0x11111111 and 0x22222222 form
  // 0x1111111122222222. For a one-word result w must be ignored, as the 99 in the first case
  // checks.
  uint32_t v, w;                   // the service's return value and first result word
  uint64_t expected;               // edx:eax, or the bits of the double on st(0)
};

TEST_F(Prepare, TheInterpretStubPassesTheArgumentsAndFormsTheResult) {
  const InterpretCase cases[] = {
      {"(II)I", AccStatic, 2, {0xC1A55, 5, 7}, 12, 99, 12},
      {"()V", AccStatic, 0, {0xC1A55}, 1, 2, 0},
      {"(I)Z", 0, 2, {0x0B1, 1}, 1, 0, 1},
      {"(J)J", 0, 3, {0x0B1, 0x22222222, 0x11111111}, 0x11111111, 0x22222222, 0x1111111122222222ull},
      {"()F", 0, 1, {0x0B1}, floatBits(1.5f), 0, doubleBits(1.5)},
      {"(D)D", AccStatic, 2, {0xC1A55, 0, 0}, (uint32_t)(doubleBits(2.25) >> 32), (uint32_t)doubleBits(2.25),
       doubleBits(2.25)},
  };
  for (const InterpretCase& c : cases) {
    SCOPED_TRACE(c.signature);
    FakeClass k{"p/K"};
    MethodBlock* mb = k.add("m", c.signature, c.access, c.argWords);
    // Preparation has to come first: it creates the pre-shim whose jump the revert then points at
    // the interpreter stub.
    JITInitializeClass(&k.handle);
    JITRevertToInterpreter(mb);
    executeCalls.clear();
    executeReturns = c.v;
    executeLeaves = c.w;
    // The return type is the character after the closing parenthesis, and it decides which
    // registers hold the result.
    char type = strchr(c.signature, ')')[1];
    uint64_t got = 0;
    if (type == 'F' || type == 'D') {
      double d = callFloat(mb->compiledCode, c.incoming);
      memcpy(&got, &d, 8);
    } else {
      got = call(mb->compiledCode, c.incoming);
      // A void call leaves nothing meaningful in the registers, and a one-word result says nothing
      // about edx, so those bits are dropped before comparing. Only a long is compared in full.
      if (type == 'V') got = 0;
      if (type != 'J') got &= 0xffffffff;
    }
    EXPECT_EQ(got, c.expected);
    ASSERT_EQ(executeCalls.size(), 1u);
    const ExecuteCall& e = executeCalls[0];
    EXPECT_EQ(e.env, &thread.env);
    // The first incoming word goes to the receiver parameter even for a static method, where it is
    // the class; args must then begin with the second word.
    EXPECT_EQ(e.receiver, (Handle)(uintptr_t)c.incoming[0]);
    EXPECT_EQ(e.unused1, 0);
    EXPECT_EQ(e.unused2, 0);
    EXPECT_EQ(e.mb, mb);
    EXPECT_EQ(e.isStatic, (c.access & AccStatic) ? 1 : 0);
    EXPECT_EQ(e.args, std::vector<uint32_t>(c.incoming.begin() + 1, c.incoming.end()));
    EXPECT_EQ(e.one, 1);
    expectCallerRecorded();
  }
}

TEST_F(Prepare, AnExceptionFromTheInterpreterGoesToTheHandlerSearch) {
  MethodBlock* mb = cls.add("m", "()I", AccStatic, 0);
  JITInitializeClass(&cls.handle);
  JITRevertToInterpreter(mb);
  // The return value of 0 is not what matters: the stub has to notice the pending exception and
  // leave for the handler search without returning to its caller.
  hostExecuteMethod = [](ThreadEnv* env, Handle, int, int, MethodBlock*, int, uint32_t*, void*, int) {
    env->exceptionKind = 1;
    return 0;
  };
  EXPECT_EXIT(call(mb->compiledCode, {0}), testing::ExitedWithCode(1), handlerSearchReached);
}

// ---- compile on the first call

const uint8_t returnFirstArgument[] = {0x1a, 0xac};  // iload_0, ireturn

TEST_F(Prepare, AMethodThatIsNotCompiledRunsInTheInterpreterFromCompiledCallers) {
  const char* excluded = "(p/C.m)";
  // The list names this method, so the first call gives it up although it has a complete body.
  JITExcludeList = JITParseMethodList(&excluded);
  MethodBlock* mb = cls.add("m", "(I)I", AccStatic, 1);
  mb->code = (uint8_t*)returnFirstArgument;
  mb->codeLength = sizeof returnFirstArgument;
  mb->maxStack = 1;
  mb->localWords = 1;
  JITInitializeClass(&cls.handle);
  void* shim = mb->compiledCode;
  // The bytecode would return 41 for this argument too, so the recorded executeCalls entry is what
  // proves that the interpreter ran.
  executeReturns = 41;
  EXPECT_EQ((uint32_t)call(shim, {0xC1A55, 41}), 41u);
  EXPECT_EQ(mb->compiledFlags & CompiledGivenUp, (uint32_t)CompiledGivenUp);
  EXPECT_EQ(mb->compiledCode, shim);
  EXPECT_EQ(preShimTarget(shim), JITInterpretStub);
  EXPECT_EQ(mb->invoker, (void*)fakeInvokeInterpreted);
  ASSERT_EQ(executeCalls.size(), 1u);
  EXPECT_EQ(executeCalls[0].args, std::vector<uint32_t>{41});
  // The first call enters and exits one monitor, keyed by the class handle's address plus one. The
  // second call adds no events, which shows that it no longer passes through the compile step.
  std::string key = hex((uint32_t)(uintptr_t)&cls.handle + 1);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter " + key, "exit " + key}));
  EXPECT_EQ(thread.base->optop, thread.base->ostack);
  // The next call goes straight to the interpreter.
  executeReturns = 7;
  EXPECT_EQ((uint32_t)call(shim, {0xC1A55, 7}), 7u);
  EXPECT_EQ(rec.events.size(), 2u);
}

int interpretedCalls;
// Returns the running count, so the first call after a reset yields 1, which also shows that the
// result is passed back through the invoker.
int countingInterpreter(Handle, MethodBlock*, int, ThreadEnv*) { return ++interpretedCalls; }

TEST_F(Prepare, TheHostsFirstCallOfAGivenUpMethodGoesToTheInterpreter) {
  hostInvokeInterpreted = countingInterpreter;
  MethodBlock* mb = cls.add("<clinit>", "()V", AccStatic, 0);
  JITInitializeClass(&cls.handle);
  interpretedCalls = 0;
  // Preparation left the compile-on-invoke routine as the invoker. This call has to give the
  // method up, run it through the interpreter's invoker and store that invoker for later calls.
  EXPECT_EQ(((HostInvokerFn)mb->invoker)(&cls.handle, mb, 0, &thread.env), 1);
  EXPECT_EQ(interpretedCalls, 1);
  EXPECT_EQ(mb->invoker, (void*)countingInterpreter);
}

// ---- natives and abstract methods

uintptr_t parkedDuringCall;
int64_t multiplyLong(uint32_t cls, int64_t a, int32_t b) {
  // Reads the word just below the caller's frame base, which is where the stub is expected to keep
  // the return address during the call.
  parkedDuringCall = *(uintptr_t*)(callerEbp - 4);
  // A wrong first word yields -1, so a shifted argument list cannot pass for a correct product.
  return cls == 0xC1A55 ? a * b : -1;
}
double twiceDouble(uint32_t receiver, double d) { return receiver == 0x0B1 ? 2 * d : -1; }
float negateFloat(uint32_t, float f) { return -f; }

struct NativeBinding {
  void* fn;
  // Counts the receiver or class word as well: 4 for the static (JI)J, that is one for the class,
  // two for the long and one for the int.
  int words;
  int binds;
};
NativeBinding binding;

int bindFirst(MethodBlock* mb) {
  binding.binds++;
  mb->code = (uint8_t*)cjvm::writeNativeEntry(binding.fn, binding.words);
  return 1;
}
// Returning 0 means not bound, which sends the method on to the next linker, or to the link error
// if there is none left.
int bindNever(MethodBlock*) { return 0; }

TEST_F(Prepare, NativesOfTheFirstLinkerAreCalledDirectly) {
  hostBindNative1 = bindFirst;
  hostBindNative2 = bindNever;
  MethodBlock* mul = cls.add("mul", "(JI)J", AccStatic | AccNative, 3);
  MethodBlock* twice = cls.add("twice", "(D)D", AccNative | AccSynchronized, 3);
  MethodBlock* neg = cls.add("neg", "(F)F", AccNative, 2);
  JITInitializeClass(&cls.handle);

  binding = {(void*)multiplyLong, 4, 0};
  // The long is pushed low word first: 3 and 1 make 0x100000003, and five times that is
  // 0x50000000f. This first call also binds the native and redirects the pre-shim.
  EXPECT_EQ(call(mul->compiledCode, {0xC1A55, 0x00000003, 0x1, 5}), 0x50000000fULL);
  EXPECT_EQ(preShimTarget(mul->compiledCode), JITNativeDirectStub);
  EXPECT_EQ(mul->codeInfo, (void*)multiplyLong);
  EXPECT_EQ(mul->invoker, (void*)fakeInvokeNative1);
  expectCallerRecorded();
  // The return address was parked in the caller's frame while the native ran.
  EXPECT_TRUE(parkedDuringCall > (uintptr_t)callAsCompiled && parkedDuringCall < (uintptr_t)callAsCompiledEnd);
  EXPECT_EQ(call(mul->compiledCode, {0xC1A55, 7, 0, 6}), 42u);
  EXPECT_EQ(binding.binds, 1) << "bound once";

  binding = {(void*)twiceDouble, 3, 0};
  uint64_t d = doubleBits(1.25);
  rec.events.clear();
  EXPECT_EQ(callFloat(twice->compiledCode, {0x0B1, (uint32_t)d, (uint32_t)(d >> 32)}), 2.5);
  EXPECT_EQ(preShimTarget(twice->compiledCode), JITNativeDirectSyncStub);
  EXPECT_EQ(twice->invoker, (void*)fakeInvokeNative1Sync);
  std::string classKey = hex((uint32_t)(uintptr_t)&cls.handle + 1);
  // The class monitor is held for binding only and released before the receiver's monitor, 0xb1,
  // is taken around the native itself.
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter " + classKey, "exit " + classKey, "enter b1", "exit b1"}));

  binding = {(void*)negateFloat, 2, 0};
  EXPECT_EQ(callFloat(neg->compiledCode, {0x0B1, floatBits(3.5f)}), -3.5);
}

std::vector<uint32_t> invokerSaw;
// Finds its arguments at optop of the current frame, and leaves the result in their place with
// optop moved past it. The stub must set up that frame, read the result from it and remove it
// again.
int invokeSecond(Handle receiverOrClass, MethodBlock* mb, int n, ThreadEnv* env) {
  JavaFrame* f = env->currentFrame;
  invokerSaw.assign(f->optop, f->optop + n);
  invokerSaw.insert(invokerSaw.begin(), (uint32_t)(uintptr_t)receiverOrClass);
  int64_t product = (int64_t)(int32_t)f->optop[0] * (int32_t)f->optop[1];
  memcpy(f->optop, &product, 8);  // the result replaces the arguments
  // A long takes two words, so optop moves by two.
  f->optop += 2;
  (void)mb;
  return 1;
}
int bindSecond(MethodBlock* mb) {
  mb->code = (uint8_t*)0xC0DE;
  return 1;
}

TEST_F(Prepare, NativesOfTheSecondLinkerRunThroughTheirInvoker) {
  hostBindNative1 = bindNever;
  hostBindNative2 = bindSecond;
  hostInvokeNative2 = invokeSecond;
  MethodBlock* mb = cls.add("mul", "(II)J", AccStatic | AccNative, 2);
  JITInitializeClass(&cls.handle);
  uint32_t* topBefore = thread.base->optop;
  // The negative product checks the high word too: -12 must fill all 64 bits of edx:eax.
  EXPECT_EQ(call(mb->compiledCode, {0xC1A55, (uint32_t)-3, 4}), (uint64_t)-12);
  EXPECT_EQ(invokerSaw, (std::vector<uint32_t>{0xC1A55, (uint32_t)-3, 4}));
  EXPECT_EQ(preShimTarget(mb->compiledCode), JITNativeCallStub);
  EXPECT_EQ(mb->invoker, (void*)invokeSecond);
  EXPECT_EQ(thread.env.currentFrame, thread.base);
  EXPECT_EQ(thread.base->optop, topBefore);
  expectCallerRecorded();
}

int32_t raisingNative(uint32_t) {
  // A directly called native gets no ThreadEnv here, so it reaches the pending-exception field
  // through currentThread.
  currentThread->env.exceptionKind = 1;
  return 0;
}
int failingInvoker(Handle, MethodBlock*, int, ThreadEnv* env) {
  env->exceptionKind = 1;
  return 0;
}

// A native that leaves an exception pending hands it to the handler search, whichever stub
// called it.
TEST_F(Prepare, ANativeThatRaisesGoesToTheHandlerSearch) {
  hostBindNative1 = bindFirst;
  hostBindNative2 = bindSecond;
  MethodBlock* direct = cls.add("direct", "()I", AccStatic | AccNative, 0);
  MethodBlock* sync = cls.add("sync", "()I", AccStatic | AccNative | AccSynchronized, 0);
  JITInitializeClass(&cls.handle);
  binding = {(void*)raisingNative, 1, 0};
  EXPECT_EXIT(call(direct->compiledCode, {0xC1A55}), testing::ExitedWithCode(1), handlerSearchReached);
  EXPECT_EXIT(call(sync->compiledCode, {0xC1A55}), testing::ExitedWithCode(1), handlerSearchReached);
  hostBindNative1 = bindNever;
  hostInvokeNative2 = failingInvoker;
  MethodBlock* invoked = cls.add("invoked", "()I", AccStatic | AccNative, 0);
  // The linkers changed after the first two methods were tried, so the new method needs its own
  // preparation before it can take the second linker's path.
  JITInitializeClass(&cls.handle);
  EXPECT_EXIT(call(invoked->compiledCode, {0xC1A55}), testing::ExitedWithCode(1), handlerSearchReached);
}

// The error is the host's: the one its interpreter raises for the same call.
TEST_F(Prepare, ANativeThatNoLinkerBindsRaisesUnsatisfiedLinkError) {
  hostBindNative1 = bindNever;
  hostBindNative2 = bindNever;
  hostSignalError = printingSignalError;
  hostCheckMemberUse = [](ThreadEnv* env, MethodBlock*, void* member, int use, int raise) {
    EXPECT_EQ(raise, 1);
    // The text carries the use code and the method name, so the expected output also proves which
    // arguments the host was given.
    std::string text = std::to_string(use) + " " + ((MethodBlock*)member)->name;
    hostSignalError(env, "java/lang/UnsatisfiedLinkError", text.c_str());
    return 0;
  };
  MethodBlock* mb = cls.add("missing", "()V", AccStatic | AccNative, 0);
  JITInitializeClass(&cls.handle);
  EXPECT_EXIT(call(mb->compiledCode, {0xC1A55}), testing::ExitedWithCode(1),
              std::string("raised java/lang/UnsatisfiedLinkError: 256 missing\n.*") + handlerSearchReached);
}

// The stub hands the receiver, the first argument word, to the routine, which asks the method's
// invoker for the error.
TEST_F(Prepare, AnAbstractMethodGoesToTheAbstractMethodRoutineWithItsReceiver) {
  MethodBlock* mb = cls.add("a", "()V", AccAbstract, 1);
  JITInitializeClass(&cls.handle);
  hostSignalError = printingSignalError;
  // The unary plus turns the lambda into a plain function pointer, which can then be cast to
  // void*.
  mb->invoker = (void*)+[](Handle receiver, MethodBlock* m, int, ThreadEnv* env) {
    std::string text = std::string(m->name) + " on " + std::to_string((uintptr_t)receiver);
    hostSignalError(env, "java/lang/AbstractMethodError", text.c_str());
    return 0;
  };
  // 177 is 0x0B1 in decimal, the receiver word pushed by the call.
  EXPECT_EXIT(call(mb->compiledCode, {0x0B1}), testing::ExitedWithCode(1),
              std::string("raised java/lang/AbstractMethodError: a on 177\n.*") + handlerSearchReached);
}

}  // namespace
