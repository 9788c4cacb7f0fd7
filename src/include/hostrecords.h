// The records the host virtual machine and the compiler share, at the byte offsets and widths that
// generated code uses as displacements. Gaps between the shared fields belong to the host; each gap
// is a named host field or an explicit pad, so that every shared offset can be asserted below.
#pragma once
#include <cstddef>
#include <cstdint>

struct ClassBlock;
struct MethodBlock;
struct FieldBlock;
struct JavaFrame;
struct JavaStackChunk;

// Every Java reference is the address of a two-word handle.
struct ObjectHandle {
  void* body;          // instance fields, or array elements
  uintptr_t methods;   // object: its MethodTable (low 5 bits zero); array: length * 32 + type code
};
typedef ObjectHandle* Handle;

// Array element type codes, stored in the low 5 bits of an array handle's second word.
enum ArrayTypeCode {
  ArrayOfRefs = 2,
  ArrayOfBoolean = 4,
  ArrayOfChar = 5,
  ArrayOfFloat = 6,
  ArrayOfDouble = 7,
  ArrayOfByte = 8,
  ArrayOfShort = 9,
  ArrayOfInt = 10,
  ArrayOfLong = 11,
};
enum { ArrayTypeMask = 0x1f, ArrayLengthShift = 5 };

struct MethodTable {
  Handle classHandle;
  MethodBlock* slot[1];  // virtual slot i; the table is as long as the class needs
};

// A class handle's body.
struct ClassBlock {
  uint32_t host00;
  const char* name;            // slash form
  uint32_t host08[2];
  Handle superclass;           // null for the root class
  uint32_t host14;
  void* classLoader;           // compared for identity only
  uint32_t host1c;
  uint32_t* constantPool;
  MethodBlock* methods;        // 100-byte records
  uint32_t host28[2];
  MethodTable* methodTable;
  uint32_t host34[5];
  uint16_t constantPoolCount;
  uint16_t methodCount;
  uint32_t host4c[2];
  uint16_t instanceSize;       // bytes
  uint16_t access;
  uint16_t status;
  uint16_t host5a[3];
  uint32_t* interfaceTable;    // count, then (interface handle, int32 index array) pairs
};

enum ClassAccess {
  ClassFinal = 0x10,
  ClassSuper = 0x20,
  ClassInterface = 0x200,
  ClassAbstract = 0x400,
};
enum { ClassStatusInitialized = 0x2 };  // set once the class is initialised

// A method record; the first 24 bytes have a FieldBlock's layout.
struct MethodBlock {
  Handle classHandle;
  const char* signature;
  const char* name;
  uint32_t host0c;
  uint16_t access;
  uint16_t host12;
  uint32_t tableIndex;         // method-table index; for an interface method, its interface index
  uint8_t* code;               // bytecode, or the bound native function
  struct ExceptionEntry* exceptionTable;
  uint32_t host20[2];
  uint32_t codeLength;
  uint32_t exceptionCount;
  uint32_t host30[2];
  void* invoker;
  uint16_t argWords;           // receiver included; long and double count 2
  uint16_t maxStack;
  uint16_t localWords;
  uint16_t host42;
  void* compiledCode;
  void* codeInfo;              // CodeInfo; for a directly called native, the entry to call
  uint32_t compiledFlags;
  void* copiedFor;             // host: the class a method-table copy of an interface method was made for
  uint32_t host54[4];
};

enum MethodAccess {
  AccPrivate = 0x2,
  AccStatic = 0x8,
  AccFinal = 0x10,
  AccSynchronized = 0x20,
  AccNative = 0x100,
  AccAbstract = 0x400,
  AccCompiled = 0x4000,
};

enum CompiledFlags {
  CompiledFrameSizesValid = 0x01,
  CompiledDone = 0x02,
  CompiledGivenUp = 0x04,
  CompiledClearedOnSuccess = 0x08,
  CompiledCodeOffset8 = 0x10,
};

struct FieldBlock {
  Handle classHandle;
  const char* signature;       // 'D' or 'J' first: two words
  const char* name;
  uint32_t host0c;
  uint16_t access;
  uint16_t host12;
  uint32_t offsetOrValue;      // instance: body offset; static: the value (8-byte storage for D/J)
};

// A volatile long or double field is 8-byte aligned (in an object body, or its static storage),
// so that it can be read and written in one access.
enum FieldAccess { AccVolatile = 0x40 };

// Constant-pool tags: the low 7 bits of an entry's tag byte; ConstResolved marks a resolved entry.
enum ConstantTag {
  ConstUtf8 = 1,
  ConstInteger = 3,
  ConstFloat = 4,
  ConstLong = 5,
  ConstDouble = 6,
  ConstClass = 7,
  ConstString = 8,
  ConstFieldref = 9,
  ConstMethodref = 10,
  ConstInterfaceMethodref = 11,
  ConstNameAndType = 12,
  ConstMethodHandle = 15,
  ConstMethodType = 16,
  ConstInvokeDynamic = 18,     // resolved: the MethodBlock the linked call site calls
  ConstTagMask = 0x7f,
  ConstResolved = 0x80,
};

// One entry of a bytecode exception table: the range from start up to, not including, end (the
// compiled copy uses code offsets the same way).
struct ExceptionEntry {
  uint32_t start;
  uint32_t end;
  uint32_t handler;
  uint32_t host0c;
  uint16_t catchType;          // constant-pool index of a class entry; 0 = any
  uint16_t host12;
};

struct ThreadEnv {
  uint32_t host00;
  JavaFrame* currentFrame;
  uint32_t host08;
  uint8_t exceptionKind;       // positive while an exception is pending
  uint8_t host0d[3];
  Handle exception;
};

struct JavaFrame {
  uint32_t hostFrameMark;      // host: HostFrameMark in a frame the host pushed for its own calls
  uint32_t host04;
  uint32_t* optop;             // next free operand-stack word
  uint32_t* vars;
  JavaFrame* prev;
  JavaStackChunk* chunk;       // null in a scratch frame
  uintptr_t lastpc;            // or the ebp of the compiled method that last called out
  MethodBlock* currentMethod;
  Handle monitor;
  uint32_t stackWords;         // host: the operand-stack words the frame may use
  uint32_t ostack[1];          // the operand-stack area; in a scratch frame, a compiled frame base
};

struct JavaStackChunk {
  uint32_t host00[2];
  JavaStackChunk* next;
  uint32_t* end;               // end of the usable area
  uint32_t host10;
  uint32_t data[1];            // frames are placed from here
};

// The first words of a compiled method's CodeInfo (the compiler's record, left in the method's
// codeInfo field): the host reads where the method's code and patch blocks lie.
struct CodeInfoHead {
  uint8_t* code;               // first byte of the method's code
  uint32_t compilerWords[5];
  uint32_t extent;             // code length plus the patch blocks behind it
};

// Every offset and width generated code relies on.
#define CHECK_FIELD(rec, field, off, width)                                   \
  static_assert(offsetof(rec, field) == (off), #rec "." #field " offset");   \
  static_assert(sizeof(((rec*)0)->field) == (width), #rec "." #field " width")

CHECK_FIELD(ObjectHandle, body, 0x00, 4);
CHECK_FIELD(ObjectHandle, methods, 0x04, 4);
static_assert(sizeof(ObjectHandle) == 8, "a handle is two words");

CHECK_FIELD(MethodTable, classHandle, 0x00, 4);
static_assert(offsetof(MethodTable, slot) == 0x04, "virtual slot 0 follows the class handle");

CHECK_FIELD(ClassBlock, name, 0x04, 4);
CHECK_FIELD(ClassBlock, superclass, 0x10, 4);
CHECK_FIELD(ClassBlock, classLoader, 0x18, 4);
CHECK_FIELD(ClassBlock, constantPool, 0x20, 4);
CHECK_FIELD(ClassBlock, methods, 0x24, 4);
CHECK_FIELD(ClassBlock, methodTable, 0x30, 4);
CHECK_FIELD(ClassBlock, constantPoolCount, 0x48, 2);
CHECK_FIELD(ClassBlock, methodCount, 0x4a, 2);
CHECK_FIELD(ClassBlock, instanceSize, 0x54, 2);
CHECK_FIELD(ClassBlock, access, 0x56, 2);
CHECK_FIELD(ClassBlock, status, 0x58, 2);
CHECK_FIELD(ClassBlock, interfaceTable, 0x60, 4);

CHECK_FIELD(MethodBlock, classHandle, 0x00, 4);
CHECK_FIELD(MethodBlock, signature, 0x04, 4);
CHECK_FIELD(MethodBlock, name, 0x08, 4);
CHECK_FIELD(MethodBlock, access, 0x10, 2);
CHECK_FIELD(MethodBlock, tableIndex, 0x14, 4);
CHECK_FIELD(MethodBlock, code, 0x18, 4);
CHECK_FIELD(MethodBlock, exceptionTable, 0x1c, 4);
CHECK_FIELD(MethodBlock, codeLength, 0x28, 4);
CHECK_FIELD(MethodBlock, exceptionCount, 0x2c, 4);
CHECK_FIELD(MethodBlock, invoker, 0x38, 4);
CHECK_FIELD(MethodBlock, argWords, 0x3c, 2);
CHECK_FIELD(MethodBlock, maxStack, 0x3e, 2);
CHECK_FIELD(MethodBlock, localWords, 0x40, 2);
CHECK_FIELD(MethodBlock, compiledCode, 0x44, 4);
CHECK_FIELD(MethodBlock, codeInfo, 0x48, 4);
CHECK_FIELD(MethodBlock, compiledFlags, 0x4c, 4);
static_assert(sizeof(MethodBlock) == 100, "method arrays have a 100-byte stride");

CHECK_FIELD(FieldBlock, classHandle, 0x00, 4);
CHECK_FIELD(FieldBlock, signature, 0x04, 4);
CHECK_FIELD(FieldBlock, name, 0x08, 4);
CHECK_FIELD(FieldBlock, access, 0x10, 2);
CHECK_FIELD(FieldBlock, offsetOrValue, 0x14, 4);
static_assert(sizeof(FieldBlock) == 24, "a field record is the first 24 bytes of a method record");

CHECK_FIELD(ExceptionEntry, start, 0, 4);
CHECK_FIELD(ExceptionEntry, end, 4, 4);
CHECK_FIELD(ExceptionEntry, handler, 8, 4);
CHECK_FIELD(ExceptionEntry, catchType, 16, 2);
static_assert(sizeof(ExceptionEntry) == 20, "exception-table entries are 20 bytes");

CHECK_FIELD(ThreadEnv, currentFrame, 0x04, 4);
CHECK_FIELD(ThreadEnv, exceptionKind, 0x0c, 1);
CHECK_FIELD(ThreadEnv, exception, 0x10, 4);

CHECK_FIELD(JavaFrame, optop, 0x08, 4);
CHECK_FIELD(JavaFrame, vars, 0x0c, 4);
CHECK_FIELD(JavaFrame, prev, 0x10, 4);
CHECK_FIELD(JavaFrame, chunk, 0x14, 4);
CHECK_FIELD(JavaFrame, lastpc, 0x18, 4);
CHECK_FIELD(JavaFrame, currentMethod, 0x1c, 4);
CHECK_FIELD(JavaFrame, monitor, 0x20, 4);
static_assert(offsetof(JavaFrame, ostack) == 0x28, "the operand stack follows a 40-byte header");

CHECK_FIELD(JavaStackChunk, next, 0x08, 4);
CHECK_FIELD(JavaStackChunk, end, 0x0c, 4);
static_assert(offsetof(JavaStackChunk, data) == 0x14, "frames start 20 bytes into a chunk");

CHECK_FIELD(CodeInfoHead, code, 0x00, 4);
CHECK_FIELD(CodeInfoHead, extent, 0x18, 4);

#undef CHECK_FIELD
