// The cjvm launcher: `cjvm [-cp PATH] [-Dname=value] [-ea|-da[:NAME]] [-Xint] [-Xmx SIZE]
// [-Xss SIZE] CLASS [ARGS...]` or `cjvm [options] -jar JARFILE [ARGS...]`, with the java
// launcher's messages and exit statuses. The class library is classes/ beside the binary.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "classpath.h"
#include "host.h"
#include "jitlink.h"

namespace {

// Turns the command line into a filled VmOptions, boots the virtual machine with it and runs the
// main class. Options are taken from left to right until the first argument without a leading
// dash, or until -jar has taken its file; what follows goes to the Java program. The helpers each
// decode one kind of option and either store the result in the options or report a failure, which
// main turns into exit status 1 before anything is booted. After parsing the order is fixed: class
// path and main class, boot, interpreter mode, compiler, then the program.
const char* const usage =
    "Usage: cjvm [options] <mainclass> [args...]\n"
    "           (to execute a class)\n"
    "   or  cjvm [options] -jar <jarfile> [args...]\n"
    "           (to execute a jar file)\n"
    "where options include:\n"
    "    -cp <class search path of directories and zip/jar files>\n"
    "    -classpath <class search path of directories and zip/jar files>\n"
    "    --class-path <class search path of directories and zip/jar files>\n"
    "                  A : separated list of directories, JAR archives,\n"
    "                  and ZIP archives to search for class files.\n"
    "    -D<name>=<value>\n"
    "                  set a system property\n"
    "    -ea[:<packagename>...|:<classname>]\n"
    "    -enableassertions[:<packagename>...|:<classname>]\n"
    "                  enable assertions with specified granularity\n"
    "    -da[:<packagename>...|:<classname>]\n"
    "    -disableassertions[:<packagename>...|:<classname>]\n"
    "                  disable assertions with specified granularity\n"
    "    -esa | -enablesystemassertions\n"
    "                  enable system assertions\n"
    "    -dsa | -disablesystemassertions\n"
    "                  disable system assertions\n"
    "    -Xint         interpreted mode execution only (no compiler)\n"
    "    -Xjit:<path>  the JIT compiler library to load instead of libcjit.so beside cjvm\n"
    "    -Xms<size>    initial heap size, e.g. -Xms16m\n"
    "    -Xmx<size>    maximum heap size, e.g. -Xmx64m\n"
    "    -Xss<size>    Java thread stack size, e.g. -Xss1m\n"
    "    -Xgc:stress   collect after every 4 KB allocated (for tests)\n"
    "    -Xtier2:off|all\n"
    "                  the optimising tier: off (the default), or every method it can\n"
    "                  compile compiled by it at its first call\n"
    "    -Xquick:off|indexed|all\n"
    "                  which quick bytecodes the interpreter writes\n"
    "    -verbose:gc   print a line for each garbage collection\n"
    "    -Xverify:all|remote|none\n"
    "                  which classes are verified: every class, those not of the class library\n"
    "                  nor made by the virtual machine (the default), or none\n"
    "    -XX:+|-BytecodeVerificationRemote\n"
    "                  whether classes not of the class library are verified\n"
    "    -version      print product version to the error stream and exit\n"
    "    -help, -h, -? print this help message to the output stream and exit\n"
    "\n"
    "JIT_ARGS in the environment passes options to the compiler.\n";

// The message is itself the format string, so it must hold exactly one %s, which arg fills. The
// result is the exit status, which lets main write `return fatal(...)`.
int fatal(const char* message, const char* arg) {
  fprintf(stderr, message, arg);
  fprintf(stderr, "Error: Could not create the Java Virtual Machine.\n"
                  "Error: A fatal exception has occurred. Program will exit.\n");
  return 1;
}

// "64m", "1g", "4096k", "1000000": bytes, or 0 when the text is not a size.
uint64_t parseSize(const char* text) {
  char* end;
  unsigned long long n = strtoull(text, &end, 10);
  // No digits were read, as for "" or "m". A literal "0" gives the same result, which does no harm
  // because the minimum of each size option is above zero.
  if (end == text) return 0;
  uint64_t scale = 1;
  switch (*end) {
    case 'k': case 'K': scale = 1 << 10; end++; break;
    case 'm': case 'M': scale = 1 << 20; end++; break;
    case 'g': case 'G': scale = 1 << 30; end++; break;
  }
  // Anything left after the one suffix letter rejects the text: "64m" gives 64 * 1048576 =
  // 67108864, while "64mb" stops at the b and gives 0.
  return *end ? 0 : n * scale;
}

// The size options: the range each accepts and what it sets.
struct SizeOption {
  const char* prefix;
  // Both bounds are inclusive and in bytes. The upper one must stay below 4 GB, since the accepted
  // value is narrowed to the 32-bit field; 3ull << 30 is 3221225472 and fits.
  uint64_t least, most;
  const char* error;
  uint32_t cjvm::VmOptions::*field;
};
const SizeOption sizeOptions[] = {
    {"-Xmx", 1u << 20, 3ull << 30, "Invalid maximum heap size: -Xmx%s\n", &cjvm::VmOptions::heapBytes},
    {"-Xms", 1u << 20, 3ull << 30, "Invalid initial heap size: -Xms%s\n", &cjvm::VmOptions::initialHeapBytes},
    {"-Xss", 64u << 10, 256u << 20, "Invalid thread stack size: -Xss%s\n", &cjvm::VmOptions::stackBytes},
};

// Compares just the first four characters, so each prefix in the table must be exactly that long.
// "-Xmxfoo" therefore matches too, and is later refused as an invalid size, not as an unrecognised
// option.
const SizeOption* sizeOptionOf(const char* arg) {
  for (const SizeOption& o : sizeOptions)
    if (strncmp(arg, o.prefix, 4) == 0) return &o;
  return nullptr;
}

// For -jar: the jar becomes the whole class path and its manifest names the main class; false
// after java's message when the jar cannot be run.
bool useJar(const char* path, cjvm::VmOptions* options, std::string* mainClass) {
  // Only the found case touches the class path; the other results print their message and fall out
  // to the shared false.
  switch (cjvm::jarMainClass(path, mainClass)) {
    case cjvm::JarMainFound:
      options->classPath = {path};
      return true;
    case cjvm::JarUnreadable: fprintf(stderr, "Error: Unable to access jarfile %s\n", path); break;
    case cjvm::JarCorrupt: fprintf(stderr, "Error: Invalid or corrupt jarfile %s\n", path); break;
    case cjvm::JarNoMainClass: fprintf(stderr, "no main manifest attribute, in %s\n", path); break;
  }
  return false;
}

// The directory that holds the cjvm binary ("." when it cannot be told).
std::string executableDirectory() {
  char self[4096];
  // readlink does not terminate what it writes, so one byte is held back for the zero added below.
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return ".";
  self[n] = 0;
  char* slash = strrchr(self, '/');
  // Cutting at the last slash turns "/opt/bin/cjvm" into "/opt/bin". For a binary in the root
  // directory the result is empty, which still works once "/classes" is appended.
  if (slash) *slash = 0;
  return self;
}

// -ea, -ea:NAME, -enableassertions[:NAME] and the -da forms; false when a is none of them.
bool assertionSwitch(const char* a, cjvm::VmOptions* options) {
  static const struct { const char* word; bool enable; } words[] = {
      {"-ea", true}, {"-enableassertions", true}, {"-da", false}, {"-disableassertions", false}};
  for (const auto& w : words) {
    size_t n = strlen(w.word);
    // The word must end the argument or be followed by a colon, so "-each" does not pass for
    // "-ea".
    if (strncmp(a, w.word, n) != 0 || (a[n] != 0 && a[n] != ':')) continue;
    // For "-ea:Foo" n is 3 and the name starts at a + 4, giving "Foo"; a bare "-ea" stores an
    // empty name. Entries keep command-line order.
    options->assertions.push_back({a[n] ? a + n + 1 : "", w.enable});
    return true;
  }
  return false;
}

// -Dname=value (a bare -Dname sets the empty value).
void defineProperty(const char* a, cjvm::VmOptions* options) {
  // The split is at the first equals sign, so "a=b=c" defines a as "b=c". The caller has already
  // removed the -D and refused an empty name.
  const char* eq = strchr(a, '=');
  std::string name = eq ? std::string(a, eq) : std::string(a);
  options->properties.push_back({name, eq ? eq + 1 : ""});
}

}  // namespace

int main(int argc, char** argv) {
  cjvm::VmOptions options;
  options.useCompiler = true;
  options.home = executableDirectory();
  options.classesDir = options.home + "/classes";
  // Only the starting value: a later -cp replaces it, and the current directory is used when
  // neither is given.
  const char* classPath = getenv("CLASSPATH");
  std::string compilerPath = cjvm::defaultCompilerPath();
  const char* jar = nullptr;
  // -1 means that no -Xquick option was seen.
  int quick = -1;
  int i = 1;
  // Once jar is set the loop ends after its usual increment, leaving i at the first program
  // argument, even if that one begins with a dash.
  for (; i < argc && argv[i][0] == '-' && !jar; i++) {
    const char* a = argv[i];
    const SizeOption* sizeOption = sizeOptionOf(a);
    if (!strcmp(a, "-jar")) {
      if (++i == argc) {
        fprintf(stderr, "Error: -jar requires jar file specification\n");
        fputs(usage, stderr);
        return 1;
      }
      jar = argv[i];
    } else if (!strcmp(a, "-cp") || !strcmp(a, "-classpath") || !strcmp(a, "--class-path")) {
      if (++i == argc) {
        fprintf(stderr, "Error: %s requires a class search path\n", a);
        return 1;
      }
      classPath = argv[i];
    } else if (!strncmp(a, "-Xjit:", 6) && a[6]) {
      compilerPath = a + 6;
    } else if (!strcmp(a, "-Xgc:stress")) {
      options.gcStress = true;
    } else if (!strcmp(a, "-verbose:gc")) {
      options.verboseGc = true;
    } else if (!strcmp(a, "-Xint")) {
      options.useCompiler = false;
    } else if (!strncmp(a, "-D", 2) && a[2] && a[2] != '=') {
      defineProperty(a + 2, &options);
    } else if (assertionSwitch(a, &options)) {
    } else if (!strcmp(a, "-esa") || !strcmp(a, "-enablesystemassertions") || !strcmp(a, "-dsa") ||
               !strcmp(a, "-disablesystemassertions")) {
      // The second letter tells the forms apart: e in -esa and -enablesystemassertions, d in the
      // other two.
      options.systemAssertions = a[1] == 'e';
    } else if (sizeOption) {
      // The size may be attached ("-Xmx64m") or be the next argument ("-Xmx 64m"), which is then
      // consumed. If there is none, the empty text parses to 0 and fails the range check.
      const char* text = a[4] ? a + 4 : (i + 1 < argc ? argv[++i] : "");
      uint64_t bytes = parseSize(text);
      if (bytes < sizeOption->least || bytes > sizeOption->most) return fatal(sizeOption->error, text);
      options.*(sizeOption->field) = uint32_t(bytes);
    } else if (!strncmp(a, "-Xverify:", 9)) {
      const char* mode = a + 9;
      if (!strcmp(mode, "all")) options.verify = cjvm::VerifyAll;
      else if (!strcmp(mode, "remote")) options.verify = cjvm::VerifyRemote;
      else if (!strcmp(mode, "none")) options.verify = cjvm::VerifyNone;
      else return fatal("Unrecognized option: %s\n", a);
    } else if (!strcmp(a, "-XX:-BytecodeVerificationRemote") || !strcmp(a, "-XX:+BytecodeVerificationRemote")) {
      // An earlier -Xverify:all outranks this switch; otherwise the last option given decides.
      // Character 4 is the plus or minus sign.
      if (options.verify != cjvm::VerifyAll) options.verify = a[4] == '+' ? cjvm::VerifyRemote : cjvm::VerifyNone;
    } else if (!strcmp(a, "-Xtier2:all")) {
      // The compiler reads its options from JIT_ARGS only: the keyword goes there.
      const char* jitArgs = getenv("JIT_ARGS");
      // Appending keeps options the user already set. It has to happen before loadCompiler, so
      // that the compiler finds the keyword in the environment.
      setenv("JIT_ARGS", (std::string(jitArgs ? jitArgs : "") + " tier2").c_str(), 1);
    } else if (!strcmp(a, "-Xtier2:off")) {
    } else if (!strncmp(a, "-Xquick:", 8)) {
      const char* mode = a + 8;
      // -2 marks an unknown mode, distinct from the -1 of an absent option.
      quick = !strcmp(mode, "off") ? cjvm::QuickOff : !strcmp(mode, "indexed") ? cjvm::QuickIndexed
              : !strcmp(mode, "all")   ? cjvm::QuickAll : -2;
      if (quick == -2) return fatal("Unrecognized option: %s\n", a);
    } else if (!strcmp(a, "-version")) {
      // Printed as soon as it is met, so -Xint changes this text only when it comes before
      // -version.
      fprintf(stderr, "cjvm version \"17\"\ncjvm Runtime Environment (i386, interpreter%s)\n",
              options.useCompiler ? " and JIT compiler" : " only");
      return 0;
    } else if (!strcmp(a, "-help") || !strcmp(a, "-h") || !strcmp(a, "-?") || !strcmp(a, "--help")) {
      fputs(usage, stdout);
      return 0;
    } else {
      return fatal("Unrecognized option: %s\n", a);
    }
  }
  // With -jar, reaching the end of the arguments is fine: the program simply gets none.
  if (i == argc && !jar) {
    fputs(usage, stderr);
    return 1;
  }
  // Checked after the loop so that -Xms and -Xmx may come in either order.
  if (options.initialHeapBytes > options.heapBytes) {
    fprintf(stderr, "Error occurred during initialization of VM\n"
                    "Initial heap size set to a larger value than the maximum heap size\n");
    return 1;
  }
  std::string mainClass;
  if (jar) {
    // The jar replaces the class path, so -cp and CLASSPATH have no effect here.
    if (!useJar(jar, &options, &mainClass)) return 1;
  } else {
    options.classPath = cjvm::expandClassPath(classPath ? classPath : ".");
    // Stepping past the class name leaves i at the first program argument, as the -jar branch
    // already has it.
    mainClass = argv[i++];
  }
  if (!cjvm::bootVm(options)) return 1;
  if (quick >= 0) cjvm::vm.quickMode = cjvm::QuickMode(quick);
  // Under -Xint the library is not loaded at all, whatever -Xjit named; otherwise a failed load
  // ends the launch and does not fall back to interpreting.
  if (options.useCompiler && !cjvm::loadCompiler(compilerPath.c_str())) return 1;
  std::vector<std::string> args(argv + i, argv + argc);
  int status = cjvm::runMain(mainClass.c_str(), args);
  // quick_exit skips static destructors and atexit handlers and does not flush stdio buffers, so
  // output still held in them would be lost without these calls.
  fflush(stdout);
  fflush(stderr);
  quick_exit(status);   // as Runtime.halt ends the process
}
