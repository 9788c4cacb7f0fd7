// Java strings made and read by the host: java/lang/String objects over a char[] (the whole array
// is the string), conversion from and to modified UTF-8 and to and from the operating system's
// texts (standard UTF-8), and the table of interned strings.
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

void lockInternedStrings() { interned().lock.lock(); }
void unlockInternedStrings() { interned().lock.unlock(); }

void forEachInternedString(void (*fn)(Handle, void*), void* context) {
  for (const auto& entry : interned().strings) fn(entry.second, context);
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

// Standard UTF-8 from the operating system (file names, the environment); a byte that does not
// begin a well-formed sequence becomes U+FFFD.
Handle platformString(ThreadEnv* env, const char* text) {
  std::u16string out;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(text);
  while (*p) {
    uint8_t c = *p++;
    int extra = c < 0x80 ? 0 : c >= 0xf8 ? -1 : c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc2 ? 1 : -1;
    uint32_t cp = extra < 0 ? 0 : c & (0x7f >> extra);
    int k = 0;
    while (k < extra && (p[k] & 0xc0) == 0x80) cp = cp << 6 | (p[k++] & 0x3f);
    if (extra < 0 || k < extra || cp > 0x10ffff) {
      out.push_back(0xfffd);
      continue;
    }
    p += extra;
    if (cp >= 0x10000) {
      out.push_back(char16_t(0xd800 + ((cp - 0x10000) >> 10)));
      out.push_back(char16_t(0xdc00 + ((cp - 0x10000) & 0x3ff)));
    } else {
      out.push_back(char16_t(cp));
    }
  }
  return newStringUtf16(env, reinterpret_cast<const uint16_t*>(out.data()), uint32_t(out.size()));
}

// A string as standard UTF-8 for the operating system; an unpaired surrogate becomes '?'.
std::string platformText(Handle str) {
  std::u16string chars = charsOf(str);
  std::string out;
  for (size_t i = 0; i < chars.size(); i++) {
    uint32_t c = chars[i];
    bool pair = c >= 0xd800 && c < 0xdc00 && i + 1 < chars.size() && chars[i + 1] >= 0xdc00 && chars[i + 1] < 0xe000;
    if (pair) c = 0x10000 + ((c - 0xd800) << 10) + (chars[++i] - 0xdc00);
    else if (c >= 0xd800 && c < 0xe000) c = '?';
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xc0 | c >> 6));
      out.push_back(char(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
      out.push_back(char(0xe0 | c >> 12));
      out.push_back(char(0x80 | (c >> 6 & 0x3f)));
      out.push_back(char(0x80 | (c & 0x3f)));
    } else {
      out.push_back(char(0xf0 | c >> 18));
      out.push_back(char(0x80 | (c >> 12 & 0x3f)));
      out.push_back(char(0x80 | (c >> 6 & 0x3f)));
      out.push_back(char(0x80 | (c & 0x3f)));
    }
  }
  return out;
}

}  // namespace cjvm
