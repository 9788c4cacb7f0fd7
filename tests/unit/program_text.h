// Text helpers of the tests that run whole programs: a file read whole, and a program's output
// without the lines the compiler prints into it.
#pragma once
#include <cstdio>
#include <string>

// The whole file, or "" when it cannot be read.
inline std::string readFile(const std::string& path) {
  std::string text;
  if (FILE* f = fopen(path.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
  }
  return text;
}

// The standard output without the lines the compiler prints there: compilation announcements,
// spill and patch counts, and the note of a patch executed.
inline std::string withoutCompilerLines(const std::string& text) {
  std::string kept;
  for (size_t start = 0, end; start < text.size(); start = end) {
    end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(start, end - start);
    bool compilerLine = line.rfind("DYNAMICALLY COMPILING ", 0) == 0 ||
                        line.find(" spills\n") != std::string::npos ||
                        line.find(" hard patches\n") != std::string::npos || line == "Patch executed\n";
    if (!compilerLine) kept += line;
  }
  return kept;
}
