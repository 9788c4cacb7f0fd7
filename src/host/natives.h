// The native methods implemented outside natives.cpp, whose one table binds them all: the
// functions of each area of the class library (system, files, reflection, concurrency), named
// Class_method after the Java method they implement.
#pragma once
#include "host.h"

namespace cjvm {

// A native of the second linker: runs through the host invoker with the thread, the receiver or
// class, the argument words and a result area; false with an exception pending.
typedef bool (*Native2Fn)(ThreadEnv* env, Handle receiverOrClass, uint32_t* args, uint32_t* result);

inline Handle handleOf(uint32_t word) { return reinterpret_cast<Handle>(word); }
inline uint32_t wordOf(Handle h) { return uint32_t(uintptr_t(h)); }
// Raises NullPointerException on the current thread and returns false.
bool raiseNullPointer();
// A String[] of the texts (standard UTF-8); null with an exception pending.
Handle newStringArray(ThreadEnv* env, const std::vector<std::string>& texts);
// A byte[] holding a copy of the bytes; null with an exception pending.
Handle byteArray(ThreadEnv* env, const uint8_t* bytes, uint32_t length);
// The bytes b[off, off + len) of a byte array, or null after raising the Java exception for bad
// arguments.
uint8_t* byteRange(Handle b, int32_t off, int32_t len);

// ---- java/lang/System, java/util/HostTimeZone, java/lang/Class assertions (natives_system.cpp)
Handle System_initProperties0(Handle cls);
Handle System_getenv0(Handle cls, Handle name);
Handle System_environment0(Handle cls);
void System_setIn0(Handle cls, Handle stream);
void System_setOut0(Handle cls, Handle stream);
void System_setErr0(Handle cls, Handle stream);
int32_t Class_desiredAssertionStatus(Handle self);
Handle HostTimeZone_systemId(Handle cls);
int32_t HostTimeZone_isRegion(Handle cls, Handle id);
int32_t HostTimeZone_offsetAt(Handle cls, int64_t millis);
int32_t HostTimeZone_daylightAt(Handle cls, int64_t millis);
Handle HostTimeZone_abbreviationAt(Handle cls, int64_t millis);

// ---- cjvm/internal/HostFiles (natives_files.cpp)
int32_t HostFiles_open(Handle cls, Handle path, int32_t flags);
int32_t HostFiles_read(Handle cls, int32_t fd, Handle b, int32_t off, int32_t len);
int32_t HostFiles_write(Handle cls, int32_t fd, Handle b, int32_t off, int32_t len);
int32_t HostFiles_close(Handle cls, int32_t fd);
int64_t HostFiles_seek(Handle cls, int32_t fd, int64_t offset, int32_t whence);
int64_t HostFiles_size(Handle cls, int32_t fd);
int32_t HostFiles_truncate(Handle cls, int32_t fd, int64_t length);
int32_t HostFiles_sync(Handle cls, int32_t fd);
int32_t HostFiles_available(Handle cls, int32_t fd);
int32_t HostFiles_stat(Handle cls, Handle path, Handle info, int32_t followLinks);
int32_t HostFiles_access(Handle cls, Handle path, int32_t mode);
Handle HostFiles_list(Handle cls, Handle path);
int32_t HostFiles_mkdir(Handle cls, Handle path);
int32_t HostFiles_remove(Handle cls, Handle path);
int32_t HostFiles_rename(Handle cls, Handle from, Handle to);
int32_t HostFiles_setLastModified(Handle cls, Handle path, int64_t millis);
int32_t HostFiles_chmod(Handle cls, Handle path, int32_t mode);
Handle HostFiles_realPath(Handle cls, Handle path);
Handle HostFiles_errorText(Handle cls, int32_t error);

// ---- cjvm/internal/JarEntries (natives_jars.cpp)
int32_t JarEntries_contains(Handle cls, Handle jar, Handle name);
bool JarEntries_read(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);

// ---- java/util/zip Inflater, Deflater and ZipFile (natives_zip.cpp)
int64_t Inflater_init(Handle cls, int32_t nowrap);
bool Inflater_inflate0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
void Inflater_setDictionary0(Handle cls, int64_t stream, Handle b, int32_t off, int32_t len);
int32_t Inflater_adler0(Handle cls, int64_t stream);
void Inflater_reset0(Handle cls, int64_t stream);
void Inflater_end0(Handle cls, int64_t stream);
int64_t Deflater_init(Handle cls, int32_t level, int32_t strategy, int32_t nowrap);
bool Deflater_deflate0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
void Deflater_setDictionary0(Handle cls, int64_t stream, Handle b, int32_t off, int32_t len);
int32_t Deflater_adler0(Handle cls, int64_t stream);
void Deflater_reset0(Handle cls, int64_t stream);
void Deflater_end0(Handle cls, int64_t stream);
bool ZipFile_open0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
void ZipFile_close0(Handle cls, int32_t id);
Handle ZipFile_names0(Handle cls, int32_t id);
Handle ZipFile_fields0(Handle cls, int32_t id);
Handle ZipFile_extra0(Handle cls, int32_t id, int32_t index);
Handle ZipFile_comment0(Handle cls, int32_t id, int32_t index);
bool ZipFile_read0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);

// ---- reflection: java/lang/Class members, cjvm/internal/ClassAttributes, java/lang/reflect
// (natives_reflection.cpp)
Handle Class_declaredMembers0(Handle self, int32_t methods);
Handle Class_declaredModifiers0(Handle self, int32_t methods);
Handle Class_getInterfaces0(Handle self);
bool Class_getClassLoader0(ThreadEnv* env, Handle self, uint32_t* args, uint32_t* result);
bool Class_forName0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
bool Class_forName1(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
bool Class_getNestHost0(ThreadEnv* env, Handle self, uint32_t* args, uint32_t* result);
int32_t Class_isRecord0(Handle self);
Handle ClassAttributes_attribute(Handle cls, Handle c, int32_t kind, int32_t slot, Handle name);
bool ClassAttributes_constant(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
int32_t ClassAttributes_accessFlags(Handle cls, Handle c);
Handle ClassAttributes_exceptionNames(Handle cls, Handle c, int32_t slot);
bool Method_invoke0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
bool Constructor_newInstance0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
bool Field_get0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
bool Field_set0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
int32_t Array_getLength(Handle cls, Handle array);
Handle Array_newArray0(Handle cls, Handle component, int32_t length);
Handle Array_multiNewArray0(Handle cls, Handle component, Handle dimensions);
bool Array_get0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);
void Array_set0(Handle cls, Handle array, int32_t index, Handle value);
Handle AccessibleObject_callerClass(Handle cls);
bool Proxy_defineClass0(ThreadEnv* env, Handle cls, uint32_t* args, uint32_t* result);

}  // namespace cjvm
