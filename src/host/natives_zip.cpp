// The natives of java.util.zip: Inflater and Deflater over zlib's streams, and ZipFile over the
// host's zip archives (zipfiles.h). A stream lives in C memory, known to Java by its address; an
// open archive by its number in a table of its own, so that a number that is stale or made up
// finds nothing.
#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

#include "host.h"
#include "natives.h"
#include "zipfiles.h"

namespace cjvm {

namespace {

// The results of one inflate or deflate call into the result words, packed into a long for the
// Java side: the bytes written and read since the stream was aimed, and two flags.
void storeResult(uint32_t* result, const z_stream* z, int32_t inLen, int32_t outLen, bool finished, bool other) {
  uint32_t written = uint32_t(outLen) - z->avail_out, read = uint32_t(inLen) - z->avail_in;
  uint64_t packed = uint64_t(written) | uint64_t(read) << 31 | uint64_t(finished) << 62 | uint64_t(other) << 63;
  result[0] = uint32_t(packed);
  result[1] = uint32_t(packed >> 32);
}

z_stream* streamAt(int64_t address) { return reinterpret_cast<z_stream*>(uintptr_t(address)); }

// Points the stream at in[inOff, +inLen) and out[outOff, +outLen); false with an exception pending
// when a range lies outside its array.
bool aim(z_stream* z, Handle in, int32_t inOff, int32_t inLen, Handle out, int32_t outOff, int32_t outLen) {
  static uint8_t none;   // zlib wants somewhere to read and write even when there is nothing
  uint8_t* from = in ? byteRange(in, inOff, inLen) : &none;
  uint8_t* to = from ? byteRange(out, outOff, outLen) : nullptr;
  if (!to) return false;
  z->next_in = inLen ? from : &none;
  z->avail_in = in ? uInt(inLen) : 0;
  z->next_out = outLen ? to : &none;
  z->avail_out = uInt(outLen);
  return true;
}

void raiseZlibError(z_stream* z, int status, const char* exception) {
  if (status == Z_MEM_ERROR) return signalError(currentEnv(), "java/lang/OutOfMemoryError", nullptr);
  signalError(currentEnv(), exception, z->msg);
}

// ---- open archives

std::mutex archivesLock;
std::vector<std::shared_ptr<ZipArchive>> archives;   // by number; closed ones are null

std::shared_ptr<ZipArchive> archiveAt(int32_t id) {
  std::lock_guard<std::mutex> hold(archivesLock);
  if (id < 0 || size_t(id) >= archives.size()) return nullptr;
  return archives[id];
}

int32_t keepArchive(ZipArchive* zip) {
  std::lock_guard<std::mutex> hold(archivesLock);
  for (size_t i = 0; i < archives.size(); i++) {
    if (!archives[i]) {
      archives[i].reset(zip, zipClose);
      return int32_t(i);
    }
  }
  archives.emplace_back(zip, zipClose);
  return int32_t(archives.size() - 1);
}

std::nullptr_t raiseClosed() {
  signalError(currentEnv(), "java/lang/IllegalStateException", "zip file closed");
  return nullptr;
}

// The entry at that place of the archive's directory, or null with an exception pending.
const ZipEntry* entryAt(const ZipArchive* zip, int32_t index) {
  if (!zip) return raiseClosed();
  if (index < 0 || size_t(index) >= zip->order.size()) {
    signalError(currentEnv(), "java/lang/IndexOutOfBoundsException", nullptr);
    return nullptr;
  }
  return zipFind(zip, *zip->order[index]);
}

// Raises what java raises for a file that cannot be opened as an archive; false when it can be.
bool refuseUnopenable(ThreadEnv* env, const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    const char* cls = errno == ENOENT ? "java/nio/file/NoSuchFileException"
                      : errno == EACCES ? "java/nio/file/AccessDeniedException"
                                        : "java/nio/file/FileSystemException";
    signalError(env, cls, path.c_str());
    return true;
  }
  if (S_ISDIR(st.st_mode)) {
    signalError(env, "java/io/FileNotFoundException", (path + " (Is a directory)").c_str());
    return true;
  }
  if (st.st_size == 0) {
    signalError(env, "java/util/zip/ZipException", "zip file is empty");
    return true;
  }
  return false;
}

}  // namespace

// ---- java/util/zip/Inflater

int64_t Inflater_init(Handle, int32_t nowrap) {
  z_stream* z = new z_stream{};
  if (inflateInit2(z, nowrap ? -MAX_WBITS : MAX_WBITS) != Z_OK) {
    delete z;
    signalError(currentEnv(), "java/lang/OutOfMemoryError", nullptr);
    return 0;
  }
  return int64_t(uintptr_t(z));
}

// inflate0(long stream, byte[] in, int inOff, int inLen, byte[] out, int outOff, int outLen): the
// packed result, with the dictionary wanted as its second flag; damaged data raises
// DataFormatException with zlib's message.
bool Inflater_inflate0(ThreadEnv*, Handle, uint32_t* args, uint32_t* result) {
  z_stream* z = streamAt(int64_t(args[0]) | int64_t(args[1]) << 32);
  int32_t inLen = int32_t(args[4]), outLen = int32_t(args[7]);
  if (!aim(z, handleOf(args[2]), int32_t(args[3]), inLen, handleOf(args[5]), int32_t(args[6]), outLen)) return false;
  int status = inflate(z, Z_PARTIAL_FLUSH);
  if (status != Z_OK && status != Z_STREAM_END && status != Z_NEED_DICT && status != Z_BUF_ERROR) {
    raiseZlibError(z, status, "java/util/zip/DataFormatException");
    return false;
  }
  storeResult(result, z, inLen, outLen, status == Z_STREAM_END, status == Z_NEED_DICT);
  return true;
}

void Inflater_setDictionary0(Handle, int64_t stream, Handle b, int32_t off, int32_t len) {
  uint8_t* bytes = byteRange(b, off, len);
  if (!bytes) return;
  z_stream* z = streamAt(stream);
  int status = inflateSetDictionary(z, bytes, uInt(len));
  if (status == Z_DATA_ERROR) return signalError(currentEnv(), "java/lang/IllegalArgumentException", z->msg);
  if (status != Z_OK) signalError(currentEnv(), "java/lang/IllegalArgumentException", nullptr);
}

int32_t Inflater_adler0(Handle, int64_t stream) { return int32_t(streamAt(stream)->adler); }
void Inflater_reset0(Handle, int64_t stream) { inflateReset(streamAt(stream)); }

void Inflater_end0(Handle, int64_t stream) {
  inflateEnd(streamAt(stream));
  delete streamAt(stream);
}

// ---- java/util/zip/Deflater

int64_t Deflater_init(Handle, int32_t level, int32_t strategy, int32_t nowrap) {
  z_stream* z = new z_stream{};
  int status = deflateInit2(z, level, Z_DEFLATED, nowrap ? -MAX_WBITS : MAX_WBITS, 8, strategy);
  if (status != Z_OK) {
    delete z;
    if (status == Z_MEM_ERROR) signalError(currentEnv(), "java/lang/OutOfMemoryError", nullptr);
    else signalError(currentEnv(), "java/lang/IllegalArgumentException", nullptr);
    return 0;
  }
  return int64_t(uintptr_t(z));
}

// deflate0(long stream, byte[] in, int inOff, int inLen, byte[] out, int outOff, int outLen,
// int flush, int level, int strategy): the packed result, with the new level and strategy taken
// as its second flag. A level below -1 leaves them as they are; flush is zlib's.
bool Deflater_deflate0(ThreadEnv*, Handle, uint32_t* args, uint32_t* result) {
  z_stream* z = streamAt(int64_t(args[0]) | int64_t(args[1]) << 32);
  int32_t inLen = int32_t(args[4]), outLen = int32_t(args[7]);
  int32_t flush = int32_t(args[8]), level = int32_t(args[9]), strategy = int32_t(args[10]);
  if (!aim(z, handleOf(args[2]), int32_t(args[3]), inLen, handleOf(args[5]), int32_t(args[6]), outLen)) return false;
  bool paramsTaken = false;
  int status = Z_OK;
  if (level >= -1) {
    status = deflateParams(z, level, strategy);
    paramsTaken = status == Z_OK;
    if (status == Z_BUF_ERROR) status = Z_OK;   // no room to flush the old parameters' block yet
  }
  if (status == Z_OK && (paramsTaken || level < -1)) status = deflate(z, flush);
  if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
    raiseZlibError(z, status, "java/lang/InternalError");
    return false;
  }
  storeResult(result, z, inLen, outLen, status == Z_STREAM_END, paramsTaken);
  return true;
}

void Deflater_setDictionary0(Handle, int64_t stream, Handle b, int32_t off, int32_t len) {
  uint8_t* bytes = byteRange(b, off, len);
  if (!bytes) return;
  if (deflateSetDictionary(streamAt(stream), bytes, uInt(len)) != Z_OK)
    signalError(currentEnv(), "java/lang/IllegalArgumentException", nullptr);
}

int32_t Deflater_adler0(Handle, int64_t stream) { return int32_t(streamAt(stream)->adler); }
void Deflater_reset0(Handle, int64_t stream) { deflateReset(streamAt(stream)); }

void Deflater_end0(Handle, int64_t stream) {
  deflateEnd(streamAt(stream));
  delete streamAt(stream);
}

// ---- java/util/zip/ZipFile

// open0(String path): the archive's number; an archive that cannot be read raises java's
// exception for it.
bool ZipFile_open0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  Handle path = handleOf(args[0]);
  if (!path) return raiseNullPointer();
  std::string p = platformText(path);
  if (refuseUnopenable(env, p)) return false;
  std::string why;
  ZipArchive* zip = zipOpen(p.c_str(), &why);
  if (!zip) {
    signalError(env, "java/util/zip/ZipException", why.c_str());
    return false;
  }
  result[0] = uint32_t(keepArchive(zip));
  return true;
}

void ZipFile_close0(Handle, int32_t id) {
  std::lock_guard<std::mutex> hold(archivesLock);
  if (id >= 0 && size_t(id) < archives.size()) archives[id].reset();
}

// The names of the entries, in the directory's order.
Handle ZipFile_names0(Handle, int32_t id) {
  std::shared_ptr<ZipArchive> zip = archiveAt(id);
  if (!zip) return raiseClosed();
  std::vector<std::string> names;
  for (const std::string* name : zip->order) names.push_back(*name);
  return newStringArray(currentEnv(), names);
}

enum { FieldsPerEntry = 6 };

// Six longs an entry, in the directory's order: the MS-DOS time, the CRC, the size, the compressed
// size, the method with the flags above it, and the lengths of the extra field and the comment.
Handle ZipFile_fields0(Handle, int32_t id) {
  std::shared_ptr<ZipArchive> zip = archiveAt(id);
  if (!zip) return raiseClosed();
  Handle array = allocArray(currentEnv(), ArrayOfLong, int32_t(zip->order.size() * FieldsPerEntry), nullptr);
  if (!array) return nullptr;
  int64_t* out = static_cast<int64_t*>(array->body);
  for (const std::string* name : zip->order) {
    const ZipEntry& e = *zipFind(zip.get(), *name);
    const uint8_t* header = zip->directory.data() + e.header;
    uint32_t extraLength = uint32_t(header[30] | header[31] << 8), commentLength = uint32_t(header[32] | header[33] << 8);
    int64_t fields[FieldsPerEntry] = {e.dosTime, e.crc, e.size, e.compressedSize, e.method | uint32_t(e.flags) << 16,
                                      extraLength | commentLength << 16};
    memcpy(out, fields, sizeof fields);
    out += FieldsPerEntry;
  }
  return array;
}

Handle ZipFile_extra0(Handle, int32_t id, int32_t index) {
  std::shared_ptr<ZipArchive> zip = archiveAt(id);
  const ZipEntry* e = entryAt(zip.get(), index);
  if (!e) return nullptr;
  std::vector<uint8_t> extra = zipExtra(zip.get(), *e);
  return byteArray(currentEnv(), extra.data(), uint32_t(extra.size()));
}

Handle ZipFile_comment0(Handle, int32_t id, int32_t index) {
  std::shared_ptr<ZipArchive> zip = archiveAt(id);
  if (index == -1 && zip) return platformString(currentEnv(), zip->comment.c_str());
  const ZipEntry* e = entryAt(zip.get(), index);
  return e ? platformString(currentEnv(), zipComment(zip.get(), *e).c_str()) : nullptr;
}

// read0(int id, int index): the entry's bytes, inflated and checked against its CRC; a damaged
// entry raises ZipException.
bool ZipFile_read0(ThreadEnv* env, Handle, uint32_t* args, uint32_t* result) {
  std::shared_ptr<ZipArchive> zip = archiveAt(int32_t(args[0]));
  const ZipEntry* e = entryAt(zip.get(), int32_t(args[1]));
  if (!e) return false;
  std::vector<uint8_t> bytes;
  std::string why;
  if (!zipRead(zip.get(), *e, &bytes, &why)) {
    // java names the reader when an entry's local header is damaged
    if (why.compare(0, 18, "invalid LOC header") == 0) why = "ZipFile " + why;
    signalError(env, "java/util/zip/ZipException", why.c_str());
    return false;
  }
  result[0] = wordOf(byteArray(env, bytes.data(), uint32_t(bytes.size())));
  return result[0] != 0;
}

}  // namespace cjvm
