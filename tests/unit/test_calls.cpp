// Calls out of compiled code: a static callee (a C function behind a MethodBlock) receiving every
// argument type, from locals and from the x87 stack, with its double result; the listing of a
// static call; Math.sqrt through an unresolved Methodref compiled as an intrinsic; a final getter
// expanded in line; virtual calls through array types dispatched by the root class's table. And
// the javac-built programs of tests/java/calls, run by java and by cjvm with and without the
// compiler, whose methods must all compile where their opcodes are generated.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "JITSupport.h"
#include "pass2_fixture.h"
#include "lower.h"
#include "program_text.h"

namespace {

using namespace pass2_test;

// What the callee received.
struct Received {
  Handle cls;
  int32_t i;
  int64_t l;
  float f;
  double d;
  void* o;
};
Received received;

extern "C" __attribute__((force_align_arg_pointer)) double recordingCallee(Handle cls, int32_t i, int64_t l, float f,
                                                                          double d, void* o) {
  received = {cls, i, l, f, d, o};
  return d * 2 + 1;
}

// The name of a class entry, resolved (a handle) or not (the index of its name).
const char* classRefName(uint32_t* cp, int index) {
  uint32_t w = cp[index];
  if (w > 0xffff) return ((ClassBlock*)((Handle)(uintptr_t)w)->body)->name;
  return (const char*)(uintptr_t)cp[w];
}

struct CallTest : Pass2Test {
  fake::Class calleeClass{"Callee"};
  MethodBlock callee = {};

  // A resolved Methodref of the compiled class to the callee, a C function behind its MethodBlock.
  int staticCallee(const char* signature, int argWords, void* code) {
    callee.classHandle = calleeClass.self();
    callee.name = "callee";
    callee.signature = signature;
    callee.access = AccStatic;
    callee.argWords = (uint16_t)argWords;
    callee.compiledCode = code;
    int c = m.cls.classRef("Callee");
    int index = m.cls.methodRef(c, "callee", signature);
    m.cls.resolve(index, (uint32_t)(uintptr_t)&callee);
    return index;
  }
};

TEST_F(CallTest, EveryArgumentTypeReachesAStaticCallee) {
  // static double t(int i, long l, float f, double d, Object o) { return callee(i, l, f * f, d + d, o); }
  const char* sig = "(IJFDLjava/lang/Object;)D";
  int index = staticCallee(sig, 7, (void*)recordingCallee);
  staticMethod(sig, 7, 7, 9);
  Code body = bytes({{BcIload0, BcLload1, BcFload3, BcFload3, BcFmul, BcDload, 4, BcDload, 4, BcDadd, BcAload, 6,
                      BcInvokestatic},
                     u16(index),
                     {BcDreturn}});
  ASSERT_EQ(generate(body), "");
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  std::string list = text();
  // The double is st(0) and the float st(1) when the pushes reach them.
  EXPECT_NE(list.find("subl $8, %esp (Arg 6)\nfstpl (%esp) (Arg 6)\nsubl $4, %esp (Arg 5)\nfstps (%esp) (Arg 5)"),
            std::string::npos) << list;
  EXPECT_NE(list.find("(cb)\ncall 68(%ecx)\naddl $32, %esp (pop callee's C args)"), std::string::npos) << list;
  int dummy;
  double d = 0;
  float f = 1.5f;
  double x = -3.25;
  uint64_t l = 0x123456789ABCDEF0ull;
  call(code, {(uint32_t)-7, (uint32_t)l, (uint32_t)(l >> 32), bitsOf(f), (uint32_t)bitsOf(x), (uint32_t)(bitsOf(x) >> 32),
              (uint32_t)(uintptr_t)&dummy},
       &d);
  EXPECT_EQ(received.cls, calleeClass.self());
  EXPECT_EQ(received.i, -7);
  EXPECT_EQ((uint64_t)received.l, l);
  EXPECT_EQ(received.f, 2.25f);
  EXPECT_EQ(received.d, -6.5);
  EXPECT_EQ(received.o, &dummy);
  EXPECT_EQ(d, -12.0);
}

extern "C" __attribute__((force_align_arg_pointer)) int32_t subtractingCallee(Handle, int32_t a, int32_t b) {
  return a - b;
}

TEST_F(CallTest, StaticCallOfTwoIntsAndItsResultInEax) {
  // static int t(int a) { return callee(a, 5) + a; }; the local cached before the call is reloaded.
  int index = staticCallee("(II)I", 2, (void*)subtractingCallee);
  staticMethod("(I)I", 1, 1, 3);
  Code body = bytes({{BcIload0, BcIconst5, BcInvokestatic}, u16(index), {BcIload0, BcIadd, BcIreturn}});
  ASSERT_EQ(generate(body), "");
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  char expected[200];
  snprintf(expected, sizeof expected,
           "pushl $5 (Arg 2)\npushl 12(%%ebp) (Arg 1)\nmovl $%d, %%ecx (mb)\npushl $%d (cb)\ncall 68(%%ecx)\n"
           "addl $12, %%esp (pop callee's C args)\naddl 12(%%ebp), %%eax\n",
           (int32_t)(uintptr_t)&callee, (int32_t)(uintptr_t)calleeClass.self());
  EXPECT_NE(text().find(expected), std::string::npos) << text();
  for (int32_t a : {0, 9, -100}) EXPECT_EQ((int32_t)call(code, {(uint32_t)a}), a - 5 + a);
}

// invokedynamic: a linked call site is the static call of its target; an unlinked one is the same
// call with the target's MethodBlock left to a patch block, and its class read from that block.
TEST_F(CallTest, CallSitesAreStaticCallsOfTheirTargets) {
  staticCallee("(II)I", 2, (void*)subtractingCallee);
  int linked = m.cls.callSite("concat", "(II)I");
  m.cls.resolve(linked, (uint32_t)(uintptr_t)&callee);
  int unlinked = m.cls.callSite("concat", "(II)I");
  staticMethod("(I)I", 1, 1, 3);
  Code body = bytes({{BcIload0, BcIconst5, BcInvokedynamic}, u16(linked), {0, 0, BcIload0, BcIadd, BcIreturn}});
  ASSERT_EQ(generate(body), "");
  char expected[200];
  snprintf(expected, sizeof expected,
           "pushl $5 (Arg 2)\npushl 12(%%ebp) (Arg 1)\nmovl $%d, %%ecx (mb)\npushl $%d (cb)\ncall 68(%%ecx)\n"
           "addl $12, %%esp (pop callee's C args)\n",
           (int32_t)(uintptr_t)&callee, (int32_t)(uintptr_t)calleeClass.self());
  EXPECT_NE(text().find(expected), std::string::npos) << text();
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ((int32_t)call(code, {9u}), 9 - 5 + 9);

  st = {};
  body[3] = (uint8_t)(unlinked >> 8);
  body[4] = (uint8_t)unlinked;
  ASSERT_EQ(generate(body), "");
  EXPECT_NE(text().find("movl $9999, %ecx (mb)\npushl (%ecx) (cb)\ncall 68(%ecx)\n"), std::string::npos) << text();
  int patched = 0;
  for (const X86Instr* i = as.instrHead; i; i = i->next) {
    if (!i->a.patch) continue;
    patched++;
    EXPECT_STREQ(i->comment, "mb");
    EXPECT_EQ(i->a.patch->kind, PatchCallSiteMethodBlock);
    EXPECT_EQ(i->a.patch->ndx, (uint32_t)unlinked);
  }
  EXPECT_EQ(patched, 1) << "one patch block, for the method";
  EXPECT_TRUE(scope.h.resolveCalls.empty()) << "a compilation never links a call site";
}

TEST_F(CallTest, MathSqrtThroughAnUnresolvedMethodrefIsAnIntrinsic) {
  int c = m.cls.classRef("java/lang/Math");
  int index = m.cls.methodRef(c, "sqrt", "(D)D");
  staticMethod("(D)D", 2, 2, 2);
  hostClassRefName = classRefName;
  Code body = bytes({{BcDload0, BcInvokestatic}, u16(index), {BcDreturn}});
  ASSERT_EQ(generate(body), "");
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_NE(text().find("fsqrt"), std::string::npos) << text();
  EXPECT_EQ(text().find("call 68"), std::string::npos) << text();
  for (double x : {2.0, 0.0, -0.0, 1e-310, -1.0}) {
    double r = 0;
    call(code, {(uint32_t)bitsOf(x), (uint32_t)(bitsOf(x) >> 32)}, &r);
    EXPECT_EQ(bitsOf(r), bitsOf(std::sqrt(x))) << x;
  }
}

TEST_F(CallTest, FinalGetterIsExpandedInLine) {
  // final int get() { return field; } in the callee's class; static int t(Object p) { return p.get(); }
  int fieldIndex = calleeClass.fieldRef(calleeClass.classRef("Callee"), "v", "I");
  FieldBlock field = {};
  field.classHandle = calleeClass.self();
  field.signature = "I";
  field.name = "v";
  field.offsetOrValue = 8;
  calleeClass.resolve(fieldIndex, (uint32_t)(uintptr_t)&field);
  Code getter = bytes({{BcAload0, BcGetfield}, u16(fieldIndex), {BcIreturn}});
  callee.classHandle = calleeClass.self();
  callee.name = "get";
  callee.signature = "()I";
  callee.access = AccFinal;
  callee.argWords = 1;
  callee.localWords = 1;
  callee.code = getter.data();
  callee.codeLength = (uint32_t)getter.size();
  int index = m.cls.methodRef(m.cls.classRef("Callee"), "get", "()I");
  m.cls.resolve(index, (uint32_t)(uintptr_t)&callee);
  fake::Class root{"java/lang/Object"};
  Handle rootHandle = root.self();
  hostRootClass = &rootHandle;
  staticMethod("(Ljava/lang/Object;)I", 1, 1, 1);
  Code body = bytes({{BcAload0, BcInvokevirtual}, u16(index), {BcIreturn}});
  ASSERT_EQ(generate(body), "");
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_NE(text().find("movl 12(%ebp), %eax\nmovl (%eax), %eax\nmovl 8(%eax), %eax\n"), std::string::npos) << text();
  EXPECT_EQ(text().find("call 68"), std::string::npos) << text();
  int32_t fields[3] = {0, 0, 1234};
  ObjectHandle object = {fields, 0};
  EXPECT_EQ((int32_t)call(code, {(uint32_t)(uintptr_t)&object}), 1234);
}

extern "C" __attribute__((force_align_arg_pointer)) int32_t interfaceTarget(Handle self, int32_t a) {
  return a * 3 + (int32_t)(self->methods & 0xF);
}

// interface I { int f(int a); } and a class Impl whose method-table slot 2 holds its f, a C
// function; an object of Impl.
struct Implementation {
  fake::Class iface{"I"}, impl{"Impl"};
  MethodBlock implementation = {};
  alignas(32) uint32_t table[4] = {};
  ObjectHandle object = {};
  Implementation() {
    iface.block.access = ClassInterface;
    implementation.classHandle = impl.self();
    implementation.argWords = 2;
    implementation.compiledCode = (void*)interfaceTarget;
    table[0] = (uint32_t)(uintptr_t)impl.self();
    table[3] = (uint32_t)(uintptr_t)&implementation;
    impl.block.methodTable = (MethodTable*)table;
    object.methods = (uintptr_t)table;
  }
  // A record of I.f: the interface's own (index 0 among its methods), or a class's copy, which
  // carries the class's slot.
  MethodBlock f(uint32_t tableIndex) {
    MethodBlock mb = {};
    mb.classHandle = iface.self();
    mb.name = "f";
    mb.signature = "(I)I";
    mb.argWords = 2;
    mb.tableIndex = tableIndex;
    return mb;
  }
};

TEST_F(CallTest, InterfaceCallFindsTheImplementationThroughTheInterfaceTable) {
  // static int t(I i, int a) { return i.f(a + 1); }
  Implementation impl;
  MethodBlock im = impl.f(0);
  int32_t offsets[1] = {2};
  uint32_t itable[3] = {1, (uint32_t)(uintptr_t)impl.iface.self(), (uint32_t)(uintptr_t)offsets};
  impl.impl.block.interfaceTable = itable;
  int index = m.cls.memberRef(ConstInterfaceMethodref, m.cls.classRef("I"), "f", "(I)I");
  m.cls.resolve(index, (uint32_t)(uintptr_t)&im);
  staticMethod("(LI;I)I", 2, 2, 3);
  Code body = bytes({{BcAload0, BcIload1, BcIconst1, BcIadd, BcInvokeinterface}, u16(index), {2, 0, BcIreturn}});
  ASSERT_EQ(generate(body), "");
  std::string list = text();
  EXPECT_NE(list.find("jne tag2 (if hdl not null)\ncall $9999 (exitSetup)\npushl $1 (exception nbr)"), std::string::npos)
      << list;
  EXPECT_NE(list.find("(JITSupport_lookupMethod)\naddl $12, %esp (pop 3 c args)"), std::string::npos) << list;
  EXPECT_NE(list.find("call 68(%eax) (call interface method)\naddl $8, %esp (pop callee's C args)"), std::string::npos)
      << list;
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  for (int32_t a : {0, 5, -9})
    EXPECT_EQ((int32_t)call(code, {(uint32_t)(uintptr_t)&impl.object, (uint32_t)a}), (a + 1) * 3) << a;
}

TEST_F(CallTest, InterfaceMethodThroughAClassIsDispatchedByTheClassSlot) {
  // I.f (abstract or a default), abstract class A implements I, whose method table gives f slot 2;
  // static int t(A a, int x) { return a.f(x + 1); }. The Methodref through A resolves to A's copy
  // of I.f, which carries the slot and I as its class.
  Implementation impl;
  MethodBlock slotCopy = impl.f(2);
  int index = m.cls.methodRef(m.cls.classRef("A"), "f", "(I)I");
  m.cls.resolve(index, (uint32_t)(uintptr_t)&slotCopy);
  fake::Class root{"java/lang/Object"};
  Handle rootHandle = root.self();
  hostRootClass = &rootHandle;
  staticMethod("(LA;I)I", 2, 2, 3);
  Code body = bytes({{BcAload0, BcIload1, BcIconst1, BcIadd, BcInvokevirtual}, u16(index), {BcIreturn}});
  ASSERT_EQ(generate(body), "");
  std::string list = text();
  EXPECT_NE(list.find("(2nd wd of pair)\nmovl 12("), std::string::npos) << list;
  EXPECT_NE(list.find("(mb (pant, pant))"), std::string::npos) << list;
  EXPECT_EQ(list.find("JITSupport_lookupMethod"), std::string::npos) << list;
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  for (int32_t a : {0, 5, -9})
    EXPECT_EQ((int32_t)call(code, {(uint32_t)(uintptr_t)&impl.object, (uint32_t)a}), (a + 1) * 3) << a;
}

// A direct call of an instance method (here a private int get() of the compiled class) loads
// through its receiver first, so that a null one faults at the call, unless the receiver is this
// in a method that never stores into local 0, or the method is an instance initializer.
struct ReceiverCase {
  const char* what;
  std::vector<uint8_t> before;  // code ahead of "aload_0; invoke...; ireturn"
  bool isStatic;                // local 0 is then an argument, not this
  uint8_t invoke;
  const char* callee;
  bool checked;
};
const ReceiverCase receiverCases[] = {
    {"this", {}, false, BcInvokespecial, "get", false},
    {"this through invokevirtual", {}, false, BcInvokevirtual, "get", false},
    {"an argument", {}, true, BcInvokespecial, "get", true},
    {"an argument through invokevirtual", {}, true, BcInvokevirtual, "get", true},
    {"an argument's initializer", {}, true, BcInvokespecial, "<init>", false},
    {"this after astore_0", {BcAconstNull, BcAstore0}, false, BcInvokespecial, "get", true},
    {"this after astore 0", {BcAconstNull, BcAstore, 0}, false, BcInvokespecial, "get", true},
    {"this after wide astore 0", {BcAconstNull, BcWide, BcAstore, 0, 0}, false, BcInvokespecial, "get", true},
    {"this after istore_0", {BcIconst0, BcIstore0}, false, BcInvokespecial, "get", true},
    {"this after lstore_0", {BcLconst0, BcLstore0}, false, BcInvokespecial, "get", true},
    {"this after iinc 0", {BcIinc, 0, 1}, false, BcInvokespecial, "get", true},
    {"this after wide iinc 0", {BcWide, BcIinc, 0, 0, 0, 1}, false, BcInvokespecial, "get", true},
    {"this after stores to other locals", {BcAconstNull, BcAstore1, BcIinc, 2, 1, BcAconstNull, BcWide, BcAstore, 1, 0},
     false, BcInvokespecial, "get", false},
};

TEST_F(CallTest, DirectCallsCheckReceiversThatMayBeNull) {
  std::map<std::string, std::pair<MethodBlock, int>> callees;
  for (const char* name : {"get", "<init>"}) {
    MethodBlock& mb = callees[name].first;
    mb.classHandle = m.cls.self();
    mb.name = name;
    mb.signature = "()I";
    mb.access = AccPrivate;
    mb.argWords = 1;
    int index = m.cls.methodRef(m.cls.classRef("C"), name, "()I");
    m.cls.resolve(index, (uint32_t)(uintptr_t)&mb);
    callees[name].second = index;
  }
  for (const ReceiverCase& c : receiverCases) {
    SCOPED_TRACE(c.what);
    st = CodeGenState();
    int index = callees[c.callee].second;
    m.mb.access = c.isStatic ? AccStatic : 0;
    m.mb.signature = c.isStatic ? "(LC;)I" : "()I";
    m.mb.argWords = 1;
    m.mb.localWords = 3;
    m.mb.maxStack = 2;
    Code body = c.before;
    for (uint8_t b : std::vector<uint8_t>{BcAload0, c.invoke}) body.push_back(b);
    for (uint8_t b : u16(index)) body.push_back(b);
    body.push_back(BcIreturn);
    ASSERT_EQ(generate(body), "");
    std::string list = text();
    size_t call = list.find("(mb)\ncall 68(%ecx)");
    ASSERT_NE(call, std::string::npos) << list;
    EXPECT_EQ(list.find("(dummy reference)") < call, c.checked) << list;
  }
}

// A target resolved at run time is resolved before its receiver is used, so that a linkage error
// comes before a NullPointerException: a "nopl" with a patch block of the call's kind goes before
// the null check of a direct call (a receiver that needs none needs no nop either) and before the
// method-table load of a virtual call.
struct ResolveFirstCase {
  const char* what;
  uint8_t invoke;
  const char* callee;
  bool isStatic;       // local 0 is then an argument, not this
  const char* use;     // the first use of the receiver, or the call
  bool resolvesFirst;
};
const ResolveFirstCase resolveFirstCases[] = {
    {"special call on an argument", BcInvokespecial, "get", true, "(dummy reference)", true},
    {"special call on this", BcInvokespecial, "get", false, "(mb)", false},
    {"initializer", BcInvokespecial, "<init>", true, "(mb)", false},
    {"virtual call on an argument", BcInvokevirtual, "get", true, "(2nd wd of pair)", true},
    {"virtual call on this", BcInvokevirtual, "get", false, "(2nd wd of pair)", true},
};

TEST_F(CallTest, UnresolvedTargetsResolveBeforeTheReceiverIsUsed) {
  hostClassRefName = classRefName;
  int elsewhere = m.cls.classRef("Elsewhere");
  for (const ResolveFirstCase& c : resolveFirstCases) {
    SCOPED_TRACE(c.what);
    st = CodeGenState();
    int index = m.cls.methodRef(elsewhere, c.callee, "()I");
    m.mb.access = c.isStatic ? AccStatic : 0;
    m.mb.signature = c.isStatic ? "(LElsewhere;)I" : "()I";
    m.mb.argWords = 1;
    m.mb.localWords = 3;
    m.mb.maxStack = 2;
    Code body = {BcAload0, c.invoke};
    for (uint8_t b : u16(index)) body.push_back(b);
    body.push_back(BcIreturn);
    ASSERT_EQ(generate(body), "");
    std::string list = text();
    size_t resolve = list.find("nopl 9999 (resolve first)"), use = list.find(c.use);
    ASSERT_NE(use, std::string::npos) << list;
    if (c.resolvesFirst) EXPECT_LT(resolve, use) << list;
    else EXPECT_EQ(resolve, std::string::npos) << list;
  }
}

// The class entry of an unresolved Methodref called by invokevirtual, and whether an array
// receiver must be sent to the root class's method table: javac names the array type for
// clone() on an array.
struct VirtualTarget {
  const char* className;
  bool classResolved;
  bool arrayTest;
};

struct VirtualTargets : CallTest, testing::WithParamInterface<VirtualTarget> {};

TEST_P(VirtualTargets, ArrayReceiversUseTheRootClassTable) {
  // static Object t(Object a) { return a.clone(); }, with the Methodref's class as in the table
  fake::Class root{"java/lang/Object"}, named{GetParam().className};
  Handle rootHandle = root.self();
  hostRootClass = &rootHandle;
  hostClassRefName = classRefName;
  int c = m.cls.classRef(GetParam().className);
  Handle resolved = strcmp(GetParam().className, "java/lang/Object") == 0 ? rootHandle : named.self();
  if (GetParam().classResolved) m.cls.resolve(c, (uint32_t)(uintptr_t)resolved);
  int index = m.cls.methodRef(c, "clone", "()Ljava/lang/Object;");
  staticMethod("(Ljava/lang/Object;)Ljava/lang/Object;", 1, 1, 1);
  ASSERT_EQ(generate(bytes({{BcAload0, BcInvokevirtual}, u16(index), {BcAreturn}})), "");
  std::string list = text();
  EXPECT_NE(list.find("(mb (pant, pant))"), std::string::npos) << list;
  EXPECT_EQ(list.find("(len wd?)") != std::string::npos, GetParam().arrayTest) << list;
  EXPECT_EQ(list.find("(jlO's mthd tbl)") != std::string::npos, GetParam().arrayTest) << list;
}

INSTANTIATE_TEST_SUITE_P(Classes, VirtualTargets,
                         testing::Values(VirtualTarget{"java/lang/Object", false, true},
                                         VirtualTarget{"java/lang/Object", true, true},
                                         VirtualTarget{"[I", false, true},
                                         VirtualTarget{"[Ljava/lang/String;", false, true},
                                         VirtualTarget{"[[D", true, true},
                                         VirtualTarget{"Callee", false, false},
                                         VirtualTarget{"Callee", true, false}));

TEST_F(CallTest, MonitorEnterAndExitCallTheirRoutinesWithHandleAndThread) {
  staticMethod("(Ljava/lang/Object;)V", 1, 1, 1);
  ASSERT_EQ(generate({BcAload0, BcMonitorenter, BcAload0, BcMonitorexit, BcReturn}), "");
  char expected[300];
  snprintf(expected, sizeof expected,
           "call $9999 (exitSetup)\npushl %%edi (ee)\npushl 12(%%ebp) (handle)\ncall $%d (JITSupport_monitorenter)\n"
           "addl $8, %%esp (pop args)\ncall $9999 (exitSetup)\npushl %%edi (ee)\npushl 12(%%ebp) (handle)\n"
           "call $%d (JITSupport_monitorexit)\naddl $8, %%esp (pop args)\n",
           (int32_t)(uintptr_t)JITSupport_monitorenter, (int32_t)(uintptr_t)JITSupport_monitorexit);
  EXPECT_NE(text().find(expected), std::string::npos) << text();
}

// ---- the programs of tests/java/calls

// The methods of each program whose every opcode is one the compiler generates: none of them may
// be given up. (main and the methods that use field, array, allocation or conversion opcodes are
// not listed.)
const char* const mustCompile[] = {
    "IntArith.add(II)I", "IntArith.sub(II)I", "IntArith.mul(II)I", "IntArith.div(II)I", "IntArith.rem(II)I",
    "IntArith.shl(II)I", "IntArith.ushr(II)I", "IntArith.constLeft(I)I", "IntArith.mulConsts(I)I",
    "IntArith.divPow(I)I", "IntArith.remPow(I)I", "IntArith.divOther(I)I", "IntArith.folded()I",
    "IntArith.shifts(I)I", "IntArith.narrow(I)I", "IntArith.toByte(I)B", "IntArith.many(IIIIII)I",
    "IntArith.divSafe(II)Ljava/lang/String;", "IntArith.divByZeroConst(I)I",
    "LongArith.add(JJ)J", "LongArith.sub(JJ)J", "LongArith.and(JJ)J", "LongArith.xor(JJ)J", "LongArith.div(JJ)J",
    "LongArith.rem(JJ)J", "LongArith.consts(J)J", "LongArith.divConsts(J)J", "LongArith.divZeroConst(J)J",
    "LongArith.divSafe(JJ)Ljava/lang/String;",
    "Calls.callStatic(II)I", "Calls.fib(I)I", "Calls.ack(II)I", "Calls.gcd(II)I", "Calls.dpow(DI)D",
    "Calls.fpow(FI)F", "Calls.mixInts(IJFDLjava/lang/Object;)I", "Calls.mixLongs(IJFDLjava/lang/Object;)J",
    "Calls.mixFloats(FF)F", "Calls.mixObjects(IJFDLjava/lang/Object;)Ljava/lang/Object;",
    "Calls.virtualInt(LCalls$Base;I)I", "Calls.virtualLong(LCalls$Base;J)J",
    "Calls.virtualDouble(LCalls$Base;DF)D", "Calls.interfaceCall(LCalls$Op;II)I",
    "Calls.charSeq(Ljava/lang/CharSequence;I)I", "Calls.objEquals(Ljava/lang/Object;Ljava/lang/Object;)Z",
    "Calls.objString(Ljava/lang/Object;)Ljava/lang/String;", "Calls.dabs(D)D", "Calls.fabs(F)F",
    "Calls.dsqrt(D)D", "Calls.hyp(DD)D", "Calls.absOfJoin(DDZ)D", "Calls.iabs(I)I", "Calls.getters(LCalls$Point;)I",
    "Calls.setters(LCalls$Point;ILjava/lang/Object;)I", "Calls.sum(LCalls$Summer;I)I", "Calls$Summer.total(I)I",
    "Calls$Summer.sum(I)I", "Calls$Derived.f(I)I", "Calls$Leaf.f(I)I", "Calls$Add.apply(II)I",
    "Calls.npe(LCalls$Point;)Ljava/lang/String;",
};

std::vector<std::string> programs() {
  std::vector<std::string> names;
  if (DIR* d = opendir(CJIT_SOURCE_DIR "/tests/java/calls")) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > 5 && n.compare(n.size() - 5, 5, ".java") == 0) names.push_back(n.substr(0, n.size() - 5));
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class CallsPrograms : public testing::TestWithParam<std::string> {
 protected:
  std::string dir;
  std::string expected;
  void SetUp() override {
    if (access(CJIT_OUT "/cjvm", X_OK) != 0) GTEST_SKIP() << "no cjvm in this build";
    dir = std::string(CJIT_OUT) + "/calls_program." + GetParam() + "." + std::to_string(getpid());  // one per process
    ASSERT_EQ(system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
    std::string javac = "javac -source 8 -target 8 -nowarn -Xlint:-options -encoding UTF-8 -bootclasspath " CJIT_OUT
                        "/classes -d " + dir + " " CJIT_SOURCE_DIR "/tests/java/calls/" + GetParam() + ".java 2>&1";
    ASSERT_EQ(system(javac.c_str()), 0);
    ASSERT_EQ(system(("java -cp " + dir + " " + GetParam() + " > " + dir + "/expected").c_str()), 0);
    expected = readFile(dir + "/expected");
  }
  void TearDown() override { system(("rm -rf " + dir).c_str()); }
  std::pair<std::string, std::string> run(const char* jitArgs, const char* options = "") {
    std::string command = std::string(jitArgs ? "JIT_ARGS='" + std::string(jitArgs) + "' " : "env -u JIT_ARGS ") +
                          CJIT_OUT "/cjvm " + options + " -cp " + dir + " " + GetParam() + " > " + dir +
                          "/out 2> " + dir + "/err < /dev/null";
    EXPECT_EQ(system(command.c_str()), 0) << command << "\n" << readFile(dir + "/err");
    return {readFile(dir + "/out"), readFile(dir + "/err")};
  }
};

TEST_P(CallsPrograms, PrintWhatJavaPrintsAndCompile) {
  ASSERT_NE(expected, "");
  EXPECT_EQ(run(nullptr, "-Xint").first, expected);
  EXPECT_EQ(run(nullptr).first, expected);
  auto traced = run("trace");
  EXPECT_EQ(withoutCompilerLines(traced.first), expected);
  for (const char* method : mustCompile) {
    std::string name = method;
    if (name.compare(0, GetParam().size() + 1, GetParam() + ".") != 0 &&
        name.compare(0, GetParam().size() + 1, GetParam() + "$") != 0)
      continue;
    EXPECT_EQ(traced.second.find("JIT compiler failed for " + name + "\n"), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Group, CallsPrograms, testing::ValuesIn(programs()));

}  // namespace
