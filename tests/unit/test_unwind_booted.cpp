// Exceptions in compiled code on the real host: the compiler started on a booted VM, methods of a
// javac-compiled class given hand-assembled code with the class's own catch types. A null
// dereference raises a real NullPointerException built by the host on the thread's stack, with a
// stack trace; a runaway recursion raises StackOverflowError, caught by the caller's handler. The
// support routines on the host's own records.
#include "analysis_host.h"
#include "unwind_fixture.h"

extern "C" void java_lang_Compiler_start(HostLink* link);

using unwind_test::Code;

namespace {

const char* throwerSource = R"JAVA(
public class Thrower {
  static Object probe() {
    try { return null; } catch (NullPointerException e) { return e; }
  }
  static Object top() {
    try { return null; } catch (StackOverflowError e) { return e; }
  }
  static int deep(int n) { return deep(n + 1); }
}
interface Shape { int sides(); }
interface Named { String name(); }
class Square implements Named, Shape {
  int side = 3;
  public String name() { return "square"; }
  public int sides() { return 4; }
}
)JAVA";

struct BootedUnwind : testing::Test {
  Handle thrower = nullptr;
  ThreadEnv* env = nullptr;
  void SetUp() override {
    static bool booted = booted::bootWith({{"Thrower.java", throwerSource}});
    ASSERT_TRUE(booted);
    static bool started;
    if (!started) {
      HostLink link;
      cjvm::fillHostLink(&link);
      java_lang_Compiler_start(&link);
      started = true;
    }
    env = cjvm::currentEnv();
    cjvm::jitAttachThread();
    thrower = cjvm::findClass(env, "Thrower", cjvm::vm.appLoader);
    ASSERT_NE(thrower, nullptr);
  }

  // Gives the method the code as if it had been compiled, with one compiled exception-table entry
  // [from, to) -> handler of the method's own first catch type.
  MethodBlock* compiled(const char* name, const Code& c, const char* from = nullptr, const char* to = nullptr) {
    MethodBlock* mb = booted::methodNamed(thrower, name);
    EXPECT_NE(mb, nullptr);
    uint8_t* code = (uint8_t*)hostMalloc((uint32_t)c.bytes.size() + 8);
    memcpy(code, c.bytes.data(), c.bytes.size());
    for (auto& [at, target] : c.callFixups) {
      int32_t rel = (int32_t)(target - (uintptr_t)(code + at + 4));
      memcpy(code + at, &rel, 4);
    }
    CodeInfo* info = (CodeInfo*)hostMalloc(sizeof(CodeInfo));
    memset(info, 0, sizeof *info);
    info->codeLength = info->extent = (uint32_t)c.bytes.size();
    if (from) {
      EXPECT_EQ(mb->exceptionCount, 1u);
      ExceptionEntry* e = (ExceptionEntry*)hostMalloc(sizeof(ExceptionEntry));
      e->start = c.labels.at(from);
      e->end = c.labels.at(to);
      e->handler = c.labels.at("handler");
      e->catchType = mb->exceptionTable[0].catchType;
      info->exceptionTable = e;
      info->exceptionCount = 1;
    }
    EXPECT_TRUE(JITPCMapInsert(code, info->extent, mb));
    mb->codeInfo = info;
    mb->compiledCode = code;
    mb->invoker = (void*)hostInvokeCompiled;
    mb->access |= AccCompiled;
    mb->compiledFlags = CompiledFrameSizesValid | CompiledDone;
    return mb;
  }
  uint32_t frameSize(const MethodBlock* mb) { return 12 + 4 * mb->maxStack + 4 * (mb->localWords - mb->argWords); }
  int32_t entry0(const MethodBlock* mb) { return -12 - 4 * mb->maxStack; }

  // Runs a static method without arguments from the host; its result word, or null when it threw.
  Handle invoke(MethodBlock* mb) {
    JavaFrame* frame = env->currentFrame;
    uint32_t* top = frame->optop;
    int ok = JITInvokeCompiledMethod(thrower, mb, 0, env);
    EXPECT_EQ(env->currentFrame, frame);
    Handle result = ok ? (Handle)(uintptr_t)top[0] : nullptr;
    frame->optop = top;
    return result;
  }
  static const char* classNameOf(Handle obj) { return JITClassOf(JITObjectClass(obj))->name; }
};

TEST_F(BootedUnwind, NullDereferenceRaisesTheHostsNullPointerException) {
  MethodBlock* mb = booted::methodNamed(thrower, "probe");
  Code c;
  c.prologue(frameSize(mb)).label("try").nullLoad().label("end").movEax(0).epilogue();
  c.label("handler").loadEbp(entry0(mb)).epilogue();
  Handle e = invoke(compiled("probe", c, "try", "end"));
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(cjvm::exceptionPending(env));
  EXPECT_STREQ(classNameOf(e), "java/lang/NullPointerException");
  Handle trace = *(Handle*)((uint8_t*)e->body + cjvm::vm.throwableStackTraceOffset);
  ASSERT_NE(trace, nullptr);
  EXPECT_GE(trace->methods >> ArrayLengthShift, 1u) << "the host walked the compiled frame";
}

TEST_F(BootedUnwind, RunawayRecursionIsCaughtAsStackOverflowError) {
  MethodBlock* deep = booted::methodNamed(thrower, "deep");
  Code d;
  d.prologue(frameSize(deep)).push(0).push((uint32_t)(uintptr_t)thrower);
  int callAt = d.here();
  d.op({0xE8}).imm32((uint32_t)(0 - (callAt + 5))).popArgs(2).epilogue();
  compiled("deep", d);

  MethodBlock* top = booted::methodNamed(thrower, "top");
  Code t;
  t.prologue(frameSize(top)).label("try").push(0).push((uint32_t)(uintptr_t)thrower).call(deep->compiledCode);
  t.label("end").popArgs(2).movEax(0).epilogue();
  t.label("handler").loadEbp(entry0(top)).epilogue();
  Handle e = invoke(compiled("top", t, "try", "end"));
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(classNameOf(e), "java/lang/StackOverflowError");
}

// The support routines read the host's own records: interface tables, method tables, arrays.
TEST_F(BootedUnwind, SupportRoutinesOnTheHostsRecords) {
  Handle square = cjvm::findClass(env, "Square", cjvm::vm.appLoader);
  Handle shape = cjvm::findClass(env, "Shape", cjvm::vm.appLoader);
  Handle named = cjvm::findClass(env, "Named", cjvm::vm.appLoader);
  ASSERT_TRUE(square && shape && named);
  Handle obj = JITSupport_new(square);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(JITObjectClass(obj), square);
  EXPECT_EQ(JITSupport_lookupMethod(obj, booted::methodNamed(shape, "sides"), env),
            JITClassOf(square)->methodTable->slot[booted::methodNamed(square, "sides")->tableIndex]);
  MethodBlock* name = JITSupport_lookupMethod(obj, booted::methodNamed(named, "name"), env);
  EXPECT_STREQ(name->name, "name");
  EXPECT_EQ(name->classHandle, square);
  EXPECT_EQ(JITSupport_instanceof(shape, obj, env), 1);
  EXPECT_EQ(JITSupport_instanceof(thrower, obj, env), 0);
  EXPECT_EQ(JITSupport_instanceof(shape, nullptr, env), 0) << "the host would call null an instance";
  EXPECT_EQ(JITSupport_checkcast(named, obj, env), obj);
  Handle squares = JITSupport_anewarray(square, 5);
  ASSERT_NE(squares, nullptr);
  EXPECT_EQ(squares->methods, (5u << ArrayLengthShift) | ArrayOfRefs);
  EXPECT_EQ(((Handle*)squares->body)[5], square);
  JITSupport_checkarraystore(shape, obj, env);
  JITSupport_checkarraystore(shape, nullptr, env);
  EXPECT_FALSE(cjvm::exceptionPending(env));
}

}  // namespace
