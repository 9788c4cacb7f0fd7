// The cjvm launcher's errors for bad command lines and a broken installation: the message on the
// standard error stream and the exit status, as the java launcher gives them; and the compiler's
// summary at the end of the process, however the program ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "program_text.h"

namespace {

struct Outcome {
  std::string err;
  int status;
};

Outcome run(const std::string& command) {
  // ctest runs each test in its own process, possibly at the same time
  std::string errFile = testing::TempDir() + "launcher-" + std::to_string(getpid()) + ".err";
  int raw = system((command + " > /dev/null 2> " + errFile + " < /dev/null").c_str());
  return {readFile(errFile), WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw)};
}

struct LauncherCase {
  const char* arguments;
  const char* message;
};

const LauncherCase launcherCases[] = {
    {"-cp /nonexistent NoSuchClass", "Error: Could not find or load main class NoSuchClass\n"},
    {"-Xfoo NoSuchClass", "Unrecognized option: -Xfoo\n"},
    {"-cp", "Error: -cp requires a class search path\n"},
    {"-Xmx512k NoSuchClass", "Invalid maximum heap size: -Xmx512k\n"},
    {"-Xms4g NoSuchClass", "Invalid initial heap size: -Xms4g\n"},
    {"-Xms64m -Xmx16m NoSuchClass", "Initial heap size set to a larger value than the maximum heap size\n"},
};

TEST(Launcher, BadCommandLinesExitWithOneAndSayWhy) {
  for (const LauncherCase& c : launcherCases) {
    Outcome o = run(std::string(CJIT_OUT "/cjvm ") + c.arguments);
    EXPECT_EQ(o.status, 1) << c.arguments;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.arguments << "\n" << o.err;
  }
}

// A cjvm copied away from its class library must say so rather than crash.
TEST(Launcher, AMissingClassLibraryIsAnError) {
  std::string dir = testing::TempDir() + "lonely-cjvm-" + std::to_string(getpid());
  ASSERT_EQ(system(("rm -rf " + dir + " && mkdir -p " + dir + " && cp " CJIT_OUT "/cjvm " + dir).c_str()), 0);
  for (const char* mode : {"-Xint", ""}) {
    Outcome o = run(dir + "/cjvm " + mode + " Hello");
    EXPECT_EQ(o.status, 1) << mode;
    EXPECT_EQ(o.err, "Error: the class library is missing: " + dir + "/classes\n") << mode;
  }
}

// The end of main and System.exit both end the process through the compiler's exit handler.
TEST(Launcher, TheCompileSummaryIsPrintedWhenTheProcessEnds) {
  const char* line = "JIT summary: ";
  Outcome ended = run("JIT_ARGS=summary " CJIT_OUT "/cjvm -cp " CJIT_OUT "/examples Hello");
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.err.find(line), 0u) << ended.err;
  Outcome exited = run("JIT_ARGS=summary " CJIT_OUT "/cjvm -cp " CJIT_OUT "/tests/java/classes/Exit Exit");
  EXPECT_EQ(exited.status, 3);
  EXPECT_EQ(exited.err.find(line), 0u) << exited.err;
  EXPECT_EQ(run(CJIT_OUT "/cjvm -cp " CJIT_OUT "/examples Hello").err, "") << "only with the option";
}

// A program that fills the heap with small objects and keeps them dies of OutOfMemoryError, and
// the reserve the heap keeps for it lets the launcher report the error, with its stack trace
// where the interpreter raised it (the compiled allocation raises it without one).
TEST(Launcher, AnUncaughtOutOfMemoryErrorIsReported) {
  for (const char* mode : {"-Xint", ""}) {
    Outcome o = run(std::string(CJIT_OUT "/cjvm -Xmx16m ") + mode +
                    " -cp " CJIT_OUT "/tests/java/classes/OutOfMemory OutOfMemory uncaught");
    EXPECT_EQ(o.status, 1) << mode;
    EXPECT_NE(o.err.find("Exception in thread \"main\" java.lang.OutOfMemoryError: Java heap space\n"),
              std::string::npos) << o.err;
    if (*mode) {
      EXPECT_NE(o.err.find("\tat OutOfMemory.main"), std::string::npos) << o.err;
    }
    EXPECT_EQ(o.err.find("while reporting"), std::string::npos) << o.err;
  }
}

}  // namespace
