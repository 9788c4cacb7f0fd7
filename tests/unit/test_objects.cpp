// Object creation, type tests and throw compiled by pass 2 on hand-made bytecode: the call
// sequences of new, newarray, anewarray, multianewarray, checkcast, instanceof and athrow as
// listings, classes resolved at compile time or through patch blocks, and the classes new leaves
// to the interpreter.
#include "pass2_fixture.h"
#include "lower.h"

namespace {

using namespace pass2_test;

struct ObjectsTest : Pass2Test {
  fake::Class target{"Target"};
  // A class entry of the compiled class, resolved to target unless told otherwise.
  int classEntry(bool resolved = true) {
    int c = m.cls.classRef("Target");
    if (resolved) m.cls.resolve(c, (uint32_t)(uintptr_t)target.self());
    return c;
  }
  void expectInOrder(const std::vector<std::string>& lines) {
    std::string t = text();
    size_t at = 0;
    for (const std::string& line : lines) {
      at = t.find(line, at);
      ASSERT_NE(at, std::string::npos) << line << "\n" << t;
    }
  }
  int patchesOf(uint8_t kind) {
    int n = 0;
    for (const X86Instr* i = as.instrHead; i; i = i->next) n += i->a.patch && i->a.patch->kind == kind;
    return n;
  }
};

TEST_F(ObjectsTest, CallSequences) {
  std::string cb = "pushl $" + std::to_string((int32_t)(uintptr_t)target.self()) + " (cb)";
  int c = classEntry();
  staticMethod("(I)V", 1, 1, 4);
  ASSERT_EQ(generate(bytes({{BcNew}, u16(c), {BcPop, BcReturn}})), "");
  expectInOrder({"(exitSetup)", cb, "(JITSupport_new)", "addl $4, %esp (pop arg)"});
  ASSERT_EQ(generate(bytes({{BcIload0, BcNewarray, ArrayOfInt, BcPop, BcReturn}})), "");
  expectInOrder({"(exitSetup)", "pushl 12(%ebp) (size in elts)", "pushl $10 (type code)", "(JITSupport_newarray)",
                 "addl $8, %esp (pop args)"});
  ASSERT_EQ(generate(bytes({{BcIload0, BcAnewarray}, u16(c), {BcPop, BcReturn}})), "");
  expectInOrder({"(exitSetup)", "(size in entries)", cb, "(JITSupport_anewarray)", "addl $8, %esp (pop args)"});
  ASSERT_EQ(generate(bytes({{BcIconst1, BcIconst2, BcIload0, BcMultianewarray}, u16(c), {3, BcPop, BcReturn}})), "");
  expectInOrder({"(exitSetup)", "pushl 12(%ebp) (dim size)", "pushl $2 (dim size)", "pushl $1 (dim size)",
                 "pushl $3 (nbr of dims)", "pushl %edi (ee)", cb, "(JITSupport_multianewarray)",
                 "addl $24, %esp (pop args)"});
  // checkcast keeps the depth and leaves the answer in eax; an object in a register goes home first.
  staticMethod("(Ljava/lang/Object;)I", 1, 1, 2);
  ASSERT_EQ(generate(bytes({{BcAload0, BcCheckcast}, u16(c), {BcInstanceof}, u16(c), {BcIreturn}})), "");
  expectInOrder({"(exitSetup)", "pushl %edi (pass ee)", "pushl 12(%ebp) (pass hdl)", cb, "(jit support routine)",
                 "addl $12, %esp (pop args)", "(exitSetup)", "movl %eax, -20(%ebp) (volatile)", "pushl %edi (pass ee)",
                 "pushl -20(%ebp) (pass hdl)", cb, "(jit support routine)"});
  staticMethod("(Ljava/lang/Throwable;)V", 1, 1, 2);
  ASSERT_EQ(generate(bytes({{BcIconst1, BcAload0, BcAthrow}})), "");
  expectInOrder({"(exitSetup)", "pushl %edi (ee)", "pushl 12(%ebp) (exception)", "(JITSupport_athrow)",
                 "addl $8, %esp (pop args)"});
  EXPECT_EQ(st.cgsDepth, 0);
}

TEST_F(ObjectsTest, ClassesNotLoadedGoThroughPatchBlocks) {
  int c = classEntry(false);
  staticMethod("(Ljava/lang/Object;)V", 1, 1, 3);
  ASSERT_EQ(generate(bytes({{BcNew}, u16(c), {BcAload0, BcCheckcast}, u16(c), {BcPop, BcPop, BcReturn}})), "");
  EXPECT_EQ(patchesOf(PatchClassBlock), 1) << text();
  EXPECT_EQ(patchesOf(PatchClassBlockNoCheck), 1);
}

TEST_F(ObjectsTest, NewOfClassesTheInterpreterMustRefuse) {
  struct Case {
    uint16_t access;
    bool accessible;
    const char* failure;
  } cases[] = {
      {ClassAbstract, true, "Warning: InstantiationError\n"},
      {ClassInterface | ClassAbstract, true, "Warning: InstantiationError\n"},
      {0, false, "Warning: IllegalAccessError\n"},
  };
  for (const Case& k : cases) {
    target.block.access = k.access;
    scope.h.accessAllowed = k.accessible;
    int c = classEntry();
    staticMethod("()V", 0, 0, 1);
    EXPECT_EQ(generate(bytes({{BcNew}, u16(c), {BcPop, BcReturn}})), k.failure);
  }
}

}  // namespace
