// Zip archives (jar files) as the class path reads them: the central directory indexed by entry
// name, entries read with pread and inflated by zlib, every length and offset checked against the
// file, so that a damaged archive gives a message and never a crash.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace cjvm {

struct ZipEntry {
  uint32_t localOffset;        // of the entry's local header
  uint32_t compressedSize;
  uint32_t size;
  uint32_t crc;
  uint16_t method;             // ZipStored or ZipDeflated (others are refused when read)
  uint16_t flags;
};

struct ZipArchive {
  int fd;
  uint32_t fileSize;
  uint32_t directoryOffset;    // entries' data lies below the central directory
  std::unordered_map<std::string, ZipEntry> entries;
};

enum { ZipStored = 0, ZipDeflated = 8 };

// Opens the archive and reads its central directory; null with the reason in *error.
ZipArchive* zipOpen(const char* path, std::string* error);
void zipClose(ZipArchive* zip);
const ZipEntry* zipFind(const ZipArchive* zip, const std::string& name);
// The entry's bytes, inflated and checked against its CRC; false with the reason in *error.
bool zipRead(const ZipArchive* zip, const ZipEntry& entry, std::vector<uint8_t>* out, std::string* error);

}  // namespace cjvm
