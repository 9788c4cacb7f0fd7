/* Record offsets and constants the hand-written stubs use, as plain definitions that both the
   assembler and C++ read; invoke.cpp checks each against the host records. */
#pragma once

#define MB_SIGNATURE 0x04
#define MB_ACCESS 0x10
#define MB_COMPILED_CODE 0x44
#define MB_CODE_INFO 0x48
#define ACC_STATIC 0x8
#define ENV_CURRENT_FRAME 0x04
#define ENV_EXCEPTION_KIND 0x0c
#define FRAME_OPTOP 0x08
#define NATIVE_STACK_BYTES 0x4000
