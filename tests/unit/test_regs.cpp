// Register allocation and operand materialisation on a hand-built code-generation stack: the choice
// of a free register, the spills of regJam, the ordering of operands, the local-variable cache,
// lazy reads before a slot is written; the cache across a branch target in a compiled method; and
// random programs that take every register, run against a model of the JVM.
#include "pass2_fixture.h"

namespace {

using namespace pass2_test;

struct Regs : Pass2Test {
  // An instance method with 8 stack words and 4 locals (2 of them arguments): homes from -44.
  void SetUp() override {
    Pass2Test::SetUp();
    m.mb.argWords = 2;
    m.mb.localWords = 4;
    m.mb.maxStack = 8;
    ASSERT_EQ(generate({BcReturn}), "");
    as.instrHead->next = nullptr;
    as.instrTail = as.instrHead;
    st.cgsDepth = 0;
    st.locked = 0;
    regForgetAll(&st);
    refresh();
  }
  void refresh() { st.free = j86Available(&st); }
  void push(const Opnd& o) { cgsPush(&st, o); }
  Opnd based(RegMask r, int32_t d) { return j86BasedOpnd(&st, r, d); }
  std::string body() {
    std::string t = text();
    return t.substr(t.find('\n') + 1);
  }
};

TEST_F(Regs, FreeRegistersPreferUncachedOnes) {
  push(j86RegOpnd(RegEax));
  refresh();
  EXPECT_EQ(j86GetReg(&st, RegAny, 0), RegEcx);
  st.free = j86Available(&st);
  regCacheLocal(&st, RegEcx, 3);
  EXPECT_EQ(j86GetReg(&st, RegAny, 0), RegEdx);
  // Preferred wins over uncached.
  refresh();
  EXPECT_EQ(j86GetReg(&st, RegAny, RegEcx), RegEcx);
  EXPECT_EQ(regCachedLocal(&st, 3), 0);  // handing a register out empties its cache entry
}

TEST_F(Regs, OnlyAllocatableRegistersAreHandedOut) {
  uint32_t seen = 0;
  for (int i = 0; i < 5; i++) {
    RegMask r = j86GetReg(&st, RegAny, 0);
    EXPECT_EQ(regNumberOf[r] < RegNone, true);
    seen |= r;
    push(j86RegOpnd(r));
  }
  EXPECT_EQ(seen, (uint32_t)RegAllocatable);
  EXPECT_EQ(body(), "");  // nothing needed spilling
}

TEST_F(Regs, JamSpillsTheRegisterUsedDeepest) {
  for (RegMask r : {RegEcx, RegEax, RegEdx, RegEbx, RegEsi}) push(j86RegOpnd(r));
  refresh();
  EXPECT_EQ(j86GetReg(&st, RegAny, 0), RegEcx);
  EXPECT_EQ(body(), "movl %ecx, -44(%ebp) (spill 1)\n");
  EXPECT_TRUE(isEbpSlot(&st.cgs[0], -44));
  EXPECT_EQ(st.spillCount, 1);
}

TEST_F(Regs, JamLoadsAMemoryOperandThroughTheVictim) {
  push(based(RegEax, 8));
  refresh();
  EXPECT_EQ(j86GetReg(&st, RegEax, RegEax), RegEax);
  EXPECT_EQ(body(), "movl 8(%eax), %eax (spill 2)\nmovl %eax, -44(%ebp) (spill 1)\n");
  EXPECT_TRUE(isEbpSlot(&st.cgs[0], -44));
}

TEST_F(Regs, JamGroupsEqualOperands) {
  // Two groups based on the victim, one of them twice: the first group moves by push and pop, the
  // last through the register; the entry in another register stays.
  push(based(RegEax, 12));
  push(based(RegEax, 8));
  push(j86RegOpnd(RegEcx));
  push(based(RegEax, 12));
  st.free = RegAllocatable & ~(RegEax | RegEcx);  // shared uses break the invariant j86Available checks
  EXPECT_EQ(j86GetReg(&st, RegEax, RegEax), RegEax);
  EXPECT_EQ(body(),
            "pushl 8(%eax) (bad spill)\npopl -40(%ebp) (bad spill)\n"
            "movl 12(%eax), %eax (spill 2)\nmovl %eax, -44(%ebp) (spill 1)\nmovl %eax, -32(%ebp) (spill 1)\n");
  EXPECT_EQ(st.spillCount, 5);
  EXPECT_EQ(st.cgs[2].kind, OpndReg);  // ecx is left alone
}

TEST_F(Regs, OperandOrder) {
  Opnd r = j86RegOpnd(RegEdx), a = based(RegEax, 8), b = based(RegEax, 12), c = based(RegEcx, -4);
  Opnd i = j86IndexedOpnd(&st, RegEax, RegEcx, 2, 0);
  EXPECT_TRUE(opndLt(&r, &a));
  EXPECT_FALSE(opndLt(&a, &r));
  EXPECT_TRUE(opndLt(&a, &b));
  EXPECT_TRUE(opndLt(&b, &c));    // by base first
  EXPECT_TRUE(opndLt(&i, &a));    // by kind: indexed before based
  EXPECT_FALSE(opndLt(&a, &a));
}

TEST_F(Regs, CachedLocalIsTakenOverWithoutALoad) {
  regCacheLocal(&st, RegEbx, 2);
  j86PushLocal(&st, localSlot(&st, 2), 0);
  EXPECT_EQ(j86Evaluate(&st, cgsTop(&st)), RegEbx);
  EXPECT_EQ(body(), "");
  EXPECT_EQ(regCachedLocal(&st, 2), 0);
  EXPECT_EQ(st.localLoadMarks[2], st.curPc);
}

TEST_F(Regs, LazyReadsAreLoadedBeforeTheirSlotIsWritten) {
  int32_t slot = localSlot(&st, 2);
  j86PushLocal(&st, slot, 0);
  j86PushLocal(&st, slot, 0);
  Opnd seven = j86ConstOpnd(&st, 7);
  j86StoreToSlot(&st, &seven, slot, 0, nullptr);
  EXPECT_EQ(body(), "movl -52(%ebp), %eax\nmovl -52(%ebp), %ecx\nmovl $7, -52(%ebp)\n");
  EXPECT_TRUE(isEbpSlot(&seven, slot));
}

TEST_F(Regs, SpillRangeOfHomesEmitsNothing) {
  for (int j = 0; j < 3; j++) push(homeSlot(&st, j));
  j86SpillRange(&st, 0, 3, "blk bdry (tag)");
  EXPECT_EQ(body(), "");
  // Entries that swapped their homes are moved without losing either.
  std::swap(st.cgs[0], st.cgs[1]);
  j86SpillRange(&st, 0, 3, "blk bdry (tag)");
  EXPECT_EQ(body(),
            "movl -40(%ebp), %eax\nmovl -44(%ebp), %ecx\nmovl %ecx, -40(%ebp) (blk bdry (tag))\n"
            "movl %eax, -44(%ebp) (blk bdry (tag))\n");
}

TEST_F(Regs, SwappedHomeWordsAreLoaded) {
  // Swapped as they are, each would read the other's home, which a later spill of the entry at
  // that position overwrites.
  push(homeSlot(&st, 0));
  push(homeSlot(&st, 1));
  j86Swap(&st);
  EXPECT_EQ(body(), "movl -44(%ebp), %eax\nmovl -40(%ebp), %ecx\n");
  EXPECT_EQ(st.cgs[0].base, RegEcx);
  EXPECT_EQ(st.cgs[1].base, RegEax);
}

TEST_F(Regs, WordPairs) {
  Opnd pair[2] = {based(RegEbp, -8), based(RegEbp, -4)};
  EXPECT_TRUE(j86IsWordPair(pair));
  pair[1] = based(RegEbp, -12);
  EXPECT_FALSE(j86IsWordPair(pair));
  pair[0] = j86AbsoluteOpnd(&st, 4000);
  pair[1] = j86AbsoluteOpnd(&st, 4004);
  EXPECT_TRUE(j86IsWordPair(pair));
  // A field resolved at run time is moved in one 8-byte access, never as two words.
  j86NewPatchBlock(&st, PatchGetFieldAddress, 3);
  pair[0] = j86AbsoluteOpnd(&st, 0);
  j86NewPatchBlock(&st, PatchGetFieldAddress2, 3);
  pair[1] = j86AbsoluteOpnd(&st, 0);
  EXPECT_FALSE(j86IsWordPair(pair));
}

TEST_F(Regs, LocalOfOperand) {
  // Instance method, 2 argument words, 4 locals, 8 stack words: frame 8 * 4 + 2 * 4 + 12 = 52.
  const struct {
    Opnd o;
    int32_t local;
  } cases[] = {
      {ebpSlot(8), 0}, {ebpSlot(12), 1}, {ebpSlot(-52), 2}, {ebpSlot(-48), 3},
      {ebpSlot(-44), -1},  // a stack home
      {ebpSlot(4), -1},    // the return address
      {j86RegOpnd(RegEax), -1}, {j86BasedOpnd(&st, RegEax, 8), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(j86LocalOfOperand(cx, &c.o), c.local) << j86OpndImage(&c.o);
}

TEST_F(Pass2Test, CachedLocalSurvivesAFallThroughButNotALabel) {
  // static int f(int a) { int b = -a; if (a != 0) ...; return -b; }:
  // 0 iload_0; 1 ineg; 2 istore_1; 3 iload_0; 4 ifeq +4 (8); 7 nop; 8 iload_1; 9 ineg; 10 ireturn
  staticMethod("(I)I", 1, 2, 1);
  ASSERT_EQ(generate(bytes({{BcIload0, BcIneg, BcIstore1, BcIload0, BcIfeq}, u16(4),
                            {BcNop, BcIload1, BcIneg, BcIreturn}})),
            "");
  // 8 is a branch target: b is loaded again there.
  EXPECT_NE(text().find("movl -20(%ebp), %eax\nnegl %eax\n"), std::string::npos) << text();
  // 0 iload_0; 1 ineg; 2 istore_1; 3 iload_0; 4 ifeq +6 (10); 7 iload_1; 8 ineg; 9 ireturn;
  // 10 iconst_0; 11 ireturn: the fall-through block at 7 keeps the register
  Code body = bytes({{BcIload0, BcIneg, BcIstore1, BcIload0, BcIfeq}, u16(6),
                     {BcIload1, BcIneg, BcIreturn, BcIconst0, BcIreturn}});
  ASSERT_EQ(generate(body), "");
  EXPECT_EQ(text().find("movl -20(%ebp), %"), std::string::npos) << text();
  void* code = compile(body);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ((int32_t)call(code, {5}), 5);
  EXPECT_EQ((int32_t)call(code, {0}), 0);
}

// ---- random straight-line programs with joins, run compiled against a model of the JVM

// Builds random int bytecode together with what the Java virtual machine computes for it: the
// stack grows deep enough for every register to be taken (ineg loads its operand), joins carry
// values in their homes, and a selector at the end returns the local its argument names.
struct RandomProgram {
  enum { Inputs = 3, Scratch = 4, FirstScratch = 1 + Inputs, FirstResult = FirstScratch + Scratch, MaxDepth = 12 };
  uint32_t seed;
  Code code;
  std::vector<int32_t> locals;
  std::vector<int32_t> stack;
  int maxDepth = 0;

  explicit RandomProgram(uint32_t s, const int32_t* inputs) : seed(s), locals(FirstResult + MaxDepth, 0) {
    for (int i = 0; i < Inputs; i++) locals[1 + i] = inputs[i];
    // Scratch and result locals start at 0 in the model; the code stores the zeros too.
    for (int v = FirstScratch; v < FirstResult + MaxDepth; v++) emit({BcIconst0, BcIstore, (uint8_t)v});
    for (int n = 0; n < 60; n++) step();
    for (int i = (int)stack.size() - 1; i >= 0; i--) {
      emit({BcIstore, (uint8_t)(FirstResult + i)});
      locals[FirstResult + i] = stack[i];
    }
    stack.clear();
    for (int v = 1; v < (int)locals.size(); v++) {
      emit({BcIload0, BcBipush, (uint8_t)v, BcIfIcmpne, 0, 6, BcIload, (uint8_t)v, BcIreturn});
    }
    emit({BcIconstM1, BcIreturn});
  }
  uint32_t next() {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  }
  void emit(std::initializer_list<uint8_t> b) { code.insert(code.end(), b); }
  void push(int32_t v) {
    stack.push_back(v);
    if ((int)stack.size() > maxDepth) maxDepth = (int)stack.size();
  }
  int32_t pop() {
    int32_t v = stack.back();
    stack.pop_back();
    return v;
  }
  uint8_t anyLocal() { return (uint8_t)(1 + next() % (Inputs + Scratch)); }
  void step() {
    size_t depth = stack.size();
    switch (next() % 10) {
      case 0: {
        int8_t c = (int8_t)next();
        emit({BcBipush, (uint8_t)c});
        if (depth < MaxDepth) push(c);
        else emit({BcPop});
        return;
      }
      case 1:
      case 2: {
        uint8_t v = anyLocal();
        if (next() % 4 == 0 && v < FirstResult - 1) emit({BcLload, v, BcL2i});  // the low word of a long
        else emit({BcIload, v});
        if (depth < MaxDepth) push(locals[v]);
        else emit({BcPop});
        return;
      }
      case 3:
        if (!depth) return;
        emit({BcIneg});
        stack.back() = (int32_t)(0u - (uint32_t)stack.back());
        return;
      case 4:
        if (!depth) return;
        {
          uint8_t v = (uint8_t)(FirstScratch + next() % Scratch);
          emit({BcIstore, v});
          locals[v] = pop();
        }
        return;
      case 5: {
        uint8_t v = anyLocal();
        int8_t c = (int8_t)next();
        emit({BcIinc, v, (uint8_t)c});
        locals[v] = (int32_t)((uint32_t)locals[v] + (uint32_t)c);
        return;
      }
      case 6:
        if (depth < 2) return;
        emit({BcSwap});
        std::swap(stack[depth - 1], stack[depth - 2]);
        return;
      case 7:
        if (!depth) return;
        if (next() % 2) {
          emit({BcPop});
          pop();
        } else if (depth < MaxDepth) {
          // A long made of the top word goes to two scratch locals, whose words iload reads later.
          uint8_t v = (uint8_t)(FirstScratch + next() % (Scratch - 1));
          emit({BcI2l, BcLstore, v});
          int32_t low = pop();
          locals[v] = low;
          locals[v + 1] = low < 0 ? -1 : 0;
        }
        return;
      case 8: {
        // a < b ? c1 : c2 style join with the rest of the stack carried through it
        if (depth < 2) return;
        static const uint8_t branches[6] = {BcIfIcmpeq, BcIfIcmpne, BcIfIcmplt, BcIfIcmpge, BcIfIcmpgt, BcIfIcmple};
        uint8_t op = branches[next() % 6];
        int8_t c1 = (int8_t)next(), c2 = (int8_t)next();
        emit({op, 0, 8, BcBipush, (uint8_t)c1, BcGoto, 0, 5, BcBipush, (uint8_t)c2});
        int32_t b = pop(), a = pop();
        bool taken = op == BcIfIcmpeq ? a == b : op == BcIfIcmpne ? a != b : op == BcIfIcmplt ? a < b
                   : op == BcIfIcmpge ? a >= b : op == BcIfIcmpgt ? a > b : a <= b;
        push(taken ? c2 : c1);
        return;
      }
      case 9:
        if (!depth) return;
        emit({BcIfeq, 0, 7, BcIconst0, BcGoto, 0, 4, BcIconst1});  // the boolean idiom
        stack.back() = stack.back() == 0;
        return;
    }
  }
};

TEST_F(Pass2Test, RandomProgramsComputeWhatTheModelComputes) {
  const int32_t inputs[RandomProgram::Inputs] = {7, -123456, 0x7FFFFFF0};
  for (uint32_t seed = 1; seed <= 500; seed++) {
    RandomProgram p(seed, inputs);
    staticMethod("(IIII)I", 4, (int)p.locals.size(), p.maxDepth + 3);
    execArena.used = 0;  // the code of the previous program is dead
    void* code = compile(p.code);
    ASSERT_NE(code, nullptr) << "seed " << seed;
    for (uint32_t v = 1; v < p.locals.size(); v++)
      ASSERT_EQ((int32_t)call(code, {v, (uint32_t)inputs[0], (uint32_t)inputs[1], (uint32_t)inputs[2]}), p.locals[v])
          << "seed " << seed << " local " << v;
  }
}

}  // namespace
