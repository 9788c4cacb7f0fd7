// Java strings made and read by the host: java/lang/String objects over a char[] (the whole array
// is the string), conversion from and to modified UTF-8, and the table of interned strings.
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include "host.h"

namespace cjvm {

namespace {

struct InternTable {
  std::mutex lock;
  std::unordered_map<std::u16string, Handle> strings;   // the roots of every interned string
};

InternTable& interned() {
  static InternTable* t = new InternTable{};
  return *t;
}

// Modified UTF-8 (one to three bytes per char, NUL as two bytes) to UTF-16.
std::u16string decodeUtf8(const char* text) {
  std::u16string out;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(text);
  while (*p) {
    uint8_t c = *p++;
    if (c < 0x80) {
      out.push_back(c);
    } else if ((c & 0xe0) == 0xc0 && (p[0] & 0xc0) == 0x80) {
      out.push_back(char16_t((c & 0x1f) << 6 | (p[0] & 0x3f)));
      p += 1;
    } else if ((c & 0xf0) == 0xe0 && (p[0] & 0xc0) == 0x80 && (p[1] & 0xc0) == 0x80) {
      out.push_back(char16_t((c & 0x0f) << 12 | (p[0] & 0x3f) << 6 | (p[1] & 0x3f)));
      p += 2;
    } else {
      out.push_back(0xfffd);   // the class-file reader rejects these; host-made texts never have them
    }
  }
  return out;
}

std::u16string charsOf(Handle str) {
  Handle value = stringChars(str);
  if (!value) return std::u16string();
  return std::u16string(static_cast<const char16_t*>(value->body), arrayLength(value));
}

}  // namespace

Handle stringChars(Handle str) { return *reinterpret_cast<Handle*>(fieldAddress(str, vm.stringValueOffset)); }

Handle newStringUtf16(ThreadEnv* env, const uint16_t* chars, uint32_t length) {
  Handle value = allocArray(env, ArrayOfChar, int32_t(length), nullptr);
  if (!value) return nullptr;
  memcpy(value->body, chars, length * 2);
  Handle str = allocObject(env, classOf(vm.classString));
  if (!str) return nullptr;
  *reinterpret_cast<Handle*>(fieldAddress(str, vm.stringValueOffset)) = value;
  return str;
}

Handle newString(ThreadEnv* env, const char* utf8) {
  std::u16string chars = decodeUtf8(utf8);
  return newStringUtf16(env, reinterpret_cast<const uint16_t*>(chars.data()), uint32_t(chars.size()));
}

Handle internString(ThreadEnv* env, Handle str) {
  InternTable& t = interned();
  std::u16string key = charsOf(str);
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.strings.find(key);
  if (it != t.strings.end()) return it->second;
  (void)env;
  t.strings.emplace(std::move(key), str);
  return str;
}

Handle internUtf8(ThreadEnv* env, const char* utf8) {
  InternTable& t = interned();
  std::u16string key = decodeUtf8(utf8);
  {
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.strings.find(key);
    if (it != t.strings.end()) return it->second;
  }
  Handle str = newStringUtf16(env, reinterpret_cast<const uint16_t*>(key.data()), uint32_t(key.size()));
  return str ? internString(env, str) : nullptr;
}

std::string stringToUtf8(Handle str) {
  std::string out;
  for (char16_t c : charsOf(str)) {
    if (c >= 1 && c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xc0 | c >> 6));
      out.push_back(char(0x80 | (c & 0x3f)));
    } else {
      out.push_back(char(0xe0 | c >> 12));
      out.push_back(char(0x80 | (c >> 6 & 0x3f)));
      out.push_back(char(0x80 | (c & 0x3f)));
    }
  }
  return out;
}

}  // namespace cjvm
