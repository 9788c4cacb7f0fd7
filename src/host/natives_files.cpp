// The natives of cjvm/internal/HostFiles: the operating system's files under the class library's
// streams and files (java.io, java.nio.file). Each works on a file descriptor or a path and
// reports a failure as a negative errno (or null), never by throwing: the Java callers know which
// exception their API raises for it, with errorText for its message.
#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host.h"
#include "natives.h"

namespace cjvm {

namespace {

// The flags of HostFiles.open, as the Java side names them.
enum OpenFlag { OpenRead = 1, OpenWrite = 2, OpenAppend = 4, OpenCreate = 8, OpenTruncate = 16, OpenExclusive = 32 };

bool pathOf(Handle path, std::string* out) {
  if (!path) return raiseNullPointer();
  *out = platformText(path);
  return true;
}

int32_t failure() { return -errno; }

}  // namespace

uint8_t* byteRange(Handle b, int32_t off, int32_t len) {
  if (!b) {
    raiseNullPointer();
    return nullptr;
  }
  if (off < 0 || len < 0 || int64_t(off) + len > arrayLength(b)) {
    signalError(currentEnv(), "java/lang/IndexOutOfBoundsException", nullptr);
    return nullptr;
  }
  return static_cast<uint8_t*>(b->body) + off;
}

int32_t HostFiles_open(Handle, Handle path, int32_t flags) {
  std::string p;
  if (!pathOf(path, &p)) return -EINVAL;
  int mode = (flags & OpenRead) && (flags & (OpenWrite | OpenAppend)) ? O_RDWR
             : (flags & (OpenWrite | OpenAppend))                      ? O_WRONLY
                                                                       : O_RDONLY;
  if (flags & OpenAppend) mode |= O_APPEND;
  if (flags & OpenCreate) mode |= O_CREAT;
  if (flags & OpenTruncate) mode |= O_TRUNC;
  if (flags & OpenExclusive) mode |= O_CREAT | O_EXCL;
  int fd = open(p.c_str(), mode | O_CLOEXEC | O_LARGEFILE, 0666);
  if (fd < 0) return failure();
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {   // open() lets a directory be read
    close(fd);
    return -EISDIR;
  }
  return fd;
}

// Bytes read (0 at the end of the file), or -errno.
int32_t HostFiles_read(Handle, int32_t fd, Handle b, int32_t off, int32_t len) {
  uint8_t* p = byteRange(b, off, len);
  if (!p) return -EINVAL;
  for (;;) {
    ssize_t n = read(fd, p, size_t(len));
    if (n >= 0) return int32_t(n);
    if (errno != EINTR) return failure();
  }
}

// Writes every byte; 0 or -errno.
int32_t HostFiles_write(Handle, int32_t fd, Handle b, int32_t off, int32_t len) {
  const uint8_t* p = byteRange(b, off, len);
  if (!p) return -EINVAL;
  // What the VM and the compiler have printed through stdio goes first, in whole lines.
  if (fd == STDOUT_FILENO) fflush(stdout);
  while (len > 0) {
    ssize_t n = write(fd, p, size_t(len));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? failure() : -EIO;
    p += n;
    len -= int32_t(n);
  }
  return 0;
}

int32_t HostFiles_close(Handle, int32_t fd) { return close(fd) == 0 ? 0 : failure(); }

// whence 0 from the start, 1 from the current position, 2 from the end; the new position or -errno.
int64_t HostFiles_seek(Handle, int32_t fd, int64_t offset, int32_t whence) {
  off64_t at = lseek64(fd, offset, whence == 0 ? SEEK_SET : whence == 1 ? SEEK_CUR : SEEK_END);
  return at < 0 ? failure() : at;
}

int64_t HostFiles_size(Handle, int32_t fd) {
  struct stat64 st;
  return fstat64(fd, &st) == 0 ? st.st_size : failure();
}

int32_t HostFiles_truncate(Handle, int32_t fd, int64_t length) { return ftruncate64(fd, length) == 0 ? 0 : failure(); }

int32_t HostFiles_sync(Handle, int32_t fd) { return fsync(fd) == 0 || errno == EINVAL ? 0 : failure(); }

// Bytes that can be read without blocking: what is left of a regular file, else what a pipe or
// terminal holds.
int32_t HostFiles_available(Handle, int32_t fd) {
  struct stat64 st;
  if (fstat64(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    off64_t at = lseek64(fd, 0, SEEK_CUR);
    int64_t left = at < 0 ? 0 : st.st_size - at;
    return int32_t(std::min<int64_t>(std::max<int64_t>(left, 0), INT_MAX));
  }
  int n = 0;
  return ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

// info[0] the mode bits, [1] the size, [2] the last modification in milliseconds; 0 or -errno.
// followLinks false describes a symbolic link itself.
int32_t HostFiles_stat(Handle, Handle path, Handle info, int32_t followLinks) {
  std::string p;
  if (!pathOf(path, &p)) return -EINVAL;
  if (!info || arrayLength(info) < 3) {
    raiseNullPointer();
    return -EINVAL;
  }
  struct stat64 st;
  if ((followLinks ? stat64(p.c_str(), &st) : lstat64(p.c_str(), &st)) != 0) return failure();
  int64_t* out = static_cast<int64_t*>(info->body);
  out[0] = st.st_mode;
  out[1] = st.st_size;
  out[2] = int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
  return 0;
}

// mode: 4 read, 2 write, 1 execute, 0 existence; 0 or -errno.
int32_t HostFiles_access(Handle, Handle path, int32_t mode) {
  std::string p;
  if (!pathOf(path, &p)) return -EINVAL;
  return access(p.c_str(), mode) == 0 ? 0 : failure();
}

// The names in a directory, without "." and ".."; null when it cannot be read.
Handle HostFiles_list(Handle, Handle path) {
  std::string p;
  if (!pathOf(path, &p)) return nullptr;
  DIR* dir = opendir(p.c_str());
  if (!dir) return nullptr;
  std::vector<std::string> names;
  while (const dirent* e = readdir(dir)) {
    if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
  }
  closedir(dir);
  return newStringArray(currentEnv(), names);
}

int32_t HostFiles_mkdir(Handle, Handle path) {
  std::string p;
  if (!pathOf(path, &p)) return -EINVAL;
  return mkdir(p.c_str(), 0777) == 0 ? 0 : failure();
}

// Removes a file, or an empty directory.
int32_t HostFiles_remove(Handle, Handle path) {
  std::string p;
  if (!pathOf(path, &p)) return -EINVAL;
  if (unlink(p.c_str()) == 0) return 0;
  if (errno != EISDIR && errno != EPERM) return failure();
  return rmdir(p.c_str()) == 0 ? 0 : failure();
}

int32_t HostFiles_rename(Handle, Handle from, Handle to) {
  std::string a, b;
  if (!pathOf(from, &a) || !pathOf(to, &b)) return -EINVAL;
  return rename(a.c_str(), b.c_str()) == 0 ? 0 : failure();
}

int32_t HostFiles_setLastModified(Handle, Handle path, int64_t millis) {
  std::string p;
  if (!pathOf(path, &p)) return -EINVAL;
  timeval times[2];
  times[0].tv_sec = times[1].tv_sec = time_t(millis / 1000);
  times[0].tv_usec = times[1].tv_usec = suseconds_t(millis % 1000 * 1000);
  return utimes(p.c_str(), times) == 0 ? 0 : failure();
}

int32_t HostFiles_chmod(Handle, Handle path, int32_t mode) {
  std::string p;
  if (!pathOf(path, &p)) return -EINVAL;
  return chmod(p.c_str(), mode_t(mode)) == 0 ? 0 : failure();
}

// The path with every symbolic link, "." and ".." resolved; null when it does not exist.
Handle HostFiles_realPath(Handle, Handle path) {
  std::string p;
  if (!pathOf(path, &p)) return nullptr;
  char* real = realpath(p.c_str(), nullptr);
  if (!real) return nullptr;
  Handle result = platformString(currentEnv(), real);
  free(real);
  return result;
}

Handle HostFiles_errorText(Handle, int32_t error) { return platformString(currentEnv(), strerror(error)); }

}  // namespace cjvm
