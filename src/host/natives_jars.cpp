// The natives of cjvm/internal/JarEntries: the entries of jar files, for the resources that class
// loaders find in the class path's jars and for streams of jar: URLs.
#include "classpath.h"
#include "host.h"
#include "natives.h"

namespace cjvm {

namespace {

bool jarAndName(Handle jar, Handle name, const ZipArchive** archive, std::string* entry) {
  if (!jar || !name) return raiseNullPointer();
  *archive = openJar(platformText(jar));
  *entry = platformText(name);
  return true;
}

}  // namespace

// JarEntries.contains(String jar, String name): whether the jar holds the file, or the directory
// of that name.
int32_t JarEntries_contains(Handle, Handle jar, Handle name) {
  const ZipArchive* archive;
  std::string entry;
  if (!jarAndName(jar, name, &archive, &entry)) return 0;
  return archive && (zipFind(archive, entry) || zipFind(archive, entry + "/"));
}

// JarEntries.read(String jar, String name): the entry's bytes, null when the jar does not hold it;
// a damaged entry raises ZipException.
bool JarEntries_read(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  const ZipArchive* archive;
  std::string entry;
  if (!jarAndName(handleOf(args[0]), handleOf(args[1]), &archive, &entry)) return false;
  const ZipEntry* found = archive ? zipFind(archive, entry) : nullptr;
  result[0] = 0;
  if (!found) return true;
  std::vector<uint8_t> bytes;
  std::string why;
  if (!zipRead(archive, *found, &bytes, &why)) {
    signalError(env, "java/util/zip/ZipException", why.c_str());
    return false;
  }
  result[0] = wordOf(byteArray(env, bytes.data(), uint32_t(bytes.size())));
  return result[0] != 0;
}

}  // namespace cjvm
