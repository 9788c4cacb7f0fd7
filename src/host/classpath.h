// The application class path: the launcher's text with its wildcards expanded, the entries that
// are searched (directories, and jar files followed by the jars their manifests' Class-Path
// names), the Main-Class of a jar run with -jar, and the jar files opened for them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "zipfiles.h"

namespace cjvm {

// The whole of a regular file; false when it cannot be read.
bool readPlainFile(const std::string& path, std::vector<uint8_t>* out);

// The text split at ':'; an entry "*" or "DIR/*" stands for the .jar and .JAR files of the
// directory, in the directory's own order (and for nothing when it has none).
std::vector<std::string> expandClassPath(const std::string& text);

enum JarMainResult { JarMainFound, JarUnreadable, JarCorrupt, JarNoMainClass };
// The Main-Class named by the jar's manifest, for `-jar`.
JarMainResult jarMainClass(const char* path, std::string* mainClass);

// What the class path holds for a file name ("pkg/Name.class"): the first entry that has it.
enum PathLookup { PathMissing, PathFound, PathDamaged };
// The bytes of the first entry holding the file; on PathDamaged, *problem says where and why.
PathLookup readFromClassPath(const std::string& name, std::vector<uint8_t>* bytes, std::string* problem);
// The entries searched, in order: vm.options.classPath with each jar's Class-Path after it.
std::vector<std::string> classPathSearchList();

// The jar file at path, opened once and kept open; null when it is not a readable zip archive.
const ZipArchive* openJar(const std::string& path);

}  // namespace cjvm
