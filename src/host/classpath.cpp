// The application class path: wildcards expanded as the launcher reads the path, the search list
// built once (directories, and jars each followed by what its manifest's Class-Path names), class
// files and other files read from the first entry that holds them, jar manifests' main attributes,
// and the table of jar files opened (kept open for the life of the VM).
#include "classpath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <strings.h>
#include <unordered_map>
#include <unordered_set>

#include "host.h"

namespace cjvm {

namespace {

const char* const ManifestName = "META-INF/MANIFEST.MF";

struct ClassPathSearch {
  std::once_flag built;
  std::vector<std::string> entries;            // searched in this order
  std::vector<const ZipArchive*> jars;         // each entry's archive, null for a directory
  std::mutex openLock;                         // guards opened
  std::unordered_map<std::string, const ZipArchive*> opened;   // by path; null: not a zip archive
};

ClassPathSearch& search() {
  static ClassPathSearch* s = new ClassPathSearch;
  return *s;
}

bool endsWith(const std::string& text, const char* tail) {
  size_t n = strlen(tail);
  return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

void appendJarsOf(const std::string& dir, std::vector<std::string>* out) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return;
  while (const dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (endsWith(name, ".jar") || endsWith(name, ".JAR")) out->push_back(dir + name);
  }
  closedir(d);
}

std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// A manifest's main section as name and value pairs: "Name: value" lines up to the first empty
// line, where a line that starts with a space continues the one before it.
std::vector<std::pair<std::string, std::string>> mainAttributes(const std::vector<uint8_t>& text) {
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string line;
  auto finish = [&attributes](const std::string& l) {
    size_t colon = l.find(": ");
    if (colon != std::string::npos) attributes.push_back({l.substr(0, colon), l.substr(colon + 2)});
  };
  for (size_t i = 0; i <= text.size(); i++) {
    char c = i < text.size() ? char(text[i]) : '\n';
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') i++;
    bool continued = i + 1 < text.size() && text[i + 1] == ' ';
    if (continued) {
      i++;   // the space is not part of the value
      continue;
    }
    if (line.empty()) break;
    finish(line);
    line.clear();
  }
  return attributes;
}

// The value of a main attribute without the spaces around it ("" when the manifest lacks it);
// *damaged when the jar has no manifest or it cannot be read.
std::string manifestAttribute(const ZipArchive* jar, const char* name, bool* damaged) {
  const ZipEntry* entry = zipFind(jar, ManifestName);
  std::vector<uint8_t> text;
  std::string why;
  if (!entry || !zipRead(jar, *entry, &text, &why)) {
    *damaged = true;
    return "";
  }
  for (const auto& a : mainAttributes(text))
    if (strcasecmp(a.first.c_str(), name) == 0) return trimmed(a.second);
  return "";
}

int hexDigit(char c) {
  return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

std::string percentDecoded(const std::string& url) {
  std::string out;
  for (size_t i = 0; i < url.size(); i++) {
    int high = url[i] == '%' && i + 2 < url.size() ? hexDigit(url[i + 1]) : -1;
    int low = high >= 0 ? hexDigit(url[i + 2]) : -1;
    if (low >= 0) {
      out += char(high << 4 | low);
      i += 2;
    } else {
      out += url[i];
    }
  }
  return out;
}

// The paths a jar's Class-Path names: URLs separated by spaces, relative ones taken from the jar's
// directory; URLs of other protocols than file: are left out.
std::vector<std::string> manifestClassPath(const ZipArchive* jar, const std::string& jarPath) {
  bool damaged = false;
  std::string value = manifestAttribute(jar, "Class-Path", &damaged);
  std::string dir = jarPath.substr(0, jarPath.rfind('/') + 1);
  std::vector<std::string> paths;
  size_t at = 0;
  while (at < value.size()) {
    size_t space = value.find(' ', at);
    std::string url = value.substr(at, space - at);
    at = space == std::string::npos ? value.size() : space + 1;
    if (url.empty()) continue;
    if (url.compare(0, 5, "file:") == 0) url = url.substr(5);
    size_t colon = url.find(':');
    if (colon != std::string::npos && colon < url.find('/')) continue;
    url = percentDecoded(url);
    paths.push_back(url[0] == '/' ? url : dir + url);
  }
  return paths;
}

const ZipArchive* openOnce(ClassPathSearch& s, const std::string& path) {
  std::lock_guard<std::mutex> guard(s.openLock);
  auto known = s.opened.find(path);
  if (known != s.opened.end()) return known->second;
  std::string ignored;
  const ZipArchive* zip = zipOpen(path.c_str(), &ignored);
  s.opened[path] = zip;
  return zip;
}

bool isRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A file that is no zip archive holds nothing, as for java; an entry met before is searched once.
void addEntry(ClassPathSearch& s, const std::string& path, std::unordered_set<std::string>* seen) {
  if (!seen->insert(path).second) return;
  const ZipArchive* jar = isRegularFile(path) ? openOnce(s, path) : nullptr;
  if (!jar && isRegularFile(path)) return;
  s.entries.push_back(path);
  s.jars.push_back(jar);
  if (jar)
    for (const std::string& more : manifestClassPath(jar, path)) addEntry(s, more, seen);
}

ClassPathSearch& builtSearch() {
  ClassPathSearch& s = search();
  std::call_once(s.built, [&s] {
    std::unordered_set<std::string> seen;
    for (const std::string& path : vm.options.classPath) addEntry(s, path.empty() ? "." : path, &seen);
  });
  return s;
}

}  // namespace

bool readPlainFile(const std::string& path, std::vector<uint8_t>* out) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  struct stat st;
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    fclose(f);
    return false;
  }
  out->resize(size_t(st.st_size));
  size_t got = st.st_size ? fread(out->data(), 1, out->size(), f) : 0;
  fclose(f);
  return got == out->size();
}

std::vector<std::string> expandClassPath(const std::string& text) {
  std::vector<std::string> entries;
  size_t start = 0;
  for (;;) {
    size_t colon = text.find(':', start);
    std::string entry = text.substr(start, colon - start);
    if (entry == "*" || endsWith(entry, "/*")) appendJarsOf(entry.substr(0, entry.size() - 1), &entries);
    else entries.push_back(entry);
    if (colon == std::string::npos) return entries;
    start = colon + 1;
  }
}

JarMainResult jarMainClass(const char* path, std::string* mainClass) {
  if (access(path, R_OK) != 0) return JarUnreadable;
  const ZipArchive* jar = openJar(path);
  if (!jar) return JarCorrupt;
  bool damaged = false;
  *mainClass = manifestAttribute(jar, "Main-Class", &damaged);
  if (damaged) return JarCorrupt;
  return mainClass->empty() ? JarNoMainClass : JarMainFound;
}

PathLookup readFromClassPath(const std::string& name, std::vector<uint8_t>* bytes, std::string* problem) {
  ClassPathSearch& s = builtSearch();
  for (size_t i = 0; i < s.entries.size(); i++) {
    if (!s.jars[i]) {
      if (readPlainFile(s.entries[i] + "/" + name, bytes)) return PathFound;
      continue;
    }
    const ZipEntry* entry = zipFind(s.jars[i], name);
    if (!entry) continue;
    std::string why;
    if (zipRead(s.jars[i], *entry, bytes, &why)) return PathFound;
    *problem = "entry " + name + " of " + s.entries[i] + ": " + why;
    return PathDamaged;
  }
  return PathMissing;
}

std::vector<std::string> classPathSearchList() { return builtSearch().entries; }

const ZipArchive* openJar(const std::string& path) { return openOnce(search(), path); }

}  // namespace cjvm
