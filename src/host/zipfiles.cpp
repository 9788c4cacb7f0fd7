// Zip archives: the end record found behind the entries, the central directory read into an index
// by name (its bytes kept for the entries' extra fields and comments, its order for listing them),
// and one entry at a time read from its local header and inflated by zlib. Every length and
// offset read from the file is checked against the file before it is used.
#include "zipfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>

namespace cjvm {

namespace {

enum : uint32_t {
  EndSignature = 0x06054b50,
  Zip64EndSignature = 0x06064b50,
  Zip64LocatorSignature = 0x07064b50,
  DirectorySignature = 0x02014b50,
  LocalSignature = 0x04034b50,
};
enum : uint32_t {
  EndSize = 22,
  Zip64EndSize = 56,
  Zip64LocatorSize = 20,
  DirectoryHeaderSize = 46,
  LocalHeaderSize = 30,
};
// What a field of an end record or a directory header holds when a zip64 record holds its value.
const uint32_t Zip64Magic = 0xffffffff;
const uint16_t Zip64Block = 0x0001;   // the extra field's block of an entry's zip64 values
enum : uint16_t { FlagEncrypted = 0x1 };

// Deflate never expands data more than about 1032 to 1; an entry that claims more is damaged.
const uint32_t MaxInflateRatio = 1032;
const uint32_t MaxEntrySize = 256u << 20;

uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint64_t le64(const uint8_t* p) { return le32(p) | uint64_t(le32(p + 4)) << 32; }

bool readAt(int fd, uint32_t offset, uint32_t length, uint8_t* out) {
  uint32_t done = 0;
  while (done < length) {
    ssize_t n = pread(fd, out + done, length - done, off_t(offset) + done);
    if (n <= 0) return false;
    done += uint32_t(n);
  }
  return true;
}

bool fail(std::string* error, const char* message) {
  *error = message;
  return false;
}

// The offset of the end record: the last signature that leaves room for its comment.
bool findEnd(ZipArchive* zip, uint32_t* endOffset, std::string* error) {
  if (zip->fileSize < EndSize) return fail(error, "zip END header not found");
  uint32_t window = zip->fileSize < EndSize + 0xffff ? zip->fileSize : EndSize + 0xffff;
  std::vector<uint8_t> tail(window);
  uint32_t start = zip->fileSize - window;
  if (!readAt(zip->fd, start, window, tail.data())) return fail(error, "cannot read the zip file");
  for (uint32_t i = window - EndSize + 1; i-- > 0;) {
    if (le32(&tail[i]) == EndSignature && i + EndSize + le16(&tail[i + 20]) <= window) {
      *endOffset = start + i;
      return true;
    }
  }
  return fail(error, "zip END header not found");
}

// The values of the zip64 block of an entry's extra field, in order, for those of the fields
// (size, compressed size, local header offset) that hold Zip64Magic; false when the block lacks one
// or one passes 4 GB.
bool takeZip64Values(const uint8_t* extra, uint32_t length, uint32_t* const (&fields)[3]) {
  const uint8_t* block = nullptr;
  uint32_t blockLength = 0;
  for (uint32_t at = 0; at + 4 <= length; at += 4 + le16(extra + at + 2)) {
    if (le16(extra + at) == Zip64Block && at + 4 + le16(extra + at + 2) <= length) {
      block = extra + at + 4;
      blockLength = le16(extra + at + 2);
      break;
    }
  }
  uint32_t used = 0;
  for (uint32_t* field : fields) {
    if (*field != Zip64Magic) continue;
    if (!block || used + 8 > blockLength || le64(block + used) >= Zip64Magic) return false;
    *field = uint32_t(le64(block + used));
    used += 8;
  }
  return true;
}

// The zip64 end record that the locator before the end record points to: the directory's entry
// count, size and offset in place of the end record's, and the record's own offset, which is
// where the directory ends. False when there is none, or its values pass 4 GB.
bool readZip64End(ZipArchive* zip, uint32_t end, uint32_t* count, uint32_t* size, uint32_t* offset,
                  uint32_t* directoryEnd, std::string* error) {
  uint8_t locator[Zip64LocatorSize], record[Zip64EndSize];
  if (end < Zip64LocatorSize + Zip64EndSize || !readAt(zip->fd, end - Zip64LocatorSize, Zip64LocatorSize, locator) ||
      le32(locator) != Zip64LocatorSignature)
    return fail(error, "zip64 END header not found");
  // The record stands right before the locator unless data before the archive shifts it.
  uint32_t at = end - Zip64LocatorSize - Zip64EndSize;
  uint64_t recorded = le64(locator + 8);
  if (!readAt(zip->fd, at, Zip64EndSize, record) || le32(record) != Zip64EndSignature) {
    at = uint32_t(recorded);
    if (recorded > end - Zip64LocatorSize - Zip64EndSize || !readAt(zip->fd, at, Zip64EndSize, record) ||
        le32(record) != Zip64EndSignature)
      return fail(error, "zip64 END header not found");
  }
  uint64_t n = le64(record + 32), s = le64(record + 40), o = le64(record + 48);
  if (n >= Zip64Magic || s >= Zip64Magic || o >= Zip64Magic) return fail(error, "invalid zip64 END header");
  *count = uint32_t(n);
  *size = uint32_t(s);
  *offset = uint32_t(o);
  *directoryEnd = at;
  return true;
}

bool readEntry(ZipArchive* zip, const uint8_t* p, uint32_t room, uint32_t base, uint32_t* length,
               std::string* error) {
  if (room < DirectoryHeaderSize || le32(p) != DirectorySignature)
    return fail(error, "invalid CEN header (bad signature)");
  uint32_t nameLength = le16(p + 28);
  *length = DirectoryHeaderSize + nameLength + le16(p + 30) + le16(p + 32);
  if (*length > room) return fail(error, "invalid CEN header (bad header size)");
  ZipEntry e{};
  e.flags = le16(p + 8);
  e.method = le16(p + 10);
  e.crc = le32(p + 16);
  e.dosTime = le32(p + 12);
  e.compressedSize = le32(p + 20);
  e.size = le32(p + 24);
  e.header = uint32_t(p - zip->directory.data());
  uint32_t local = le32(p + 42);
  uint32_t* wide[] = {&e.size, &e.compressedSize, &local};
  if (!takeZip64Values(p + DirectoryHeaderSize + nameLength, le16(p + 30), wide))
    return fail(error, "invalid CEN header (bad zip64 extra data field size)");
  if (local > zip->directoryOffset - base) return fail(error, "invalid CEN header (bad local header offset)");
  e.localOffset = base + local;
  auto added = zip->entries.emplace(std::string(reinterpret_cast<const char*>(p + DirectoryHeaderSize), nameLength), e);
  if (added.second) zip->order.push_back(&added.first->first);
  return true;
}

bool readDirectory(ZipArchive* zip, std::string* error) {
  uint32_t end;
  if (!findEnd(zip, &end, error)) return false;
  uint8_t record[EndSize];
  if (!readAt(zip->fd, end, EndSize, record)) return fail(error, "cannot read the zip file");
  uint32_t count = le16(record + 10), size = le32(record + 12), offset = le32(record + 16);
  uint32_t directoryEnd = end;
  uint8_t locator[4];
  bool zip64 = count == 0xffff || size == Zip64Magic || offset == Zip64Magic ||
               (end >= Zip64LocatorSize && readAt(zip->fd, end - Zip64LocatorSize, 4, locator) &&
                le32(locator) == Zip64LocatorSignature);
  if (zip64 && !readZip64End(zip, end, &count, &size, &offset, &directoryEnd, error)) return false;
  // Data before the archive (a self-extracting stub) shifts every offset by the same amount.
  if (size > directoryEnd || offset > directoryEnd - size)
    return fail(error, "invalid END header (bad central directory offset)");
  uint32_t base = directoryEnd - size - offset;
  zip->directoryOffset = directoryEnd - size;
  std::vector<uint8_t> comment(le16(record + 20));
  if (!readAt(zip->fd, end + EndSize, uint32_t(comment.size()), comment.data())) return fail(error, "cannot read the zip file");
  zip->comment.assign(comment.begin(), comment.end());
  std::vector<uint8_t>& directory = zip->directory;
  directory.resize(size);
  if (!readAt(zip->fd, zip->directoryOffset, size, directory.data())) return fail(error, "cannot read the zip file");
  uint32_t at = 0;
  for (uint32_t i = 0; i < count; i++) {
    uint32_t length;
    if (!readEntry(zip, directory.data() + at, size - at, base, &length, error)) return false;
    at += length;
  }
  return true;
}

bool inflateInto(const std::vector<uint8_t>& packed, std::vector<uint8_t>* out, std::string* error) {
  uint8_t none;   // zlib wants somewhere to write even when nothing is to be written
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return fail(error, "cannot start inflating");
  z.next_in = const_cast<uint8_t*>(packed.data());
  z.avail_in = uInt(packed.size());
  z.next_out = out->empty() ? &none : out->data();
  z.avail_out = uInt(out->size());
  int status = inflate(&z, Z_FINISH);
  // zlib's messages are constant texts, so they outlive the stream.
  const char* reason = status == Z_STREAM_END ? (z.avail_out == 0 ? nullptr : "invalid entry size")
                       : z.msg                ? z.msg
                       : z.avail_out == 0     ? "invalid entry size"
                                              : "unexpected end of ZLIB input stream";
  inflateEnd(&z);
  return !reason || fail(error, reason);
}

}  // namespace

ZipArchive* zipOpen(const char* path, std::string* error) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(error, "cannot open the file"), nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size >= 0x7fffffff) {
    close(fd);
    return fail(error, "not a regular file of a readable size"), nullptr;
  }
  ZipArchive* zip = new ZipArchive{fd, uint32_t(st.st_size), 0, {}, {}, {}, {}};
  if (!readDirectory(zip, error)) {
    zipClose(zip);
    return nullptr;
  }
  return zip;
}

void zipClose(ZipArchive* zip) {
  close(zip->fd);
  delete zip;
}

const ZipEntry* zipFind(const ZipArchive* zip, const std::string& name) {
  auto it = zip->entries.find(name);
  return it == zip->entries.end() ? nullptr : &it->second;
}

std::vector<uint8_t> zipExtra(const ZipArchive* zip, const ZipEntry& e) {
  const uint8_t* p = zip->directory.data() + e.header;
  const uint8_t* extra = p + DirectoryHeaderSize + le16(p + 28);
  return std::vector<uint8_t>(extra, extra + le16(p + 30));
}

std::string zipComment(const ZipArchive* zip, const ZipEntry& e) {
  const uint8_t* p = zip->directory.data() + e.header;
  const char* comment = reinterpret_cast<const char*>(p) + DirectoryHeaderSize + le16(p + 28) + le16(p + 30);
  return std::string(comment, le16(p + 32));
}

bool zipRead(const ZipArchive* zip, const ZipEntry& e, std::vector<uint8_t>* out, std::string* error) {
  if (e.flags & FlagEncrypted) return fail(error, "encrypted entries are not supported");
  if (e.method != ZipStored && e.method != ZipDeflated) return fail(error, "unsupported compression method");
  bool sizeFits = e.method == ZipStored ? e.size == e.compressedSize
                                        : e.size / MaxInflateRatio <= e.compressedSize;
  if (!sizeFits || e.size > MaxEntrySize) return fail(error, "invalid entry size");
  uint8_t header[LocalHeaderSize];
  if (zip->directoryOffset < LocalHeaderSize || e.localOffset > zip->directoryOffset - LocalHeaderSize ||
      !readAt(zip->fd, e.localOffset, LocalHeaderSize, header) || le32(header) != LocalSignature)
    return fail(error, "invalid LOC header (bad signature)");
  uint32_t data = e.localOffset + LocalHeaderSize + le16(header + 26) + le16(header + 28);
  if (data > zip->directoryOffset || e.compressedSize > zip->directoryOffset - data)
    return fail(error, "invalid LOC header (entry beyond the central directory)");
  std::vector<uint8_t> packed(e.compressedSize);
  if (!readAt(zip->fd, data, e.compressedSize, packed.data())) return fail(error, "cannot read the zip file");
  if (e.method == ZipStored) {
    out->swap(packed);
  } else {
    out->assign(e.size, 0);
    if (!inflateInto(packed, out, error)) return false;
  }
  uint32_t crc = uint32_t(crc32(0, out->data(), uInt(out->size())));
  if (crc != e.crc) {
    char message[80];
    snprintf(message, sizeof message, "invalid entry CRC (expected 0x%x but got 0x%x)", e.crc, crc);
    return fail(error, message);
  }
  return true;
}

}  // namespace cjvm
