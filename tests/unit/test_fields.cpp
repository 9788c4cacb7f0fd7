// Field access compiled by pass 2 on hand-made bytecode: loads and stores of instance and static
// fields of every width, run on fake objects; a lazily read field keeping its value across a store
// to it; unresolved fields addressed through patch blocks; and the fields the compiler leaves to
// the interpreter.
#include "pass2_fixture.h"
#include "pass2memory.h"

namespace {

using namespace pass2_test;

struct FieldsTest : Pass2Test {
  uint32_t body[8] = {};
  ObjectHandle object = {body, 0};
  uint32_t longStorage[2] = {};
  std::vector<FieldBlock*> blocks;

  ~FieldsTest() override {
    for (FieldBlock* fb : blocks) delete fb;
  }
  // A resolved field reference of the class: an instance field at offset, or a static one.
  int field(const char* sig, uint16_t access, uint32_t offsetOrValue, Handle owner = nullptr) {
    FieldBlock* fb = new FieldBlock();
    fb->classHandle = owner ? owner : m.cls.self();
    fb->signature = sig;
    fb->name = "f";
    fb->access = access;
    fb->offsetOrValue = offsetOrValue;
    blocks.push_back(fb);
    int c = m.cls.classRef("Test");
    int index = m.cls.fieldRef(c, "f", sig);
    m.cls.resolve(index, (uint32_t)(uintptr_t)fb);
    return index;
  }
  uint32_t handle() { return (uint32_t)(uintptr_t)&object; }
};

struct Width {
  const char* sig;
  uint8_t load, store, ret;
  int words;
};
const Width widths[] = {
    {"I", BcIload1, BcIstore1, BcIreturn, 1},
    {"F", BcFload1, BcFstore1, BcFreturn, 1},
    {"J", BcLload1, BcLstore1, BcLreturn, 2},
    {"D", BcDload1, BcDstore1, BcDreturn, 2},
};

TEST_F(FieldsTest, InstanceFieldsOfEveryWidthLoadAndStore) {
  for (const Width& w : widths) {
    SCOPED_TRACE(w.sig);
    int f = field(w.sig, 0, 12);
    // static T get(Object o) { return o.f; }
    staticMethod("(LTest;)?", 1, 1, 2);
    void* get = compile(bytes({{BcAload0, BcGetfield}, u16(f), {w.ret}}));
    ASSERT_NE(get, nullptr);
    // static void put(Object o, T v) { o.f = v; }, the value through an arithmetic result too
    staticMethod("(LTest;?)V", 1 + w.words, 1 + w.words, 1 + 2 * w.words);
    void* put = compile(bytes({{BcAload0, w.load}, {BcPutfield}, u16(f), {BcReturn}}));
    ASSERT_NE(put, nullptr);
    uint32_t lo = 0x89ABCDEF, hi = 0x01234567;
    if (w.sig[0] == 'F') lo = bitsOf(2.5f);
    if (w.sig[0] == 'D') {
      uint64_t b = bitsOf(-1.25e-300);
      lo = (uint32_t)b;
      hi = (uint32_t)(b >> 32);
    }
    std::vector<uint32_t> args = {handle(), lo};
    if (w.words == 2) args.push_back(hi);
    memset(body, 0, sizeof body);
    call(put, args);
    EXPECT_EQ(body[3], lo);
    EXPECT_EQ(body[4], w.words == 2 ? hi : 0u);
    EXPECT_EQ(body[2], 0u);
    double x87 = 0;
    uint64_t r = call(get, {handle()}, w.sig[0] == 'F' || w.sig[0] == 'D' ? &x87 : nullptr);
    switch (w.sig[0]) {
      case 'I': EXPECT_EQ((uint32_t)r, lo); break;
      case 'J': EXPECT_EQ(r, (uint64_t)hi << 32 | lo); break;
      case 'F': EXPECT_EQ(x87, 2.5); break;
      default: EXPECT_EQ(x87, -1.25e-300);
    }
  }
}

TEST_F(FieldsTest, StaticFieldsOfEveryWidthLoadAndStore) {
  for (const Width& w : widths) {
    SCOPED_TRACE(w.sig);
    FieldBlock* fb;
    int f = field(w.sig, AccStatic, 0);
    fb = blocks.back();
    if (w.words == 2) fb->offsetOrValue = (uint32_t)(uintptr_t)longStorage;
    staticMethod("()?", 0, 0, 2);
    void* get = compile(bytes({{BcGetstatic}, u16(f), {w.ret}}));
    ASSERT_NE(get, nullptr);
    staticMethod("(?)V", w.words, w.words, 2);
    uint8_t load0 = (uint8_t)(w.load - 1);  // the same load of local 0
    void* put = compile(bytes({{load0, BcPutstatic}, u16(f), {BcReturn}}));
    ASSERT_NE(put, nullptr);
    uint32_t lo = w.sig[0] == 'F' ? bitsOf(-3.5f) : 0x13579BDF, hi = 0x2468ACE0;
    if (w.sig[0] == 'D') {
      uint64_t b = bitsOf(6.0221e23);
      lo = (uint32_t)b;
      hi = (uint32_t)(b >> 32);
    }
    std::vector<uint32_t> args = {lo};
    if (w.words == 2) args.push_back(hi);
    call(put, args);
    if (w.words == 2) {
      EXPECT_EQ(longStorage[0], lo);
      EXPECT_EQ(longStorage[1], hi);
    } else {
      EXPECT_EQ(fb->offsetOrValue, lo);
    }
    double x87 = 0;
    uint64_t r = call(get, {}, w.sig[0] == 'F' || w.sig[0] == 'D' ? &x87 : nullptr);
    switch (w.sig[0]) {
      case 'I': EXPECT_EQ((uint32_t)r, lo); break;
      case 'J': EXPECT_EQ(r, (uint64_t)hi << 32 | lo); break;
      case 'F': EXPECT_EQ(x87, -3.5); break;
      default: EXPECT_EQ(x87, 6.0221e23);
    }
  }
}

TEST_F(FieldsTest, ALazyReadKeepsTheValueFromBeforeTheStore) {
  // static int f(Test o) { int old = o.f (left on the stack); o.f = 5; return old; }
  int f = field("I", 0, 8);
  staticMethod("(LTest;)I", 1, 1, 3);
  void* code = compile(bytes({{BcAload0, BcGetfield}, u16(f), {BcAload0, BcIconst5, BcPutfield}, u16(f),
                              {BcIreturn}}));
  ASSERT_NE(code, nullptr);
  body[2] = 77;
  EXPECT_EQ((uint32_t)call(code, {handle()}), 77u);
  EXPECT_EQ(body[2], 5u);
  // The same through a static field.
  int s = field("I", AccStatic, 41);
  staticMethod("()I", 0, 0, 2);
  code = compile(bytes({{BcGetstatic}, u16(s), {BcIconst2, BcPutstatic}, u16(s), {BcIreturn}}));
  ASSERT_NE(code, nullptr);
  EXPECT_EQ((uint32_t)call(code, {}), 41u);
  EXPECT_EQ(blocks.back()->offsetOrValue, 2u);
}

TEST_F(FieldsTest, StoreOfAConstantIsOneImmediateMove) {
  int s = field("I", AccStatic, 0);
  staticMethod("()V", 0, 0, 1);
  ASSERT_EQ(generate(bytes({{BcIconst5, BcPutstatic}, u16(s), {BcReturn}})), "");
  EXPECT_NE(text().find("movl $5, "), std::string::npos) << text();
  EXPECT_NE(text().find("(store static word field)"), std::string::npos);
}

TEST_F(FieldsTest, UnresolvedFieldsGoThroughPatchBlocks) {
  // The field's class is not loaded: every operand that addresses it carries a patch block, a
  // long's second word its own.
  int c = m.cls.classRef("Elsewhere");
  int f = m.cls.fieldRef(c, "f", "J");
  staticMethod("(LTest;)J", 1, 1, 2);
  ASSERT_EQ(generate(bytes({{BcAload0, BcGetfield}, u16(f), {BcLreturn}})), "");
  int kinds[PatchKindCount] = {};
  for (const X86Instr* i = st.instrHead; i; i = i->next) {
    if (i->a.patch) kinds[i->a.patch->kind]++;
    if (i->b.patch) kinds[i->b.patch->kind]++;
  }
  EXPECT_EQ(kinds[PatchGetFieldOffset], 1);
  EXPECT_EQ(kinds[PatchGetFieldOffset2], 1);
  EXPECT_NE(text().find("(2nd wd of long fld)"), std::string::npos) << text();
  // A static double: two absolute operands with distinct blocks, then the store's pair.
  int g = m.cls.fieldRef(c, "g", "D");
  staticMethod("()V", 0, 0, 2);
  ASSERT_EQ(generate(bytes({{BcGetstatic}, u16(g), {BcPutstatic}, u16(g), {BcReturn}})), "");
  memset(kinds, 0, sizeof kinds);
  for (const X86Instr* i = st.instrHead; i; i = i->next) {
    if (i->a.patch) kinds[i->a.patch->kind]++;
    if (i->b.patch) kinds[i->b.patch->kind]++;
  }
  EXPECT_EQ(kinds[PatchGetFieldAddress], 1) << text();
  EXPECT_EQ(kinds[PatchGetFieldAddress2], 1);
  EXPECT_EQ(kinds[PatchPutFieldAddress], 1);
  EXPECT_EQ(kinds[PatchPutFieldAddress2], 1);
}

TEST_F(FieldsTest, FieldsLeftToTheInterpreter) {
  fake::Class otherClass{"Other"};  // initialised, and not the compiled method's class
  Handle other = otherClass.self();
  struct Case {
    uint8_t op;
    uint16_t access;
    Handle owner;
    const char* failure;  // "" when the method is given up without a word
  } cases[] = {
      {BcGetfield, AccStatic, nullptr, "Warning: Method didn't used to be static\n"},
      {BcGetstatic, 0, nullptr, "Warning: Method used to be static\n"},
      {BcPutstatic, 0, nullptr, "Warning: Method used to be static\n"},
      {BcPutstatic, AccStatic | AccFinal, other, ""},
      {BcPutfield, AccStatic, nullptr, ""},
      {BcPutfield, AccFinal, other, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(bytecodeNames[c.op]);
    int f = field("I", c.access, 0, c.owner);
    staticMethod("(LTest;)V", 1, 1, 2);
    Code before = c.op == BcGetstatic ? Code{} : c.op == BcPutstatic ? Code{BcIconst1} : c.op == BcPutfield ? Code{BcAload0, BcIconst1} : Code{BcAload0};
    Code after = c.op == BcGetstatic || c.op == BcGetfield ? Code{BcPop, BcReturn} : Code{BcReturn};
    m.code = bytes({before, {c.op}, u16(f), after});
    cx = m.context();
    bool generated = false;
    std::string failure = fake::failureOf(cx, [&] {
      JITPass1(cx);
      j86GenerateCode(cx, &st);
      generated = true;
    });
    EXPECT_FALSE(generated);
    EXPECT_EQ(failure, c.failure);
  }
  // A final field of the compiled method's own class is written.
  int own = field("I", AccStatic | AccFinal, 0);
  staticMethod("()V", 0, 0, 1);
  EXPECT_EQ(generate(bytes({{BcIconst1, BcPutstatic}, u16(own), {BcReturn}})), "");
}

}  // namespace
