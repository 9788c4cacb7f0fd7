// The diagnostics of a compilation: with a dump list they are collected and written out whole
// when the compilation ends, also before a fatal error; without one they go out at once. And
// methods compiled on several threads at once by cjvm, each of whose listings must come out whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

#include "JIT.h"
#include "machine_fixture.h"
#include "program_text.h"

namespace {

using machine_test::stderrOf;

const char* everything[] = {nullptr};

struct Diagnostics : testing::Test {
  CompileContext outer = {}, inner = {};
  void TearDown() override { JITDumpList = nullptr; }
};

TEST_F(Diagnostics, WithoutADumpListTheyGoOutAtOnce) {
  JITDumpList = nullptr;
  std::string out = stderrOf([&] {
    JITDiagnosticsBegin(&outer);
    EXPECT_EQ(JITDiagnostics(), stderr);
    fputs("at once", JITDiagnostics());
    JITDiagnosticsEnd(&outer);
  });
  EXPECT_EQ(out, "at once");
}

TEST_F(Diagnostics, WithADumpListACompilationsOutputWaitsForItsEnd) {
  JITDumpList = everything;
  std::string during, all;
  all = stderrOf([&] {
    JITDiagnosticsBegin(&outer);
    fputs("outer ", JITDiagnostics());
    JITDiagnosticsBegin(&inner);  // a compilation that interrupts another on the same thread
    fputs("inner ", JITDiagnostics());
    fputs("on stderr ", stderr);
    JITDiagnosticsEnd(&inner);
    fputs("outer again", JITDiagnostics());
    JITDiagnosticsEnd(&outer);
    EXPECT_EQ(JITDiagnostics(), stderr);
  });
  EXPECT_EQ(all, "on stderr inner outer outer again");
}

TEST_F(Diagnostics, AFatalErrorWritesOutWhatWasCollectedFirst) {
  JITDumpList = everything;
  EXPECT_EXIT(
      {
        JITDiagnosticsBegin(&outer);
        fputs("listing of the outer method\n", JITDiagnostics());
        JITDiagnosticsBegin(&inner);
        fputs("listing of the inner method\n", JITDiagnostics());
        JITFatal("Giving up.");
      },
      testing::ExitedWithCode(1), "listing of the outer method\nlisting of the inner method\nGiving up.\n");
}

// ---- cjvm compiling the methods of tests/java/threads/ParallelCompiles on six threads at once

// The first line of a method's listing names it: its bytecode header, "name (nlocals=...",
// then, for a dumped method, its final listing, "address: name", up to the line with the code
// length alone. Answers where a listing has lines of anything else in it, or ""; counts the
// final listings.
std::string brokenListing(const std::string& err, int* finalListings) {
  static const std::regex header("^(\\S+) \\(nlocals=.*"), finalListing("^[0-9a-f]+: (\\S+)$"),
      codeLength("^[0-9a-f]{4}:$"),
      listingLine("^([0-9a-f]{4}: .*|      [0-9a-f ]+|tag[0-9]+:|    PatchBlock at .*|\t.*|\\}|)$");
  std::istringstream lines(err);
  std::string line, method;
  bool inFinal = false;
  for (int n = 1; std::getline(lines, line); n++) {
    std::smatch m;
    if (inFinal) {
      if (std::regex_match(line, codeLength)) inFinal = false;
      else if (!std::regex_match(line, listingLine)) return "line " + std::to_string(n) + ": " + line;
    } else if (std::regex_match(line, m, header)) {
      method = m[1];
    } else if (std::regex_match(line, m, finalListing)) {
      if (m[1] != method) return "line " + std::to_string(n) + ": the listing of " + std::string(m[1]) +
                                 " follows the header of " + method;
      inFinal = true;
      ++*finalListings;
    }
  }
  return "";
}

TEST(ParallelCompiles, EachListingComesOutWhole) {
  if (access(CJIT_OUT "/cjvm", X_OK) != 0) GTEST_SKIP() << "no cjvm in this build";
  // A directory of this process: ctest may run the same test in another process at once.
  std::string dir = CJIT_OUT "/diagnostics_programs." + std::to_string(getpid());
  ASSERT_EQ(system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
  std::string javac = "javac -source 8 -target 8 -nowarn -Xlint:-options -bootclasspath " CJIT_OUT "/classes -d " +
                      dir + " " CJIT_SOURCE_DIR "/tests/java/threads/ParallelCompiles.java 2>&1";
  ASSERT_EQ(system(javac.c_str()), 0);
  std::string workers;
  for (int i = 0; i < 6; i++) workers += std::string(i ? "," : "") + "ParallelCompiles$Worker" + std::to_string(i);
  for (int run = 0; run < 3; run++) {
    std::string command = "JIT_ARGS='dump(" + workers + ")' " CJIT_OUT "/cjvm -cp " + dir +
                          " ParallelCompiles > " + dir + "/out 2> " + dir + "/err < /dev/null";
    ASSERT_EQ(system(command.c_str()), 0) << command;
    int finalListings = 0;
    EXPECT_EQ(brokenListing(readFile(dir + "/err"), &finalListings), "") << "run " << run;
    EXPECT_EQ(finalListings, 6 * 7) << "m0 to m5 and all of each worker class";
  }
  system(("rm -rf " + dir).c_str());
}

}  // namespace
