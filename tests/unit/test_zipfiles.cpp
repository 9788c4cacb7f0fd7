// The zip reader under the class path: archives written here (stored and deflated entries, and
// zip64 end records) read back exactly, and damaged ones (a table of the ways a jar breaks, every
// truncation and every single-byte change of a small archive) give a message and never a crash or
// wrong bytes; the manifests of jars run with -jar; the class path's wildcards.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "classpath.h"
#include "zipfiles.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One file to put into a test archive. The data is the uncompressed content, and deflate chooses
// between method 8 and method 0 (stored).
struct Entry {
  std::string name;
  std::string data;
  bool deflate;
};

// Zip fields are little-endian. Bits above the low 16 are dropped, which put32 relies on: it
// writes the low half first, so 0x04034b50 becomes the bytes 50 4b 03 04.
void put16(Bytes* b, uint32_t v) {
  b->push_back(uint8_t(v));
  b->push_back(uint8_t(v >> 8));
}
void put32(Bytes* b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}

Bytes deflated(const std::string& data) {
  z_stream z{};
  // Negative window bits make zlib write a raw deflate stream without its own header and checksum,
  // which is the form zip entries hold.
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound gives room for the worst case, so the single deflate call with Z_FINISH can end
  // the stream; the buffer is cut to the real length afterwards.
  Bytes out(deflateBound(&z, uLong(data.size())));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = uInt(data.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// A zip archive of the entries: local headers and data, the central directory, the end record.
Bytes zipOf(const std::vector<Entry>& entries) {
  Bytes zip, directory;
  for (const Entry& e : entries) {
    Bytes data = e.deflate ? deflated(e.data) : Bytes(e.data.begin(), e.data.end());
    uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size())));
    // Taken before the local header is appended, so the directory record points at the header and
    // not at the data.
    uint32_t offset = uint32_t(zip.size());
    // Both headers have the same fields in the same order, so one pass writes both. The
    // directory's record has an extra version field in front, and the comment length, disk,
    // attributes and local header offset before the name.
    for (Bytes* b : {&zip, &directory}) {
      put32(b, b == &zip ? 0x04034b50 : 0x02014b50);
      if (b == &directory) put16(b, 20);
      put16(b, 20);
      put16(b, 0);
      put16(b, e.deflate ? 8 : 0);
      put32(b, 0);
      put32(b, crc);
      put32(b, uint32_t(data.size()));
      put32(b, uint32_t(e.data.size()));
      put16(b, uint16_t(e.name.size()));
      put16(b, 0);
      if (b == &directory) {
        put32(b, 0);   // comment length, disk
        put16(b, 0);
        put32(b, 0);
        put32(b, offset);
      }
      b->insert(b->end(), e.name.begin(), e.name.end());
    }
    zip.insert(zip.end(), data.begin(), data.end());
  }
  uint32_t directoryOffset = uint32_t(zip.size());
  zip.insert(zip.end(), directory.begin(), directory.end());
  // Without a comment the end record is 22 bytes: 4 + 4 + 2 + 2 + 4 + 4 + 2. The helpers that find
  // it by counting back from the end of the archive depend on that.
  put32(&zip, 0x06054b50);
  put32(&zip, 0);
  put16(&zip, uint16_t(entries.size()));
  put16(&zip, uint16_t(entries.size()));
  put32(&zip, uint32_t(directory.size()));
  put32(&zip, directoryOffset);
  put16(&zip, 0);
  return zip;
}

std::string tempPath(const std::string& stem) {
  static int serial;
  // The process id keeps parallel test runs apart and the serial keeps calls within one run apart.
  // Only a name is made, not a file, so it also serves for paths that must be absent.
  return testing::TempDir() + "zip-" + std::to_string(getpid()) + "-" + std::to_string(serial++) + "-" + stem;
}

// Writes the bytes to a new temporary file; removing it is left to the caller.
std::string written(const Bytes& bytes, const std::string& stem = "test.jar") {
  std::string path = tempPath(stem);
  FILE* f = fopen(path.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
  return path;
}

// Covers deflated, stored and empty entries. The damage table relies on the manifest being first
// and deflated, and on its name being 20 bytes long.
const std::vector<Entry> sample = {
    {"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\r\nMain-Class: app.Main\r\n\r\n", true},
    {"app/Main.class", std::string(300, 'x') + "a class file's bytes", true},
    {"stored.txt", "kept as it is", false},
    {"empty.txt", "", true},
};

// What an archive gives for its entries: "" when every entry read back as written, else the
// message of the first that failed ("open: ..." when the archive itself did not open).
std::string readBack(const Bytes& bytes, const std::vector<Entry>& entries) {
  std::string error;
  std::string path = written(bytes);
  cjvm::ZipArchive* zip = cjvm::zipOpen(path.c_str(), &error);
  // The name can go at once, whether or not the open succeeded: an open file stays readable on
  // POSIX after unlink, and no return below has to clean up.
  unlink(path.c_str());
  if (!zip) return "open: " + error;
  std::string outcome;
  for (const Entry& e : entries) {
    const cjvm::ZipEntry* found = cjvm::zipFind(zip, e.name);
    Bytes data;
    // The checks run from lookup to reading to comparing. The words "wrong bytes" mark the one
    // outcome the damage tests must not see: a read that reported success with different data.
    if (!found) outcome = "missing " + e.name;
    else if (!cjvm::zipRead(zip, *found, &data, &error)) outcome = error;
    else if (std::string(data.begin(), data.end()) != e.data) outcome = "wrong bytes for " + e.name;
    if (!outcome.empty()) break;
  }
  cjvm::zipClose(zip);
  return outcome;
}

// The archive with its directory found through a zip64 end record and its locator, the end
// record's own fields all left to them, as zip64 writers leave them.
Bytes zip64Of(const std::vector<Entry>& entries) {
  Bytes zip = zipOf(entries);
  // The plain end record is the last 22 bytes. The directory's size is at offset 12 in it, and
  // since the directory ends where this record starts, its offset is end - size.
  uint32_t end = uint32_t(zip.size() - 22);
  uint32_t size = uint32_t(zip[end + 12]) | uint32_t(zip[end + 13]) << 8 | uint32_t(zip[end + 14]) << 16 |
                  uint32_t(zip[end + 15]) << 24;
  uint32_t offset = end - size;
  zip.resize(end);
  put32(&zip, 0x06064b50);
  // The record is 56 bytes long, and the 12 bytes of signature and size field are not counted.
  put32(&zip, 44);   // the record's size after this field
  put32(&zip, 0);
  put16(&zip, 45);
  put16(&zip, 45);
  put32(&zip, 0);
  put32(&zip, 0);
  // The entry count appears twice, for this disk and in total, each as a 64-bit number with its
  // low half first.
  for (int twice = 0; twice < 2; twice++) {
    put32(&zip, uint32_t(entries.size()));
    put32(&zip, 0);
  }
  put32(&zip, size);
  put32(&zip, 0);
  put32(&zip, offset);
  put32(&zip, 0);
  // The locator, 20 bytes: signature, disk, the 64-bit offset of the zip64 end record, and the
  // number of disks. The zip64 record was appended at end, where the plain one had been.
  put32(&zip, 0x07064b50);
  put32(&zip, 0);
  put32(&zip, end);
  put32(&zip, 0);
  put32(&zip, 1);
  put32(&zip, 0x06054b50);
  put32(&zip, 0);
  // The first of these three fills both 16-bit entry counts with 0xffff; the other two stand for
  // the directory's size and offset.
  put32(&zip, 0xffffffff);
  put32(&zip, 0xffffffff);
  put32(&zip, 0xffffffff);
  put16(&zip, 0);
  return zip;
}

TEST(ZipFiles, Zip64EndRecordsLeadToTheDirectory) {
  EXPECT_EQ(readBack(zip64Of(sample), sample), "");
  Bytes lost = zip64Of(sample);
  // Counted back over the end record (22), the locator (20) and the zip64 record (56). The locator
  // still points there, but the signature no longer matches.
  lost[lost.size() - 22 - 20 - 56] ^= 1;   // the zip64 end record's signature
  EXPECT_EQ(readBack(lost, sample), "open: zip64 END header not found");
}

TEST(ZipFiles, EntriesKeepTheDirectorysOrderAndADuplicateNameOnce) {
  std::vector<Entry> entries = {{"z.txt", "last by name", false}, {"a/", "", false}, {"m.txt", "middle", true},
                                {"a/", "", false}};
  std::string error, path = written(zipOf(entries));
  cjvm::ZipArchive* zip = cjvm::zipOpen(path.c_str(), &error);
  unlink(path.c_str());
  ASSERT_NE(zip, nullptr) << error;
  std::vector<std::string> names;
  for (const std::string* name : zip->order) names.push_back(*name);
  // The second "a/" adds nothing: the name stays at the place of its first record, and the order
  // is neither alphabetical nor reversed.
  EXPECT_EQ(names, (std::vector<std::string>{"z.txt", "a/", "m.txt"}));
  const cjvm::ZipEntry* m = cjvm::zipFind(zip, "m.txt");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(cjvm::zipExtra(zip, *m).size(), 0u);
  EXPECT_EQ(cjvm::zipComment(zip, *m), "");
  EXPECT_EQ(zip->comment, "");
  cjvm::zipClose(zip);
}

TEST(ZipFiles, StoredAndDeflatedEntriesReadBackExactly) {
  EXPECT_EQ(readBack(zipOf(sample), sample), "");
  // Data before the archive, as a self-extracting stub has it, shifts every offset.
  Bytes prefixed(100, 0x90);
  Bytes zip = zipOf(sample);
  // The offsets written in the archive are now 100 too small, and the reader has to work out that
  // shift by itself.
  prefixed.insert(prefixed.end(), zip.begin(), zip.end());
  EXPECT_EQ(readBack(prefixed, sample), "");
}

// Holds only for an archive without a comment, as zipOf writes it.
uint32_t endOffset(const Bytes& zip) { return uint32_t(zip.size() - 22); }
uint32_t directoryOffset(const Bytes& zip) {
  uint32_t at = endOffset(zip) + 16;
  // The top byte is widened to unsigned before the shift; as a plain int, a value of 0x80 or more
  // would be shifted into the sign bit.
  return zip[at] | zip[at + 1] << 8 | zip[at + 2] << 16 | uint32_t(zip[at + 3]) << 24;
}
// Overwrites four bytes in place, low byte first. The archive keeps its length, so the other
// offsets stay valid.
void set32(Bytes* b, uint32_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) (*b)[at + i] = uint8_t(v >> (8 * i));
}
// The offset of the central directory's record of the first entry.
uint32_t firstRecord(const Bytes& zip) { return directoryOffset(zip); }

// One way to break the sample archive. The message is looked for as a part of the outcome, so an
// empty one accepts whatever error comes, as for damaged deflate data, where zlib may notice at
// different points.
struct Damage {
  const char* what;
  std::function<void(Bytes*)> apply;
  const char* message;   // a part of the error expected
};

// Offsets in the end record: 10 total entries, 12 directory size, 16 directory offset. In a
// directory record: 8 flags, 10 method, 16 CRC, 20 compressed size, 24 full size, 28 name length,
// 42 local header offset. Setting byte 29 to 0x70 turns the name length 20 into 0x7014, or 28692.
// The deflate data of the first entry starts at 30 + 20, after its local header and name.
const Damage damages[] = {
    {"an empty file", [](Bytes* z) { z->clear(); }, "open: zip END header not found"},
    {"no end record", [](Bytes* z) { z->resize(z->size() - 22); }, "open: zip END header not found"},
    {"a directory beyond the end record",
     [](Bytes* z) { set32(z, endOffset(*z) + 16, directoryOffset(*z) + 40); }, "open: invalid END header"},
    {"a directory larger than the file", [](Bytes* z) { set32(z, endOffset(*z) + 12, 0x7fffffff); },
     "open: invalid END header"},
    {"more entries than the directory holds", [](Bytes* z) { (*z)[endOffset(*z) + 10] += 3; },
     "open: invalid CEN header"},
    {"a zip64 end record", [](Bytes* z) { set32(z, endOffset(*z) + 16, 0xffffffff); }, "open: zip64"},
    {"a directory record's name longer than the directory",
     [](Bytes* z) { (*z)[firstRecord(*z) + 29] = 0x70; }, "open: invalid CEN header (bad header size)"},
    {"a local header offset inside the directory",
     [](Bytes* z) { set32(z, firstRecord(*z) + 42, directoryOffset(*z) + 8); }, "open: invalid CEN header"},
    {"a local header without its signature", [](Bytes* z) { (*z)[0] = 'Q'; }, "invalid LOC header"},
    {"a compressed size beyond the directory",
     [](Bytes* z) { set32(z, firstRecord(*z) + 20, 0x100000); }, "entry beyond the central directory"},
    {"an inflated size too large for its data",
     [](Bytes* z) { set32(z, firstRecord(*z) + 24, 0x7ffffff0); }, "invalid entry size"},
    {"an inflated size smaller than the data", [](Bytes* z) { set32(z, firstRecord(*z) + 24, 10); },
     "invalid entry size"},
    {"an inflated size larger than the data", [](Bytes* z) { (*z)[firstRecord(*z) + 24] += 1; },
     "invalid entry size"},
    {"damaged deflate data", [](Bytes* z) { (*z)[30 + 20] ^= 0xff; }, ""},
    {"a wrong CRC", [](Bytes* z) { (*z)[firstRecord(*z) + 16] ^= 1; }, "invalid entry CRC"},
    {"an unknown compression method", [](Bytes* z) { (*z)[firstRecord(*z) + 10] = 12; },
     "unsupported compression method"},
    {"an encrypted entry", [](Bytes* z) { (*z)[firstRecord(*z) + 8] |= 1; }, "encrypted"},
};

TEST(ZipFiles, DamagedArchivesGiveAMessage) {
  for (const Damage& d : damages) {
    // Built anew for each case, because apply changes the archive in place and damage must not add
    // up.
    Bytes zip = zipOf(sample);
    d.apply(&zip);
    std::string outcome = readBack(zip, sample);
    EXPECT_NE(outcome, "") << d.what;
    EXPECT_NE(outcome.find(d.message), std::string::npos) << d.what << ": " << outcome;
    EXPECT_EQ(outcome.find("wrong bytes"), std::string::npos) << d.what;
  }
}

// However an archive is cut or changed, what reads back is what was written, or a message.
TEST(ZipFiles, EveryTruncationAndEveryChangedByteIsCaught) {
  Bytes zip = zipOf(sample);
  for (size_t n = 0; n < zip.size(); n++) {
    std::string outcome = readBack(Bytes(zip.begin(), zip.begin() + long(n)), sample);
    // A cut always loses part of the end record, which is the last thing in the archive, so here
    // an error is required and not just allowed.
    EXPECT_NE(outcome, "") << "cut at " << n;
    EXPECT_EQ(outcome.find("wrong bytes"), std::string::npos) << "cut at " << n;
  }
  for (size_t at = 0; at < zip.size(); at++) {
    // Flips the lowest bit, the highest bit and all bits of the byte.
    for (uint8_t change : {0x01, 0x80, 0xff}) {
      Bytes changed = zip;
      changed[at] ^= change;
      std::string outcome = readBack(changed, sample);
      // An empty outcome is accepted here: some fields, such as the timestamp, can change without
      // any effect on the data.
      EXPECT_EQ(outcome.find("wrong bytes"), std::string::npos) << "byte " << at << " ^ " << int(change);
    }
  }
}

// The main class is compared in all cases, so a manifest without one must also leave the caller's
// string empty.
struct ManifestCase {
  const char* manifest;
  cjvm::JarMainResult result;
  const char* mainClass;
};

// Between them the cases cover the three line endings (CR LF, LF and CR alone), an attribute name
// in lower case, and spaces around the value, which are dropped.
const ManifestCase manifestCases[] = {
    {"Manifest-Version: 1.0\r\nMain-Class: app.Main\r\n\r\n", cjvm::JarMainFound, "app.Main"},
    {"Manifest-Version: 1.0\nmain-class:   app.Main \n", cjvm::JarMainFound, "app.Main"},
    // Lines longer than 72 bytes continue on lines that begin with a space.
    {"Manifest-Version: 1.0\r\nMain-Class: org.example.a.very.long.package.name.that.goes.on.and.o\r\n"
     " n.Main\r\nCreated-By: test\r\n\r\n",
     cjvm::JarMainFound, "org.example.a.very.long.package.name.that.goes.on.and.on.Main"},
    {"Manifest-Version: 1.0\rMain-Class: cr.Main\r\r", cjvm::JarMainFound, "cr.Main"},
    // Only the main section counts.
    {"Manifest-Version: 1.0\n\nName: app/Main.class\nMain-Class: app.Main\n", cjvm::JarNoMainClass, ""},
    {"Manifest-Version: 1.0\n", cjvm::JarNoMainClass, ""},
};

TEST(ZipFiles, JarsRunWithTheirManifestsMainClass) {
  for (const ManifestCase& c : manifestCases) {
    std::string path = written(zipOf({{"META-INF/MANIFEST.MF", c.manifest, true}}));
    // A new string for each case, so that a name found earlier cannot pass for this one's result.
    std::string mainClass;
    EXPECT_EQ(cjvm::jarMainClass(path.c_str(), &mainClass), c.result) << c.manifest;
    EXPECT_EQ(mainClass, c.mainClass) << c.manifest;
    unlink(path.c_str());
  }
  std::string mainClass;
  // A proper archive without a manifest and a file that is no archive at all give the same result;
  // only a file that cannot be opened is told apart, as the last check shows.
  for (const Bytes& unrunnable : {zipOf({{"a.txt", "no manifest", false}}), Bytes{'P', 'K', 3, 4}}) {
    std::string path = written(unrunnable);
    EXPECT_EQ(cjvm::jarMainClass(path.c_str(), &mainClass), cjvm::JarCorrupt);
    unlink(path.c_str());
  }
  EXPECT_EQ(cjvm::jarMainClass(tempPath("absent.jar").c_str(), &mainClass), cjvm::JarUnreadable);
}

TEST(ZipFiles, WildcardsStandForTheJarsOfADirectory) {
  std::string dir = tempPath("lib");
  // The names probe the rule: .jar and .JAR count, but the mixed c.Jar does not, nor do a bare
  // "jar" or a name with .jar in the middle. The directory sub.jar is listed by its name alone,
  // and the f.jar inside it is not found.
  ASSERT_EQ(system(("mkdir -p " + dir + "/sub.jar && cd " + dir +
                    " && touch a.jar B.JAR c.Jar d.zip jar e.jar.txt sub.jar/f.jar").c_str()), 0);
  std::vector<std::string> entries = cjvm::expandClassPath("first:" + dir + "/*:" + dir + "/*.jar:last");
  // Leaves out "first" at the front and the last two entries, so what remains is what the wildcard
  // gave. It is sorted because a directory lists its files in no fixed order; upper case sorts
  // first.
  std::vector<std::string> jars(entries.begin() + 1, entries.end() - 2);
  std::sort(jars.begin(), jars.end());
  EXPECT_EQ(entries.front(), "first");
  EXPECT_EQ(entries[entries.size() - 2], dir + "/*.jar");   // not a wildcard
  EXPECT_EQ(entries.back(), "last");
  EXPECT_EQ(jars, (std::vector<std::string>{dir + "/B.JAR", dir + "/a.jar", dir + "/sub.jar"}));
  // A wildcard over a missing directory vanishes from the path, while an empty class path still
  // gives one empty entry.
  EXPECT_EQ(cjvm::expandClassPath(tempPath("absent") + "/*"), std::vector<std::string>{});
  EXPECT_EQ(cjvm::expandClassPath(""), std::vector<std::string>{""});
  system(("rm -rf " + dir).c_str());
}

}  // namespace
