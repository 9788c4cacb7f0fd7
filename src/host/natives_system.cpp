// The natives that describe the running system: the initial system properties (the platform's
// facts, then the launcher's -D settings), the environment, the replacement of the standard
// streams, the system's time zone, and whether a class wants its assertions (-ea, -da, -esa).
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "host.h"
#include "natives.h"

extern char** environ;

namespace cjvm {

namespace {

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::string joined(const std::vector<std::string>& parts, char separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); i++) text += (i ? std::string(1, separator) : "") + parts[i];
  return text;
}

struct UserFacts {
  std::string name, home;
};

UserFacts currentUser() {
  UserFacts facts{"?", "?"};
  if (const passwd* pw = getpwuid(getuid())) {
    facts.name = pw->pw_name;
    facts.home = pw->pw_dir;
  }
  if (const char* home = getenv("HOME")) facts.home = home;
  return facts;
}

// The properties a program finds before any -D: java 17's keys, with values that describe cjvm
// and this machine (a 32-bit x86 Linux process).
std::vector<std::pair<std::string, std::string>> platformProperties() {
  utsname uts;
  std::string osVersion = uname(&uts) == 0 ? uts.release : "unknown";
  UserFacts user = currentUser();
  return {
      {"java.version", "17"},
      {"java.version.date", "2021-09-14"},
      {"java.vendor", "cjvm"},
      {"java.vendor.url", "https://cjvm.invalid/"},
      {"java.home", vm.options.home},
      {"java.class.version", "61.0"},
      {"java.class.path", joined(vm.options.classPath, ':')},
      {"java.library.path", "/usr/lib"},
      {"java.io.tmpdir", "/tmp"},
      {"java.specification.version", "17"},
      {"java.specification.name", "Java Platform API Specification"},
      {"java.specification.vendor", "Oracle Corporation"},
      {"java.vm.specification.version", "17"},
      {"java.vm.specification.name", "Java Virtual Machine Specification"},
      {"java.vm.specification.vendor", "Oracle Corporation"},
      {"java.vm.name", "cjvm"},
      {"java.vm.vendor", "cjvm"},
      {"java.vm.version", "17+cjvm"},
      {"java.vm.info", vm.options.useCompiler ? "mixed mode" : "interpreted mode"},
      {"java.runtime.name", "cjvm Runtime Environment"},
      {"java.runtime.version", "17+cjvm"},
      {"os.name", "Linux"},
      {"os.arch", "i386"},
      {"os.version", osVersion},
      {"sun.arch.data.model", "32"},
      {"file.separator", "/"},
      {"path.separator", ":"},
      {"line.separator", "\n"},
      {"file.encoding", "UTF-8"},
      {"native.encoding", "UTF-8"},
      {"sun.jnu.encoding", "UTF-8"},
      {"user.name", user.name},
      {"user.home", user.home},
      {"user.dir", currentDirectory()},
      {"user.language", "en"},
  };
}

// Stores a new value in one of System's static reference fields (in, out, err): they are final
// to programs, and compiled code reads them from the field record's value word.
void setSystemStream(Handle cls, const char* field, Handle stream) {
  FieldBlock* fb = findDeclaredField(classOf(cls), field);
  if (fb && (fb->access & AccStatic)) fb->offsetOrValue = wordOf(stream);
}

// The package of a dotted class name ("" for the unnamed package).
std::string packageOf(const std::string& className) {
  size_t dot = className.rfind('.');
  return dot == std::string::npos ? "" : className.substr(0, dot);
}

// The last switch that names the text decides; 0 when none does, 1 enabled, -1 disabled.
int lastSwitchFor(const std::string& name) {
  int verdict = 0;
  for (const AssertionSwitch& s : vm.options.assertions)
    if (s.name == name) verdict = s.enable ? 1 : -1;
  return verdict;
}

// The broken-down local time of an instant, clamped to what the system's time_t can hold.
tm localTimeAt(int64_t millis) {
  int64_t seconds = millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
  if (sizeof(time_t) == 4) seconds = std::max<int64_t>(INT_MIN, std::min<int64_t>(INT_MAX, seconds));
  static bool zoneRead = (tzset(), true);
  (void)zoneRead;
  time_t t = time_t(seconds);
  tm local{};
  localtime_r(&t, &local);
  return local;
}

// The zone name after ".../zoneinfo/" in a path, or the empty text.
std::string zoneOfPath(const std::string& path) {
  size_t at = path.find("zoneinfo/");
  return at == std::string::npos ? "" : path.substr(at + 9);
}

}  // namespace

Handle newStringArray(ThreadEnv* env, const std::vector<std::string>& texts) {
  Handle array = allocArray(env, ArrayOfRefs, int32_t(texts.size()), vm.classString);
  for (size_t i = 0; array && i < texts.size(); i++) {
    Handle s = platformString(env, texts[i].c_str());
    if (!s) return nullptr;
    static_cast<Handle*>(array->body)[i] = s;
  }
  return array;
}

Handle byteArray(ThreadEnv* env, const uint8_t* bytes, uint32_t length) {
  Handle array = allocArray(env, ArrayOfByte, int32_t(length), nullptr);
  if (array) memcpy(array->body, bytes, length);
  return array;
}

Handle System_initProperties0(Handle) {
  std::vector<std::string> pairs;
  for (const auto& p : platformProperties()) {
    pairs.push_back(p.first);
    pairs.push_back(p.second);
  }
  for (const auto& p : vm.options.properties) {
    pairs.push_back(p.first);
    pairs.push_back(p.second);
  }
  return newStringArray(currentEnv(), pairs);
}

Handle System_getenv0(Handle, Handle name) {
  if (!name) {
    raiseNullPointer();
    return nullptr;
  }
  const char* value = getenv(platformText(name).c_str());
  return value ? platformString(currentEnv(), value) : nullptr;
}

// Every variable of the environment as "NAME=VALUE".
Handle System_environment0(Handle) {
  std::vector<std::string> entries;
  for (char** e = environ; e && *e; e++) entries.push_back(*e);
  return newStringArray(currentEnv(), entries);
}

void System_setIn0(Handle cls, Handle stream) { setSystemStream(cls, "in", stream); }
void System_setOut0(Handle cls, Handle stream) { setSystemStream(cls, "out", stream); }
void System_setErr0(Handle cls, Handle stream) { setSystemStream(cls, "err", stream); }

// The system's time zone: TZ, else the zone /etc/localtime links to, else /etc/timezone.
Handle HostTimeZone_systemId(Handle) {
  std::string id;
  if (const char* tz = getenv("TZ")) {
    id = tz[0] == ':' ? tz + 1 : tz;
    if (!id.empty() && id[0] == '/') id = zoneOfPath(id);
  }
  char link[4096];
  ssize_t n = id.empty() ? readlink("/etc/localtime", link, sizeof link - 1) : -1;
  if (n > 0) id = zoneOfPath(std::string(link, size_t(n)));
  if (id.empty()) std::getline(std::ifstream("/etc/timezone"), id);
  return platformString(currentEnv(), id.empty() ? "UTC" : id.c_str());
}

int32_t HostTimeZone_isRegion(Handle, Handle id) {
  if (!id) return raiseNullPointer();
  std::string name = platformText(id);
  struct stat st;
  return name.find("..") == std::string::npos && name[0] != '/' &&
         stat(("/usr/share/zoneinfo/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int32_t HostTimeZone_offsetAt(Handle, int64_t millis) { return int32_t(localTimeAt(millis).tm_gmtoff * 1000); }
int32_t HostTimeZone_daylightAt(Handle, int64_t millis) { return localTimeAt(millis).tm_isdst > 0; }
Handle HostTimeZone_abbreviationAt(Handle, int64_t millis) {
  tm local = localTimeAt(millis);
  return platformString(currentEnv(), local.tm_zone ? local.tm_zone : "");
}

// As the java launcher decides: a switch for the class itself, else one for its package or the
// nearest enclosing package, else -ea/-da for application classes and -esa for the library's.
int32_t Class_desiredAssertionStatus(Handle self) {
  HostClass* c = classOf(self);
  if (c->primitive || isArrayClass(c)) return 0;
  std::string name = javaClassName(c);
  int verdict = lastSwitchFor(name);
  std::string pkg = packageOf(name);
  if (pkg.empty() && verdict == 0) verdict = lastSwitchFor("...");   // the unnamed package
  for (; !pkg.empty() && verdict == 0; pkg = packageOf(pkg)) verdict = lastSwitchFor(pkg + "...");
  if (verdict != 0) return verdict > 0;
  return c->classLoader ? lastSwitchFor("") > 0 : vm.options.systemAssertions;
}

}  // namespace cjvm
