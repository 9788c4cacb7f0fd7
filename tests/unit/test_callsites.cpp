// invokedynamic call sites and the constants of java.lang.invoke through the host booted
// in-process: a bootstrap method the host does not know, threads that reach an unlinked site at
// once, frames of synthesised classes left out of stack traces, the signature-polymorphic
// MethodHandle methods, and ldc of MethodType and MethodHandle constants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "booted_fixture.h"

using namespace cjvm;
using namespace booted_test;

namespace {

TEST(CallSites, UnknownBootstrapMethodRaisesBootstrapMethodErrorNamingIt) {
  Classes classes;
  ASSERT_TRUE(classes.compile("Site.java", R"(
    public class Site {
      static int run() { Runnable r = () -> {}; r.run(); return 1; }
    })"));
  // The bootstrap method's name, in the class's pool, becomes one no library has.
  std::vector<uint8_t> bytes = classes.read("Site.class");
  const char known[] = "metafactory";
  auto at = std::search(bytes.begin(), bytes.end(), known, known + strlen(known));
  ASSERT_NE(at, bytes.end());
  at[strlen(known) - 1] = 'z';
  classes.write("Site.class", bytes);
  ThreadEnv* env = boot(classes.path());
  std::string failure = callInt(env, "Site", "run");
  EXPECT_EQ(failure.rfind("java/lang/BootstrapMethodError: call site run()Ljava/lang/Runnable; in Site: bootstrap "
                          "method java.lang.invoke.LambdaMetafactory.metafactorz(",
                          0),
            0u)
      << failure;
  // A failed link leaves the site unlinked: the next execution fails the same way.
  EXPECT_EQ(callInt(env, "Site", "run").rfind("java/lang/BootstrapMethodError", 0), 0u);
}

TEST(CallSites, ThreadsReachingAnUnlinkedSiteAtOnceShareOneTarget) {
  Classes classes;
  ASSERT_TRUE(classes.compile("Race.java", R"(
    import java.util.function.Supplier;
    public class Race {
      static volatile boolean go;
      static Supplier<String> make() { return () -> "same"; }
      static int run() throws InterruptedException {
        Object[] seen = new Object[8];
        Thread[] threads = new Thread[seen.length];
        for (int i = 0; i < threads.length; i++) {
          int k = i;
          threads[i] = new Thread(() -> { while (!go) { } seen[k] = make(); });
          threads[i].start();
        }
        go = true;
        for (Thread t : threads) t.join();
        int distinct = 0;
        for (int i = 0; i < seen.length; i++) {
          boolean before = false;
          for (int j = 0; j < i; j++) before |= seen[j] == seen[i];
          if (!before) distinct++;
        }
        return distinct;
      }
    })"));
  ThreadEnv* env = boot(classes.path());
  EXPECT_EQ(callInt(env, "Race", "run"), "1") << "every thread gets the one instance of the one installed target";
}

TEST(CallSites, FramesOfSynthesisedClassesAreLeftOutOfStackTraces) {
  Classes classes;
  ASSERT_TRUE(classes.compile("Hidden.java", R"(
    import java.util.function.IntUnaryOperator;
    public class Hidden {
      static int fail(int k) { throw new IllegalStateException("k=" + k); }
      static String run() {
        IntUnaryOperator op = Hidden::fail;
        try { op.applyAsInt(3); } catch (IllegalStateException e) {
          StringBuilder b = new StringBuilder(e.getMessage());
          for (StackTraceElement f : e.getStackTrace()) b.append(' ').append(f.getClassName()).append('.').append(f.getMethodName());
          return b.toString();
        }
        return "no exception";
      }
    })"));
  ThreadEnv* env = boot(classes.path());
  EXPECT_EQ(callString(env, "Hidden", "run"), "k=3 Hidden.fail Hidden.run");
}

TEST(CallSites, SignaturePolymorphicCallsRaiseUnsupportedOperationException) {
  Classes classes;
  ASSERT_TRUE(classes.compile("Poly.java", R"(
    import java.lang.invoke.MethodHandle;
    public class Poly {
      static MethodHandle none;
      static int run() throws Throwable { return (int) none.invokeExact(1, "two"); }
    })"));
  ThreadEnv* env = boot(classes.path());
  EXPECT_EQ(callInt(env, "Poly", "run"),
            "java/lang/UnsupportedOperationException: java.lang.invoke.MethodHandle.invokeExact"
            "(ILjava/lang/String;)I is not supported by this virtual machine");
}

// A class of the given name whose static methods load a MethodType and a MethodHandle constant (javac writes
// neither with ldc) and return its toString.
std::vector<uint8_t> constantsClass(const char* name, const char* typeDescriptor) {
  std::vector<uint8_t> b = {0xca, 0xfe, 0xba, 0xbe, 0, 0, 0, 52};
  auto u1 = [&](unsigned v) { b.push_back(uint8_t(v)); };
  auto u2 = [&](unsigned v) { u1(v >> 8); u1(v); };
  auto u4 = [&](uint32_t v) { u2(v >> 16); u2(v & 0xffff); };
  auto utf8 = [&](const char* s) {
    u1(ConstUtf8);
    u2(unsigned(strlen(s)));
    for (const char* p = s; *p; p++) u1(uint8_t(*p));
  };
  u2(19);
  utf8(name); u1(ConstClass); u2(1);                                       // 1, 2
  utf8("java/lang/Object"); u1(ConstClass); u2(3);                         // 3, 4
  utf8(typeDescriptor); u1(ConstMethodType); u2(5);                        // 5, 6
  utf8("type"); utf8("()Ljava/lang/String;");                              // 7, 8
  u1(ConstNameAndType); u2(7); u2(8);                                      // 9
  u1(ConstMethodref); u2(2); u2(9);                                        // 10: its method type
  u1(ConstMethodHandle); u1(6); u2(10);                                    // 11: invokeStatic of it
  utf8("toString"); u1(ConstNameAndType); u2(12); u2(8);                   // 12, 13
  u1(ConstMethodref); u2(4); u2(13);                                       // 14: Object.toString
  utf8("Code"); utf8("handle"); utf8("same");                              // 15, 16, 17
  utf8("StackMapTable");                                                   // 18
  u2(0x21); u2(2); u2(4); u2(0); u2(0);                                    // public class, no fields
  // frame: the bytes of the method's one stack-map frame (none when empty)
  auto method = [&](unsigned name, std::vector<uint8_t> code, std::vector<uint8_t> frame = {}) {
    unsigned mapBytes = frame.empty() ? 0 : 8 + unsigned(frame.size());
    u2(0x09); u2(name); u2(8); u2(1);
    u2(15); u4(12 + unsigned(code.size()) + mapBytes); u2(2); u2(0); u4(unsigned(code.size()));
    for (uint8_t c : code) u1(c);
    u2(0); u2(frame.empty() ? 0 : 1);
    if (frame.empty()) return;
    u2(18); u4(2 + unsigned(frame.size())); u2(1);
    for (uint8_t f : frame) u1(f);
  };
  u2(3);
  method(7, {0x12, 6, 0xb6, 0, 14, 0xb0});       // type: ldc MethodType; invokevirtual toString; areturn
  method(16, {0x12, 11, 0xb6, 0, 14, 0xb0});     // handle: ldc MethodHandle; ...
  method(17, {0x12, 6, 0x12, 6, 0xa6, 0, 9, 0x12, 6, 0xb6, 0, 14, 0xb0, 0x01, 0xb0},    // same: ldc, ldc, if_acmpne
         {13});                                                                       // a same frame at 13
  u2(0);
  return b;
}

TEST(CallSites, MethodTypeAndMethodHandleConstantsLoadTheirObjects) {
  Classes classes;
  classes.write("Consts.class", constantsClass("Consts", "(I[JLjava/lang/String;)V"));
  ThreadEnv* env = boot(classes.path());
  EXPECT_EQ(callString(env, "Consts", "type"), "(int,long[],String)void");
  EXPECT_EQ(callString(env, "Consts", "handle"), "MethodHandle()String");
  EXPECT_EQ(callString(env, "Consts", "same"), "(int,long[],String)void") << "each ldc loads the one object";
}

TEST(CallSites, MethodTypeOfAMissingClassRaisesNoClassDefFoundError) {
  Classes classes;
  classes.write("Missing.class", constantsClass("Missing", "(Lno/such/Thing;)V"));
  ThreadEnv* env = boot(classes.path());
  EXPECT_EQ(callString(env, "Missing", "type"), "java/lang/NoClassDefFoundError: no/such/Thing");
}

}  // namespace
