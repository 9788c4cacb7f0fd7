// Signatures and careful resolution against a fake host: what is resolved at compile time, what is
// left to run time, and what is remembered in cpFailed.
#include <gtest/gtest.h>

#include <string>

#include "JITresolve.h"
#include "analysis_fixture.h"

namespace {

struct Resolve : testing::Test {
  fake::HostScope scope;
  fake::Method m;
  fake::Class& cls = m.cls;
  void* loader = (void*)0x1000;
  fake::Class other{"Other", (void*)0x1000};
  fake::Class foreign{"Other", (void*)0x2000};  // the same name under another loader
  CompileContext* cx = nullptr;
  FieldBlock field = {};

  void SetUp() override {
    cls.block.classLoader = loader;
    cx = m.context();
    field.signature = "J";
  }
  void load(fake::Class& c) { scope.h.loaded.push_back(c.self()); }
  void answer(int index, uint32_t word) { scope.h.answers[{cls.self(), index}] = word; }
  int calls() const { return (int)scope.h.resolveCalls.size(); }
};

TEST_F(Resolve, ArgumentWords) {
  struct Case {
    const char* sig;
    int words;
  } cases[] = {
      {"()V", 0},
      {"(IJ)V", 3},
      {"(ZBCSF)I", 5},
      {"(Ljava/lang/String;D)J", 3},
      {"([J[[Ljava/lang/Object;I)V", 3},
      {"([[D)V", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(JITArgWords(cx, c.sig), c.words) << c.sig;
  for (const char* bad : {"(V)V", "(Q)V", "(Ljava/lang/String)V"})
    EXPECT_EQ(fake::failureOf(cx, [&] { JITArgWords(cx, bad); }), "Warning: Unknown signature component\n")
        << bad;
}

TEST_F(Resolve, ResolvedEntryNeedsNoHost) {
  int c = cls.classRef("Other");
  cls.resolve(c, (uint32_t)(uintptr_t)other.self());
  EXPECT_EQ(resolveCarefully(cx, c), 1);
  EXPECT_EQ(calls(), 0);
  EXPECT_EQ(scope.h.searches, 0);
  void* out = nullptr;
  EXPECT_EQ(JITResolvedEntry(&out, cx, c), 1);
  EXPECT_EQ(out, other.self());
}

TEST_F(Resolve, NumericConstantsNeedNoHost) {
  // Hosts may leave the resolved bit of numeric constants clear: their word is the value anyway.
  for (uint8_t tag : {ConstInteger, ConstFloat, ConstLong, ConstDouble}) {
    int c = cls.add(tag, 42);
    EXPECT_EQ(resolveCarefully(cx, c), 1) << (int)tag;
    void* out = nullptr;
    EXPECT_EQ(JITResolvedEntry(&out, cx, c), 1);
    EXPECT_EQ(out, (void*)42);
  }
  EXPECT_EQ(calls(), 0);
}

TEST_F(Resolve, MemberOfLoadedLinkedAccessibleClassResolves) {
  load(foreign);
  load(other);
  int c = cls.classRef("Other");
  int f = cls.fieldRef(c, "x", "I");
  answer(c, (uint32_t)(uintptr_t)other.self());
  answer(f, (uint32_t)(uintptr_t)&field);
  EXPECT_EQ(resolveCarefully(cx, f), 1);
  ASSERT_EQ(calls(), 2);
  EXPECT_EQ(scope.h.resolveCalls[0], std::make_pair(c, 0x80u));  // the class entry first
  EXPECT_EQ(scope.h.resolveCalls[1], std::make_pair(f, 1u << ConstFieldref));
  // The signature now comes from the field record, no longer from the name-and-type entry.
  EXPECT_STREQ(JITRefSignature(cx, f), "J");
}

TEST_F(Resolve, ClassOfAnotherLoaderIsLeftToRunTime) {
  load(foreign);
  int c = cls.classRef("Other");
  int f = cls.fieldRef(c, "x", "I");
  answer(c, (uint32_t)(uintptr_t)foreign.self());
  EXPECT_EQ(resolveCarefully(cx, f), 0);
  EXPECT_EQ(calls(), 0);
  EXPECT_EQ(m.failed[f], 1);
  EXPECT_EQ(m.failed[c], 1);
  // Unresolved, the signature is the name-and-type entry's text.
  EXPECT_STREQ(JITRefSignature(cx, f), "I");
  // Another member of the same class fails at once, without a second search.
  int g = cls.methodRef(c, "y", "()V");
  int searches = scope.h.searches;
  EXPECT_EQ(resolveCarefully(cx, g), 0);
  EXPECT_EQ(scope.h.searches, searches);
  EXPECT_EQ(m.failed[g], 1);
}

TEST_F(Resolve, UnlinkedOrInaccessibleClassIsLeftToRunTime) {
  load(other);
  int c = cls.classRef("Other");
  answer(c, (uint32_t)(uintptr_t)other.self());
  other.block.status = 0;
  EXPECT_EQ(resolveCarefully(cx, c), 0);
  EXPECT_EQ(m.failed[c], 1);

  m.failed.assign(m.failed.size(), 0);
  other.block.status = ClassStatusInitialized;
  scope.h.accessAllowed = false;
  EXPECT_EQ(resolveCarefully(cx, c), 0);
  scope.h.accessAllowed = true;
  EXPECT_EQ(JITResolveCarefullyIn(cx, cls.self(), c), 1);  // no memory: asks again
  EXPECT_EQ(calls(), 1);
}

TEST_F(Resolve, ClassEntryResolvedByAnotherThreadMeanwhile) {
  // Caught between the host's two writes: the word is already the handle, the bit not yet set.
  int c = cls.classRef("Other");
  cls.words[c] = (uint32_t)(uintptr_t)other.self();
  answer(c, (uint32_t)(uintptr_t)other.self());
  EXPECT_EQ(resolveCarefully(cx, c), 1);
  EXPECT_EQ(scope.h.searches, 0);
}

TEST_F(Resolve, MemberResolvedByAnotherThreadMeanwhile) {
  int c = cls.classRef("Other");
  int f = cls.fieldRef(c, "x", "I");
  int g = cls.fieldRef(c, "y", "I");
  cls.words[f] = (uint32_t)(uintptr_t)&field;  // the record, the bit not yet set
  EXPECT_EQ(resolveCarefully(cx, f), 1);
  EXPECT_EQ(calls(), 0);
  // Failure memory set earlier, or a loader that does not match, leaves the bit unread; the
  // signature still comes from the record rather than from the word taken for indexes.
  m.failed[g] = 1;
  cls.words[g] = (uint32_t)(uintptr_t)&field;
  EXPECT_STREQ(JITRefSignature(cx, g), "J");
  // A name-and-type entry whose keys are stored but whose bit is not set yet.
  int nt = cls.nameAndType("z", "[I");
  cls.words[nt] = 6u << 16 | 3u;
  cls.tags[3] = ConstUtf8 + 1;  // make sure key 3 does not also read as a Utf8 index
  EXPECT_STREQ(JITNameTypeSignature(cx, nt), "Ljava/lang/String;");
}

TEST_F(Resolve, ArrayClasses) {
  int ints = cls.classRef("[[I");
  int objs = cls.classRef("[[LOther;");
  answer(ints, 0x111);
  answer(objs, 0x222);
  EXPECT_EQ(resolveCarefully(cx, ints), 1);
  EXPECT_EQ(scope.h.searches, 0);  // a primitive element needs nothing loaded
  EXPECT_EQ(JITResolveCarefullyIn(cx, cls.self(), objs), 0);
  EXPECT_EQ(m.failed[objs], 0);  // JITResolveCarefullyIn keeps no memory
  load(other);
  EXPECT_EQ(resolveCarefully(cx, objs), 1);

  // An element name of 256 characters or more is copied to a block of its own.
  std::string longName = "[L" + std::string(300, 'a') + ";";
  std::string bigName(300, 'a');
  fake::Class big(bigName.c_str(), loader);
  int arr = cls.classRef(longName.c_str());
  answer(arr, 0x333);
  EXPECT_EQ(resolveCarefully(cx, arr), 0);
  load(big);
  m.failed[arr] = 0;
  EXPECT_EQ(resolveCarefully(cx, arr), 1);
}

TEST_F(Resolve, StringsAndInterfaceMethodsGoStraightToTheHost) {
  int s = cls.add(ConstString, (uint32_t)cls.utf8("hello"));
  int c = cls.classRef("Other");
  int im = cls.memberRef(ConstInterfaceMethodref, c, "y", "()V");
  MethodBlock method = {};
  answer(s, 0x444);
  answer(im, (uint32_t)(uintptr_t)&method);
  EXPECT_EQ(resolveCarefully(cx, s), 1);
  EXPECT_EQ(resolveCarefully(cx, im), 1);
  EXPECT_EQ(scope.h.searches, 0);
  EXPECT_EQ(scope.h.resolveCalls[0], std::make_pair(s, 1u << ConstString));
  EXPECT_EQ(scope.h.resolveCalls[1], std::make_pair(im, 1u << ConstInterfaceMethodref));
}

// A static member is used directly only once its declaring class is initialised, whoever
// resolved the entry; an instance member does not wait for its class.
TEST_F(Resolve, AResolvedStaticMemberWaitsForItsDeclaringClass) {
  struct Case {
    uint8_t tag;
    uint16_t access;
    uint16_t declaringStatus;
    int answer;
  } cases[] = {
      {ConstFieldref, AccStatic, 0, 0},
      {ConstFieldref, AccStatic, ClassStatusInitialized, 1},
      {ConstFieldref, 0, 0, 1},
      {ConstMethodref, AccStatic, 0, 0},
      {ConstMethodref, AccStatic, ClassStatusInitialized, 1},
      {ConstInterfaceMethodref, AccStatic, 0, 0},
      {ConstMethodref, 0, 0, 1},
  };
  fake::Class declaring{"Declaring", loader};
  load(other);
  int c = cls.classRef("Other");
  int nt = cls.nameAndType("x", "I");
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "tag " << (int)t.tag << " access " << t.access
                                    << " status " << t.declaringStatus);
    declaring.block.status = t.declaringStatus;
    MethodBlock member = {};  // a field record has the same first 24 bytes
    member.classHandle = declaring.self();
    member.access = t.access;
    member.signature = "I";
    // Resolved before the compilation (by the interpreter, say) ...
    int before = cls.add(t.tag, (uint32_t)c << 16 | (uint32_t)nt);
    cls.words[before] = (uint32_t)(uintptr_t)&member;
    cls.tags[before] |= ConstResolved;
    EXPECT_EQ(resolveCarefully(cx, before), t.answer);
    EXPECT_EQ(m.failed[before], 1 - t.answer);
    // ... or by the host when careful resolution asks.
    int now = cls.add(t.tag, (uint32_t)c << 16 | (uint32_t)nt);
    answer(now, (uint32_t)(uintptr_t)&member);
    EXPECT_EQ(JITResolveCarefullyIn(cx, cls.self(), now), t.answer);
    EXPECT_STREQ(JITRefSignature(cx, now), "I");
  }
}

TEST_F(Resolve, HostFailureIsDiscardedAndRemembered) {
  int s = cls.add(ConstString, (uint32_t)cls.utf8("hello"));
  EXPECT_EQ(resolveCarefully(cx, s), 0);
  EXPECT_EQ(scope.h.env.exceptionKind, 0);
  EXPECT_EQ(m.failed[s], 1);
  EXPECT_EQ(resolveCarefully(cx, s), 0);
  EXPECT_EQ(calls(), 1);
  void* out = (void*)1;
  EXPECT_EQ(JITResolvedEntry(&out, cx, s), 0);
  EXPECT_EQ(out, nullptr);

  // A class entry that resolves while its member does not: both pending exceptions are dropped.
  load(other);
  int c = cls.classRef("Other");
  int f = cls.fieldRef(c, "x", "I");
  EXPECT_EQ(resolveCarefully(cx, f), 0);
  EXPECT_EQ(scope.h.env.exceptionKind, 0);
  EXPECT_EQ(m.failed[f], 1);
  EXPECT_EQ(m.failed[c], 0);
}

TEST_F(Resolve, ResolvedEntryOfAnotherClass) {
  int c = other.classRef("Test");
  scope.h.answers[{other.self(), c}] = 0x777;
  load(m.cls);  // "Test", under the same loader as Other
  void* out = nullptr;
  EXPECT_EQ(JITResolvedEntryOf(&out, cx, other.self(), c), 1);
  EXPECT_EQ(out, (void*)0x777);
}

TEST_F(Resolve, NameAndTypeSignature) {
  int nt = cls.nameAndType("x", "[I");
  EXPECT_STREQ(JITNameTypeSignature(cx, nt), "[I");
  cls.resolve(nt, 6u << 16 | 3u);  // two name-table keys; the low one is the signature
  EXPECT_STREQ(JITNameTypeSignature(cx, nt), "Ljava/lang/String;");
}

// Linking a call site and making a method type or handle run code: a compilation leaves them to
// run time unless they are done already, and never asks the host.
TEST_F(Resolve, CallSitesMethodTypesAndHandlesResolveOnlyWhenDone) {
  int site = cls.callSite("apply", "(I)Ljava/util/function/IntSupplier;");
  int type = cls.add(ConstMethodType, (uint32_t)cls.utf8("(I)V"));
  int handle = cls.add(ConstMethodHandle, 6u << 16 | (uint32_t)cls.methodRef(cls.classRef("Other"), "m", "()V"));
  for (int index : {site, type, handle}) {
    EXPECT_EQ(resolveCarefully(cx, index), 0) << index;
    EXPECT_EQ(cx->cpFailed[index], 1) << index;
  }
  EXPECT_EQ(calls(), 0);
  EXPECT_STREQ(JITCallSiteSignature(cx, site), "(I)Ljava/util/function/IntSupplier;");
  MethodBlock target = {};
  target.signature = "(I)Ljava/util/function/IntSupplier;";
  target.access = AccStatic;
  int linked = cls.callSite("apply", "(I)Ljava/util/function/IntSupplier;");
  cls.resolve(linked, (uint32_t)(uintptr_t)&target);
  EXPECT_EQ(resolveCarefully(cx, linked), 1);
  EXPECT_STREQ(JITCallSiteSignature(cx, linked), target.signature);
  EXPECT_EQ(calls(), 0);
}

TEST_F(Resolve, UnexpectedTagIsAnInternalError) {
  int u = cls.utf8("text");
  EXPECT_EQ(fake::failureOf(cx, [&] { resolveCarefully(cx, u); }),
            "Warning: Internal error in resolveCarefullyCommon()\n");
}

TEST_F(Resolve, SuperclassRule) {
  fake::Class base("Base"), mid("Mid"), leaf("Leaf"), unrelated("Unrelated");
  mid.block.superclass = base.self();
  leaf.block.superclass = mid.self();
  leaf.block.access = ClassSuper;
  Handle root = base.self();
  hostRootClass = &root;
  MethodBlock m = {};
  m.classHandle = base.self();
  m.name = "run";
  EXPECT_EQ(JITUsesSuperRule(leaf.self(), &m), 1);
  m.classHandle = leaf.self();
  EXPECT_EQ(JITUsesSuperRule(leaf.self(), &m), 0);  // only proper superclasses
  m.classHandle = unrelated.self();
  EXPECT_EQ(JITUsesSuperRule(leaf.self(), &m), 0);
  m.classHandle = mid.self();
  m.access = AccPrivate;
  EXPECT_EQ(JITUsesSuperRule(leaf.self(), &m), 0);
  m.access = 0;
  m.name = "<init>";
  EXPECT_EQ(JITUsesSuperRule(leaf.self(), &m), 0);
  m.name = "run";
  leaf.block.access = 0;
  EXPECT_EQ(JITUsesSuperRule(leaf.self(), &m), 0);
  base.block.access = ClassSuper;
  m.classHandle = base.self();
  EXPECT_EQ(JITUsesSuperRule(base.self(), &m), 0);  // the root class
  hostRootClass = nullptr;
}

}  // namespace

// ---- careful resolution in a booted host

#include "analysis_host.h"

namespace {

const char* resolveSample = R"JAVA(
public class ResolveSample {
  static int use(int x) {
    System.out.println(x);
    return ResolveHelper.twice(x) + ResolveLater.never();
  }
}
class ResolveHelper { static int twice(int x) { return 2 * x; } }
class ResolveLater { static int never() { return 0; } }
)JAVA";

struct BootedResolve : testing::Test {
  Handle sample = nullptr;
  void SetUp() override {
    static bool booted = booted::bootWith({{"ResolveSample.java", resolveSample}});
    ASSERT_TRUE(booted);
    booted::useVmServices();
    sample = cjvm::findClass(cjvm::currentEnv(), "ResolveSample", cjvm::vm.appLoader);
    ASSERT_NE(sample, nullptr);
  }
};

TEST_F(BootedResolve, ClassOfAnotherLoaderIsLeftToRunTime) {
  booted::Context c(booted::methodNamed(sample, "use"));
  int out = booted::memberEntry(sample, ConstFieldref, "java/lang/System", "out");
  ASSERT_NE(out, 0);
  int systemEntry = (int)(cjvm::classOf(sample)->constantPool[out] >> 16);
  ASSERT_NE(cjvm::lookupLoadedClass("java/lang/System"), nullptr);  // loaded, but by the boot loader
  EXPECT_EQ(resolveCarefully(&c.cx, out), 0);
  EXPECT_EQ(c.failed[out], 1);
  EXPECT_EQ(c.failed[systemEntry], 1);
  EXPECT_FALSE(cjvm::exceptionPending(c.cx.env));
  EXPECT_STREQ(JITRefSignature(&c.cx, out), "Ljava/io/PrintStream;");
}

// Once initialised: until then a static call must run the initialiser first, at run time.
TEST_F(BootedResolve, InitialisedClassOfTheSameLoaderResolves) {
  Handle helper = cjvm::findClass(cjvm::currentEnv(), "ResolveHelper", cjvm::vm.appLoader);
  ASSERT_NE(helper, nullptr);
  int twice = booted::memberEntry(sample, ConstMethodref, "ResolveHelper", "twice");
  ASSERT_NE(twice, 0);
  {
    booted::Context loadedOnly(booted::methodNamed(sample, "use"));
    EXPECT_EQ(resolveCarefully(&loadedOnly.cx, twice), 0);
  }
  ASSERT_TRUE(cjvm::initializeClass(cjvm::currentEnv(), cjvm::classOf(helper)));
  booted::Context c(booted::methodNamed(sample, "use"));
  EXPECT_EQ(resolveCarefully(&c.cx, twice), 1);
  void* entry = nullptr;
  ASSERT_EQ(JITResolvedEntry(&entry, &c.cx, twice), 1);
  EXPECT_STREQ(((MethodBlock*)entry)->name, "twice");
  EXPECT_STREQ(JITRefSignature(&c.cx, twice), "(I)I");
}

TEST_F(BootedResolve, ClassNotYetLoadedStaysUnloaded) {
  booted::Context c(booted::methodNamed(sample, "use"));
  int never = booted::memberEntry(sample, ConstMethodref, "ResolveLater", "never");
  ASSERT_NE(never, 0);
  EXPECT_EQ(resolveCarefully(&c.cx, never), 0);
  EXPECT_EQ(cjvm::lookupLoadedClass("ResolveLater"), nullptr);
  EXPECT_STREQ(JITRefSignature(&c.cx, never), "()I");
}

TEST_F(BootedResolve, BootClassesResolveAmongThemselves) {
  Handle system = cjvm::lookupLoadedClass("java/lang/System");
  ASSERT_NE(system, nullptr);
  cjvm::HostClass* hc = cjvm::classOf(system);
  ASSERT_GT(hc->methodCount, 0);
  booted::Context c(&hc->methods[0]);
  // An unresolved class entry of System that names a loaded, initialised boot class.
  Handle string = cjvm::lookupLoadedClass("java/lang/String");
  ASSERT_TRUE(cjvm::initializeClass(cjvm::currentEnv(), cjvm::classOf(string)));
  int entry = 0;
  for (int i = 1; i < hc->constantPoolCount && !entry; i++) {
    uint8_t tag = cjvm::constantTags(hc->constantPool)[i];
    if (tag != ConstClass) continue;
    const char* name = (const char*)(uintptr_t)hc->constantPool[hc->constantPool[i]];
    if (strcmp(name, "java/lang/String") == 0) entry = i;
  }
  ASSERT_NE(entry, 0) << "System names no unresolved String class entry";
  EXPECT_EQ(resolveCarefully(&c.cx, entry), 1);
  EXPECT_EQ((Handle)(uintptr_t)hc->constantPool[entry], cjvm::lookupLoadedClass("java/lang/String"));
}

}  // namespace
