// Nests and sealed hierarchies through the host booted in-process: classes compiled by javac,
// some of them recompiled apart so that a nest host no longer lists a member or a sealed class
// no longer permits a subclass, as separate compilation leaves them.
#include <gtest/gtest.h>

#include <filesystem>

#include "booted_fixture.h"

using namespace cjvm;
using namespace booted_test;

namespace {

TEST(Nests, PrivateMembersAreSharedOnlyWithMembersTheHostLists) {
  Classes classes;
  ASSERT_TRUE(classes.compile("Outer.java", R"(
    public class Outer {
      private static int secret() { return 42; }
      static class Listed { static int ask() { return secret(); } }
      static class Dropped { static int ask() { return secret(); } }
    })"));
  // Outer again, without Dropped: Dropped still names Outer as its host, which no longer lists it.
  ASSERT_TRUE(classes.compile("Outer.java", R"(
    public class Outer {
      private static int secret() { return 42; }
      static class Listed { static int ask() { return secret(); } }
    })"));
  ThreadEnv* env = boot(classes.path());
  EXPECT_EQ(callInt(env, "Outer$Listed", "ask"), "42");
  std::string dropped = callInt(env, "Outer$Dropped", "ask");
  EXPECT_EQ(dropped.rfind("java/lang/IllegalAccessError", 0), 0u) << dropped;
  HostClass* outer = classOf(findClass(env, "Outer", vm.appLoader));
  HostClass* listed = classOf(findClass(env, "Outer$Listed", vm.appLoader));
  HostClass* left = classOf(findClass(env, "Outer$Dropped", vm.appLoader));
  EXPECT_EQ(nestHostOf(env, listed), outer);
  EXPECT_EQ(nestHostOf(env, left), left);
  EXPECT_EQ(nestHostOf(env, outer), outer);
  EXPECT_TRUE(inSameNest(env, listed, outer));
  EXPECT_FALSE(inSameNest(env, left, outer));
}

TEST(Nests, NestHostThatCannotBeLoadedLeavesTheClassOnItsOwn) {
  Classes classes;
  ASSERT_TRUE(classes.compile("Gone.java", R"(
    public class Gone {
      static class Member { private static int own() { return 7; } static int ask() { return own(); } }
    })"));
  fs::remove(fs::path(classes.path()) / "Gone.class");
  ThreadEnv* env = boot(classes.path());
  EXPECT_EQ(callInt(env, "Gone$Member", "ask"), "7");
  EXPECT_FALSE(exceptionPending(env));
  HostClass* member = classOf(findClass(env, "Gone$Member", vm.appLoader));
  EXPECT_EQ(nestHostOf(env, member), member);
}

TEST(Nests, SealedClassesAdmitOnlyThePermittedSubclasses) {
  Classes classes;
  ASSERT_TRUE(classes.compile("Base.java", R"(
    public sealed class Base permits Kept, Cut {}
    final class Kept extends Base {}
    final class Cut extends Base {}
    sealed interface Mark permits Marked, Unmarked {}
    final class Marked implements Mark {}
    final class Unmarked implements Mark {})"));
  // Base and Mark again, without Cut and Unmarked among the permitted subclasses.
  ASSERT_TRUE(classes.compile("Base.java", R"(
    public sealed class Base permits Kept {}
    final class Kept extends Base {}
    sealed interface Mark permits Marked {}
    final class Marked implements Mark {})"));
  ThreadEnv* env = boot(classes.path());
  EXPECT_NE(findClass(env, "Kept", vm.appLoader), nullptr);
  EXPECT_NE(findClass(env, "Marked", vm.appLoader), nullptr);
  EXPECT_EQ(findClass(env, "Cut", vm.appLoader), nullptr);
  EXPECT_EQ(pending(env), "java/lang/IncompatibleClassChangeError: class Cut cannot inherit from sealed class Base");
  EXPECT_EQ(findClass(env, "Unmarked", vm.appLoader), nullptr);
  EXPECT_EQ(pending(env),
            "java/lang/IncompatibleClassChangeError: class Unmarked cannot implement sealed interface Mark");
}

}  // namespace
