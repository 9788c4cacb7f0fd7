// What the stand-in compiler library records for the tests: the link vector it was started with
// and every call of the hooks it installed. The tests find the record through standinRecord().
#pragma once
#include <cstdint>

#include "hostlink.h"

enum { StandinMaxClasses = 4096 };

struct StandinRecord {
  int startCalls;
  HostLink link;                     // the vector as it was when the host called the entry point
  int preparedCount;                 // calls of the class-preparation hook
  uintptr_t prepared[StandinMaxClasses];   // their class handles, in call order
  int invokeCalls;
  uintptr_t invokeArgs[4];           // receiver or class, method block, argument words, thread
  int noOpCalls, freeCalls, pcInBytecodeCalls, frameBytecodePcCalls, callerFrameCalls;
};

extern "C" StandinRecord* standinRecord();
