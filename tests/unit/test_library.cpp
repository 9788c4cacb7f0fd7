// The shipped compiler library: a 32-bit ELF shared object whose only symbol of ours is the entry point.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

const std::string library = std::string(CJIT_OUT) + "/libcjit.so";

TEST(Library, IsA32BitElfSharedObject) {
  std::string text = run("file -L " + library);
  EXPECT_NE(text.find("ELF 32-bit LSB shared object"), std::string::npos) << text;
  EXPECT_NE(text.find("Intel 80386"), std::string::npos) << text;
}

TEST(Library, ExportsOnlyTheEntryPoint) {
  // Symbols the linker itself defines in every shared object are not ours.
  const std::set<std::string> linkerSymbols = {"_edata", "_end", "__bss_start", "_init", "_fini"};
  std::set<std::string> ours;
  std::string listing = run("nm -D --defined-only " + library);
  size_t start = 0;
  while (start < listing.size()) {
    size_t end = listing.find('\n', start);
    std::string line = listing.substr(start, end - start);
    start = end == std::string::npos ? listing.size() : end + 1;
    std::string name = line.substr(line.rfind(' ') + 1);
    if (!name.empty() && !linkerSymbols.count(name)) ours.insert(name);
  }
  EXPECT_EQ(ours, std::set<std::string>{"java_lang_Compiler_start"}) << listing;
}

}  // namespace
