// The real host for the bytecode-analysis tests: Java sources compiled by javac against the class
// library, one VM booted in-process over them (once per test binary), the compiler's host services
// taken from the VM's link vector, and compile contexts over the VM's own method records.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "JIT.h"
#include "host.h"
#include "jitlink.h"

namespace booted {

inline std::string shell(const std::string& cmd) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  if (p) pclose(p);
  return out;
}

// Compiles (file name, text) sources into a fresh directory and boots the VM with it on the class
// path; false with the reason printed when the class library is missing or javac or the boot fails.
inline bool bootWith(const std::vector<std::pair<const char*, const char*>>& sources) {
  if (access(CJIT_OUT "/classes/java/lang/Object.class", R_OK) != 0) {
    fprintf(stderr, "no class library in " CJIT_OUT "/classes\n");
    return false;
  }
  char tmpl[] = "/tmp/analysisXXXXXX";
  static std::string dir = mkdtemp(tmpl);
  std::string files;
  for (const auto& s : sources) {
    std::string path = dir + "/" + s.first;
    FILE* f = fopen(path.c_str(), "w");
    fputs(s.second, f);
    fclose(f);
    files += " " + path;
  }
  std::string out = shell("javac -source 8 -target 8 -Xlint:-options -nowarn -bootclasspath " CJIT_OUT
                          "/classes -d " + dir + files);
  atexit([] { shell("rm -rf " + dir); });
  if (!out.empty() && out.find("error") != std::string::npos) {
    fprintf(stderr, "%s", out.c_str());
    return false;
  }
  cjvm::VmOptions options;
  options.classesDir = CJIT_OUT "/classes";
  options.classPath = {dir};
  options.heapBytes = 64u << 20;
  options.useCompiler = true;  // the interpreter writes only the quick forms that keep their index
  return cjvm::bootVm(options);
}

// Points the compiler's host services at the booted VM.
inline void useVmServices() {
  HostLink link;
  cjvm::fillHostLink(&link);
  JITCopyHostServices(&link);
}

// A compile context over one of the VM's method records.
struct Context {
  CompileContext cx = {};
  std::vector<uint8_t> failed;
  explicit Context(MethodBlock* mb) {
    cx.env = cjvm::currentEnv();
    cx.method = mb;
    cx.classHandle = mb->classHandle;
    failed.assign(cjvm::classOf(mb->classHandle)->constantPoolCount, 0);
    cx.cpFailed = failed.data();
    JITWorkspaceInit(&cx);
  }
  ~Context() { JITWorkspaceRelease(&cx); }
};

inline MethodBlock* methodNamed(Handle cls, const char* name) {
  cjvm::HostClass* hc = cjvm::classOf(cls);
  for (int i = 0; i < hc->methodCount; i++)
    if (strcmp(hc->methods[i].name, name) == 0) return &hc->methods[i];
  return nullptr;
}

// The first member reference (tag) whose class entry names cls and whose member is called name.
inline int memberEntry(Handle in, unsigned tag, const char* cls, const char* name) {
  cjvm::HostClass* hc = cjvm::classOf(in);
  uint32_t* cp = hc->constantPool;
  auto text = [cp](uint32_t i) { return reinterpret_cast<const char*>(cp[i]); };
  for (int i = 1; i < hc->constantPoolCount; i++) {
    if ((cjvm::constantTags(cp)[i] & ConstTagMask) != tag || (cjvm::constantTags(cp)[i] & ConstResolved)) continue;
    uint32_t classEntry = cp[i] >> 16, nameAndType = cp[i] & 0xffff;
    if (cjvm::constantTags(cp)[classEntry] & ConstResolved) continue;
    bool natResolved = cjvm::constantTags(cp)[nameAndType] & ConstResolved;
    const char* member = natResolved ? cjvm::keyToText((uint16_t)(cp[nameAndType] >> 16)) : text(cp[nameAndType] >> 16);
    if (strcmp(text(cp[classEntry]), cls) == 0 && strcmp(member, name) == 0) return i;
  }
  return 0;
}

}  // namespace booted
