// Pass 1 on hand-made bytecode: flags and depths, handlers, branches and back edges, subroutines,
// the boolean shape, the refusals, the pattern triggers, and the loop tree.
#include <gtest/gtest.h>

#include <string>

#include "JITPass1.h"
#include "JITresolve.h"
#include "analysis_fixture.h"

namespace {

using fake::bytes;
using fake::u16;
using fake::u32;
typedef std::vector<uint8_t> Code;

enum { Rec = PcRecorded, Vis = PcVisited, Lab = PcLabel, Han = PcHandler, Join = PcJoin };

struct Pass1 : testing::Test {
  fake::HostScope scope;
  fake::Method m;
  CompileContext* cx = nullptr;

  // Runs pass 1 over code: "" on success, else the first warning line.
  std::string run(Code code) {
    m.code = std::move(code);
    cx = m.context();
    return fake::failureOf(cx, [&] { JITPass1(cx); });
  }
  int flags(uint32_t pc) const { return m.at(pc).flags; }
  int depth(uint32_t pc) const { return m.at(pc).depth; }
};

TEST_F(Pass1, SmallestMethod) {
  ASSERT_EQ(run({BcIconst1, BcIreturn}), "");
  EXPECT_EQ(flags(0), Rec | Vis | Lab | Join);
  EXPECT_EQ(depth(0), 0);
  EXPECT_EQ(flags(1), Vis);
  EXPECT_EQ(cx->backEdgeCount, 0);
  EXPECT_EQ(cx->patternsWanted, 0);
}

TEST_F(Pass1, HandlerEntry) {
  // 0 aconst_null; 1 pop; 2 return; 3 astore_1 (handler of 0..2); 4 return; 5 return (dead)
  m.handler(0, 2, 3);
  ASSERT_EQ(run({BcAconstNull, BcPop, BcReturn, BcAstore1, BcReturn, BcReturn}), "");
  EXPECT_EQ(flags(3), Rec | Vis | Lab | Han | Join);
  EXPECT_EQ(depth(3), 1);
  EXPECT_EQ(flags(4), Vis);
  EXPECT_EQ(flags(5), 0);  // unreachable
}

TEST_F(Pass1, ForwardBackwardAndSelfBranches) {
  // 0 iload_1; 1 ifeq +5 (6); 4 iconst_0; 5 ireturn; 6 iconst_1; 7 ireturn
  ASSERT_EQ(run(bytes({{BcIload1, BcIfeq}, u16(5), {BcIconst0, BcIreturn, BcIconst1, BcIreturn}})), "");
  EXPECT_EQ(flags(4), Rec | Vis | Join);
  EXPECT_EQ(flags(6), Rec | Vis | Lab | Join);
  EXPECT_EQ(depth(4), 0);
  EXPECT_EQ(depth(6), 0);
  EXPECT_EQ(cx->backEdgeCount, 0);

  // 0 iconst_0; 1 istore_1; 2 iinc 1 1; 5 iload_1; 6 bipush 10; 8 if_icmplt -6 (2); 11 return
  ASSERT_EQ(run(bytes({{BcIconst0, BcIstore1, BcIinc, 1, 1, BcIload1, BcBipush, 10, BcIfIcmplt}, u16(-6),
                       {BcReturn}})),
            "");
  EXPECT_EQ(flags(2), Rec | Vis | Lab | Join);
  EXPECT_EQ(flags(11), Rec | Vis | Join);
  ASSERT_EQ(cx->backEdgeCount, 1);
  EXPECT_EQ(cx->backEdges[0].target, 2);
  EXPECT_EQ(cx->backEdges[0].source, 8);

  // 0 iload_1; 1 ifne +0 (itself); 4 return
  ASSERT_EQ(run(bytes({{BcIload1, BcIfne}, u16(0), {BcReturn}})), "");
  EXPECT_EQ(cx->backEdgeCount, 0);
  EXPECT_EQ(flags(1), Rec | Vis | Lab | Join);
  EXPECT_EQ(depth(1), 0);  // the first recording wins: the state after the pop
}

TEST_F(Pass1, GotoIsNoBackEdgeAndEndsTheRun) {
  // 0 goto +4 (4); 3 return (dead); 4 iload_1; 5 ifeq -5 (0); 8 goto -8 (0)
  ASSERT_EQ(run(bytes({{BcGoto}, u16(4), {BcReturn, BcIload1, BcIfeq}, u16(-5), {BcGoto}, u16(-8)})), "");
  EXPECT_EQ(flags(3), 0);
  EXPECT_EQ(flags(4), Rec | Vis | Lab | Join);
  ASSERT_EQ(cx->backEdgeCount, 1);
  EXPECT_EQ(cx->backEdges[0].source, 5);
}

TEST_F(Pass1, Subroutines) {
  // 0 jsr +4 (4); 3 return; 4 astore_1; 5 ret 1
  ASSERT_EQ(run(bytes({{BcJsr}, u16(4), {BcReturn, BcAstore1, BcRet, 1}})), "");
  EXPECT_EQ(flags(4), Rec | Vis | Lab | Join);
  EXPECT_EQ(depth(4), 1);
  EXPECT_EQ(flags(3), Rec | Vis | Join);
  EXPECT_EQ(depth(3), 0);
  // jsr_w, and a wide ret
  ASSERT_EQ(run(bytes({{BcJsrW}, u32(6), {BcReturn, BcNop, BcAstore1, BcWide, BcRet, 0, 1}})), "");
  EXPECT_EQ(depth(6), 1);
  EXPECT_EQ(flags(8), Vis);

  EXPECT_EQ(run(bytes({{BcIconst0, BcJsr}, u16(4), {BcReturn, BcAstore1, BcRet, 1}})),
            "Warning: Non-empty operand stack at JSR\n");
  EXPECT_EQ(run(bytes({{BcJsr}, u16(4), {BcReturn, BcIconst0, BcRet, 1}})),
            "Warning: Non-empty operand stack at RET\n");
}

TEST_F(Pass1, BooleanShape) {
  // 0 iload_1; 1 ifeq +7; 4 iconst_0; 5 goto +4; 8 iconst_1; 9 ireturn
  Code code = bytes({{BcIload1, BcIfeq}, u16(7), {BcIconst0, BcGoto}, u16(4), {BcIconst1, BcIreturn}});
  ASSERT_EQ(run(code), "");
  EXPECT_EQ(flags(4), Rec | Vis);
  EXPECT_EQ(flags(5), Vis);
  EXPECT_EQ(flags(8), Rec | Vis | Lab);
  EXPECT_EQ(flags(9), Rec | Vis | Lab);
  EXPECT_EQ(depth(4), 0);
  EXPECT_EQ(depth(8), 0);
  EXPECT_EQ(depth(9), 1);

  // When pc + 7 is already a block start (here a handler), the branch is an ordinary one.
  m.handler(0, 1, 8);
  ASSERT_EQ(run(code), "");
  EXPECT_EQ(flags(4), Rec | Vis | Join);
  EXPECT_EQ(flags(9), Rec | Vis | Join | Lab);
  EXPECT_EQ(depth(9), 1);
}

TEST_F(Pass1, Refusals) {
  m.cls.integer(5);                      // 1
  int c = m.cls.classRef("Other");       // 3
  int f = m.cls.fieldRef(c, "x", "I");
  struct Case {
    Code code;
    const char* message;
  } cases[] = {
      {{BcGetfieldQuick, 1, 0, BcReturn}, "Unexpected quick bytecode\n"},
      {{BcPutfield2Quick, 1, 0, BcReturn}, "Unexpected quick bytecode\n"},
      {{BcInvokevirtualQuick, 1, 1, BcReturn}, "Unexpected quick bytecode\n"},
      {{BcInvokevirtualobjectQuick, 1, 1, BcReturn}, "Unexpected quick bytecode\n"},
      {{BcBreakpoint, BcReturn}, "Unknown bytecode\n"},
      {{240, BcReturn}, "Unknown bytecode\n"},
      {{BcWide, BcGoto, 0, 0, BcReturn}, "Unknown bytecode\n"},
      {{BcLdc, (uint8_t)f, BcReturn}, "Unexpected constant pool type\n"},
      {{BcLdc, (uint8_t)c, BcPop, BcReturn}, ""},  // a class literal
      {{BcIconst0}, "Bytecode offset outside the code\n"},
      {bytes({{BcGoto}, u16(100)}), "Bytecode offset outside the code\n"},
      {bytes({{BcAload0, BcGetfieldQuickW}, u16(f), {BcReturn}}), ""},
      {bytes({{BcLdc, 1, BcReturn}}), ""},
  };
  for (const Case& k : cases) {
    std::string expected = k.message[0] ? std::string("Warning: ") + k.message : "";
    EXPECT_EQ(run(k.code), expected) << bytecodeNames[k.code[0]];
  }
  m.handler(0, 1, 7);
  EXPECT_EQ(run({BcReturn}), "Warning: Bytecode offset outside the code\n");
}

// Each instruction's effect on the depth, seen at the target of a goto that follows it.
TEST_F(Pass1, DepthEffects) {
  fake::Class& k = m.cls;
  int ci = k.integer(7);
  int cf = k.add(ConstFloat | ConstResolved, 0);
  int cl = k.add(ConstLong | ConstResolved, 0);
  k.add(0, 0);
  int cd = k.add(ConstDouble | ConstResolved, 0);
  k.add(0, 0);
  int cs = k.add(ConstString, (uint32_t)k.utf8("s"));
  int cls = k.classRef("Other");
  int fJ = k.fieldRef(cls, "j", "J");
  int fD = k.fieldRef(cls, "d", "D");
  int fA = k.fieldRef(cls, "a", "[I");
  int fL = k.fieldRef(cls, "s", "Ljava/lang/String;");
  int mIJD = k.methodRef(cls, "f", "(IJ)D");
  int mIV = k.methodRef(cls, "g", "(I)V");
  int mVJ = k.memberRef(ConstInterfaceMethodref, cls, "h", "()J");
  MethodBlock callee = {};
  callee.signature = "(Ljava/lang/Object;)F";
  callee.argWords = 2;
  int mq = k.add(ConstInterfaceMethodref | ConstResolved, (uint32_t)(uintptr_t)&callee);
  int site = k.callSite("concat", "(IJ)Ljava/lang/String;");
  int linked = k.callSite("get", "()Ljava/lang/Runnable;");
  k.resolve(linked, (uint32_t)(uintptr_t)&callee);   // linked: the target's signature (Object)float counts
  // invokesuper_quick reads slot 1 of the superclass's method table.
  fake::Class super("Super");
  struct {
    Handle cls;
    MethodBlock* slot[2];
  } table = {super.self(), {nullptr, &callee}};
  super.block.methodTable = (MethodTable*)&table;
  k.block.superclass = super.self();

  struct Case {
    Code ins;
    int depth;
  } cases[] = {
      {{BcNop}, 0},
      {{BcAconstNull}, 1},
      {{BcSipush, 1, 2}, 1},
      {{BcLconst1}, 2},
      {{BcDload, 2}, 2},
      {{BcIload3}, 1},
      {{BcLdc, (uint8_t)ci}, 1},
      {bytes({{BcLdcW}, u16(cf)}), 1},
      {bytes({{BcLdc2W}, u16(cl)}), 2},
      {bytes({{BcLdc2WQuick}, u16(cd)}), 2},
      {{BcLdcQuick, (uint8_t)cs}, 1},
      {{BcLaload}, 0},
      {{BcIaload}, -1},
      {{BcLstore1}, -2},
      {{BcDastore}, -4},
      {{BcAastore}, -3},
      {{BcDup2X1}, 2},
      {{BcSwap}, 0},
      {{BcLadd}, -2},
      {{BcLshl}, -1},
      {{BcI2d}, 1},
      {{BcD2f}, -1},
      {{BcDcmpg}, -3},
      {{BcMultianewarray, 0, 1, 3}, -2},
      {bytes({{BcGetstatic}, u16(fJ)}), 2},
      {bytes({{BcGetfield}, u16(fA)}), 0},
      {bytes({{BcGetstaticQuick}, u16(fL)}), 1},
      {bytes({{BcPutstatic}, u16(fD)}), -2},
      {bytes({{BcPutfieldQuickW}, u16(fJ)}), -3},
      {bytes({{BcInvokevirtual}, u16(mIJD)}), -2},
      {bytes({{BcInvokespecial}, u16(mIV)}), -2},
      {bytes({{BcInvokestatic}, u16(mIV)}), -1},
      {bytes({{BcInvokestaticQuick}, u16(mIJD)}), -1},
      {bytes({{BcInvokeinterface}, u16(mVJ), {1, 0}}), 1},
      {bytes({{BcInvokeinterfaceQuick}, u16(mq), {2, 0}}), -1},
      {bytes({{BcInvokesuperQuick}, u16(1)}), -1},
      {{BcInvokeignoredQuick, 3, 0}, -3},
      {bytes({{BcInvokedynamic}, u16(site), {0, 0}}), -2},
      {bytes({{BcInvokedynamic}, u16(linked), {0, 0}}), 0},
      {{BcNonnullQuick}, -1},
      {bytes({{BcNewQuick}, u16(cls)}), 1},
      {{BcWide, BcLload, 0, 1}, 2},
      {{BcWide, BcIstore, 0, 1}, -1},
      {{BcWide, BcIinc, 0, 1, 0, 1}, 0},
  };
  for (const Case& c : cases) {
    Code code = c.ins;
    uint32_t target = (uint32_t)code.size() + 3;
    code = bytes({code, {BcGoto}, u16(3), {BcReturn}});
    ASSERT_EQ(run(code), "") << bytecodeNames[c.ins[0]];
    EXPECT_EQ(depth(target), c.depth) << bytecodeNames[c.ins[0]] << " " << bytecodeNames[c.ins[1 % c.ins.size()]];
  }
}

TEST_F(Pass1, SignatureFailures) {
  int cls = m.cls.classRef("Other");
  int fV = m.cls.fieldRef(cls, "v", "V");
  int mQ = m.cls.methodRef(cls, "q", "()Q");
  EXPECT_EQ(run(bytes({{BcGetstatic}, u16(fV), {BcReturn}})), "Warning: Invalid signature component\n");
  EXPECT_EQ(run(bytes({{BcPutstatic}, u16(fV), {BcReturn}})), "Warning: Unknown signature component\n");
  EXPECT_EQ(run(bytes({{BcInvokestatic}, u16(mQ), {BcReturn}})), "Warning: Unknown signature component\n");
}

TEST_F(Pass1, SwitchesEnterEveryTarget) {
  // 0 iload_1; 1 tableswitch (pad 2..3) default, 0..59; then 61 one-byte returns from 256 on.
  // Offsets are relative to the switch at 1; the default goes to the last return.
  const uint32_t first = 16 + 60 * 4;
  Code code = bytes({{BcIload1, BcTableswitch, 0, 0}, u32((int32_t)first + 60 - 1), u32(0), u32(59)});
  for (int i = 0; i < 60; i++) code = bytes({code, u32((int32_t)first + i - 1)});
  code.insert(code.end(), 61, BcReturn);
  ASSERT_EQ(run(code), "");
  for (uint32_t t = first; t <= first + 60; t++) ASSERT_EQ(flags(t), Rec | Vis | Lab | Join) << t;
  EXPECT_EQ(depth(first), 0);  // the key is popped
  EXPECT_GE(cx->workCapacity, 100);

  // 0 iload_1; 1 lookupswitch (pad 2..3) default, 2 pairs; targets after it.
  code = bytes({{BcIload1, BcLookupswitch, 0, 0}, u32(27), u32(2), u32(5), u32(28), u32(9), u32(29)});
  code.insert(code.end(), 3, BcReturn);
  ASSERT_EQ(run(code), "");
  for (uint32_t t = 28; t <= 30; t++) EXPECT_EQ(flags(t), Rec | Vis | Lab | Join) << t;
}

TEST_F(Pass1, BackEdgesGrow) {
  // 0 nop; then 60 times "iload_1; ifne back to 0"; return
  Code code = {BcNop};
  for (int i = 0; i < 60; i++) code = bytes({code, {BcIload1, BcIfne}, u16(-(int)code.size() - 1)});
  code.push_back(BcReturn);
  ASSERT_EQ(run(code), "");
  ASSERT_EQ(cx->backEdgeCount, 60);
  EXPECT_EQ(cx->backEdgeCapacity, 100);
  for (int i = 0; i < 60; i++) {
    EXPECT_EQ(cx->backEdges[i].target, 0);
    EXPECT_EQ(cx->backEdges[i].source, 2 + 4 * i);
  }
}

TEST_F(Pass1, MatchIncrement) {
  struct Case {
    Code code;
    uint32_t end;
  } cases[] = {
      {{BcIload1, BcIconst1, BcIadd, BcIstore1}, 4},
      {{BcIload, 5, BcBipush, 7, BcIadd, BcIstore, 5}, 7},
      {{BcIload0, BcSipush, 1, 0, BcIadd, BcIstore0}, 6},
      {{BcIload3, BcIconstM1, BcIadd, BcIstore3}, 4},
      {{BcIload1, BcIconst1, BcIadd, BcIstore, 1}, 0},  // short load, long store
      {{BcIload, 1, BcIconst1, BcIadd, BcIstore1}, 0},
      {{BcIload1, BcIconst0, BcIadd, BcIstore1}, 0},
      {{BcIload1, BcIconst1, BcIsub, BcIstore1}, 0},
      {{BcIload2, BcIconst1, BcIadd, BcIstore1}, 0},
      {{BcIload1, BcIload2, BcIadd, BcIstore1}, 0},
  };
  for (const Case& c : cases) {
    m.code = c.code;
    cx = m.context();
    EXPECT_EQ(JITMatchIncrement(cx, 0), c.end) << testing::PrintToString(c.code);
  }
}

TEST_F(Pass1, PatternTriggers) {
  Code inc = {BcIload1, BcIconst1, BcIadd, BcIstore1};
  Code zero = {BcIload1, BcIconst0, BcIadd, BcIstore1};
  struct Case {
    Code code;
    int wanted;
  } cases[] = {
      {{BcNop, BcIinc, 1, 1, BcIinc, 2, 1, BcReturn}, 1},
      {{BcIinc, 1, 1, BcIinc, 1, 1, BcIinc, 2, 1, BcReturn}, 1},
      {{BcNop, BcIinc, 1, 1, BcNop, BcIinc, 2, 1, BcReturn}, 0},
      {bytes({inc, inc, inc, {BcReturn}}), 1},
      {bytes({inc, inc, {BcReturn}}), 0},
      {bytes({inc, zero, inc, {BcReturn}}), 0},
      {bytes({inc, inc, {BcNop}, inc, {BcReturn}}), 0},
      {bytes({inc, {BcIload2, BcPop}, inc, inc, inc, {BcReturn}}), 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.code), "");
    EXPECT_EQ(cx->patternsWanted, c.wanted) << testing::PrintToString(c.code);
  }
}

TEST_F(Pass1, WorkStack) {
  m.code = {BcReturn};
  cx = m.context();
  ASSERT_EQ(fake::failureOf(cx, [&] { JITPass1(cx); }), "");
  for (uint32_t i = 0; i < 120; i++) JITPushWork(cx, i);
  EXPECT_EQ(cx->workCapacity, 200);
  for (uint32_t i = 120; i-- > 0;) ASSERT_EQ(JITPopWork(cx), i);
  EXPECT_DEATH(JITPopWork(cx), "Assertion failed");
}

// ---- the loop tree

struct LoopTree : Pass1 {
  LoopNode* build(std::vector<BackEdge> edges) {
    m.code.assign(60, BcNop);
    cx = m.context();
    cx->backEdges = (BackEdge*)JITWorkspaceCalloc(cx, edges.size() + 1, sizeof(BackEdge));
    for (size_t i = 0; i < edges.size(); i++) cx->backEdges[i] = edges[i];
    cx->backEdgeCount = (int32_t)edges.size();
    return JITBuildLoopTree(cx);
  }
};

static std::string shape(const LoopNode* n) {
  std::string s = "(" + std::to_string(n->headPc) + "," + std::to_string(n->endPc) + "@" +
                  std::to_string(n->depth);
  for (const LoopNode* c = n->firstChild; c; c = c->nextSibling) s += " " + shape(c);
  return s + ")";
}

TEST_F(LoopTree, Examples) {
  struct Case {
    std::vector<BackEdge> edges;
    const char* tree;
  } cases[] = {
      {{}, "(0,60@0)"},
      {{{10, 40}, {10, 50}, {20, 30}}, "(0,60@0 (10,50@1 (20,30@2)))"},
      {{{20, 30}, {10, 50}, {10, 40}}, "(0,60@0 (10,50@1 (20,30@2)))"},
      {{{10, 20}, {30, 40}}, "(0,60@0 (10,20@1) (30,40@1))"},
      {{{30, 40}, {10, 20}}, "(0,60@0 (10,20@1) (30,40@1))"},
      {{{10, 30}, {20, 40}}, "(0,60@0 (10,30@1) (20,40@1))"},  // overlapping: siblings
      {{{5, 50}, {10, 20}, {25, 40}, {30, 35}}, "(0,60@0 (5,50@1 (10,20@2) (25,40@2 (30,35@3))))"},
  };
  for (const Case& c : cases) EXPECT_EQ(shape(build(c.edges)), c.tree);
}

TEST_F(LoopTree, SortIsInPlaceTakingTheLastOfEqualTargets) {
  build({{10, 40}, {5, 9}, {10, 50}});
  EXPECT_EQ(cx->backEdges[0].target, 5);
  EXPECT_EQ(cx->backEdges[1].source, 50);
  EXPECT_EQ(cx->backEdges[2].source, 40);
}

}  // namespace

// ---- pass 1 over what javac produces

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "classfile.h"

namespace {

// A parsed class file as the host lays its constant pool out: tag bytes behind word 0, nothing
// resolved, nothing loaded, so that every signature comes from its name-and-type entry.
struct JavacClass {
  cjvm::ClassFile cf;
  ClassBlock block = {};
  ObjectHandle handle = {};
  std::vector<uint8_t> tags;
  std::vector<uint32_t> words;

  void layOut() {
    size_t n = cf.cp.size();
    tags.assign(n, 0);
    words.assign(n, 0);
    for (size_t i = 1; i < n; i++) {
      const cjvm::CfConstant& c = cf.cp[i];
      tags[i] = c.tag;
      switch (c.tag) {
        case ConstUtf8: words[i] = (uint32_t)(uintptr_t)c.utf8; break;
        case ConstInteger:
        case ConstFloat: words[i] = c.bits; break;
        case ConstLong:
        case ConstDouble:
          words[i] = (uint32_t)c.bits64;
          words[i + 1] = (uint32_t)(c.bits64 >> 32);
          break;
        case ConstClass:
        case ConstString:
        case ConstMethodType: words[i] = c.a; break;
        case ConstInvokeDynamic: words[i] = c.b; break;   // the call site's name and type
        default: words[i] = (uint32_t)c.a << 16 | c.b; break;
      }
    }
    words[0] = (uint32_t)(uintptr_t)tags.data();
    block.name = cf.thisName;
    block.constantPool = words.data();
    block.constantPoolCount = (uint16_t)n;
    block.status = ClassStatusInitialized;
    handle.body = &block;
  }
};

bool readFile(const std::string& path, std::vector<uint8_t>* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

void findClassFiles(const std::string& dir, std::vector<std::string>* out) {
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string path = dir + "/" + name;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      findClassFiles(path, out);
    } else if (name.size() > 6 && name.compare(name.size() - 6, 6, ".class") == 0) {
      out->push_back(path);
    }
  }
  closedir(d);
}

// The class files of the test programs that javac built (those from programs/*.java; the jasmin
// ones are hand-written bytecode).
void findJavacTestPrograms(std::vector<std::string>* out) {
  std::string built = CJIT_OUT "/tests/java/classes";
  DIR* d = opendir(built.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    std::string source = CJIT_SOURCE_DIR "/tests/java/programs/" + name + ".java";
    if (name != "." && name != ".." && access(source.c_str(), R_OK) == 0) findClassFiles(built + "/" + name, out);
  }
  closedir(d);
}

// The refusal javac's output can meet: "ldc" of a constant that is no Integer, Float, String or
// class literal (a method type or handle).
std::string refusalIn(const uint8_t* code, uint32_t length, const uint8_t* tags) {
  for (uint32_t p = 0; p < length;) {
    int op = code[p];
    if (op == BcLdc || op == BcLdcW || op == BcLdcQuick || op == BcLdcWQuick) {
      int index = bytecodeLength[op] == 2 ? code[p + 1] : (int)JITReadU16(code + p + 1);
      int tag = tags[index] & ConstTagMask;
      if (tag != ConstInteger && tag != ConstFloat && tag != ConstString && tag != ConstClass)
        return "Warning: Unexpected constant pool type\n";
    }
    int span = JITInstructionSpan(code, p);
    if (span <= 0) break;
    p += span;
  }
  return "";
}

// A program of our own, compiled at test time, that reaches most opcodes javac emits.
const char* sampleSource = R"JAVA(
public class Pass1Sample {
  static long counter = 3;
  double weight = 1.5;
  int[] values = new int[4];
  static synchronized int sync(int x) { return x + 1; }
  int switches(int k, String s) {
    int r;
    switch (k) { case 0: r = 1; break; case 1: r = 7; break; case 2: r = 9; break; default: r = -1; }
    switch (k) { case 10: r += 1; break; case 1000: r += 2; break; case -5: r += 3; break; }
    switch (s) { case "a": r++; break; case "bb": r--; break; default: break; }
    return r;
  }
  long arith(long a, double d, float f, int i, short s, byte b, char c) {
    long x = a * i + (long) d - (a >>> 3) + (a << i) + (a % 7) / (i | 1);
    double y = d * f / (i + 0.5) - Math.floor(d) % 3.0;
    float z = f * 2 + i;
    x += (long) y + (long) z + s + b + c;
    x ^= ~a & (i >> 2);
    boolean p = a > 3, q = d < f, r = i != 0 && f >= 0;
    return x + (p ? 1 : 0) + (q == r ? 2 : 3) + (char) x + (short) x + (byte) x;
  }
  Object objects(Object o) throws Exception {
    int[][] grid = new int[3][4];
    grid[1][2] = values.length;
    Object[] arr = new String[2];
    if (o.getClass() == String.class) arr[1] = o;
    if (o instanceof String) arr[0] = (String) o;
    if (o == null) throw new IllegalArgumentException("null");
    synchronized (this) { weight += grid[1][2]; }
    try {
      values[5] = 1;
    } catch (ArrayIndexOutOfBoundsException e) {
      counter++;
    } finally {
      counter--;
    }
    StringBuilder sb = new StringBuilder();
    for (Object e : arr) sb.append(e).append(',');
    Runnable run = new Runnable() { public void run() { counter += 2; } };
    run.run();
    return sb.toString() + counter + (long) weight;
  }
  int loops(int n) {
    int a = 0, b = 0, c = 0;
    for (int i = 0; i < 100; i++) { a += 1; b += 2; c += 3; }
    int j = n;
    while (j-- > 0) { a = a + 1; b = b + 2; c = c + 3; }
    do { n >>= 1; } while (n != 0);
    label: for (int i = 0; i < 10; i++) for (int k = 0; k < 10; k++) { if (k == i) continue label; a++; }
    return a + b + c;
  }
  public static void main(String[] args) throws Exception {
    Pass1Sample s = new Pass1Sample();
    int t = s.switches(1, "a") + s.switches(1000, "bb") + s.loops(7);
    long x = s.arith(5, 2.5, 1.5f, 3, (short) 4, (byte) 5, 'c');
    Object o = s.objects("str");
    double[] d = dmath(new double[] {1, 2, 3});
    System.out.println(t + " " + x + " " + o + " " + (long) d[2] + " " + sync(3));
  }
  static double[] dmath(double[] v) {
    for (int i = 1; i < v.length; i++) v[i] = v[i - 1] * 0.5 + Math.sqrt(v[i]);
    long[] w = new long[v.length];
    w[0] = (long) v[0];
    return v;
  }
}
)JAVA";

std::string compileSample() {
  char dir[] = "/tmp/pass1sampleXXXXXX";
  if (!mkdtemp(dir)) return "";
  std::string d = dir;
  std::ofstream(d + "/Pass1Sample.java") << sampleSource;
  std::string cmd = "javac --release 8 -nowarn -d " + d + " " + d + "/Pass1Sample.java 2>&1";
  if (system(cmd.c_str()) != 0) return "";
  return d;
}

TEST(Pass1Javac, EveryMethodOfJavacOutputPasses) {
  fake::HostScope scope;
  std::string sampleDir = compileSample();
  ASSERT_FALSE(sampleDir.empty()) << "javac failed";
  std::vector<std::string> files;
  findClassFiles(sampleDir, &files);
  size_t sampleFiles = files.size();
  ASSERT_GE(sampleFiles, 2u);
  findClassFiles(CJIT_OUT "/classes", &files);  // the class library
  findJavacTestPrograms(&files);

  int methods = 0, refused = 0, collapsed = 0;
  for (const std::string& path : files) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readFile(path, &bytes)) << path;
    JavacClass jc;
    cjvm::ClassError err = {};
    if (!cjvm::parseClassFile(bytes.data(), bytes.size(), &jc.cf, &err) || !cjvm::verifyClassFile(&jc.cf, &err)) {
      ADD_FAILURE() << path << ": " << err.message;
      continue;
    }
    jc.layOut();
    for (cjvm::CfMethod& cm : jc.cf.methods) {
      if (!cm.hasCode) continue;
      std::vector<ExceptionEntry> handlers;
      for (const cjvm::CfHandler& h : cm.handlers) {
        ExceptionEntry e = {};
        e.start = h.startPc;
        e.end = h.endPc;
        e.handler = h.handlerPc;
        e.catchType = h.catchType;
        handlers.push_back(e);
      }
      MethodBlock mb = {};
      mb.classHandle = &jc.handle;
      mb.name = cm.name;
      mb.signature = cm.descriptor;
      mb.code = cm.code;
      mb.codeLength = cm.codeLength;
      mb.exceptionTable = handlers.empty() ? nullptr : handlers.data();
      mb.exceptionCount = (uint32_t)handlers.size();
      mb.maxStack = cm.maxStack;
      mb.localWords = cm.maxLocals;
      std::vector<uint8_t> failed(jc.cf.cp.size());
      CompileContext cx = {};
      cx.env = &scope.h.env;
      cx.method = &mb;
      cx.classHandle = &jc.handle;
      cx.cpFailed = failed.data();
      JITWorkspaceInit(&cx);
      std::string where = std::string(jc.cf.thisName) + "." + cm.name + cm.descriptor;
      std::string failure = fake::failureOf(&cx, [&] { JITPass1(&cx); });
      methods++;
      if (!failure.empty()) {
        EXPECT_EQ(failure, refusalIn(cm.code, cm.codeLength, jc.tags.data())) << where;
        refused++;
        JITWorkspaceRelease(&cx);
        continue;
      }
      ASSERT_TRUE(cx.pcInfo[0].flags & PcVisited) << where;
      bool inLoop = false;  // between the two marks of a collapsed loop, depths hold local numbers
      for (uint32_t p = 0; p < cm.codeLength; p++) {
        const PcInfo& pi = cx.pcInfo[p];
        if (pi.flags & PcCollapsed) {
          collapsed++;
          inLoop = !inLoop;
          continue;
        }
        if (inLoop) continue;
        if (pi.flags & (PcJoin | PcLabel)) {
          EXPECT_TRUE(pi.flags & PcRecorded) << where << " at " << p;
        }
        if (pi.flags & PcRecorded) {
          EXPECT_GE(pi.depth, 0) << where << " at " << p;
          EXPECT_LE(pi.depth, cm.maxStack) << where << " at " << p;
        }
      }
      for (const ExceptionEntry& e : handlers) EXPECT_EQ(cx.pcInfo[e.handler].depth, 1) << where;
      JITWorkspaceRelease(&cx);
    }
  }
  printf("pass 1 over %d methods of %zu class files (%zu of the sample): %d refused (method type and handle constants), "
         "%d collapsed-loop marks\n",
         methods, files.size(), sampleFiles, refused, collapsed);
  EXPECT_GE(methods, 10);
  std::string cleanup = "rm -rf " + sampleDir;
  EXPECT_EQ(system(cleanup.c_str()), 0);
}

}  // namespace

// ---- pass 1 over the classes of a booted host, after the interpreter has run them

#include "analysis_host.h"

namespace {

TEST(Pass1Booted, EveryLoadedMethodPassesAfterInterpretation) {
  static bool booted = booted::bootWith({{"Pass1Sample.java", sampleSource}});
  ASSERT_TRUE(booted);
  booted::useVmServices();
  testing::internal::CaptureStdout();
  int status = cjvm::runMain("Pass1Sample", {});
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(status, 0) << out;

  std::vector<cjvm::HostClass*> classes;
  cjvm::forEachLoadedClass([](cjvm::HostClass* hc, void* all) { ((std::vector<cjvm::HostClass*>*)all)->push_back(hc); },
                           &classes);
  int methods = 0, refused = 0, quick = 0;
  for (cjvm::HostClass* hc : classes) {
    for (int i = 0; i < hc->methodCount; i++) {
      MethodBlock* mb = &hc->methods[i];
      if (!mb->code || mb->codeLength == 0 || (mb->access & (AccNative | AccAbstract))) continue;
      for (uint32_t p = 0; p < mb->codeLength; p += JITInstructionSpan(mb->code, p))
        if (mb->code[p] >= BcLdcQuick) quick++;
      booted::Context c(mb);
      std::string where = std::string(hc->name) + "." + mb->name + mb->signature;
      std::string failure = fake::failureOf(&c.cx, [&] { JITPass1(&c.cx); });
      methods++;
      if (!failure.empty()) {
        refused++;
        const uint8_t* tags = (const uint8_t*)(uintptr_t)hc->constantPool[0];
        EXPECT_EQ(failure, refusalIn(mb->code, mb->codeLength, tags)) << where;
        continue;
      }
      for (uint32_t p = 0; p < mb->codeLength; p++) {
        const PcInfo& pi = c.cx.pcInfo[p];
        if (pi.flags & PcCollapsed) break;  // beyond here depths may hold local numbers
        if (pi.flags & PcRecorded) {
          EXPECT_GE(pi.depth, 0) << where << " at " << p;
          EXPECT_LE(pi.depth, mb->maxStack) << where << " at " << p;
        }
      }
    }
  }
  printf("pass 1 over %d methods of %zu loaded classes, %d quick instructions: %d refused\n", methods,
         classes.size(), quick, refused);
  EXPECT_GT(quick, 0);  // the interpreter has quickened what it ran
}

}  // namespace
