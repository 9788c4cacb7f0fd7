// Switches compiled by pass 2 on hand-made bytecode: tableswitch over ranges that start at zero,
// above and below it and at the ends of the int range, and lookupswitch over key sets of every
// size of the decision tree's leaves, run for selectors on, between and around every key and
// compared with what the switch selects; and the shapes the listings promise.
#include "pass2_fixture.h"

namespace {

using namespace pass2_test;

// static int f(int s) { switch (s) { case ...: return i + 1; default: return 0; } }, the cases
// in key order; the switch sits at offset 1, after iload_0.
Code switchMethod(uint8_t op, const std::vector<int32_t>& keys) {
  Code c = {BcIload0, op};
  while (c.size() % 4) c.push_back(0);
  size_t n = keys.size();
  size_t header = op == BcTableswitch ? 12 + 4 * n : 8 + 8 * n;
  int32_t body = (int32_t)(c.size() + header) - 1;  // offset of the first case from the switch
  // Every case is "bipush i+1; ireturn" (3 bytes); the default "iconst_0; ireturn" comes last.
  int32_t byDefault = body + 3 * (int32_t)n;
  c = bytes({c, u32(byDefault)});
  if (op == BcTableswitch) {
    c = bytes({c, u32(keys.empty() ? 0 : keys.front()), u32(keys.empty() ? -1 : keys.back())});
    for (size_t i = 0; i < n; i++) c = bytes({c, u32(body + 3 * (int32_t)i)});
  } else {
    c = bytes({c, u32((int32_t)n)});
    for (size_t i = 0; i < n; i++) c = bytes({c, u32(keys[i]), u32(body + 3 * (int32_t)i)});
  }
  for (size_t i = 0; i < n; i++) c = bytes({c, {BcBipush, (uint8_t)(i + 1), BcIreturn}});
  return bytes({c, {BcIconst0, BcIreturn}});
}

void expectSelects(Pass2Test* t, void* code, const std::vector<int32_t>& keys) {
  std::vector<int64_t> probes = {INT32_MIN, INT32_MAX, 0, -1, 1};
  for (int32_t k : keys)
    for (int d = -2; d <= 2; d++) probes.push_back((int64_t)k + d);
  for (int64_t p : probes) {
    if (p < INT32_MIN || p > INT32_MAX) continue;
    int32_t expected = 0;
    for (size_t i = 0; i < keys.size(); i++)
      if (keys[i] == (int32_t)p) expected = (int32_t)i + 1;
    EXPECT_EQ((int32_t)t->call(code, {(uint32_t)(int32_t)p}), expected) << "selector " << p;
  }
}

std::vector<int32_t> range(int32_t low, int32_t high) {
  std::vector<int32_t> r;
  for (int64_t k = low; k <= high; k++) r.push_back((int32_t)k);
  return r;
}

TEST_F(Pass2Test, TableswitchSelectsItsCase) {
  const std::pair<int32_t, int32_t> ranges[] = {{0, 0}, {0, 4}, {5, 9}, {-3, 2}, {1, 3},
                                                {INT32_MIN, INT32_MIN + 2}, {INT32_MAX - 3, INT32_MAX}};
  for (auto [low, high] : ranges) {
    SCOPED_TRACE(std::to_string(low) + ".." + std::to_string(high));
    staticMethod("(I)I", 1, 1, 1);
    void* code = compile(switchMethod(BcTableswitch, range(low, high)));
    ASSERT_NE(code, nullptr);
    expectSelects(this, code, range(low, high));
    ASSERT_EQ(generate(switchMethod(BcTableswitch, range(low, high))), "");
    EXPECT_EQ(text().find("(debias sel)") != std::string::npos, low != 0);
  }
  staticMethod("(I)I", 1, 1, 1);
  ASSERT_EQ(generate(switchMethod(BcTableswitch, range(1, 3))), "");
  std::string t = text();
  for (const char* line : {"subl $1, %eax (debias sel)", "cmpl $3, %eax (sel :: len)", "(if sel o-o-r)",
                           "(adr of jt)", "(enter jt)", "(jt:)"})
    EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;
  int words = 0;
  for (size_t at = 0; (at = t.find("(switch targ)", at)) != std::string::npos; at++) words++;
  EXPECT_EQ(words, 3);
}

TEST_F(Pass2Test, LookupswitchSelectsItsCase) {
  const std::vector<int32_t> keySets[] = {
      {},
      {7},
      {1, 2},
      {3, 9},
      {10, 20, 30},
      {-5, -4, 0, 1, 2, 100, 101},
      {INT32_MIN, INT32_MIN + 1},
      {INT32_MAX - 1, INT32_MAX},
      {INT32_MIN, -1, 0, INT32_MAX},
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
      {-1000, -999, -3, 5, 6, 8, 1 << 20, (1 << 20) + 1, 2147483600},
  };
  for (const auto& keys : keySets) {
    SCOPED_TRACE(testing::PrintToString(keys));
    staticMethod("(I)I", 1, 1, 1);
    void* code = compile(switchMethod(BcLookupswitch, keys));
    ASSERT_NE(code, nullptr);
    expectSelects(this, code, keys);
  }
}

TEST_F(Pass2Test, LookupswitchShapes) {
  struct Case {
    std::vector<int32_t> keys;
    std::vector<const char*> lines;  // in order
  } cases[] = {
      {{}, {"jmp tag"}},
      {{1, 2}, {"cmpl $1, %eax (sel :: v0)", "je", "cmpl $2, %eax (sel :: v1)", "je", "jmp"}},
      {{10, 20, 30}, {"cmpl $20, %eax", "jg", "jl", "jmp", "(sel :: last val)", "(sel :: last val)"}},
      {{INT32_MIN, INT32_MIN + 1}, {"cmpl $-2147483647, %eax", "jg", "jl", "jmp"}},
  };
  for (const Case& c : cases) {
    staticMethod("(I)I", 1, 1, 1);
    ASSERT_EQ(generate(switchMethod(BcLookupswitch, c.keys)), "");
    std::string t = text();
    size_t at = t.find("movl 12(%ebp), %eax");
    for (const char* line : c.lines) {
      at = t.find(line, at);
      ASSERT_NE(at, std::string::npos) << line << "\n" << t;
    }
    EXPECT_EQ(t.find("no slop"), std::string::npos);
  }
}

}  // namespace
