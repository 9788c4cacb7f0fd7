// The x87 model through compiled methods: float and double arithmetic rounded as Java rounds it,
// the comparisons with and without a fused branch on every kind of operand pair (NaN included),
// values kept on the x87 stack across stores, swaps, pops and returns, the spill of the ninth
// value, random programs against a model of the JVM; and the listings of abs, sqrt and the spills
// on a hand-built stack.
#include <limits>

#include "pass2_fixture.h"

namespace {

using namespace pass2_test;

// Runs f with the x87 unit rounding to double, as threads that run compiled code do.
template <typename F>
void atDoublePrecision(F f) {
  uint16_t saved, precise = 0x027F;
  asm volatile("fnstcw %0\n\tfldcw %1" : "=m"(saved) : "m"(precise));
  f();
  asm volatile("fldcw %0" : : "m"(saved));
}

std::vector<uint32_t> words(double d) {
  uint64_t b = bitsOf(d);
  return {(uint32_t)b, (uint32_t)(b >> 32)};
}

struct FpTest : Pass2Test {
  double callDouble(void* code, std::vector<uint32_t> args) {
    double r;
    call(code, args, &r);
    return r;
  }
  float callFloat(void* code, std::vector<uint32_t> args) {
    double r;
    call(code, args, &r);
    return (float)r;
  }
};

TEST_F(FpTest, DoubleExpressionRoundsEveryStep) {
  // static double f(double a, double b) { return a * b + a / b - b; }
  staticMethod("(DD)D", 4, 4, 6);
  void* code = compile({BcDload0, BcDload2, BcDmul, BcDload0, BcDload2, BcDdiv, BcDadd, BcDload2, BcDsub, BcDreturn});
  ASSERT_NE(code, nullptr);
  const double cases[][2] = {{1.5, 2.25}, {1e300, 1e10}, {-3.0, 7.0}, {0.1, 0.3}, {1.0 / 3, 2.0 / 7}};
  for (auto& c : cases) {
    volatile double expected;
    atDoublePrecision([&] {
      volatile double ab = c[0] * c[1], q = c[0] / c[1], s = ab + q;
      expected = s - c[1];
    });
    std::vector<uint32_t> args = words(c[0]), b = words(c[1]);
    args.insert(args.end(), b.begin(), b.end());
    EXPECT_EQ(bitsOf(callDouble(code, args)), bitsOf((double)expected)) << c[0] << " " << c[1];
  }
}

TEST_F(FpTest, FloatExpressionRoundsToFloat) {
  // static float f(float a, float b) { return (a + b) * a - b / a; }
  staticMethod("(FF)F", 2, 2, 4);
  void* code = compile({BcFload0, BcFload1, BcFadd, BcFload0, BcFmul, BcFload1, BcFload0, BcFdiv, BcFsub, BcFreturn});
  ASSERT_NE(code, nullptr);
  const float cases[][2] = {{1.1f, 2.3f}, {3e38f, 1e-3f}, {-0.7f, 0.7f}, {16777216.0f, 1.0f}};
  for (auto& c : cases) {
    volatile float expected;
    atDoublePrecision([&] {
      volatile float s = c[0] + c[1], p = s * c[0], q = c[1] / c[0];
      expected = p - q;
    });
    EXPECT_EQ(bitsOf(callFloat(code, {bitsOf(c[0]), bitsOf(c[1])})), bitsOf((float)expected)) << c[0] << " " << c[1];
  }
}

// Java's result of fcmpl/dcmpl (nanResult -1) or fcmpg/dcmpg (1).
int javaCompare(double a, double b, int nanResult) {
  if (a < b) return -1;
  if (a > b) return 1;
  if (a == b) return 0;
  return nanResult;
}

TEST_F(FpTest, ComparisonsFusedAndUnfused) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const double values[] = {1.0, 2.0, -0.0, 0.0, nan, -inf};
  const uint8_t branches[] = {BcIfeq, BcIfne, BcIflt, BcIfge, BcIfgt, BcIfle};
  bool (*const holds[])(int) = {[](int r) { return r == 0; }, [](int r) { return r != 0; },
                                [](int r) { return r < 0; },  [](int r) { return r >= 0; },
                                [](int r) { return r > 0; },  [](int r) { return r <= 0; }};
  for (uint8_t compare : {BcFcmpl, BcFcmpg, BcDcmpl, BcDcmpg}) {
    bool isDouble = compare >= BcDcmpl;
    int nanResult = compare == BcFcmpg || compare == BcDcmpg ? 1 : -1;
    Code loads = isDouble ? Code{BcDload0, BcDload2} : Code{BcFload0, BcFload1};
    auto args = [&](double a, double b) {
      if (!isDouble) return std::vector<uint32_t>{bitsOf((float)a), bitsOf((float)b)};
      std::vector<uint32_t> w = words(a), v = words(b);
      w.insert(w.end(), v.begin(), v.end());
      return w;
    };
    auto method = [&] {
      if (isDouble) staticMethod("(DD)I", 4, 4, 4);
      else staticMethod("(FF)I", 2, 2, 2);
    };
    // Unfused: the -1, 0 or 1 itself.
    method();
    void* code = compile(bytes({loads, {compare, BcIreturn}}));
    ASSERT_NE(code, nullptr);
    for (double a : values)
      for (double b : values)
        EXPECT_EQ((int32_t)call(code, args(a, b)), javaCompare(a, b, nanResult))
            << bytecodeNames[compare] << " " << a << " " << b;
    // Fused with each branch: 1 when it is taken.
    for (int k = 0; k < 6; k++) {
      method();
      Code body = bytes({loads, {compare, branches[k]}, u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}});
      ASSERT_EQ(generate(body), "");
      EXPECT_NE(text().find("sahf"), std::string::npos);
      EXPECT_EQ(text().find("sbbl"), std::string::npos) << text();  // no result is made
      code = compile(body);
      ASSERT_NE(code, nullptr);
      for (double a : values)
        for (double b : values)
          EXPECT_EQ((int32_t)call(code, args(a, b)), holds[k](javaCompare(a, b, nanResult)) ? 1 : 0)
              << bytecodeNames[compare] << " " << bytecodeNames[branches[k]] << " " << a << " " << b;
    }
  }
}

TEST_F(FpTest, FcmpgIfltJumpsOverUnordered) {
  staticMethod("(FF)I", 2, 2, 2);
  Code body = bytes({{BcFload0, BcFload1, BcFcmpg, BcIflt}, u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}});
  ASSERT_EQ(generate(body), "");
  EXPECT_NE(text().find("jp tag3\njb tag2\ntag3:"), std::string::npos) << text();
  body[2] = BcFcmpl;
  ASSERT_EQ(generate(body), "");
  EXPECT_NE(text().find("sahf\njb tag2\n"), std::string::npos) << text();
}

TEST_F(FpTest, ValuesStayOnTheX87StackAcrossStoresSwapsPopsAndReturns) {
  struct Case {
    const char* what;
    Code code;
    double (*expected)(double a, double b);
  };
  const Case cases[] = {
      // dstore of a held double, then reloaded
      {"dstore", {BcDload0, BcDload0, BcDadd, BcDstore0, BcDload0, BcDload2, BcDsub, BcDreturn},
       [](double a, double b) { return (a + a) - b; }},
      // pop2 of a held double frees it
      {"pop2", {BcDload0, BcDload0, BcDadd, BcPop2, BcDload2, BcDreturn}, [](double, double b) { return b; }},
      // the result on top of another held value
      {"dreturn over another", {BcDload0, BcDload0, BcDadd, BcDload2, BcDload2, BcDmul, BcDreturn},
       [](double, double b) { return b * b; }},
  };
  for (const Case& c : cases) {
    staticMethod("(DD)D", 4, 4, 8);
    void* code = compile(c.code);
    ASSERT_NE(code, nullptr) << c.what;
    for (auto ab : {std::pair<double, double>{1.25, 3.5}, {-2.0, 0.125}}) {
      std::vector<uint32_t> args = words(ab.first), b = words(ab.second);
      args.insert(args.end(), b.begin(), b.end());
      EXPECT_EQ(callDouble(code, args), c.expected(ab.first, ab.second)) << c.what;
    }
  }
  // Floats: swap of two held values, fstore of a held value, pop of one.
  const struct {
    const char* what;
    Code code;
    float (*expected)(float a, float b);
  } floatCases[] = {
      {"swap", {BcFload0, BcFload0, BcFadd, BcFload1, BcFload1, BcFadd, BcSwap, BcFsub, BcFreturn},
       [](float a, float b) { return (b + b) - (a + a); }},
      {"fstore", {BcFload0, BcFload1, BcFmul, BcFstore0, BcFload0, BcFload0, BcFadd, BcFreturn},
       [](float a, float b) { return a * b + a * b; }},
      {"pop", {BcFload0, BcFload1, BcFadd, BcFload1, BcFload1, BcFmul, BcPop, BcFreturn},
       [](float a, float b) { return a + b; }},
  };
  for (const auto& c : floatCases) {
    staticMethod("(FF)F", 2, 2, 4);
    void* code = compile(c.code);
    ASSERT_NE(code, nullptr) << c.what;
    EXPECT_EQ(callFloat(code, {bitsOf(1.5f), bitsOf(-4.25f)}), c.expected(1.5f, -4.25f)) << c.what;
  }
}

TEST_F(FpTest, NinthValueSpillsTheDeepest) {
  // static float f(float a) { return (a+a) + (a+a) + ... nine sums, added from the top }
  staticMethod("(F)F", 1, 1, 10);
  Code body;
  for (int i = 0; i < 9; i++) body.insert(body.end(), {BcFload0, BcFload0, BcFadd});
  for (int i = 0; i < 8; i++) body.push_back(BcFadd);
  body.push_back(BcFreturn);
  ASSERT_EQ(generate(body), "");
  std::string list = text();
  EXPECT_NE(list.find("fdecstp (fp-stack spill)\nfstps -52(%ebp) (fp-stack spill)\n"), std::string::npos) << list;
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(callFloat(code, {bitsOf(1.5f)}), 27.0f);
  // The x87 stack is left empty: a second call sees all eight registers free again.
  EXPECT_EQ(callFloat(code, {bitsOf(2.0f)}), 36.0f);
}

// The opcodes of one floating-point type, for the random programs below.
struct FloatOps {
  typedef float T;
  enum : uint8_t { Load = BcFload, Store = BcFstore, Add = BcFadd, Cmpl = BcFcmpl, Cmpg = BcFcmpg,
                   Pop = BcPop, Return = BcFreturn, Const0 = BcFconst0, Consts = 3, Words = 1 };
  static constexpr bool swaps = true;
};
struct DoubleOps {
  typedef double T;
  enum : uint8_t { Load = BcDload, Store = BcDstore, Add = BcDadd, Cmpl = BcDcmpl, Cmpg = BcDcmpg,
                   Pop = BcPop2, Return = BcDreturn, Const0 = BcDconst0, Consts = 2, Words = 2 };
  static constexpr bool swaps = false;  // swap moves single words only
};

// Random programs: deep enough for the x87 stack to overflow into the homes, with stores, swaps
// (of floats), pops and joins on comparisons fused with their branch or not, against a model of
// the JVM; a selector at the end returns the local its int argument names. Locals are numbered
// by value: 0 the selector, then the inputs, the scratch locals and the results.
template <typename K>
struct RandomFpProgram {
  typedef typename K::T T;
  enum { Inputs = 3, Scratch = 4, FirstScratch = 1 + Inputs, FirstResult = FirstScratch + Scratch, MaxDepth = 14 };
  uint32_t seed;
  Code code;
  std::vector<T> locals;
  std::vector<T> stack;
  int maxWords = 0;

  RandomFpProgram(uint32_t s, const T* inputs) : seed(s), locals(FirstResult + MaxDepth, 0) {
    for (int i = 0; i < Inputs; i++) locals[1 + i] = inputs[i];
    for (int v = FirstScratch; v < FirstResult + MaxDepth; v++) emit({K::Const0, K::Store, slot(v)});
    // Every other program first holds ten results at once: more than the x87 stack has room for.
    if (seed % 2 == 0) {
      for (int i = 0; i < 10; i++) {
        int v = 1 + next() % Inputs, w = 1 + next() % Inputs;
        emit({K::Load, slot(v), K::Load, slot(w), (uint8_t)(K::Add + 8)});  // multiply
        push(arith(K::Add + 8, locals[v], locals[w]));
      }
    }
    for (int n = 0; n < 70; n++) step();
    for (int i = (int)stack.size() - 1; i >= 0; i--) {
      emit({K::Store, slot(FirstResult + i)});
      locals[FirstResult + i] = stack[i];
    }
    for (int v = 1; v < (int)locals.size(); v++)
      emit({BcIload0, BcBipush, (uint8_t)v, BcIfIcmpne, 0, 6, K::Load, slot(v), K::Return});
    emit({K::Const0, K::Return});
  }
  static uint8_t slot(int v) { return (uint8_t)(v == 0 ? 0 : 1 + (v - 1) * K::Words); }
  int localWords() const { return 1 + ((int)locals.size() - 1) * K::Words; }
  uint32_t next() {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  }
  void emit(std::initializer_list<uint8_t> b) { code.insert(code.end(), b); }
  void push(T v) {
    stack.push_back(v);
    maxWords = std::max(maxWords, (int)stack.size() * K::Words);
  }
  T pop() {
    T v = stack.back();
    stack.pop_back();
    return v;
  }
  // Rounded to T, as the Java virtual machine rounds every result.
  static T arith(int op, T a, T b) {
    volatile T r;
    switch ((op - K::Add) / 4) {
      case 0: r = a + b; break;
      case 1: r = a - b; break;
      case 2: r = a * b; break;
      default: r = a / b; break;
    }
    return r;
  }
  // A comparison and a branch on its result (negated first when unfused): pushes 1 when the
  // branch is taken, else 0.
  void compareJoin(bool fused) {
    static const uint8_t branches[6] = {BcIfeq, BcIfne, BcIflt, BcIfge, BcIfgt, BcIfle};
    uint8_t cmp = next() % 2 ? K::Cmpg : K::Cmpl, branch = branches[next() % 6];
    if (fused) emit({cmp, branch, 0, 7, K::Const0, BcGoto, 0, 4, (uint8_t)(K::Const0 + 1)});
    else emit({cmp, BcIneg, branch, 0, 7, K::Const0, BcGoto, 0, 4, (uint8_t)(K::Const0 + 1)});
    T b = pop(), a = pop();
    int r = javaCompare(a, b, cmp == K::Cmpg ? 1 : -1);
    if (!fused) r = -r;
    bool taken = branch == BcIfeq ? r == 0 : branch == BcIfne ? r != 0 : branch == BcIflt ? r < 0
               : branch == BcIfge ? r >= 0 : branch == BcIfgt ? r > 0 : r <= 0;
    push(taken ? 1 : 0);
  }
  void step() {
    size_t depth = stack.size();
    switch (next() % 12) {
      case 0:
        if (depth >= MaxDepth) return;
        {
          int k = next() % K::Consts;
          emit({(uint8_t)(K::Const0 + k)});
          push((T)k);
        }
        return;
      case 1:
      case 2:
      case 3:
        if (depth >= MaxDepth) return;
        {
          int v = 1 + next() % (Inputs + Scratch);
          emit({K::Load, slot(v)});
          push(locals[v]);
        }
        return;
      case 4:
      case 5:
      case 6: {
        if (depth < 2) return;
        int op = K::Add + 4 * (next() % 4);
        emit({(uint8_t)op});
        T b = pop(), a = pop();
        push(arith(op, a, b));
        return;
      }
      case 7:
        if (!depth) return;
        {
          int v = FirstScratch + next() % Scratch;
          emit({K::Store, slot(v)});
          locals[v] = pop();
        }
        return;
      case 8:
        if (depth < 2 || !K::swaps) return;
        emit({BcSwap});
        std::swap(stack[depth - 1], stack[depth - 2]);
        return;
      case 9:
        if (!depth) return;
        emit({K::Pop});
        pop();
        return;
      case 10:
      case 11:
        if (depth < 2) return;
        compareJoin(next() % 2);
        return;
    }
  }
};

template <typename K>
void runRandomFpPrograms(FpTest* t, const char* signature) {
  typedef typename K::T T;
  for (uint32_t seed = 1; seed <= 300; seed++) {
    T in[3] = {(T)1.75, (T)-3.1, seed % 3 ? (T)1e-3 : std::numeric_limits<T>::quiet_NaN()};
    RandomFpProgram<K>* p = nullptr;
    atDoublePrecision([&] { p = new RandomFpProgram<K>(seed, in); });
    t->staticMethod(signature, 1 + 3 * K::Words, p->localWords(), p->maxWords + 2 * K::Words);
    execArena.used = 0;  // the code of the previous program is dead
    void* code = t->compile(p->code);
    ASSERT_NE(code, nullptr) << "seed " << seed;
    std::vector<uint32_t> args = {0};
    for (T x : in) {
      if (K::Words == 1) args.push_back(bitsOf((float)x));
      else for (uint32_t w : words((double)x)) args.push_back(w);
    }
    for (uint32_t v = 1; v < p->locals.size(); v++) {
      args[0] = v;
      double got;
      t->call(code, args, &got);
      T want = p->locals[v];
      if (std::isnan(want)) ASSERT_TRUE(std::isnan(got)) << "seed " << seed << " local " << v;
      else ASSERT_EQ(bitsOf((T)got), bitsOf(want)) << "seed " << seed << " local " << v << ": " << got << " " << want;
    }
    delete p;
  }
}

TEST_F(FpTest, RandomFloatProgramsComputeWhatTheModelComputes) { runRandomFpPrograms<FloatOps>(this, "(IFFF)F"); }
TEST_F(FpTest, RandomDoubleProgramsComputeWhatTheModelComputes) { runRandomFpPrograms<DoubleOps>(this, "(IDDD)D"); }

// ---- the intrinsics and spills on a hand-built stack

struct X87Model : Pass2Test {
  // A state over an instance method with 4 stack words and 4 locals (2 of them arguments), its
  // list emptied to tag 0.
  void SetUp() override {
    Pass2Test::SetUp();
    m.mb.argWords = 2;
    m.mb.localWords = 4;
    m.mb.maxStack = 9;
    ASSERT_EQ(generate({BcReturn}), "");
    clear();
  }
  // An empty list, stack and x87 stack.
  void clear() {
    as.instrHead->next = nullptr;
    as.instrTail = as.instrHead;
    st.cgsDepth = 0;
    st.fpHeight = 0;
    st.free = j86Available(&st);
  }
  std::string body() {
    std::string t = text();
    return t.substr(t.find('\n') + 1);
  }
};

TEST_F(X87Model, AbsOfDoubleLocalLoadsIt) {
  j86LoadLocal(&st, 2, 2);
  j86FpAbs(&st, true);
  EXPECT_EQ(body(), "fldl -56(%ebp)\nfabs\n");
  EXPECT_EQ(st.cgs[0].kind, OpndStDouble);
  EXPECT_EQ(st.cgs[1].kind, OpndStDouble);
  EXPECT_EQ(st.fpHeight, 1);
  // Held already: only fabs.
  j86FpAbs(&st, true);
  EXPECT_EQ(body(), "fldl -56(%ebp)\nfabs\nfabs\n");
}

TEST_F(X87Model, AbsOfAFloatAtHomeClearsTheSignInPlace) {
  cgsPush(&st, j86ConstOpnd(&st, (int32_t)bitsOf(-2.5f)));
  j86FpAbs(&st, false);
  EXPECT_EQ(body(), "movl $-1071644672, -48(%ebp)\nandl $2147483647, -48(%ebp)\n");
}

TEST_F(X87Model, SqrtOfAHeldDoubleGoesThroughItsHome) {
  j86LoadLocal(&st, 2, 0);
  j86LoadLocal(&st, 2, 0);
  j86DoubleOp(&st, OpFaddl);
  j86FpSqrt(&st, true);
  EXPECT_EQ(body(), "fldl 8(%ebp)\nfaddl 8(%ebp)\nfstpl -48(%ebp) (80 to 64)\nfldl -48(%ebp)\nfsqrt\n");
  EXPECT_EQ(st.fpHeight, 1);
}

// A double multiply or divide by the double at 8(%ebp): its left operand scaled down by the
// power of two at j86SubnormalScale[0], the result scaled back by the one at [1].
std::string scaledDoubleOp(const std::string& op) {
  auto address = [](int k) { return std::to_string((int32_t)(uintptr_t)&j86SubnormalScale[k]); };
  return "fldl 8(%ebp)\nfldt " + address(0) + " (scale to round as a double)\nfmulp\n" + op +
         " 8(%ebp)\nfldt " + address(1) + " (scale back)\nfmulp\n";
}

TEST_F(X87Model, DoubleProductsAndQuotientsAreScaled) {
  for (uint8_t op : {OpFmull, OpFdivl}) {
    clear();
    j86LoadLocal(&st, 2, 0);
    j86LoadLocal(&st, 2, 0);
    j86DoubleOp(&st, op);
    EXPECT_EQ(body(), scaledDoubleOp(x86OpNames[op]));
    EXPECT_EQ(st.fpHeight, 1);
    EXPECT_EQ(st.cgsDepth, 2);
  }
}

TEST_F(X87Model, SpillRangeStoresAHeldDoubleOnce) {
  j86LoadLocal(&st, 2, 0);
  j86LoadLocal(&st, 2, 0);
  j86DoubleOp(&st, OpFmull);
  j86SpillRange(&st, 0, st.cgsDepth, "blk bdry (jump)");
  EXPECT_EQ(body(), scaledDoubleOp("fmull") + "fstpl -48(%ebp) (blk bdry (jump))\n");
  EXPECT_TRUE(isEbpSlot(&st.cgs[0], -48));
  EXPECT_TRUE(isEbpSlot(&st.cgs[1], -44));
  EXPECT_EQ(st.fpHeight, 0);
}

TEST_F(X87Model, StIndexCountsValuesAbove) {
  // float, double, int, float from the bottom: st(2), st(1), -, st(0)
  Opnd f = j86StOpnd(OpndStFloat, 0), d = j86StOpnd(OpndStDouble, 0);
  for (const Opnd& o : {f, d, d, j86RegOpnd(RegEax), f}) cgsPush(&st, o);
  EXPECT_EQ(j86StIndex(&st, 0), 2);
  EXPECT_EQ(j86StIndex(&st, 1), 1);
  EXPECT_EQ(j86StIndex(&st, 4), 0);
}

}  // namespace
