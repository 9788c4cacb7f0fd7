// The name table: one interned copy of every class, member and signature text, each under a
// 16-bit key, so that the host compares names by pointer and the compiler turns keys back to text.
#include <cassert>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "host.h"

namespace cjvm {

namespace {

struct NameTable {
  std::mutex lock;
  std::unordered_map<std::string, const char*> byText;
  std::unordered_map<const char*, uint16_t> keys;
  std::vector<const char*> texts;   // by key; key 0 is unused
};

NameTable& table() {
  static NameTable* t = new NameTable{};
  return *t;
}

}  // namespace

const char* internName(const char* text, size_t length) {
  NameTable& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  std::string key(text, length);
  auto it = t.byText.find(key);
  if (it != t.byText.end()) return it->second;
  char* copy = new char[length + 1];
  memcpy(copy, text, length);
  copy[length] = 0;
  if (t.texts.empty()) t.texts.push_back(nullptr);
  // Keys are 16 bits wide; past that many texts a name simply has no key.
  if (t.texts.size() < 0x10000) {
    t.keys[copy] = uint16_t(t.texts.size());
    t.texts.push_back(copy);
  }
  t.byText.emplace(std::move(key), copy);
  return copy;
}

const char* internName(const char* text) { return internName(text, strlen(text)); }

uint16_t nameKey(const char* internedText) {
  NameTable& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.keys.find(internedText);
  return it == t.keys.end() ? 0 : it->second;
}

const char* keyToText(uint16_t key) {
  NameTable& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  return key < t.texts.size() ? t.texts[key] : nullptr;
}

}  // namespace cjvm
