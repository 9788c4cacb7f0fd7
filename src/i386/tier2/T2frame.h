// The frame of a tier-2 method below its saved ebp: the 12 bytes every compiled frame keeps (-4
// where the native-call stubs park a return address; -8 here holds the ThreadEnv while edi
// serves as an allocatable register; -12 the object a synchronized method holds locked), an 8-byte scratch word pair for float and
// double values on their way between registers and memory, then the frame slots of spilled vregs.
#pragma once

enum : int {
  T2FrameEnvSlot = -8,
  T2FrameMonitorSlot = -12,  // the object a synchronized method locks, where the unwinder finds it
  T2FrameFpTemp = -20,     // 8 bytes, -20 to -13
  T2FrameFixedBytes = 20,
  T2StackProbeBytes = 1792,  // how far below the new frame the prologue touches the stack
};
