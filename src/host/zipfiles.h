// Zip archives (jar files) as the class path and java.util.zip.ZipFile read them: the central
// directory indexed by entry name and kept in its order, entries read with pread and inflated by
// zlib, every length and offset checked against the file, so that a damaged archive gives a
// message and never a crash.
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
  uint32_t dosTime;            // the modification time, MS-DOS date in the high half
  uint32_t header;             // of the entry's header in the archive's directory bytes
};

struct ZipArchive {
  int fd;
  uint32_t fileSize;
  uint32_t directoryOffset;    // entries' data lies below the central directory
  std::unordered_map<std::string, ZipEntry> entries;
  std::vector<const std::string*> order;   // the entries' names as the directory lists them
  std::vector<uint8_t> directory;          // the central directory: extra fields and comments
  std::string comment;                     // the archive's own
};

// The extra field and the comment of an entry, as its directory header holds them.
std::vector<uint8_t> zipExtra(const ZipArchive* zip, const ZipEntry& entry);
std::string zipComment(const ZipArchive* zip, const ZipEntry& entry);

enum { ZipStored = 0, ZipDeflated = 8 };

// Opens the archive and reads its central directory; null with the reason in *error.
ZipArchive* zipOpen(const char* path, std::string* error);
void zipClose(ZipArchive* zip);
const ZipEntry* zipFind(const ZipArchive* zip, const std::string& name);
// The entry's bytes, inflated and checked against its CRC; false with the reason in *error.
bool zipRead(const ZipArchive* zip, const ZipEntry& entry, std::vector<uint8_t>* out, std::string* error);

}  // namespace cjvm
