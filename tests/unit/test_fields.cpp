// Field access compiled by pass 2 on hand-made bytecode: loads and stores of instance and static
// fields of every width, run on fake objects; a lazily read field keeping its value across a store
// to it; unresolved fields addressed through patch blocks; and the fields the compiler leaves to
// the interpreter.
#include "pass2_fixture.h"
#include "lower.h"

#include <map>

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

// The patch kinds of the operands of the method's instructions, counted.
std::map<int, int> patchKindsOf(const X86Assembler& as) {
  std::map<int, int> kinds;
  for (const X86Instr* i = as.instrHead; i; i = i->next) {
    if (i->a.patch) kinds[i->a.patch->kind]++;
    if (i->b.patch) kinds[i->b.patch->kind]++;
  }
  return kinds;
}

TEST_F(FieldsTest, UnresolvedFieldsGoThroughPatchBlocks) {
  // The field's class is not loaded: every operand that addresses it carries a patch block. The
  // field may be volatile, so a long or a double is moved in one 8-byte access through one block,
  // and a store is followed by a fence. An instance field's reference is resolved first, by a
  // block of its own on a "nopl" before the object's body is loaded, so that a linkage error comes
  // before a NullPointerException.
  int c = m.cls.classRef("Elsewhere");
  int f = m.cls.fieldRef(c, "f", "J");
  staticMethod("(LTest;)J", 1, 1, 2);
  ASSERT_EQ(generate(bytes({{BcAload0, BcGetfield}, u16(f), {BcLreturn}})), "");
  EXPECT_EQ(patchKindsOf(as), (std::map<int, int>{{PatchGetFieldOffset, 2}})) << text();
  std::string listing = text();
  size_t resolve = listing.find("nopl 9999 (resolve first)"), body = listing.find("movl (%");
  EXPECT_TRUE(resolve != std::string::npos && body != std::string::npos && resolve < body) << listing;
  EXPECT_NE(text().find("fildq 9999(%"), std::string::npos) << text();
  // A static double read onto the x87 stack and stored from it.
  int g = m.cls.fieldRef(c, "g", "D");
  staticMethod("()V", 0, 0, 2);
  ASSERT_EQ(generate(bytes({{BcGetstatic}, u16(g), {BcPutstatic}, u16(g), {BcReturn}})), "");
  EXPECT_EQ(patchKindsOf(as), (std::map<int, int>{{PatchGetFieldAddress, 1}, {PatchPutFieldAddress, 1}})) << text();
  EXPECT_NE(text().find("fldl 9999 (volatile dbl fld)\nfstpl 9999 (store stat dbl fld)\nmfence (volatile store)"),
            std::string::npos) << text();
  // A long instance field stored from words.
  staticMethod("(LTest;J)V", 3, 3, 3);
  ASSERT_EQ(generate(bytes({{BcAload0, BcLload1, BcPutfield}, u16(f), {BcReturn}})), "");
  EXPECT_EQ(patchKindsOf(as), (std::map<int, int>{{PatchPutFieldOffset, 2}})) << text();
  EXPECT_NE(text().find("fildq 16(%ebp) (volatile 8 bytes)\nfistpq 9999(%"), std::string::npos) << text();
}

// Volatile fields: each read is made where its bytecode is, a long or a double in one 8-byte
// access, and each store is followed by a fence; the same fields without ACC_VOLATILE keep their
// lazy reads, two-word moves and unfenced stores. Every case also runs, moving a bit pattern that
// a double load would change.
struct VolatileCase {
  const char* what;
  char type;
  bool isStatic;
  bool isPut;
  bool lazyWhenPlain;        // a get: without ACC_VOLATILE the field is read where it is used
  const char* volatileCode;  // a put: in the volatile field's listing, and not in the other's
};
const VolatileCase volatileCases[] = {
    {"int get", 'I', false, false, false, nullptr},
    {"static int get", 'I', true, false, true, nullptr},
    {"long get", 'J', false, false, false, nullptr},
    {"static long get", 'J', true, false, true, nullptr},
    {"double get", 'D', false, false, false, nullptr},
    {"static double get", 'D', true, false, true, nullptr},
    {"int put", 'I', false, true, false, "(store word field)\nmfence (volatile store)"},
    {"static int put", 'I', true, true, false, "(store static word field)\nmfence (volatile store)"},
    {"long put", 'J', false, true, false, "fildq 16(%ebp) (volatile 8 bytes)\nfistpq 8(%"},
    {"static long put", 'J', true, true, false, "fildq 12(%ebp) (volatile 8 bytes)\nfistpq "},
    {"double put", 'D', false, true, false, "fildq 16(%ebp) (volatile 8 bytes)\nfistpq 8(%"},
    {"static double put", 'D', true, true, false, "fildq 12(%ebp) (volatile 8 bytes)\nfistpq "},
};

TEST_F(FieldsTest, VolatileFieldsAreReadAtOnceInOneAccessAndFencedAfterStores) {
  const uint64_t bits = 0x7FF0000000000001ull;  // a signalling NaN, which an x87 load quiets
  const uint32_t lo = (uint32_t)bits, hi = (uint32_t)(bits >> 32);
  std::map<char, int> refs;  // one field reference per type, resolved to each case's field in turn
  for (char type : {'I', 'J', 'D'}) refs[type] = field(type == 'I' ? "I" : type == 'J' ? "J" : "D", 0, 0);
  for (const VolatileCase& c : volatileCases) {
    for (bool isVolatile : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (isVolatile ? ", volatile" : ""));
      bool wide = c.type == 'J' || c.type == 'D';
      int f = refs[c.type];
      FieldBlock* fb = new FieldBlock(*(FieldBlock*)(uintptr_t)m.cls.words[f]);
      blocks.push_back(fb);
      fb->access = (uint16_t)((c.isStatic ? AccStatic : 0) | (isVolatile ? AccVolatile : 0));
      fb->offsetOrValue = c.isStatic ? (wide ? (uint32_t)(uintptr_t)longStorage : 0) : 8;
      m.cls.resolve(f, (uint32_t)(uintptr_t)fb);
      uint32_t* storage = c.isStatic ? (wide ? longStorage : &blocks.back()->offsetOrValue) : &body[2];
      // The first word's operand as the listing shows it.
      std::string image = c.isStatic ? std::to_string((int32_t)(uintptr_t)storage) : "8(%";
      uint8_t get = c.isStatic ? BcGetstatic : BcGetfield, put = c.isStatic ? BcPutstatic : BcPutfield;
      Code code, object = c.isStatic ? Code{} : Code{BcAload0};
      std::vector<uint32_t> args;
      if (!c.isStatic) args.push_back(handle());
      int32_t array[2] = {0, 0};
      ObjectHandle arrayHandle = {array, 2 << 5 | 10};
      if (c.isPut) {
        // static void put([Test o,] T v) { [o.]f = v; }
        int words = (int)args.size() + (wide ? 2 : 1);
        staticMethod("()V", words, words, words);
        uint8_t load = wide ? (c.isStatic ? BcLload0 : BcLload1) : (c.isStatic ? BcIload0 : BcIload1);
        code = bytes({object, {load, put}, u16(f), {BcReturn}});
        args.push_back(lo);
        if (wide) args.push_back(hi);
      } else {
        // static T get(Test o or int unused, int[] a) { T v = [o.]f; a[0] = 1; return v; }
        staticMethod("()?", 2, 2, 5);
        uint8_t ret = c.type == 'I' ? BcIreturn : c.type == 'J' ? BcLreturn : BcDreturn;
        code = bytes({object, {get}, u16(f), {BcAload1, BcIconst0, BcIconst1, BcIastore, ret}});
        if (c.isStatic) args.push_back(0);
        args.push_back((uint32_t)(uintptr_t)&arrayHandle);
      }
      ASSERT_EQ(generate(code), "");
      std::string list = text();
      EXPECT_EQ(list.find("mfence") != std::string::npos, isVolatile && c.isPut) << list;
      if (c.isPut) {
        EXPECT_EQ(list.find(c.volatileCode) != std::string::npos, isVolatile) << list;
      } else {
        size_t read = list.find(image), store = list.find("(store wd arr elt)");
        ASSERT_NE(read, std::string::npos) << list;
        EXPECT_EQ(read < store, isVolatile || !c.lazyWhenPlain) << list;
      }
      void* run = compile(code);
      ASSERT_NE(run, nullptr);
      storage[0] = c.isPut ? 0 : lo;
      if (wide) storage[1] = c.isPut ? 0 : hi;
      double x87 = 0;
      uint64_t r = call(run, args, !c.isPut && c.type == 'D' ? &x87 : nullptr);
      if (c.isPut) {
        EXPECT_EQ(storage[0], lo);
        if (wide) {
          EXPECT_EQ(storage[1], hi);
        }
      } else if (c.type == 'D') {
        EXPECT_TRUE(std::isnan(x87));
      } else {
        EXPECT_EQ(r & (wide ? ~0ull : 0xFFFFFFFFull), wide ? bits : lo);
      }
      if (!c.isPut) {
        EXPECT_EQ(array[0], 1);
      }
    }
  }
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
      {BcPutstatic, AccStatic | AccFinal, other, ""},  // a final store the host refuses
      {BcPutfield, AccStatic, nullptr, ""},
      {BcPutfield, AccFinal, other, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(bytecodeNames[c.op]);
    int f = field("I", c.access, 0, c.owner);
    if (c.access & AccFinal) scope.h.refusedMembers.insert(blocks.back());
    staticMethod("(LTest;)V", 1, 1, 2);
    Code before = c.op == BcGetstatic ? Code{} : c.op == BcPutstatic ? Code{BcIconst1} : c.op == BcPutfield ? Code{BcAload0, BcIconst1} : Code{BcAload0};
    Code after = c.op == BcGetstatic || c.op == BcGetfield ? Code{BcPop, BcReturn} : Code{BcReturn};
    m.code = bytes({before, {c.op}, u16(f), after});
    cx = m.context();
    bool generated = false;
    std::string failure = fake::failureOf(cx, [&] {
      JITPass1(cx);
      j86GenerateCode(cx, &st, &as);
      generated = true;
    });
    EXPECT_FALSE(generated);
    EXPECT_EQ(failure, c.failure);
  }
  // A final field the host lets the method store is written; the host was asked for the use.
  int own = field("I", AccStatic | AccFinal, 0);
  staticMethod("()V", 0, 0, 1);
  scope.h.memberChecks.clear();
  EXPECT_EQ(generate(bytes({{BcIconst1, BcPutstatic}, u16(own), {BcReturn}})), "");
  EXPECT_EQ(scope.h.memberChecks, (std::vector<std::pair<int, const MethodBlock*>>{{UsePutStatic, &m.mb}}));
}

}  // namespace
