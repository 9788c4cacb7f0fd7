// The class-file reader and structural checker: a javac-compiled fixture and its mutations (each
// must give the right error kind and a message that names the class and the fault), hand-built
// methods for the checker's flow rules (joins, handlers, jsr/ret), every class file of the build,
// and the opcode table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "bytecodes.h"
#include "classfile.h"
#include "hostrecords.h"

using namespace cjvm;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// Result of pushing one byte string through reader and checker. An accepted class gives ErrNone
// with an empty message, so a table row that expects success can use "" as its fragment.
struct Outcome {
  ClassErrorKind kind;
  std::string message;
};

// Runs the two stages in the order a class needs: verifyClassFile works on the ClassFile that
// parseClassFile filled, so the short-circuit keeps it away from a half-read one. Both stages
// report through the same err, and whichever failed first supplies the kind and message.
Outcome load(const Bytes& bytes) {
  ClassFile cf;
  ClassError err;
  // The name passed here serves faults found before the class's own name has been read, such as a
  // bad magic number. Once this_class is known the messages use that instead: the Modern$Inner
  // rows expect Modern$Inner although "Fixture" is passed.
  if (!parseClassFile(bytes.data(), bytes.size(), &cf, &err, "Fixture") ||
      !verifyClassFile(&cf, &err))
    return {err.kind, err.message};
  return {ErrNone, ""};
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// vector rather than an error.
Bytes readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Overwrites two bytes in place, high byte first as class files store them: 0x7fff becomes 7f ff.
// Bits above the low 16 are dropped. There is no range check, so at + 1 must lie inside the
// vector.
void putU2(Bytes& b, size_t at, unsigned v) {
  b[at] = uint8_t(v >> 8);
  b[at + 1] = uint8_t(v);
}
// The inverse of putU2. The shift binds tighter than the or, and the byte is promoted to int
// before it is shifted, so the high byte is not lost.
unsigned getU2(const Bytes& b, size_t at) { return b[at] << 8 | b[at + 1]; }

// ---- the javac fixture

const char* const fixtureSource = R"(
public class Fixture {
  static final long BIG = 1234567890123L;
  static final float F = 1.5f;
  static final int I = 100000;
  static int branchy(int k) { if (k > 7) return 1; return 2; }
  static int guarded(String s) {
    try { return Integer.parseInt(s); } catch (NumberFormatException e) { return -1; }
  }
  static int pick(int k) {
    switch (k) { case 1: return 10; case 2: return 20; case 3: return 30; default: return 0; }
  }
  public static void main(String[] args) {
    Runnable r = () -> System.out.println("lambda " + args.length);
    r.run();
    System.out.println(branchy(args.length) + guarded("12") + pick(2) + BIG + 2.5 + 1.5f);
  }
}
)";

// Compiles a source file with the system javac; the class files it produced, by name.
std::vector<std::pair<std::string, Bytes>> compile(const char* className, const char* source,
                                                   const std::string& options) {
  // Counts the calls in this process. Together with the process id it gives each call a directory
  // of its own, so test binaries running side by side do not read each other's output.
  static int run = 0;
  fs::path dir = fs::temp_directory_path() /
                 ("cjvm_classfile_" + std::to_string(getpid()) + "_" + std::to_string(run++));
  fs::create_directories(dir);
  fs::path file = dir / (std::string(className) + ".java");
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before javac opens it; a named stream would have to be closed by hand first.
  std::ofstream(file) << source;
  // Standard error is folded into standard output so that javac's diagnostics land in the test
  // log. The options go in unquoted because one string may hold several, as "--release 8 -g" does.
  std::string command = "javac -nowarn " + options + " -d '" + dir.string() + "' '" +
                        file.string() + "' 2>&1";
  std::vector<std::pair<std::string, Bytes>> classes;
  // A failed compilation leaves the vector empty instead of raising a test failure here. The
  // callers therefore assert that it is not empty before they use it.
  if (system(command.c_str()) == 0)
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".class")
        classes.emplace_back(entry.path().stem().string(), readFile(entry.path()));
  // The bytes were read into memory above, so nothing returned refers to the directory. It is
  // removed whether or not javac succeeded.
  fs::remove_all(dir);
  return classes;
}

// Compiled once per run (class file version 61: every constant kind javac emits, invokedynamic
// included).
const Bytes& fixture() {
  // The static's initialiser runs on the first call and later calls return the same vector. Tests
  // must copy it before changing it. When javac fails it stays empty, which the tests check first
  // so that no mutation indexes into nothing.
  static Bytes bytes = [] {
    for (auto& [name, b] : compile("Fixture", fixtureSource, ""))
      if (name == "Fixture") return b;
    return Bytes();
  }();
  return bytes;
}

// Where a method's code and exception table sit in the fixture's bytes.
struct CodeAt {
  // Mutations reach backwards from this offset into the Code attribute's header: the code length
  // ends at code - 1, max_locals is at code - 6, max_stack at code - 8, and the low byte of the
  // attribute length at code - 9.
  size_t code;        // file offset of the first bytecode
  uint32_t length;
  // The exception table directly follows the bytecode, so this is code + length. The first entry's
  // start, end, handler and catch type are then at +2, +4, +6 and +8.
  size_t handlers;    // file offset of the exception-table count
};

// Lets the parser find the method by name and then searches the file for the same run of bytecode
// to turn it into an offset. The bytes must still parse, so a mutation calls this before it
// damages anything. The search returns the first match, so a method looked up here needs bytecode
// that does not also occur earlier in the file.
CodeAt codeOf(const Bytes& bytes, const char* method) {
  ClassFile cf;
  ClassError err;
  EXPECT_TRUE(parseClassFile(bytes.data(), bytes.size(), &cf, &err)) << err.message;
  for (const CfMethod& m : cf.methods) {
    if (strcmp(m.name, method) != 0) continue;
    auto at = std::search(bytes.begin(), bytes.end(), m.code, m.code + m.codeLength);
    EXPECT_NE(at, bytes.end());
    size_t offset = at - bytes.begin();
    return {offset, m.codeLength, offset + m.codeLength};
  }
  // ADD_FAILURE records the failure without leaving the function, so a value still has to be
  // returned.
  ADD_FAILURE() << "no method " << method;
  return {0, 0, 0};
}

// The first constant of a tag in the fixture's pool.
unsigned firstConstant(const Bytes& bytes, uint8_t tag) {
  // Finds the index by parsing, so the bytes must still be well formed when a mutation asks for
  // it. The result is a pool index to store with putU2, not a file offset.
  ClassFile cf;
  ClassError err;
  EXPECT_TRUE(parseClassFile(bytes.data(), bytes.size(), &cf, &err)) << err.message;
  // Index 0 is never a constant in a class file, so the walk starts at 1 and 0 is free to mean
  // that nothing was found.
  for (unsigned i = 1; i < cf.cp.size(); i++)
    if (cf.cp[i].tag == tag) return i;
  ADD_FAILURE() << "no constant of tag " << int(tag);
  return 0;
}

// Fixture bytecode (javac 17):
//   branchy: 0 iload_0, 1 bipush 7, 3 if_icmple +5, 6 iconst_1, 7 ireturn, 8 iconst_2, 9 ireturn
//   guarded: 0 aload_0, 1 invokestatic, 4 ireturn, 5 astore_1 (handler), 6 iconst_m1, 7 ireturn
// The constant pool's first entry (file offset 10) is javac's Methodref Object.<init>.
enum { FirstConstantAt = 10 };

// One way to damage the fixture and the error it must cause. The edit changes a private copy in
// place, so rows do not affect one another and their order does not matter.
struct Mutation {
  const char* name;
  std::function<void(Bytes&)> mutate;
  ClassErrorKind kind;
  // Matched anywhere in the message, so a row can pin as much of the wording as matters to it:
  // "44.0" is enough for the old version, while others spell out class, method and offset.
  const char* fragment;
};

// Fixed header offsets are minor version 4, major version 6 and pool count 8. Branch operands
// count from the branch's own opcode: if_icmple is at 3, so 0xffff (-1) lands on 2, inside the
// bipush at 1, while 0xfff0 (-16) lands before the code and 0x7fff far beyond it. Clearing the
// first magic byte leaves 0x00febabe, which is the 16693950 in the message. Clearing one byte of
// the code length is enough to make it 0 because branchy has fewer than 256 bytes.
const Mutation mutations[] = {
  {"bad magic", [](Bytes& b) { b[0] = 0; },
   ErrClassFormat, "Incompatible magic value 16693950 in class file Fixture"},
  {"version too new", [](Bytes& b) { putU2(b, 6, 62); },
   ErrUnsupportedVersion, "Fixture has been compiled by a version of the Java Runtime"},
  {"version too old", [](Bytes& b) { putU2(b, 6, 44); }, ErrUnsupportedVersion, "44.0"},
  {"preview minor version", [](Bytes& b) { putU2(b, 4, 0xffff); },
   ErrUnsupportedVersion, "Preview features are not enabled for Fixture"},
  {"constant index out of range", [](Bytes& b) { putU2(b, FirstConstantAt + 1, 0xffff); },
   ErrClassFormat, "Illegal constant pool index 65535 in class file Fixture"},
  {"constant of the wrong tag",
   [](Bytes& b) { putU2(b, FirstConstantAt + 1, firstConstant(b, ConstUtf8)); },
   ErrClassFormat, "Illegal constant pool type at index"},
  {"unknown constant tag", [](Bytes& b) { b[FirstConstantAt] = 2; },
   ErrClassFormat, "Unknown constant tag 2 in class file Fixture"},
  {"constant pool count zero", [](Bytes& b) { putU2(b, 8, 0); },
   ErrClassFormat, "Illegal constant pool size 0"},
  {"extra bytes at the end", [](Bytes& b) { b.push_back(0); },
   ErrClassFormat, "Extra bytes at the end in class file Fixture"},
  {"code length zero", [](Bytes& b) { b[codeOf(b, "branchy").code - 1] = 0; },
   ErrClassFormat, "Invalid method Code length 0"},
  {"Code attribute longer than its contents",
   [](Bytes& b) { b[codeOf(b, "branchy").code - 9]++; },
   ErrClassFormat, "Code segment has wrong length in class file Fixture"},
  {"branch outside the code", [](Bytes& b) { putU2(b, codeOf(b, "branchy").code + 4, 0x7fff); },
   ErrVerify, "(class: Fixture, method: branchy signature: (I)I) Illegal target of jump or branch "
              "at offset 3"},
  {"branch before the code", [](Bytes& b) { putU2(b, codeOf(b, "branchy").code + 4, 0xfff0); },
   ErrVerify, "Illegal target of jump or branch at offset 3"},
  {"branch into an instruction", [](Bytes& b) { putU2(b, codeOf(b, "branchy").code + 4, 0xffff); },
   ErrVerify, "Illegal target of jump or branch at offset 3"},
  {"wrong return instruction", [](Bytes& b) { b[codeOf(b, "branchy").code + 7] = 0xb0; },
   ErrVerify, "Wrong return instruction areturn for the method's result at offset 7"},
  {"invalid opcode", [](Bytes& b) { b[codeOf(b, "branchy").code + 6] = 0xe5; },
   ErrVerify, "Illegal instruction found at offset 6"},
  {"breakpoint opcode", [](Bytes& b) { b[codeOf(b, "branchy").code + 6] = 0xca; },
   ErrVerify, "Illegal instruction found at offset 6"},
  {"falling off the end", [](Bytes& b) { b[codeOf(b, "branchy").code + 9] = 0x57; /* pop */ },
   ErrVerify, "Falling off the end of the code at offset 9"},
  {"instruction cut by the end", [](Bytes& b) { b[codeOf(b, "branchy").code + 9] = 0x10; },
   ErrVerify, "Illegal instruction found at offset 9"},
  {"local beyond max_locals", [](Bytes& b) { b[codeOf(b, "branchy").code] = 0x1b; /* iload_1 */ },
   ErrVerify, "Illegal local variable number 1 at offset 0"},
  {"stack underflow", [](Bytes& b) { b[codeOf(b, "branchy").code] = 0x00; /* nop */ },
   ErrVerify, "Unable to pop operand off an empty stack at offset 3"},
  {"stack above max_stack", [](Bytes& b) { putU2(b, codeOf(b, "branchy").code - 8, 1); },
   ErrVerify, "Stack size too large at offset 1"},
  {"inconsistent depth at a join",
   [](Bytes& b) { b[codeOf(b, "branchy").code + 7] = 0x00; /* ireturn -> nop */ },
   ErrVerify, "Inconsistent stack height"},
  {"arguments beyond max_locals", [](Bytes& b) { putU2(b, codeOf(b, "branchy").code - 6, 0); },
   ErrClassFormat, "Arguments can't fit into locals in class file Fixture"},
  {"invoke of a field reference", [](Bytes& b) {
     // The invokestatic is at offset 1, so its constant index is at 2. Fieldref is a valid
     // constant of the wrong kind, which gets past the range check and reaches the type check.
     putU2(b, codeOf(b, "guarded").code + 2, firstConstant(b, ConstFieldref)); },
   ErrVerify, "(class: Fixture, method: guarded signature: (Ljava/lang/String;)I) Illegal type in "
              "constant pool"},
  {"invoke of a constant beyond the pool",
   [](Bytes& b) { putU2(b, codeOf(b, "guarded").code + 2, 0xfff0); },
   ErrVerify, "Illegal constant pool index 65520 at offset 1"},
  {"exception range inverted", [](Bytes& b) {
     // Skips the table's count to reach the first entry's start.
     size_t at = codeOf(b, "guarded").handlers + 2;
     // Both ends are read before either is written, since the swap would otherwise lose one. The
     // range 0 to 4 becomes 4 to 0.
     unsigned start = getU2(b, at), end = getU2(b, at + 2);
     putU2(b, at, end);
     putU2(b, at + 2, start); },
   ErrClassFormat, "Illegal exception table range in class file Fixture"},
  {"exception range past the code",
   [](Bytes& b) { putU2(b, codeOf(b, "guarded").handlers + 4, 200); },
   ErrClassFormat, "Illegal exception table range in class file Fixture"},
  {"handler inside an instruction",
   [](Bytes& b) { putU2(b, codeOf(b, "guarded").handlers + 6, 2); },
   ErrVerify, "Illegal exception table handler at offset 2"},
  {"catch type not a class", [](Bytes& b) {
     // A catch type of 0 would mean any exception and be legal, so the row uses an existing
     // constant that is not a class.
     putU2(b, codeOf(b, "guarded").handlers + 8, firstConstant(b, ConstUtf8)); },
   ErrClassFormat, "Catch type in exception table has bad constant type in class file Fixture"},
  {"tableswitch default outside", [](Bytes& b) {
     CodeAt c = codeOf(b, "pick");
     // Switch operands are aligned to a multiple of 4 counted from the start of the method's code,
     // not of the file. The opcode at 1 is followed by padding at 2 and 3.
     size_t defaultAt = c.code + 4;   // pick: 0 iload_0, 1 tableswitch, padding to 4
     // This is the top byte of a four-byte offset, so the default target moves by at least
     // 0x10000000 and falls far past the end of the method.
     b[defaultAt] = 0x10; },
   ErrVerify, "Illegal target of jump or branch at offset 1"},
};

// The undamaged fixture must pass before the mutation tests mean anything: a fault already present
// would hide the one a mutation adds.
TEST(ClassFileFixture, ParsesAndChecks) {
  ASSERT_FALSE(fixture().empty()) << "javac could not compile the fixture";
  ClassFile cf;
  ClassError err;
  ASSERT_TRUE(parseClassFile(fixture().data(), fixture().size(), &cf, &err)) << err.message;
  ASSERT_TRUE(verifyClassFile(&cf, &err)) << err.message;
  // Version 61 is what javac 17 writes by default. The hard-coded bytecode offsets in the
  // mutations belong to that compiler's output, so another version shows up here.
  EXPECT_EQ(cf.major, 61);
  EXPECT_STREQ(cf.thisName, "Fixture");
  EXPECT_STREQ(cf.superName, "java/lang/Object");
  EXPECT_STREQ(cf.sourceFile, "Fixture.java");
  // Indexed by constant tag. The tags of the class-file format stop at 20, so 32 slots are enough
  // for a file that has parsed.
  bool seen[32] = {};
  for (const CfConstant& c : cf.cp) seen[c.tag] = true;
  // The mutations look constants up by tag, so an edit of the fixture source that drops a kind is
  // reported here by its number.
  for (int tag : std::initializer_list<int>{
           ConstUtf8, ConstInteger, ConstLong, ConstDouble, ConstFloat, ConstClass, ConstString,
           ConstFieldref, ConstMethodref, ConstInterfaceMethodref, ConstNameAndType,
           CfMethodHandle, CfMethodType, CfInvokeDynamic})
    EXPECT_TRUE(seen[tag]) << "the fixture lacks constant tag " << tag;
  for (const CfField& f : cf.fields)
    if (strcmp(f.name, "BIG") == 0) {
      // constantValue is an index into the pool, with 0 standing for no ConstantValue attribute.
      // It has to be checked before it is used as an index.
      ASSERT_NE(f.constantValue, 0);
      EXPECT_EQ(cf.cp[f.constantValue].bits64, 1234567890123ull);
    }
  const CfMethod* guarded = nullptr;
  for (const CfMethod& m : cf.methods)
    if (strcmp(m.name, "guarded") == 0) guarded = &m;
  ASSERT_NE(guarded, nullptr);
  ASSERT_EQ(guarded->handlers.size(), 1u);
  EXPECT_EQ(guarded->handlers[0].startPc, 0);
  // The end is exclusive: the range covers aload_0 at 0 and invokestatic at 1 to 3, and the
  // ireturn at 4 lies outside it.
  EXPECT_EQ(guarded->handlers[0].endPc, 4);
  EXPECT_EQ(guarded->handlers[0].handlerPc, 5);
  // javac writes line numbers without being asked, so an empty table would mean that the reader
  // dropped the attribute.
  EXPECT_FALSE(guarded->lines.empty());
}

// Uses EXPECT rather than ASSERT inside the loop so that one wrong row does not hide the rest. The
// row's name is printed with each failure because the line number is the same for them all.
TEST(ClassFileFixture, MutationsGiveTheirErrors) {
  ASSERT_FALSE(fixture().empty());
  for (const Mutation& m : mutations) {
    // A fresh copy for each row; fixture() returns the shared bytes, which must stay intact for
    // the other tests.
    Bytes bytes = fixture();
    m.mutate(bytes);
    Outcome got = load(bytes);
    EXPECT_EQ(got.kind, m.kind) << m.name << ": " << got.message;
    EXPECT_NE(got.message.find(m.fragment), std::string::npos)
        << m.name << ": \"" << got.message << "\" lacks \"" << m.fragment << "\"";
  }
}

// Every cut of the file is a ClassFormatError, never a crash or a success.
TEST(ClassFileFixture, EveryTruncationIsAFormatError) {
  ASSERT_FALSE(fixture().empty());
  // Starts at 0, the empty file, and stops one byte short of the whole, which would be accepted.
  // ASSERT ends the test at the first bad cut, since one mistake in a length check would otherwise
  // fail for many neighbouring lengths.
  for (size_t n = 0; n < fixture().size(); n++) {
    Bytes bytes(fixture().begin(), fixture().begin() + n);
    Outcome got = load(bytes);
    ASSERT_EQ(got.kind, ErrClassFormat) << "cut at " << n << ": " << got.message;
    // Holds even for cuts that end before the class's own name, because load passes the name in.
    ASSERT_NE(got.message.find("Fixture"), std::string::npos) << got.message;
  }
  // The loop accepts any format error; this one cut also pins the wording used for a file that
  // ends too early.
  EXPECT_NE(load(Bytes(fixture().begin(), fixture().begin() + 100)).message.find(
                "Truncated class file Fixture"),
            std::string::npos);
}

// Unknown attributes are skipped: renaming the SourceFile attribute makes it one.
TEST(ClassFileFixture, UnknownAttributesAreSkipped) {
  Bytes bytes = fixture();
  const char name[] = "SourceFile";
  // strlen leaves out the literal's terminating zero, which the class file does not store after a
  // name.
  auto at = std::search(bytes.begin(), bytes.end(), name, name + strlen(name));
  ASSERT_NE(at, bytes.end());
  // Changing one letter keeps the name's length, so no length or offset elsewhere in the file has
  // to be adjusted.
  at[strlen(name) - 1] = 'X';
  ClassFile cf;
  ClassError err;
  ASSERT_TRUE(parseClassFile(bytes.data(), bytes.size(), &cf, &err)) << err.message;
  EXPECT_TRUE(verifyClassFile(&cf, &err)) << err.message;
  // A null sourceFile shows that the attribute really was passed over; parsing without an error
  // would not prove that by itself.
  EXPECT_EQ(cf.sourceFile, nullptr);
}

// Random byte flips: whatever they give, it is a success or a reported error.
TEST(ClassFileFixture, ByteFlipsNeverCrash) {
  ASSERT_FALSE(fixture().empty());
  // A fixed seed repeats the same sequence on a given C library, so a failing iteration can be
  // reproduced.
  srand(1);
  for (int i = 0; i < 3000; i++) {
    Bytes bytes = fixture();
    // Writes one, two or three bytes in turn: for i = 5, 5 % 3 is 2, so three. A write may hit the
    // same place twice or store the value already there, which is why success is an allowed
    // result.
    for (int k = 0; k < 1 + i % 3; k++) bytes[rand() % bytes.size()] = uint8_t(rand());
    Outcome got = load(bytes);
    // The kind of error is left open, since a flip can damage the format, the version or the code.
    // What is required is that a refusal comes with a message; a crash would end the whole test
    // program.
    if (got.kind != ErrNone) {
      EXPECT_FALSE(got.message.empty());
    }
  }
}

// ---- hand-built methods: class T, one static method m()V with the given code

struct Method {
  // Deliberately not explicit, so that the tables can write a method as nested braces. The
  // defaults leave room for 4 words of stack and 4 locals, and a case passes its own limits when
  // it tests them.
  Method(Bytes c, unsigned stack = 4, unsigned locals = 4, std::vector<CfHandler> h = {})
      : code(std::move(c)), maxStack(stack), maxLocals(locals), handlers(std::move(h)) {}
  Bytes code;
  unsigned maxStack, maxLocals;
  // Each entry is start, exclusive end, handler and catch type. A catch type of 0 catches any
  // exception and needs no constant in the pool.
  std::vector<CfHandler> handlers;
};

// Appends the file from front to back, so each length is computed before the part it covers. The
// defaults make a public class with a public static method; callers override flags, name and
// descriptor to test the rules on them. No StackMapTable is written, even at version 52, and cases
// with branches are still expected to pass without one. The major version goes into a single byte,
// so it must be below 256.
Bytes buildClass(const Method& m, unsigned major = 52, unsigned classAccess = 0x21,
                 const std::string& descriptor = "()V", const char* name = "m",
                 unsigned methodAccess = 0x0009) {
  Bytes b = {0xca, 0xfe, 0xba, 0xbe, 0, 0, 0, uint8_t(major)};
  auto u1 = [&](unsigned v) { b.push_back(uint8_t(v)); };
  // Built from u1 so that the order is big-endian: u2(0x0102) appends 01 02. u4 does the same with
  // two halves.
  auto u2 = [&](unsigned v) { u1(v >> 8); u1(v); };
  auto u4 = [&](uint32_t v) { u2(v >> 16); u2(v & 0xffff); };
  // The length is counted in bytes and each char is copied as it is, which is right for the plain
  // ASCII names used here.
  auto utf8 = [&](const char* s) {
    u1(ConstUtf8);
    u2(strlen(s));
    for (const char* p = s; *p; p++) u1(*p);
  };
  // The count stored in a class file is one more than the highest index.
  u2(9);                                                     // constants 1..8
  // Indices follow from the order of these lines and are written as bare numbers further down and
  // in the test methods, where ldc 8 means the Integer and ldc 7 the Utf8 "Code". A new constant
  // therefore belongs at the end, with the count raised to match.
  utf8("T"); u1(ConstClass); u2(1);                         // 1, 2
  utf8("java/lang/Object"); u1(ConstClass); u2(3);          // 3, 4
  utf8(name); utf8(descriptor.c_str()); utf8("Code");       // 5, 6, 7
  u1(ConstInteger); u4(42);                                 // 8
  u2(classAccess); u2(2); u2(4); u2(0);                     // T, Object, no interfaces
  u2(0);                                                    // no fields
  u2(1);
  u2(methodAccess); u2(5); u2(6); u2(1);                    // the method, one attribute
  // The 12 is max_stack 2, max_locals 2, code length 4, handler count 2 and attribute count 2; a
  // handler takes 8 more. Three bytes of code with one handler give 12 + 3 + 8 = 23. The reader
  // compares this length with the contents, so a new field must be added here too.
  u2(7); u4(12 + m.code.size() + 8 * m.handlers.size());
  u2(m.maxStack); u2(m.maxLocals); u4(m.code.size());
  for (uint8_t c : m.code) u1(c);
  u2(m.handlers.size());
  for (const CfHandler& h : m.handlers) {
    u2(h.startPc); u2(h.endPc); u2(h.handlerPc); u2(h.catchType);
  }
  u2(0);                                                    // no code attributes
  u2(0);                                                    // no class attributes
  return b;
}

enum : uint8_t {
  NOP = 0x00, ACONST_NULL = 0x01, ICONST_0 = 0x03, ICONST_1 = 0x04, LDC = 0x12, LDC2_W = 0x14,
  ASTORE_1 = 0x4c, ASTORE_2 = 0x4d, POP = 0x57, IINC = 0x84, IFEQ = 0x99, GOTO = 0xa7, JSR = 0xa8,
  RET = 0xa9, TABLESWITCH = 0xaa, LOOKUPSWITCH = 0xab, RETURN = 0xb1, ATHROW = 0xbf,
  NEWARRAY = 0xbc, WIDE = 0xc4, JSR_W = 0xc9
};

// One method body with the verdict the checker must reach. A row that must pass has an empty
// fragment, which find reports at position 0, so the same check serves both kinds of row.
struct FlowCase {
  const char* name;
  Method method;
  ClassErrorKind kind;      // ErrNone: must pass
  const char* fragment;
};

// Branch offsets count from the branch's own opcode. In the loop, ifeq at 1 with 6 goes to the
// return at 7, and goto at 4 with 0xfffc (-4) goes back to 0. In the join, ifeq at 1 with 4
// reaches offset 5 with an empty stack, while falling through iconst_1 reaches it with one word,
// hence "0 != 1". Both calls of the shared subroutine land on 7: 0 + 7 and 3 + 4. Inserting a byte
// means recomputing each offset that spans it.
const FlowCase flowCases[] = {
  {"straight line", {{ICONST_1, POP, RETURN}}, ErrNone, ""},
  {"loop keeps its depth", {{ICONST_0, IFEQ, 0, 6, GOTO, 0xff, 0xfc, RETURN}}, ErrNone, ""},
  {"join with different depths", {{ICONST_0, IFEQ, 0, 4, ICONST_1, RETURN}},
   ErrVerify, "Inconsistent stack height 0 != 1 at offset 5"},
  {"nop falls off the end", {{NOP}}, ErrVerify, "Falling off the end of the code at offset 0"},
  {"unreachable tail may be anything", {{RETURN, NOP}}, ErrNone, ""},
  {"goto past the end", {{GOTO, 0, 3}}, ErrVerify, "Illegal target of jump or branch at offset 0"},
  {"ldc of an Integer", {{LDC, 8, POP, RETURN}}, ErrNone, ""},
  {"ldc of a Utf8", {{LDC, 7, POP, RETURN}}, ErrVerify, "Illegal type in constant pool at index 7"},
  {"ldc2_w of an Integer", {{LDC2_W, 0, 8, POP, POP, RETURN}}, ErrVerify, "Illegal type"},
  {"newarray of a bad type", {{ICONST_1, NEWARRAY, 3, POP, RETURN}},
   ErrVerify, "Illegal type of newarray at offset 1"},
  {"wide iinc within max_locals", {{WIDE, IINC, 0, 3, 0, 1, RETURN}}, ErrNone, ""},
  {"wide iinc beyond max_locals", {{WIDE, IINC, 1, 0, 0, 1, RETURN}},
   ErrVerify, "Illegal local variable number 256 at offset 0"},
  {"wide of a non-local opcode", {{WIDE, NOP, RETURN}},
   ErrVerify, "Illegal instruction found at offset 0"},
  {"tableswitch", {{ICONST_0, TABLESWITCH, 0, 0,  0, 0, 0, 19,  0, 0, 0, 0,  0, 0, 0, 0,
                    0, 0, 0, 19, RETURN}}, ErrNone, ""},
  {"tableswitch low above high", {{ICONST_0, TABLESWITCH, 0, 0,  0, 0, 0, 15,  0, 0, 0, 1,
                                   0, 0, 0, 0, RETURN}},
   ErrVerify, "Illegal tableswitch bounds 1 > 0 at offset 1"},
  {"lookupswitch unsorted", {{ICONST_0, LOOKUPSWITCH, 0, 0,  0, 0, 0, 27,  0, 0, 0, 2,
                              0, 0, 0, 5,  0, 0, 0, 27,  0, 0, 0, 4,  0, 0, 0, 27, RETURN}},
   ErrVerify, "Unsorted lookup switch at offset 1"},
  {"handler enters with the exception", {{NOP, RETURN, ATHROW}, 1, 4, {{0, 1, 2, 0}}}, ErrNone, ""},
  {"handler with max_stack 0", {{NOP, RETURN, ATHROW}, 0, 4, {{0, 1, 2, 0}}},
   ErrVerify, "Stack size too large for the exception handler at 2"},
  {"handler falls off the end", {{NOP, RETURN, POP}, 1, 4, {{0, 1, 2, 0}}},
   ErrVerify, "Falling off the end of the code at offset 2"},
  // jsr pushes the return address; the subroutine stores it and returns through ret.
  {"jsr and ret", {{JSR, 0, 4, RETURN, ASTORE_1, RET, 1}}, ErrNone, ""},
  {"jsr_w and ret", {{JSR_W, 0, 0, 0, 6, RETURN, ASTORE_1, RET, 1}}, ErrNone, ""},
  {"two calls of one subroutine", {{JSR, 0, 7, JSR, 0, 4, RETURN, ASTORE_1, RET, 1}}, ErrNone, ""},
  // The depth after the jsr is what the subroutine left: one word more here, popped after.
  {"subroutine leaves a word", {{JSR, 0, 5, POP, RETURN, ASTORE_1, ICONST_1, RET, 1}}, ErrNone, ""},
  {"caller pops what the subroutine did not leave",
   {{JSR, 0, 5, POP, RETURN, ASTORE_1, RET, 1}},
   ErrVerify, "Unable to pop operand off an empty stack at offset 3"},
  {"subroutine called with different depths",
   {{JSR, 0, 10, ICONST_1, JSR, 0, 6, POP, RETURN, NOP, ASTORE_1, RET, 1}},
   ErrVerify, "Inconsistent stack height"},
  {"nested subroutines", {{JSR, 0, 4, RETURN, ASTORE_1, JSR, 0, 5, RET, 1, ASTORE_2, RET, 2}},
   ErrNone, ""},
  {"wide ret", {{JSR, 0, 5, POP, RETURN, ASTORE_1, ICONST_1, WIDE, RET, 0, 1}}, ErrNone, ""},
  {"wide ret ends the path", {{JSR, 0, 4, RETURN, ASTORE_1, WIDE, RET, 0, 1, POP}}, ErrNone, ""},
  {"ret outside a subroutine", {{RET, 1}}, ErrVerify, "ret outside a subroutine at offset 0"},
  // The goto reaches the subroutine's code outside it: its ret has no one return point.
  {"subroutine also entered by a goto",
   {{JSR, 0, 7, ACONST_NULL, GOTO, 0, 3, ASTORE_1, RET, 1}},
   ErrVerify, "ret of an ambiguous subroutine at offset 8"},
  {"ret beyond max_locals", {{JSR, 0, 4, RETURN, ASTORE_1, RET, 9}},
   ErrVerify, "Illegal local variable number 9 at offset 5"},
  // A handler inside a subroutine runs in it, and may return through its ret.
  {"handler inside a subroutine",
   {{JSR, 0, 4, RETURN, ASTORE_1, NOP, GOTO, 0, 4, POP, RET, 1}, 2, 4, {{5, 6, 9, 0}}},
   ErrNone, ""},
  // A handler that covers both the caller and the subroutine returns through no ret.
  {"handler shared by caller and subroutine",
   {{JSR, 0, 4, RETURN, ASTORE_1, RET, 1, ATHROW}, 2, 4, {{0, 7, 7, 0}}}, ErrNone, ""},
};

TEST(ClassFileChecker, FlowCases) {
  for (const FlowCase& c : flowCases) {
    Outcome got = load(buildClass(c.method));
    EXPECT_EQ(got.kind, c.kind) << c.name << ": " << got.message;
    EXPECT_NE(got.message.find(c.fragment), std::string::npos)
        << c.name << ": \"" << got.message << "\" lacks \"" << c.fragment << "\"";
    // Format errors name only the class, but a flow error has to lead to the method. Searching
    // backwards from position 0 can match only at the start, so a result of 0 means that the
    // message begins with this prefix.
    if (c.kind == ErrVerify) {
      EXPECT_EQ(got.message.rfind("(class: T, method: m signature: ()V) ", 0), 0u) << got.message;
    }
  }
}

TEST(ClassFileChecker, VersionsAccepted) {
  Method m{{RETURN}};
  // Both ends are included: 45 is the oldest version accepted and 61 the newest. The mutation
  // table covers 44, just below the range.
  for (unsigned major = 45; major <= 61; major++)
    EXPECT_EQ(load(buildClass(m, major)).kind, ErrNone) << major;
  EXPECT_EQ(load(buildClass(m, 62)).kind, ErrUnsupportedVersion);
}

TEST(ClassFileChecker, ClassModifiers) {
  struct Case { const char* name; unsigned major, access; bool ok; };
  // The access values combine public 0x0001, final 0x0010, super 0x0020, interface 0x0200 and
  // abstract 0x0400, so 0x0431 is a public final abstract class. The interface without abstract
  // appears twice with the same flags to show that only the version decides.
  const Case cases[] = {
    {"public class", 52, 0x0021, true},
    {"abstract interface", 52, 0x0601, true},
    {"interface without abstract", 52, 0x0201, false},
    {"old interface without abstract", 49, 0x0201, true},   // implied before version 50
    {"final interface", 52, 0x0611, false},
    {"final abstract class", 52, 0x0431, false},
  };
  for (const Case& c : cases) {
    // a static initialiser: a method any class or interface may have
    Outcome got = load(buildClass(Method({RETURN}), c.major, c.access, "()V", "<clinit>", 0x0008));
    EXPECT_EQ(got.kind, c.ok ? ErrNone : ErrClassFormat) << c.name << ": " << got.message;
    if (!c.ok) {
      EXPECT_NE(got.message.find("Illegal class modifiers in class T"), std::string::npos)
          << got.message;
    }
  }
}

// A method takes at most 255 argument words, the receiver included.
TEST(ClassFileChecker, ArgumentWords) {
  // A long takes two words, so 127 of them make 254. One int more gives 255, the limit, and a
  // second gives 256. The method is static, so no receiver is added to the count.
  std::string longs(127, 'J');
  // max_locals must hold the arguments, so it is set to the full 255; the default of 4 would have
  // the accepted case refused for another reason.
  Method m({RETURN}, 1, 255);
  EXPECT_EQ(load(buildClass(m, 52, 0x21, "(" + longs + "I)V")).kind, ErrNone);
  Outcome over = load(buildClass(m, 52, 0x21, "(" + longs + "II)V"));
  EXPECT_EQ(over.kind, ErrClassFormat);
  // 256 words do not fit into 255 locals either, so the text matters here: it shows that the limit
  // on arguments is what was reported.
  EXPECT_NE(over.message.find("Too many arguments in method signature in class file T"),
            std::string::npos) << over.message;
}

// The initializers: <clinit> is run without a receiver, <init> with one.
TEST(ClassFileChecker, Initializers) {
  struct Case { const char* name; unsigned major; const char* method; const char* descriptor;
                // A null fault means that the method must be accepted; otherwise it is the text
                // that the format error has to contain.
                unsigned access; const char* fault; };
  // The same non-static <clinit> passes at version 50 and fails at 51, which places the boundary
  // between them. The rejected signatures are format errors, found before the code is checked, so
  // the plain return in the int-returning <init> does not matter.
  const Case cases[] = {
    {"static <clinit>", 52, "<clinit>", "()V", 0x0008, nullptr},
    {"old <clinit> without static", 50, "<clinit>", "()V", 0x0000, nullptr},
    {"<clinit> without static", 51, "<clinit>", "()V", 0x0000, "Method <clinit> is not static"},
    {"<clinit> with arguments", 52, "<clinit>", "(I)V", 0x0008, "Method <clinit> in class T has "
                                                                "illegal signature \"(I)V\""},
    {"<init>", 52, "<init>", "()V", 0x0001, nullptr},
    {"static <init>", 52, "<init>", "()V", 0x0009, "Method <init> is static in class file T"},
    {"<init> returning int", 52, "<init>", "()I", 0x0001, "has illegal signature"},
  };
  for (const Case& c : cases) {
    // A bare return is enough even for <init>: the accepted row shows that the checker does not
    // ask for a call to a superclass constructor.
    Method m({RETURN});
    Outcome got = load(buildClass(m, c.major, 0x21, c.descriptor, c.method, c.access));
    EXPECT_EQ(got.kind, c.fault ? ErrClassFormat : ErrNone) << c.name << ": " << got.message;
    if (c.fault) {
      EXPECT_NE(got.message.find(c.fault), std::string::npos) << c.name << ": " << got.message;
    }
  }
}

// invokedynamic is an instruction from version 51 on (the interpreter refuses to run it); before,
// it is an invalid opcode.
TEST(ClassFileChecker, InvokedynamicNeedsVersion51) {
  // The operand bytes are a pool index of 8 and the two zeros the instruction requires. Index 8 is
  // the Integer of buildClass, which has no InvokeDynamic constant.
  Method m{{0xba, 0, 8, 0, 0, RETURN}};
  Outcome old = load(buildClass(m, 50));
  EXPECT_EQ(old.kind, ErrVerify);
  EXPECT_NE(old.message.find("Illegal instruction found at offset 0"), std::string::npos);
  // No valid call site is needed to show that the opcode is known: at 51 the complaint moves on
  // from the instruction to its constant.
  Outcome current = load(buildClass(m, 51));   // its constant is an Integer, not InvokeDynamic
  EXPECT_NE(current.message.find("Illegal type in constant pool at index 8"), std::string::npos)
      << current.message;
}

TEST(ClassFileChecker, ErrorKindsNameJavaClasses) {
  EXPECT_STREQ(classErrorClassName(ErrClassFormat), "java/lang/ClassFormatError");
  EXPECT_STREQ(classErrorClassName(ErrUnsupportedVersion),
               "java/lang/UnsupportedClassVersionError");
  EXPECT_STREQ(classErrorClassName(ErrVerify), "java/lang/VerifyError");
  // There is no class to throw when nothing failed, so callers must test the kind before they use
  // the name.
  EXPECT_EQ(classErrorClassName(ErrNone), nullptr);
}

// ---- what javac makes of the language's constructs is accepted, at versions 52 and 61

const char* const constructsSource = R"(
import java.util.*;
import java.util.function.*;
import java.lang.annotation.*;

@Retention(RetentionPolicy.RUNTIME) @interface Tag { String value() default "x"; int[] nums() default {1, 2}; }
interface Shape { double area(); default String describe() { return "shape " + area(); } static Shape unit() { return () -> 1.0; } }
enum Color { RED, GREEN, BLUE; Color next() { return values()[(ordinal() + 1) % 3]; } }

@Tag("constructs")
public class Constructs<T extends Comparable<T>> implements Iterable<T> {
  private final List<T> items = new ArrayList<>();
  private static int counter;
  private long big = Long.MAX_VALUE; private double dd = Double.NaN; private float ff = -0.0f; private char ch = '\u1234';
  class Inner { int get() { return items.size() + counter; } }
  static class Nested { synchronized void sync() { counter++; } }
  public Iterator<T> iterator() { return items.iterator(); }
  @SafeVarargs final void addAll(T... ts) { for (T t : ts) items.add(t); }
  T max() { T best = null; for (T t : items) if (best == null || t.compareTo(best) > 0) best = t; return best; }
  static int strSwitch(String s) {
    switch (s) { case "alpha": return 1; case "beta": return 2; default: return -1; }
  }
  static String nestedFinally(int k) {
    StringBuilder sb = new StringBuilder();
    try {
      try { if (k == 0) throw new IllegalStateException("zero"); sb.append("a"); }
      finally { sb.append("b"); try { if (k == 1) return "early"; } finally { sb.append("c"); } }
    } catch (IllegalStateException e) { sb.append(e.getMessage()); }
    finally { sb.append("d"); }
    return sb.toString();
  }
  static long longs(long a, long b) { long r = a; for (int i = 0; i < 10; i++) r = r * 31 + (b >>> i) ^ (r << 3); return r % 1000003L; }
  static double doubles(double x, float y) { return Math.sqrt(x * x + y) / (x - y) + (int) x % 7 + (long) y; }
  static int[][] arrays(int n) { int[][] m = new int[n][n + 1]; Object[] os = new String[3]; int[][][] c = new int[2][][]; m[0][0] = os.length + c.length; return m; }
  static Object synced(Object o) { synchronized (o) { return o.toString(); } }
  static int tryResources() throws Exception { try (AutoCloseable a = () -> {}; AutoCloseable b = () -> {}) { return 1; } }
  static int lookup(int k) { switch (k) { case -1000000: return 1; case 5: return 2; case 1 << 20: return 3; default: return 0; } }
  static boolean instance(Object o) { return o instanceof String && ((String) o).isEmpty(); }
  static int ternaries(int a, int b) { return a > b ? (a > 0 ? a : -a) : (b < 0 ? b : a + b); }
  static long wideLocals() {
    long a0=0,a1=1,a2=2,a3=3,a4=4,a5=5,a6=6,a7=7,a8=8,a9=9; long b0=0,b1=1,b2=2,b3=3,b4=4,b5=5,b6=6,b7=7,b8=8,b9=9;
    long c0=0,c1=1,c2=2,c3=3,c4=4,c5=5,c6=6,c7=7,c8=8,c9=9; long d0=0,d1=1,d2=2,d3=3,d4=4,d5=5,d6=6,d7=7,d8=8,d9=9;
    long e0=0,e1=1,e2=2,e3=3,e4=4,e5=5,e6=6,e7=7,e8=8,e9=9; long f0=0,f1=1,f2=2,f3=3,f4=4,f5=5,f6=6,f7=7,f8=8,f9=9;
    long g0=0,g1=1,g2=2,g3=3,g4=4,g5=5,g6=6,g7=7,g8=8,g9=9; long h0=0,h1=1,h2=2,h3=3,h4=4,h5=5,h6=6,h7=7,h8=8,h9=9;
    long i0=0,i1=1,i2=2,i3=3,i4=4,i5=5,i6=6,i7=7,i8=8,i9=9; long j0=0,j1=1,j2=2,j3=3,j4=4,j5=5,j6=6,j7=7,j8=8,j9=9;
    long k0=0,k1=1,k2=2,k3=3,k4=4,k5=5,k6=6,k7=7,k8=8,k9=9; long l0=0,l1=1,l2=2,l3=3,l4=4,l5=5,l6=6,l7=7,l8=8,l9=9;
    long m0=0,m1=1,m2=2,m3=3,m4=4,m5=5,m6=6,m7=7,m8=8,m9=9; int wide = 1000; wide += 300; m9 += 70000;
    return a0 + a9 + m9 + wide;
  }
  public static void main(String[] args) throws Exception {
    Constructs<String> c = new Constructs<>(); c.addAll("b", "a", "c");
    Function<Integer, Integer> sq = x -> x * x; BiFunction<Integer, Integer, Integer> add = Integer::sum;
    Supplier<List<String>> mk = ArrayList::new; Runnable r = c.new Inner()::get;
    System.out.println(c.max() + strSwitch("beta") + nestedFinally(0) + nestedFinally(1) + longs(3, 4) + doubles(2, 3f)
      + arrays(3).length + synced("s") + tryResources() + lookup(5) + instance("") + ternaries(1, 2) + wideLocals()
      + sq.apply(3) + add.apply(1, 2) + mk.get() + Color.RED.next() + Shape.unit().describe() + c.new Inner().get());
    r.run();
    assert args.length >= 0 : "never";
  }
}
)";

TEST(ClassFileConstructs, JavacOutputIsAccepted) {
  // The first two option sets give version 52, without and with the full debug tables; the empty
  // one uses javac's default target, where string concatenation, for example, compiles to
  // invokedynamic.
  for (const char* options : {"--release 8", "--release 8 -g", ""}) {
    auto classes = compile("Constructs", constructsSource, options);
    // The source declares six types, Tag, Shape, Color, Constructs, Inner and Nested, and each
    // becomes a class file of its own. A failed compilation gives none, so this catches that as
    // well.
    ASSERT_GE(classes.size(), 6u) << "javac " << options << " failed";
    for (const auto& [name, bytes] : classes) {
      Outcome got = load(bytes);
      EXPECT_EQ(got.kind, ErrNone) << name << " (" << options << "): " << got.message;
    }
  }
}

// ---- the attributes of newer class files: bootstrap methods, nests, records, sealed classes

const char* const modernSource = R"(
import java.util.function.IntSupplier;
public class Modern {
  record Pair(int left, String right) {}
  sealed static class Shape permits Circle, Square {}
  static final class Circle extends Shape {}
  static final class Square extends Shape {}
  private static int secret(int value) { return value * 2; }
  class Inner { int peek(int value) { return secret(value); } }
  public static void main(String[] args) {
    IntSupplier s = () -> args.length;
    System.out.println(new Pair(1, "a") + " " + s.getAsInt() + new Modern().new Inner().peek(3));
  }
}
)";

// The class files of Modern (compiled with javac's defaults and -parameters), by name.
const std::vector<std::pair<std::string, Bytes>>& modernClasses() {
  // Compiled on the first call and kept for the rest of the run, so references into the vector
  // stay valid.
  static auto classes = compile("Modern", modernSource, "-parameters");
  return classes;
}

const Bytes& modernClass(const std::string& name) {
  for (const auto& [n, bytes] : modernClasses())
    if (n == name) return bytes;
  // The function returns a reference, so the empty result has to be static; a local one would be
  // gone by the time the caller looked at it.
  static const Bytes none;
  ADD_FAILURE() << "javac made no " << name;
  return none;
}

// The file offset just past the constant pool, where the class's access flags are; the Utf8
// constants by index.
size_t constantPoolEnd(const Bytes& b, std::vector<std::string>* utf8) {
  // Walks the pool by hand because the parsed ClassFile is not used for file offsets here. The
  // vector gets one slot per index, and slots that hold no Utf8 stay empty, so a name index can be
  // used on it directly.
  utf8->assign(getU2(b, 8), "");
  // The pool starts after the magic number (4 bytes), two version numbers and the count (2 each).
  size_t pos = 10;
  for (unsigned i = 1; i < utf8->size(); i++) {
    uint8_t tag = b[pos];
    if (tag == ConstUtf8) {
      // The string's bytes start 3 past the tag: one for the tag and two for the length.
      unsigned length = getU2(b, pos + 1);
      (*utf8)[i] = std::string(b.begin() + pos + 3, b.begin() + pos + 3 + length);
      pos += 3 + length;
    } else if (tag == ConstLong || tag == ConstDouble) {
      // A tag and eight bytes. Long and double also use up two indices, and without the extra step
      // every later string would be filed one index too low.
      pos += 9;
      i++;
    } else {
      // Sizes include the tag: 3 for one index, 4 for a method handle's kind and index, 5 for the
      // constants with two indices or a four-byte value. A kind of any other size would need its
      // own branch, or the walk loses its place.
      pos += tag == ConstClass || tag == ConstString || tag == CfMethodType ? 3 : tag == CfMethodHandle ? 4 : 5;
    }
  }
  return pos;
}

// Steps over an attribute table at `at`, noting where each attribute starts; returns its end.
size_t attributeTable(const Bytes& b, size_t at, std::vector<size_t>* starts) {
  unsigned count = getU2(b, at);
  at += 2;
  for (unsigned k = 0; k < count; k++) {
    starts->push_back(at);
    // The 6 is the name index and the four-byte length, which does not count itself. The length is
    // put together from two halves: high 0 and low 4 move on by 10 bytes.
    at += 6 + (size_t(getU2(b, at + 2)) << 16 | getU2(b, at + 4));
  }
  return at;
}

// The file offset of the named class attribute (its name index).
size_t classAttributeAt(const Bytes& b, const char* attribute) {
  // Walks the whole file in its fixed order, since class attributes come last and no earlier part
  // records where they start. The offsets are valid only until bytes are inserted or removed.
  std::vector<std::string> utf8;
  // The 6 bytes are the access flags, this_class and super_class; the interface count follows.
  size_t pos = constantPoolEnd(b, &utf8) + 6;
  // Two bytes for the count and two for each interface.
  pos += 2 + 2 * getU2(b, pos);
  std::vector<size_t> starts;
  for (int members = 0; members < 2; members++) {   // fields, then methods
    unsigned count = getU2(b, pos);
    pos += 2;
    // Fields and methods share a layout: flags, name and descriptor take 6 bytes, then comes an
    // attribute table. attributeTable returns where it ends, which is where the next member
    // starts.
    for (unsigned k = 0; k < count; k++) pos = attributeTable(b, pos + 6, &starts);
  }
  // Drops the attributes of fields and methods, needed only for stepping over them, so that one of
  // those cannot be taken for a class attribute of the same name.
  starts.clear();
  attributeTable(b, pos, &starts);
  for (size_t at : starts)
    if (utf8[getU2(b, at)] == attribute) return at;
  ADD_FAILURE() << "no class attribute " << attribute;
  return 0;
}

TEST(ClassFileModern, AttributesOfNestsRecordsAndSealedClassesAreRead) {
  ASSERT_FALSE(modernClasses().empty()) << "javac could not compile Modern";
  ClassFile outer, pair, shape, inner;
  ClassError err;
  const std::pair<const char*, ClassFile*> files[] = {
      {"Modern", &outer}, {"Modern$Pair", &pair}, {"Modern$Shape", &shape}, {"Modern$Inner", &inner}};
  for (const auto& [name, cf] : files) {
    const Bytes& b = modernClass(name);
    ASSERT_TRUE(parseClassFile(b.data(), b.size(), cf, &err) && verifyClassFile(cf, &err)) << err.message;
  }
  // The outermost class is the host of its nest and lists the members, so it has no NestHost
  // attribute of its own.
  EXPECT_EQ(outer.nestHost, nullptr);
  std::vector<std::string> members(outer.nestMembers.begin(), outer.nestMembers.end());
  // Sorted because the order of the nest's members is javac's choice and carries no meaning.
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, (std::vector<std::string>{"Modern$Circle", "Modern$Inner", "Modern$Pair", "Modern$Shape",
                                               "Modern$Square"}));
  EXPECT_STREQ(inner.nestHost, "Modern");
  EXPECT_TRUE(pair.isRecord);
  EXPECT_FALSE(outer.isRecord);
  ASSERT_EQ(shape.permittedSubclasses.size(), 2u);
  EXPECT_STREQ(shape.permittedSubclasses[0], "Modern$Circle");
  EXPECT_EQ(outer.bootstraps.size(), 2u);   // the lambda and the concatenation
  EXPECT_EQ(pair.bootstraps.size(), 1u);    // toString, hashCode and equals share one
  // The stored method is a pool index, and it must lead to a method handle for the bootstrap
  // method to be callable.
  for (const CfBootstrap& bsm : outer.bootstraps) EXPECT_EQ(outer.cp[bsm.method].tag, CfMethodHandle);
}

// Like Mutation, but each row picks the class file that carries its attribute, and there is no
// error kind because all of these must be format errors.
struct AttributeMutation {
  const char* name;
  const char* file;
  std::function<void(Bytes&)> mutate;
  const char* fragment;
};

// Adds to the u4 length of the class attribute named first, or to the u2 that follows it.
void bumpLength(Bytes& b, const char* attribute, int by) {
  // The length is four bytes at offset 2 of the attribute; the low half at 4 is enough for small
  // changes. A carry would not reach the high half.
  size_t at = classAttributeAt(b, attribute) + 4;
  putU2(b, at, getU2(b, at) + by);
}
void bumpFirstWord(Bytes& b, const char* attribute, int by) {
  // The body starts after the 6-byte header. In the attributes this is used on, its first word is
  // the number of entries, so the count and the length stop agreeing. A negative step works too,
  // since putU2 keeps only the low 16 bits: 2 and -1 give 1.
  size_t at = classAttributeAt(b, attribute) + 6;
  putU2(b, at, getU2(b, at) + by);
}

// The rows set one part of an attribute against another: its length against its count, its count
// against its entries, or an index against the kind of constant it must name. Each edit keeps the
// rest of the file readable, so that the expected check is the one that fires.
const AttributeMutation attributeMutations[] = {
  {"NestHost of the wrong length", "Modern$Inner", [](Bytes& b) { bumpLength(b, "NestHost", 1); },
   "Wrong NestHost attribute length in class file Modern$Inner"},
  {"NestHost naming a Utf8", "Modern$Inner",
   [](Bytes& b) { putU2(b, classAttributeAt(b, "NestHost") + 6, firstConstant(b, ConstUtf8)); },
   "Illegal constant pool type"},
  {"NestMembers count beyond its length", "Modern", [](Bytes& b) { bumpFirstWord(b, "NestMembers", 1); },
   "Wrong NestMembers attribute length in class file Modern"},
  {"PermittedSubclasses count beyond its length", "Modern$Shape",
   [](Bytes& b) { bumpFirstWord(b, "PermittedSubclasses", 1); },
   "Wrong PermittedSubclasses attribute length in class file Modern$Shape"},
  {"PermittedSubclasses in a final class", "Modern$Shape", [](Bytes& b) {
     std::vector<std::string> utf8;
     // The access flags are the first thing after the pool. The bit added, 0x10, is final, which
     // contradicts having permitted subclasses.
     size_t access = constantPoolEnd(b, &utf8);
     putU2(b, access, getU2(b, access) | 0x10); },
   "PermittedSubclasses attribute in final class in class file Modern$Shape"},
  {"Record components beyond its length", "Modern$Pair", [](Bytes& b) { bumpFirstWord(b, "Record", 1); },
   "in class file Modern$Pair"},
  {"BootstrapMethods argument of the wrong kind", "Modern", [](Bytes& b) {
     // Skips the 6-byte header and the entry count. An entry is a method handle index, an argument
     // count and the arguments, so its first argument is 4 bytes in.
     size_t at = classAttributeAt(b, "BootstrapMethods") + 8;   // the first entry
     putU2(b, at + 4, firstConstant(b, ConstNameAndType)); },
   "in BootstrapMethods in class file Modern"},
  {"BootstrapMethods with an entry fewer", "Modern", [](Bytes& b) { bumpFirstWord(b, "BootstrapMethods", -1); },
   "Invalid BootstrapMethods attribute length in class file Modern"},
  {"BootstrapMethods missing", "Modern", [](Bytes& b) {
     // Points the attribute's name at another string, so the reader skips it as unknown. The
     // InvokeDynamic constants stay in the pool and now refer to a table that is not there.
     putU2(b, classAttributeAt(b, "BootstrapMethods"), firstConstant(b, ConstUtf8)); },
   "Missing BootstrapMethods attribute in class file Modern"},
};

TEST(ClassFileModern, MalformedAttributesGiveFormatErrors) {
  ASSERT_FALSE(modernClasses().empty());
  for (const AttributeMutation& m : attributeMutations) {
    // modernClass returns the shared bytes; the copy keeps a mutation from reaching the next row
    // that uses the same file.
    Bytes bytes = modernClass(m.file);
    m.mutate(bytes);
    Outcome got = load(bytes);
    EXPECT_EQ(got.kind, ErrClassFormat) << m.name << ": " << got.message;
    EXPECT_NE(got.message.find(m.fragment), std::string::npos)
        << m.name << ": \"" << got.message << "\" lacks \"" << m.fragment << "\"";
  }
}

// ---- every class file the build made (the class library, the test programs)

TEST(ClassFileBuild, EveryBuiltClassParsesAndChecks) {
  // CJIT_OUT is the build's output directory, supplied as a macro by the build.
  std::vector<fs::path> roots = {fs::path(CJIT_OUT) / "classes", fs::path(CJIT_OUT) / "tests" / "java"};
  int seen = 0;
  for (const fs::path& root : roots) {
    // A tree that has not been built is passed over, since iterating over a missing directory
    // would throw.
    if (!fs::is_directory(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".class") continue;
      Bytes bytes = readFile(entry.path());
      ClassFile cf;
      ClassError err;
      bool ok = parseClassFile(bytes.data(), bytes.size(), &cf, &err) && verifyClassFile(&cf, &err);
      // EXPECT lets the walk go on, so one run lists every rejected class with its path and
      // message.
      EXPECT_TRUE(ok) << entry.path() << ": " << err.message;
      seen++;
    }
  }
  // With nothing built the loop has checked nothing, and a skip says so where a pass would
  // mislead.
  if (seen == 0) GTEST_SKIP() << "no class files built yet";
}

// ---- the opcode table

TEST(OpcodeTable, NamesAndLengths) {
  struct Row { int op; const char* name; int length; };
  // A length counts the opcode itself. 0 marks instructions whose size depends on their operands,
  // the two switches and wide; instructionLength has to work those out.
  const Row rows[] = {
    {0, "nop", 1}, {16, "bipush", 2}, {17, "sipush", 3}, {132, "iinc", 3}, {170, "tableswitch", 0},
    {171, "lookupswitch", 0}, {185, "invokeinterface", 5}, {186, "invokedynamic", 5},
    {196, "wide", 0}, {197, "multianewarray", 4}, {200, "goto_w", 5}, {201, "jsr_w", 5},
    {202, "breakpoint", 1}, {203, "ldc_quick", 2}, {206, "getfield_quick", 3},
    {214, "invokevirtual_quick", 3}, {218, "invokeinterface_quick", 5},
    {220, "invokeignored_quick", 3}, {223, "multianewarray_quick", 4},
    {226, "invokevirtual_quick_w", 3}, {228, "putfield_quick_w", 3}, {229, "nonnull_quick", 1},
  };
  for (const Row& r : rows) {
    EXPECT_STREQ(opcodeNames[r.op], r.name) << r.op;
    EXPECT_EQ(opcodeLengths[r.op], r.length) << r.name;
  }
  // Opcodes past the last quick form have neither name nor length. Length 0 alone does not mark an
  // opcode as unused, because the switches have it too; the null name does.
  for (int op = OpLastQuick + 1; op < 256; op++) {
    EXPECT_EQ(opcodeNames[op], nullptr) << op;
    EXPECT_EQ(opcodeLengths[op], 0) << op;
  }
  for (int op = 0; op <= OpLastQuick; op++) EXPECT_NE(opcodeNames[op], nullptr) << op;
}

TEST(OpcodeTable, StackEffects) {
  struct Row { int op; int pop, push; StackVar var; };
  // Pops and pushes are counted in words, so a long or double counts as 2: laload takes an array
  // and an index and leaves 2. Where var is not VarNone, the numbers give only the fixed part:
  // getfield pops its object and pushes as many words as the field has, and invokeinterface always
  // pops the receiver, with the arguments on top of that.
  const Row rows[] = {
    {9, 0, 2, VarNone} /* lconst_0 */, {47, 2, 2, VarNone} /* laload */,
    {80, 4, 0, VarNone} /* lastore */, {94, 4, 6, VarNone} /* dup2_x2 */,
    {121, 3, 2, VarNone} /* lshl */, {148, 4, 1, VarNone} /* lcmp */,
    {168, 0, 1, VarNone} /* jsr */, {180, 1, 0, VarPushField} /* getfield */,
    {185, 1, 0, VarInvoke} /* invokeinterface */, {197, 0, 1, VarMultiArray},
    {208, 1, 2, VarNone} /* getfield2_quick */, {209, 3, 0, VarNone} /* putfield2_quick */,
    {212, 0, 2, VarNone} /* getstatic2_quick */, {217, 0, 0, VarInvoke} /* invokestatic_quick */,
    {220, 0, 0, VarDiscard}, {229, 1, 0, VarNone} /* nonnull_quick */,
  };
  for (const Row& r : rows) {
    EXPECT_EQ(opcodeInfo[r.op].pop, r.pop) << opcodeNames[r.op];
    EXPECT_EQ(opcodeInfo[r.op].push, r.push) << opcodeNames[r.op];
    EXPECT_EQ(opcodeInfo[r.op].var, r.var) << opcodeNames[r.op];
  }
  // aload_2 has its local's number built into the opcode, while dstore reads it from the operand
  // and is marked with LocalOperand. A double fills two locals, so the check against max_locals
  // must count both words.
  EXPECT_EQ(opcodeInfo[44].local, 2);                 // aload_2
  EXPECT_EQ(opcodeInfo[57].local, LocalOperand);      // dstore
  EXPECT_EQ(opcodeInfo[57].localWords, 2);
  EXPECT_EQ(opcodeInfo[169].flow, FlowRet);
}

TEST(OpcodeTable, InstructionLength) {
  // length is the size of the instruction at pc, or 0 when the bytes there are no complete, valid
  // instruction.
  struct Case { const char* name; Bytes code; uint32_t pc; int length; };
  // The tableswitch at 1 takes 1 byte of opcode, 2 of padding, 12 for default, low and high, and
  // 12 for three offsets: 27. The lookupswitch at 3 needs no padding: 1 + 8 + 2 * 8 = 25. In the
  // huge range, low is -2^31 and high 2^31 - 1, so the number of entries is 2^32, which wraps to 0
  // in 32 bits; the length must still come out as 0 and not as that of an empty table.
  const Case cases[] = {
    // tableswitch at 1, low 0, high 2: padding to 4, then default, low, high and 3 offsets
    {"tableswitch", {0, TABLESWITCH, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,
                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 27},
    // lookupswitch at 3 with 2 pairs
    {"lookupswitch", {0, 0, 0, LOOKUPSWITCH, 0, 0, 0, 0, 0, 0, 0, 2,
                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 25},
    {"lookupswitch cut short", {LOOKUPSWITCH, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 0, 0},
    {"tableswitch with a huge range", {TABLESWITCH, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0,
                                      0x7f, 0xff, 0xff, 0xff}, 0, 0},
    {"wide iinc", {WIDE, IINC, 0, 1, 0, 2}, 0, 6},
    {"wide iload", {WIDE, 0x15, 0, 1}, 0, 4},
    {"wide ret", {WIDE, RET, 0, 1}, 0, 4},
    {"wide of a nop", {WIDE, NOP, 0, 0}, 0, 0},
    {"wide at the end", {WIDE}, 0, 0},
    {"sipush cut by the end", {0x11, 0}, 0, 0},
    {"unused opcode", {0xf0}, 0, 0},
    {"quick form", {0xd6, 1, 1}, 0, 3},
  };
  // The size of the code is passed as the limit, so an instruction whose operands would run past
  // it must give 0 rather than be read beyond the end.
  for (const Case& c : cases)
    EXPECT_EQ(instructionLength(c.code.data(), c.pc, c.code.size()), c.length) << c.name;
}

}  // namespace
