// JIT_ARGS parsing: which switches and method lists each option string sets, the warning, and the
// method-list matcher.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "JIT.h"

namespace {

void resetOptions() {
  JITCompileList = JITExcludeList = JITDumpList = nullptr;
  JITDetailsFlag = JITNotifyFlag = JITStatsFlag = JITSummaryFlag = JITTraceFlag = JITTrailFlag = 0;
}

std::string describeList(const char* name, MethodList list) {
  if (!list) return "";
  std::string text = std::string(" ") + name + "=";
  if (!list[0]) return text + "*";
  text += "[";
  for (const char** pair = list; pair[0]; pair += 2) {
    if (pair != list) text += " ";
    text += pair[0];
    if (pair[1]) text += std::string(".") + pair[1];
  }
  return text + "]";
}

// The whole option state as one line, e.g. "trace trail dump=* warn".
std::string parse(const char* args) {
  resetOptions();
  if (args)
    setenv("JIT_ARGS", args, 1);
  else
    unsetenv("JIT_ARGS");
  testing::internal::CaptureStderr();
  JITParseOptions();
  std::string err = testing::internal::GetCapturedStderr();
  std::string state;
  const struct {
    const char* name;
    int flag;
  } flags[] = {{"details", JITDetailsFlag}, {"notify", JITNotifyFlag}, {"stats", JITStatsFlag},
               {"summary", JITSummaryFlag}, {"trace", JITTraceFlag},   {"trail", JITTrailFlag}};
  for (const auto& f : flags)
    if (f.flag) state += std::string(" ") + f.name;
  state += describeList("compile", JITCompileList) + describeList("exclude", JITExcludeList) +
           describeList("dump", JITDumpList);
  if (err == "Warning: Unrecognized JIT_ARGS options ignored\n")
    state += " warn";
  else if (!err.empty())
    state += " stderr:" + err;
  return state.empty() ? "" : state.substr(1);
}

class Options : public testing::Test {
 protected:
  void SetUp() override {
    hostMalloc = [](uint32_t n) -> void* { return malloc(n); };
  }
  void TearDown() override {
    unsetenv("JIT_ARGS");
    resetOptions();
  }
};

TEST_F(Options, OptionStrings) {
  const struct {
    const char* args;
    const char* state;
  } cases[] = {
      {nullptr, ""},
      {"", ""},
      {"    ", ""},
      {"trace trail stats", "stats trace trail"},
      {"tracetrailstats", "stats trace trail"},
      {"summary stats", "stats summary"},
      {"statssummary", "stats summary"},
      {"summ", "warn"},
      {"  details notify", "details notify"},
      {"compile(p/A.m,p/B.n)", "compile=[p/A.m p/B.n]"},
      {"compile(p/A.)", "compile=[p/A.]"},
      {"compile()", "compile=*"},
      {"compile", "compile=*"},
      {"compile trace", "trace compile=*"},
      {"compile (p/A.m)", "compile=* warn"},
      {"exclude(p/A.m) compile(q/B.n)", "compile=[q/B.n] exclude=[p/A.m]"},
      {"dump", "trace trail dump=*"},
      {"dump(p/A.m", "trace trail warn"},
      {"dump(p/A.m)stats", "stats trace trail dump=[p/A.m]"},
      {"bogus trace", "warn"},
      {"trace bogus stats", "trace warn"},
      {"trai", "warn"},
      {"deta", "warn"},
      {"trace\ttrail", "trace warn"},
      {"compile(java.lang.String.length)", "compile=[java.lang.String.length]"},
      {"compile(p/A)", "compile=[p/A]"},
      {"compile(a/B.m,,c/D.n)", "compile=[a/B.m  c/D.n]"},
      {"compile( p/A.m , p/B.n )", "compile=[p/A.m  p/B.n]"},
      {"compilex", "warn"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.args), c.state) << "JIT_ARGS=" << (c.args ? c.args : "(unset)");
}

TEST_F(Options, MethodListMatching) {
  const struct {
    const char* args;
    const char* className;
    const char* methodName;
    int selected;
  } cases[] = {
      {"compile(p/A.m,p/B.n)", "p/A", "m", 1},
      {"compile(p/A.m,p/B.n)", "p/B", "n", 1},
      {"compile(p/A.m,p/B.n)", "p/A", "n", 0},
      {"compile(p/A.m,p/B.n)", "p/C", "m", 0},
      {"compile(p/A.)", "p/A", "anything", 1},
      {"compile(p/A.)", "p/AB", "anything", 0},
      {"compile()", "x/Y", "z", 1},
      {"compile", "x/Y", "z", 1},
      // An entry without '.' selects the whole class.
      {"compile(p/A)", "p/A", "m", 1},
      {"compile(p/A)", "p/B", "m", 0},
      // Dots between package parts never match the host's slash names.
      {"compile(java.lang.String.length)", "java/lang/String", "length", 0},
      {"compile(java.lang.String.length)", "java.lang.String", "length", 1},
  };
  for (const auto& c : cases) {
    parse(c.args);
    EXPECT_EQ(JITMethodListMatch(JITCompileList, c.className, c.methodName), c.selected)
        << c.args << " " << c.className << "." << c.methodName;
  }
  parse("");
  EXPECT_EQ(JITMethodListMatch(JITCompileList, "p/A", "m"), 0) << "no list selects nothing";
}

TEST_F(Options, MemoryExhaustedWhileParsingLeavesTheListAbsent) {
  setenv("JIT_ARGS", "compile(p/A.m) trace", 1);
  resetOptions();
  hostMalloc = [](uint32_t) -> void* { return nullptr; };
  JITParseOptions();
  EXPECT_EQ(JITCompileList, nullptr);
  EXPECT_EQ(JITTraceFlag, 1);
}

}  // namespace
