// Array access compiled by pass 2 on hand-made bytecode: element loads and stores of every type on
// fake arrays, with constant and variable indices and values in registers, locals and on the x87
// stack; the bounds check and its throw path (the index and the length passed), the checks the
// cache proves redundant in straight-line code and those it must repeat; and the store types left
// to the interpreter.
#include "pass2_fixture.h"
#include "lower.h"

namespace {

using namespace pass2_test;

struct ArraysTest : Pass2Test {
  uint32_t elements[16] = {};
  ObjectHandle array = {elements, 0};
  uint32_t handle(int length, int code) {
    array.methods = (uintptr_t)length << ArrayLengthShift | (uintptr_t)code;
    return (uint32_t)(uintptr_t)&array;
  }
  int count(const std::string& what) {
    std::string t = text();
    int n = 0;
    for (size_t at = 0; (at = t.find(what, at)) != std::string::npos; at++) n++;
    return n;
  }
};

struct Element {
  const char* name;
  uint8_t load, store, value, ret;  // xaload, xastore, the value's load of local 2, the return
  int words, size;
};
const Element types[] = {
    {"int", BcIaload, BcIastore, BcIload2, BcIreturn, 1, 4},
    {"long", BcLaload, BcLastore, BcLload2, BcLreturn, 2, 8},
    {"float", BcFaload, BcFastore, BcFload2, BcFreturn, 1, 4},
    {"double", BcDaload, BcDastore, BcDload2, BcDreturn, 2, 8},
    {"byte", BcBaload, BcBastore, BcIload2, BcIreturn, 1, 1},
    {"char", BcCaload, BcCastore, BcIload2, BcIreturn, 1, 2},
    {"short", BcSaload, BcSastore, BcIload2, BcIreturn, 1, 2},
};

TEST_F(ArraysTest, ElementsOfEveryTypeStoreAndLoad) {
  const uint64_t bits = 0xC123456789ABCDEFull;  // negative in every narrow width
  for (const Element& e : types) {
    for (int constantIndex = 0; constantIndex < 2; constantIndex++) {
      SCOPED_TRACE(std::string(e.name) + (constantIndex ? " constant index" : " index in a local"));
      int i = 3;
      Code index = constantIndex ? Code{BcIconst3} : Code{BcIload1};
      // static void put(T[] a, int i, T v) { a[i] = v; }
      staticMethod("([?I?)V", 2 + e.words, 2 + e.words, 2 + e.words);
      void* put = compile(bytes({{BcAload0}, index, {e.value, e.store, BcReturn}}));
      ASSERT_NE(put, nullptr);
      // static T get(T[] a, int i) { return a[i]; }
      staticMethod("([?I)?", 2, 2, 2);
      void* get = compile(bytes({{BcAload0}, index, {e.load, e.ret}}));
      ASSERT_NE(get, nullptr);
      memset(elements, 0x55, sizeof elements);
      uint32_t lo = (uint32_t)bits, hi = (uint32_t)(bits >> 32);
      uint64_t value = bits;
      if (e.load == BcFaload) lo = bitsOf(-1.5f);
      if (e.load == BcDaload) value = bitsOf(-2.25e100), lo = (uint32_t)value, hi = (uint32_t)(value >> 32);
      std::vector<uint32_t> args = {handle(8, 10), (uint32_t)i, lo};
      if (e.words == 2) args.push_back(hi);
      call(put, args);
      const uint8_t* bytesOf = (const uint8_t*)elements;
      uint8_t expected[8];
      uint64_t stored = e.words == 2 ? value : lo;
      memcpy(expected, &stored, 8);
      EXPECT_EQ(memcmp(bytesOf + i * e.size, expected, e.size), 0);
      EXPECT_EQ(bytesOf[i * e.size - 1], 0x55);        // neighbours untouched
      EXPECT_EQ(bytesOf[(i + 1) * e.size], 0x55);
      double x87 = 0;
      bool fp = e.load == BcFaload || e.load == BcDaload;
      uint64_t r = call(get, {handle(8, 10), (uint32_t)i}, fp ? &x87 : nullptr);
      switch (e.load) {
        case BcIaload: EXPECT_EQ((uint32_t)r, lo); break;
        case BcLaload: EXPECT_EQ(r, bits); break;
        case BcFaload: EXPECT_EQ(x87, -1.5); break;
        case BcDaload: EXPECT_EQ(x87, -2.25e100); break;
        case BcBaload: EXPECT_EQ((int32_t)r, (int8_t)lo); break;
        case BcCaload: EXPECT_EQ((int32_t)r, (uint16_t)lo); break;
        default: EXPECT_EQ((int32_t)r, (int16_t)lo);
      }
    }
  }
}

TEST_F(ArraysTest, BoundsCheckThrowsWithTheIndexAndTheLength) {
  staticMethod("([II)I", 2, 2, 2);
  ASSERT_EQ(generate(bytes({{BcAload0, BcIload1, BcIaload, BcIreturn}})), "");
  std::string t = text();
  const char* lines[] = {"(len wd)", "sarl $5", "(len :: subscr)", "ja tag", "(if subscr ok)", "(length)",
                         "(exitSetup)", "(index)", "pushl $2 (exception nbr)", "(JITThrowInternalException)"};
  size_t at = 0;
  for (const char* line : lines) {
    at = t.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << t;
  }
  // A constant index compares as an immediate.
  ASSERT_EQ(generate(bytes({{BcAload0, BcIconstM1, BcIaload, BcIreturn}})), "");
  EXPECT_NE(text().find("cmpl $-1, %ecx (len :: subscr)"), std::string::npos) << text();
}

TEST_F(ArraysTest, RedundantChecksInStraightLineCode) {
  struct Case {
    const char* what;
    Code code;
    int checks;
  } cases[] = {
      {"two loads of a[i]", {BcAload0, BcIload1, BcIaload, BcAload0, BcIload1, BcIaload, BcPop, BcIreturn}, 1},
      {"iinc of i between", {BcAload0, BcIload1, BcIaload, BcIinc, 1, 1, BcAload0, BcIload1, BcIaload, BcPop, BcIreturn}, 2},
      {"a[i] and a[j]", {BcAload0, BcIload1, BcIaload, BcAload0, BcIload2, BcIaload, BcPop, BcIreturn}, 2},
      {"a store of a[i] after a load", {BcAload0, BcIload1, BcIaload, BcAload0, BcIload1, BcIconst0, BcIastore, BcIreturn}, 1},
      {"after a join", {BcAload0, BcIload1, BcIaload, BcIload1, BcIfeq, 0, 3, BcAload0, BcIload1, BcIaload, BcPop, BcIreturn}, 2},
  };
  for (const Case& c : cases) {
    staticMethod("([III)I", 3, 3, 4);
    ASSERT_EQ(generate(c.code), "") << c.what;
    EXPECT_EQ(count("(len :: subscr)"), c.checks) << c.what << "\n" << text();
    EXPECT_EQ(count("(JITThrowInternalException)"), c.checks) << c.what;
  }
}

TEST_F(ArraysTest, ConstantsStoreAsImmediates) {
  // static void f(T[] a) { a[1] = -2; } for the narrow and word stores
  const std::pair<uint8_t, int> stores[] = {{BcBastore, 1}, {BcCastore, 2}, {BcSastore, 2}, {BcIastore, 4}};
  for (auto [op, size] : stores) {
    SCOPED_TRACE(bytecodeNames[op]);
    staticMethod("([?)V", 1, 1, 3);
    void* code = compile(bytes({{BcAload0, BcIconst1, BcBipush, 0xFE, op, BcReturn}}));
    ASSERT_NE(code, nullptr);
    memset(elements, 0x55, sizeof elements);
    call(code, {handle(4, 10)});
    const uint8_t* b = (const uint8_t*)elements;
    for (int k = 0; k < size; k++) EXPECT_EQ(b[size + k], k == 0 ? 0xFE : 0xFF) << k;
    EXPECT_EQ(b[2 * size], 0x55);
    EXPECT_EQ(b[size - 1], 0x55);
  }
}

TEST_F(ArraysTest, ALazyElementReadKeepsTheValueFromBeforeTheStore) {
  // static int f(int[] a) { int old = a[0] (left on the stack); a[0] = 5; return old; }
  staticMethod("([I)I", 1, 1, 4);
  void* code = compile(bytes({{BcAload0, BcIconst0, BcIaload, BcAload0, BcIconst0, BcIconst5, BcIastore, BcIreturn}}));
  ASSERT_NE(code, nullptr);
  elements[0] = 77;
  EXPECT_EQ((uint32_t)call(code, {handle(2, 10)}), 77u);
  EXPECT_EQ(elements[0], 5u);
}

TEST_F(ArraysTest, StoreTypesLeftToTheInterpreter) {
  staticMethod("([II)V", 2, 2, 3);
  ASSERT_EQ(generate(bytes({{BcAload0, BcIload1, BcIconst1, BcIastore, BcReturn}})), "");
  m.code = bytes({{BcAload0, BcIload1, BcIconst1}});
  cx = m.context();
  st.context = cx;
  for (uint8_t type : {TypeZ, TypeA}) {
    std::string failure = fake::failureOf(cx, [&] { j86ArrayStore(cx, type); });
    EXPECT_EQ(failure, std::string("Type ") + typeNames[type] + " not implemented yet in j86ArrayStore\n");
  }
}

TEST_F(ArraysTest, ByteStoreFromEsiGoesThroughAByteRegister) {
  // Five values in registers push the stored byte into esi.
  staticMethod("([BIIIIII)V", 7, 7, 8);
  Code code = {BcIload2, BcIneg, BcIload3, BcIneg, BcAload0, BcIload1, BcIload, 4, BcIneg, BcBastore, BcPop, BcPop, BcReturn};
  ASSERT_EQ(generate(code), "");
  EXPECT_EQ(text().find("movb %esi"), std::string::npos) << text();
  EXPECT_NE(text().find("(store byte arr elt)"), std::string::npos);
}

}  // namespace
