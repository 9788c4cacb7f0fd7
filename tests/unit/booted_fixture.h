// A host booted in-process on the class library and a class path of classes that javac compiles
// from sources the test writes (in steps: a later step sees the classes of earlier ones), with
// helpers that run a static method and describe a pending exception.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host.h"

namespace booted_test {

namespace fs = std::filesystem;

class Classes {
 public:
  Classes() : dir(fs::temp_directory_path() / ("cjvm_booted_" + std::to_string(getpid()))) {
    fs::create_directories(dir / "src");
  }
  ~Classes() { fs::remove_all(dir); }
  // javac with its defaults unless options say otherwise.
  bool compile(const std::string& file, const std::string& source, const std::string& options = "") {
    std::ofstream(dir / "src" / file) << source;
    std::string command = "javac -nowarn " + options + " -cp '" + dir.string() + "' -d '" + dir.string() + "' '" +
                          (dir / "src" / file).string() + "' 2>&1";
    return system(command.c_str()) == 0;
  }
  std::string path() const { return dir.string(); }
  std::vector<uint8_t> read(const std::string& classFile) const {
    std::ifstream in(dir / classFile, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void write(const std::string& classFile, const std::vector<uint8_t>& bytes) const {
    std::ofstream(dir / classFile, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            std::streamsize(bytes.size()));
  }

 private:
  fs::path dir;
};

inline ThreadEnv* boot(const std::string& classPath, uint32_t heapBytes = cjvm::VmOptions().heapBytes) {
  cjvm::VmOptions options;
  options.classesDir = CJIT_OUT "/classes";
  options.classPath = {classPath};
  options.heapBytes = heapBytes;
  EXPECT_TRUE(cjvm::bootVm(options));
  return cjvm::currentEnv();
}

// "class: message" of the pending exception, which is cleared; "(none)" when there is none.
inline std::string pending(ThreadEnv* env) {
  using namespace cjvm;
  if (!env->exception) return "(none)";
  std::string text = classOf(classOfObject(env->exception))->name;
  Handle message = refField(env->exception, vm.throwableMessageOffset);
  if (message) text += ": " + stringToUtf8(message);
  clearException(env);
  return text;
}

// Runs the static method cls.name with descriptor sig (no arguments); its one-word result, or
// null and the exception it raised in *failure.
inline uint32_t call(ThreadEnv* env, const char* cls, const char* name, const char* sig, std::string* failure) {
  using namespace cjvm;
  Handle h = findClass(env, cls, vm.appLoader);
  MethodBlock* mb = h && initializeClass(env, classOf(h)) ? findMethod(classOf(h), internName(name), internName(sig))
                                                          : nullptr;
  uint32_t result[2] = {0, 0};
  if (!mb || !callJava(env, mb, nullptr, result)) {
    *failure = mb || exceptionPending(env) ? pending(env) : "no method";
    return 0;
  }
  *failure = "";
  return result[0];
}

// The result of cls.name()I as text, or the exception it raised.
inline std::string callInt(ThreadEnv* env, const char* cls, const char* name) {
  std::string failure;
  uint32_t value = call(env, cls, name, "()I", &failure);
  return failure.empty() ? std::to_string(int32_t(value)) : failure;
}

// The result of cls.name()Ljava/lang/String; as text, or the exception it raised.
inline std::string callString(ThreadEnv* env, const char* cls, const char* name) {
  std::string failure;
  uint32_t value = call(env, cls, name, "()Ljava/lang/String;", &failure);
  if (!failure.empty()) return failure;
  return value ? cjvm::stringToUtf8(reinterpret_cast<Handle>(value)) : "null";
}

}  // namespace booted_test
