// Finding the function that a native method's entry code calls: each recognised instruction is
// skipped with its full length up to the first call; anything else ends the process.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "JITruntime.h"
#include "jitlink.h"

namespace {

struct EntryCase {
  const char* what;
  std::vector<uint8_t> prefix;   // the instructions before the call
};

const EntryCase entryCases[] = {
    {"call at once", {}},
    {"push registers", {0x50, 0x53, 0x55, 0x57}},
    {"push imm32", {0x68, 0xE8, 0xE8, 0xE8, 0xE8}},
    {"push imm8", {0x6A, 0xE8}},
    {"add esp, imm32", {0x81, 0xC4, 0x10, 0x00, 0x00, 0x00}},
    {"sub [ebp+8], imm32", {0x81, 0x6D, 0x08, 0xE8, 0xE8, 0xE8, 0xE8}},
    {"adc [eax+ecx*4], imm8", {0x83, 0x14, 0x88, 0xE8}},
    {"sbb [esp+disp32], imm8", {0x83, 0x9C, 0x24, 0xE8, 0xE8, 0xE8, 0xE8, 0x01}},
    {"sub esp, imm8", {0x83, 0xEC, 0x0C}},
    {"mov ebp, esp", {0x89, 0xE5}},
    {"mov [disp32], eax", {0x89, 0x05, 0xE8, 0xE8, 0xE8, 0xE8}},
    {"mov eax, [ecx*4+disp32]", {0x8B, 0x04, 0x8D, 0xE8, 0xE8, 0xE8, 0xE8}},
    {"mov eax, [esp]", {0x8B, 0x04, 0x24}},
    {"mov eax, [ebp-4]", {0x8B, 0x45, 0xFC}},
    {"lea eax, [esp+ecx+8]", {0x8D, 0x44, 0x0C, 0x08}},
    {"lea ecx, [ebx+disp32]", {0x8D, 0x8B, 0xE8, 0xE8, 0xE8, 0xE8}},
    {"push [ebp+8]", {0xFF, 0x75, 0x08}},
    {"push [ebp+disp32]", {0xFF, 0xB5, 0x00, 0x01, 0x00, 0x00}},
    {"push [esp+disp32]", {0xFF, 0xB4, 0x24, 0xE8, 0xE8, 0xE8, 0xE8}},
    {"push [eax]", {0xFF, 0x30}},
    {"a host-like sequence", {0x55, 0x89, 0xE5, 0xFF, 0x75, 0x0C, 0xFF, 0x75, 0x08}},
};

// The bytes of a case followed by "call rel32" with the given displacement.
std::vector<uint8_t> withCall(const std::vector<uint8_t>& prefix, int32_t displacement) {
  std::vector<uint8_t> code = prefix;
  code.push_back(0xE8);
  uint8_t d[4];
  memcpy(d, &displacement, 4);
  code.insert(code.end(), d, d + 4);
  code.push_back(0xC3);
  return code;
}

TEST(NativeEntry, EveryRecognisedInstructionIsSkippedWhole) {
  for (const EntryCase& c : entryCases) {
    for (int32_t displacement : {0x1000, -0x40, 0}) {
      std::vector<uint8_t> code = withCall(c.prefix, displacement);
      const uint8_t* callEnd = code.data() + c.prefix.size() + 5;
      EXPECT_EQ(JITFindNativeEntry(code.data()), callEnd + displacement) << c.what;
    }
  }
}

void someNative() {}

// The entry code the host writes for natives of the first linker leads to the function itself,
// also when the argument displacements no longer fit a byte.
TEST(NativeEntry, TheHostsEntryCodeLeadsToTheFunction) {
  hostMalloc = cjvm::hostMalloc;
  for (int words : {0, 1, 3, 40, 255}) {
    void* entry = cjvm::writeNativeEntry((void*)someNative, words);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(JITFindNativeEntry((const uint8_t*)entry), (void*)someNative) << words << " words";
  }
}

struct BadCase {
  const char* what;
  std::vector<uint8_t> code;
  const char* message;
};

const BadCase badCases[] = {
    {"ret", {0xC3}, "FindUltimateCalle failed, opcode = 0xc3"},
    {"jmp rel32", {0x55, 0xE9, 0, 0, 0, 0}, "FindUltimateCalle failed, opcode = 0xe9"},
    {"or esp, imm32", {0x81, 0xCC, 0, 0, 0, 0}, "FindUltimateCalle failed, opcode = 0x81"},
    {"cmp eax, imm8", {0x83, 0xF8, 0x01}, "FindUltimateCalle failed, opcode = 0x83"},
    {"call [eax]", {0xFF, 0x10}, "FindUltimateCalle failed, opcode = 0xff"},
    {"mov eax, imm32", {0xB8, 0, 0, 0, 0}, "FindUltimateCalle failed, opcode = 0xb8"},
};

TEST(NativeEntryDeathTest, AnUnknownInstructionEndsTheProcessWithItsOpcode) {
  for (const BadCase& c : badCases) {
    std::vector<uint8_t> code = withCall(c.code, 0);
    EXPECT_EXIT(JITFindNativeEntry(code.data()), testing::ExitedWithCode(1), c.message) << c.what;
  }
}

}  // namespace
