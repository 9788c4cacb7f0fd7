// The host's opcode table, one row per opcode: name, fixed length, operand-stack words popped and
// pushed, operand kind, control flow, the local it touches and its width, and any stack effect
// that depends on the operand (field and method descriptors, array dimensions).
#include "bytecodes.h"

namespace cjvm {

namespace {
// Expands one list of opcode rows into three parallel tables, for names, lengths and instruction
// properties, each indexed by the opcode byte. Compile-time checks hold the list to the numbering,
// since the tables go by a row's position and not by its number. On top of them, instructionLength
// measures an instruction in a code array: it takes fixed lengths straight from the table and
// works out the switches and wide from their operand bytes, checking bounds before it reads. N and
// X only keep the rows short: no local, and a local named by the operand.
constexpr int8_t N = LocalNone, X = LocalOperand;
}

// X-macro rows: OP(opcode, name, length, pop, push, operand, flow, local, localWords, var)
#define CJVM_OPCODES(OP) \
  OP(0, "nop", 1, 0, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(1, "aconst_null", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(2, "iconst_m1", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(3, "iconst_0", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(4, "iconst_1", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(5, "iconst_2", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(6, "iconst_3", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(7, "iconst_4", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(8, "iconst_5", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(9, "lconst_0", 1, 0, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(10, "lconst_1", 1, 0, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(11, "fconst_0", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(12, "fconst_1", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(13, "fconst_2", 1, 0, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(14, "dconst_0", 1, 0, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(15, "dconst_1", 1, 0, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(16, "bipush", 2, 0, 1, OpdByte, FlowNext, N, 0, VarNone) \
  OP(17, "sipush", 3, 0, 1, OpdShort, FlowNext, N, 0, VarNone) \
  OP(18, "ldc", 2, 0, 1, OpdLdc, FlowNext, N, 0, VarNone) \
  OP(19, "ldc_w", 3, 0, 1, OpdLdcW, FlowNext, N, 0, VarNone) \
  OP(20, "ldc2_w", 3, 0, 2, OpdLdc2W, FlowNext, N, 0, VarNone) \
  OP(21, "iload", 2, 0, 1, OpdLocal, FlowNext, X, 1, VarNone) \
  OP(22, "lload", 2, 0, 2, OpdLocal, FlowNext, X, 2, VarNone) \
  OP(23, "fload", 2, 0, 1, OpdLocal, FlowNext, X, 1, VarNone) \
  OP(24, "dload", 2, 0, 2, OpdLocal, FlowNext, X, 2, VarNone) \
  OP(25, "aload", 2, 0, 1, OpdLocal, FlowNext, X, 1, VarNone) \
  OP(26, "iload_0", 1, 0, 1, OpdNone, FlowNext, 0, 1, VarNone) \
  OP(27, "iload_1", 1, 0, 1, OpdNone, FlowNext, 1, 1, VarNone) \
  OP(28, "iload_2", 1, 0, 1, OpdNone, FlowNext, 2, 1, VarNone) \
  OP(29, "iload_3", 1, 0, 1, OpdNone, FlowNext, 3, 1, VarNone) \
  OP(30, "lload_0", 1, 0, 2, OpdNone, FlowNext, 0, 2, VarNone) \
  OP(31, "lload_1", 1, 0, 2, OpdNone, FlowNext, 1, 2, VarNone) \
  OP(32, "lload_2", 1, 0, 2, OpdNone, FlowNext, 2, 2, VarNone) \
  OP(33, "lload_3", 1, 0, 2, OpdNone, FlowNext, 3, 2, VarNone) \
  OP(34, "fload_0", 1, 0, 1, OpdNone, FlowNext, 0, 1, VarNone) \
  OP(35, "fload_1", 1, 0, 1, OpdNone, FlowNext, 1, 1, VarNone) \
  OP(36, "fload_2", 1, 0, 1, OpdNone, FlowNext, 2, 1, VarNone) \
  OP(37, "fload_3", 1, 0, 1, OpdNone, FlowNext, 3, 1, VarNone) \
  OP(38, "dload_0", 1, 0, 2, OpdNone, FlowNext, 0, 2, VarNone) \
  OP(39, "dload_1", 1, 0, 2, OpdNone, FlowNext, 1, 2, VarNone) \
  OP(40, "dload_2", 1, 0, 2, OpdNone, FlowNext, 2, 2, VarNone) \
  OP(41, "dload_3", 1, 0, 2, OpdNone, FlowNext, 3, 2, VarNone) \
  OP(42, "aload_0", 1, 0, 1, OpdNone, FlowNext, 0, 1, VarNone) \
  OP(43, "aload_1", 1, 0, 1, OpdNone, FlowNext, 1, 1, VarNone) \
  OP(44, "aload_2", 1, 0, 1, OpdNone, FlowNext, 2, 1, VarNone) \
  OP(45, "aload_3", 1, 0, 1, OpdNone, FlowNext, 3, 1, VarNone) \
  OP(46, "iaload", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(47, "laload", 1, 2, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(48, "faload", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(49, "daload", 1, 2, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(50, "aaload", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(51, "baload", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(52, "caload", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(53, "saload", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(54, "istore", 2, 1, 0, OpdLocal, FlowNext, X, 1, VarNone) \
  OP(55, "lstore", 2, 2, 0, OpdLocal, FlowNext, X, 2, VarNone) \
  OP(56, "fstore", 2, 1, 0, OpdLocal, FlowNext, X, 1, VarNone) \
  OP(57, "dstore", 2, 2, 0, OpdLocal, FlowNext, X, 2, VarNone) \
  OP(58, "astore", 2, 1, 0, OpdLocal, FlowNext, X, 1, VarNone) \
  OP(59, "istore_0", 1, 1, 0, OpdNone, FlowNext, 0, 1, VarNone) \
  OP(60, "istore_1", 1, 1, 0, OpdNone, FlowNext, 1, 1, VarNone) \
  OP(61, "istore_2", 1, 1, 0, OpdNone, FlowNext, 2, 1, VarNone) \
  OP(62, "istore_3", 1, 1, 0, OpdNone, FlowNext, 3, 1, VarNone) \
  OP(63, "lstore_0", 1, 2, 0, OpdNone, FlowNext, 0, 2, VarNone) \
  OP(64, "lstore_1", 1, 2, 0, OpdNone, FlowNext, 1, 2, VarNone) \
  OP(65, "lstore_2", 1, 2, 0, OpdNone, FlowNext, 2, 2, VarNone) \
  OP(66, "lstore_3", 1, 2, 0, OpdNone, FlowNext, 3, 2, VarNone) \
  OP(67, "fstore_0", 1, 1, 0, OpdNone, FlowNext, 0, 1, VarNone) \
  OP(68, "fstore_1", 1, 1, 0, OpdNone, FlowNext, 1, 1, VarNone) \
  OP(69, "fstore_2", 1, 1, 0, OpdNone, FlowNext, 2, 1, VarNone) \
  OP(70, "fstore_3", 1, 1, 0, OpdNone, FlowNext, 3, 1, VarNone) \
  OP(71, "dstore_0", 1, 2, 0, OpdNone, FlowNext, 0, 2, VarNone) \
  OP(72, "dstore_1", 1, 2, 0, OpdNone, FlowNext, 1, 2, VarNone) \
  OP(73, "dstore_2", 1, 2, 0, OpdNone, FlowNext, 2, 2, VarNone) \
  OP(74, "dstore_3", 1, 2, 0, OpdNone, FlowNext, 3, 2, VarNone) \
  OP(75, "astore_0", 1, 1, 0, OpdNone, FlowNext, 0, 1, VarNone) \
  OP(76, "astore_1", 1, 1, 0, OpdNone, FlowNext, 1, 1, VarNone) \
  OP(77, "astore_2", 1, 1, 0, OpdNone, FlowNext, 2, 1, VarNone) \
  OP(78, "astore_3", 1, 1, 0, OpdNone, FlowNext, 3, 1, VarNone) \
  OP(79, "iastore", 1, 3, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(80, "lastore", 1, 4, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(81, "fastore", 1, 3, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(82, "dastore", 1, 4, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(83, "aastore", 1, 3, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(84, "bastore", 1, 3, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(85, "castore", 1, 3, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(86, "sastore", 1, 3, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(87, "pop", 1, 1, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(88, "pop2", 1, 2, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(89, "dup", 1, 1, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(90, "dup_x1", 1, 2, 3, OpdNone, FlowNext, N, 0, VarNone) \
  OP(91, "dup_x2", 1, 3, 4, OpdNone, FlowNext, N, 0, VarNone) \
  OP(92, "dup2", 1, 2, 4, OpdNone, FlowNext, N, 0, VarNone) \
  OP(93, "dup2_x1", 1, 3, 5, OpdNone, FlowNext, N, 0, VarNone) \
  OP(94, "dup2_x2", 1, 4, 6, OpdNone, FlowNext, N, 0, VarNone) \
  OP(95, "swap", 1, 2, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(96, "iadd", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(97, "ladd", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(98, "fadd", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(99, "dadd", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(100, "isub", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(101, "lsub", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(102, "fsub", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(103, "dsub", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(104, "imul", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(105, "lmul", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(106, "fmul", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(107, "dmul", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(108, "idiv", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(109, "ldiv", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(110, "fdiv", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(111, "ddiv", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(112, "irem", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(113, "lrem", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(114, "frem", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(115, "drem", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(116, "ineg", 1, 1, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(117, "lneg", 1, 2, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(118, "fneg", 1, 1, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(119, "dneg", 1, 2, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(120, "ishl", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(121, "lshl", 1, 3, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(122, "ishr", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(123, "lshr", 1, 3, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(124, "iushr", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(125, "lushr", 1, 3, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(126, "iand", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(127, "land", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(128, "ior", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(129, "lor", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(130, "ixor", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(131, "lxor", 1, 4, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(132, "iinc", 3, 0, 0, OpdIinc, FlowNext, X, 1, VarNone) \
  OP(133, "i2l", 1, 1, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(134, "i2f", 1, 1, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(135, "i2d", 1, 1, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(136, "l2i", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(137, "l2f", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(138, "l2d", 1, 2, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(139, "f2i", 1, 1, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(140, "f2l", 1, 1, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(141, "f2d", 1, 1, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(142, "d2i", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(143, "d2l", 1, 2, 2, OpdNone, FlowNext, N, 0, VarNone) \
  OP(144, "d2f", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(145, "i2b", 1, 1, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(146, "i2c", 1, 1, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(147, "i2s", 1, 1, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(148, "lcmp", 1, 4, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(149, "fcmpl", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(150, "fcmpg", 1, 2, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(151, "dcmpl", 1, 4, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(152, "dcmpg", 1, 4, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(153, "ifeq", 3, 1, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(154, "ifne", 3, 1, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(155, "iflt", 3, 1, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(156, "ifge", 3, 1, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(157, "ifgt", 3, 1, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(158, "ifle", 3, 1, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(159, "if_icmpeq", 3, 2, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(160, "if_icmpne", 3, 2, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(161, "if_icmplt", 3, 2, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(162, "if_icmpge", 3, 2, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(163, "if_icmpgt", 3, 2, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(164, "if_icmple", 3, 2, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(165, "if_acmpeq", 3, 2, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(166, "if_acmpne", 3, 2, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(167, "goto", 3, 0, 0, OpdBranch2, FlowGoto, N, 0, VarNone) \
  OP(168, "jsr", 3, 0, 1, OpdBranch2, FlowJsr, N, 0, VarNone) \
  OP(169, "ret", 2, 0, 0, OpdLocal, FlowRet, X, 1, VarNone) \
  OP(170, "tableswitch", 0, 1, 0, OpdSwitch, FlowSwitch, N, 0, VarNone) \
  OP(171, "lookupswitch", 0, 1, 0, OpdSwitch, FlowSwitch, N, 0, VarNone) \
  OP(172, "ireturn", 1, 1, 0, OpdNone, FlowEnd, N, 0, VarNone) \
  OP(173, "lreturn", 1, 2, 0, OpdNone, FlowEnd, N, 0, VarNone) \
  OP(174, "freturn", 1, 1, 0, OpdNone, FlowEnd, N, 0, VarNone) \
  OP(175, "dreturn", 1, 2, 0, OpdNone, FlowEnd, N, 0, VarNone) \
  OP(176, "areturn", 1, 1, 0, OpdNone, FlowEnd, N, 0, VarNone) \
  OP(177, "return", 1, 0, 0, OpdNone, FlowEnd, N, 0, VarNone) \
  OP(178, "getstatic", 3, 0, 0, OpdField, FlowNext, N, 0, VarPushField) \
  OP(179, "putstatic", 3, 0, 0, OpdField, FlowNext, N, 0, VarPopField) \
  OP(180, "getfield", 3, 1, 0, OpdField, FlowNext, N, 0, VarPushField) \
  OP(181, "putfield", 3, 1, 0, OpdField, FlowNext, N, 0, VarPopField) \
  OP(182, "invokevirtual", 3, 1, 0, OpdMethod, FlowNext, N, 0, VarInvoke) \
  OP(183, "invokespecial", 3, 1, 0, OpdMethod, FlowNext, N, 0, VarInvoke) \
  OP(184, "invokestatic", 3, 0, 0, OpdMethod, FlowNext, N, 0, VarInvoke) \
  OP(185, "invokeinterface", 5, 1, 0, OpdInterfaceMethod, FlowNext, N, 0, VarInvoke) \
  OP(186, "invokedynamic", 5, 0, 0, OpdDynamicCall, FlowNext, N, 0, VarInvoke) \
  OP(187, "new", 3, 0, 1, OpdClass, FlowNext, N, 0, VarNone) \
  OP(188, "newarray", 2, 1, 1, OpdArrayType, FlowNext, N, 0, VarNone) \
  OP(189, "anewarray", 3, 1, 1, OpdClass, FlowNext, N, 0, VarNone) \
  OP(190, "arraylength", 1, 1, 1, OpdNone, FlowNext, N, 0, VarNone) \
  OP(191, "athrow", 1, 1, 0, OpdNone, FlowEnd, N, 0, VarNone) \
  OP(192, "checkcast", 3, 1, 1, OpdClass, FlowNext, N, 0, VarNone) \
  OP(193, "instanceof", 3, 1, 1, OpdClass, FlowNext, N, 0, VarNone) \
  OP(194, "monitorenter", 1, 1, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(195, "monitorexit", 1, 1, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(196, "wide", 0, 0, 0, OpdWide, FlowNext, N, 0, VarNone) \
  OP(197, "multianewarray", 4, 0, 1, OpdMultiArray, FlowNext, N, 0, VarMultiArray) \
  OP(198, "ifnull", 3, 1, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(199, "ifnonnull", 3, 1, 0, OpdBranch2, FlowCond, N, 0, VarNone) \
  OP(200, "goto_w", 5, 0, 0, OpdBranch4, FlowGoto, N, 0, VarNone) \
  OP(201, "jsr_w", 5, 0, 1, OpdBranch4, FlowJsr, N, 0, VarNone) \
  OP(202, "breakpoint", 1, 0, 0, OpdNone, FlowNext, N, 0, VarNone) \
  OP(203, "ldc_quick", 2, 0, 1, OpdLdc, FlowNext, N, 0, VarNone) \
  OP(204, "ldc_w_quick", 3, 0, 1, OpdLdcW, FlowNext, N, 0, VarNone) \
  OP(205, "ldc2_w_quick", 3, 0, 2, OpdLdc2W, FlowNext, N, 0, VarNone) \
  OP(206, "getfield_quick", 3, 1, 1, OpdQuickSlot, FlowNext, N, 0, VarNone) \
  OP(207, "putfield_quick", 3, 2, 0, OpdQuickSlot, FlowNext, N, 0, VarNone) \
  OP(208, "getfield2_quick", 3, 1, 2, OpdQuickSlot, FlowNext, N, 0, VarNone) \
  OP(209, "putfield2_quick", 3, 3, 0, OpdQuickSlot, FlowNext, N, 0, VarNone) \
  OP(210, "getstatic_quick", 3, 0, 1, OpdField, FlowNext, N, 0, VarNone) \
  OP(211, "putstatic_quick", 3, 1, 0, OpdField, FlowNext, N, 0, VarNone) \
  OP(212, "getstatic2_quick", 3, 0, 2, OpdField, FlowNext, N, 0, VarNone) \
  OP(213, "putstatic2_quick", 3, 2, 0, OpdField, FlowNext, N, 0, VarNone) \
  OP(214, "invokevirtual_quick", 3, 0, 0, OpdQuickVirtual, FlowNext, N, 0, VarMethodSlot) \
  OP(215, "invokenonvirtual_quick", 3, 1, 0, OpdMethod, FlowNext, N, 0, VarInvoke) \
  OP(216, "invokesuper_quick", 3, 0, 0, OpdQuickSuper, FlowNext, N, 0, VarMethodSlot) \
  OP(217, "invokestatic_quick", 3, 0, 0, OpdMethod, FlowNext, N, 0, VarInvoke) \
  OP(218, "invokeinterface_quick", 5, 1, 0, OpdInterfaceMethod, FlowNext, N, 0, VarInvoke) \
  OP(219, "invokevirtualobject_quick", 3, 0, 0, OpdQuickVirtual, FlowNext, N, 0, VarMethodSlot) \
  OP(220, "invokeignored_quick", 3, 0, 0, OpdQuickIgnored, FlowNext, N, 0, VarDiscard) \
  OP(221, "new_quick", 3, 0, 1, OpdClass, FlowNext, N, 0, VarNone) \
  OP(222, "anewarray_quick", 3, 1, 1, OpdClass, FlowNext, N, 0, VarNone) \
  OP(223, "multianewarray_quick", 4, 0, 1, OpdMultiArray, FlowNext, N, 0, VarMultiArray) \
  OP(224, "checkcast_quick", 3, 1, 1, OpdClass, FlowNext, N, 0, VarNone) \
  OP(225, "instanceof_quick", 3, 1, 1, OpdClass, FlowNext, N, 0, VarNone) \
  OP(226, "invokevirtual_quick_w", 3, 1, 0, OpdMethod, FlowNext, N, 0, VarInvoke) \
  OP(227, "getfield_quick_w", 3, 1, 0, OpdField, FlowNext, N, 0, VarPushField) \
  OP(228, "putfield_quick_w", 3, 1, 0, OpdField, FlowNext, N, 0, VarPopField) \
  OP(229, "nonnull_quick", 1, 1, 0, OpdNone, FlowNext, N, 0, VarNone)

// The rows run 0..229 without gaps, so each expands in place; values without a row stay null / 0.
#define CJVM_OPCODE(op, name, len, pop, push, opd, flow, local, words, var) op,
// Each of these macros picks its columns from a row and drops the rest, the opcode number
// included, so only the row's position ties a value to its opcode.
#define CJVM_NAME(op, name, len, pop, push, opd, flow, local, words, var) name,
// A row length of 0 marks an opcode whose size depends on its operands; instructionLength handles
// those before it consults the table.
#define CJVM_LENGTH(op, name, len, pop, push, opd, flow, local, words, var) len,
// The values fill OpcodeInfo by position, so their order must match the order of the struct's
// fields. A change to either one has to be made in both.
#define CJVM_INFO(op, name, len, pop, push, opd, flow, local, words, var) \
  {pop, push, opd, flow, local, words, var},

namespace {
// The opcode column alone, kept so that the numbering can be checked during compilation.
constexpr int rowOpcodes[] = {CJVM_OPCODES(CJVM_OPCODE)};
// Compares each row's number with its position. If the row for 50 were dropped, position 50 would
// hold 51 and the result would be false; a row entered twice is caught in the same way.
constexpr bool rowsInOrder() {
  // The cast makes the bound signed like i, which avoids comparing an int with a size_t.
  for (int i = 0; i < int(sizeof rowOpcodes / sizeof rowOpcodes[0]); i++)
    if (rowOpcodes[i] != i) return false;
  return true;
}
// Without this, one misplaced row would shift the name, length and stack effect of every opcode
// after it, and the code would still compile.
static_assert(rowsInOrder(), "opcode rows must run 0, 1, 2, ... without gaps");
// The order check can't notice rows missing at the end, since a shorter list is still in order.
// This one demands 229 + 1 = 230 rows, so a new quick form needs both a row and a higher
// OpLastQuick.
static_assert(sizeof rowOpcodes / sizeof rowOpcodes[0] == OpLastQuick + 1, "a row per opcode");

// Reads four bytes as a signed big-endian number, the byte order of class files, at any alignment.
// The caller must have made sure that all four bytes exist.
int32_t readInt(const uint8_t* p) {
  // Widening to uint32_t before the shift matters: a byte promoted to int and shifted by 24 could
  // run into the sign bit. The bytes FF FF FF FE give -2.
  return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

// tableswitch and lookupswitch: padding to a 4-byte boundary, the default, then their table.
int switchLength(const uint8_t* code, uint32_t pc, uint32_t codeLength) {
  // Rounds up to the first multiple of 4 after the opcode, counted from the start of the code and
  // not from the instruction. For pc = 0 and pc = 3 it is 4, for pc = 4 it is 8, so there are 0 to
  // 3 padding bytes.
  uint32_t defaultAt = (pc + 4) & ~3u;
  bool table = code[pc] == OpTableswitch;
  // A tableswitch header is three ints (default, low, high), a lookupswitch header two (default,
  // number of pairs).
  uint32_t headerEnd = defaultAt + (table ? 12 : 8);
  // Has to come before the reads below, which take their ints from inside the header.
  if (headerEnd > codeLength) return 0;
  // 64 bits because the operands can be any ints: low = -2^31 with high = 2^31 - 1 makes 2^32
  // entries, too many for 32 bits, and the byte count is larger still.
  int64_t entries, entryBytes;
  if (table) {
    // Both bounds are inclusive: low 1 and high 3 make 3 entries. The first operand is widened
    // before the subtraction so that the difference can't overflow.
    entries = int64_t(readInt(code + defaultAt + 8)) - readInt(code + defaultAt + 4) + 1;
    // A tableswitch entry is just a branch offset, its key being implied by its position.
    entryBytes = 4;
  } else {
    entries = readInt(code + defaultAt + 4);
    // A lookupswitch entry is a pair: the key to match and its branch offset.
    entryBytes = 8;
  }
  // A negative pair count, or a high more than one below low, would put the end before the
  // header's end. Zero entries are accepted and leave only the default.
  if (entries < 0) return 0;
  // With pc = 1, low = 1 and high = 3, the default is at 4, the header ends at 16 and the table at
  // 28, so the length is 27, opcode and padding included.
  int64_t end = headerEnd + entries * entryBytes;
  // The limit is tested in 64 bits before narrowing, so an oversized table yields 0 and not a
  // truncated length. An end exactly at codeLength still fits.
  return end > codeLength ? 0 : int(end - pc);
}

// wide: the prefix and the load, store, ret or iinc it widens.
int wideLength(const uint8_t* code, uint32_t pc, uint32_t codeLength) {
  // The widened opcode is the byte after the prefix, so that byte must exist before it is read.
  if (pc + 1 >= codeLength) return 0;
  uint8_t op = code[pc + 1];
  // The rows marked X are exactly the instructions that can be widened. Forms with an implied
  // local, such as iload_0, don't match, nor does a second wide. An unused opcode doesn't either,
  // because its zeroed row has local 0 and not LocalOperand.
  bool widens = opcodeInfo[op].local == LocalOperand;
  // Prefix, opcode and a 2-byte local index make 4; iinc adds a 2-byte constant. The table's own
  // lengths, 2 and 3, describe the narrow forms and can't be used here.
  int length = op == 132 /* iinc */ ? 6 : 4;
  return widens && pc + length <= codeLength ? length : 0;
}
}  // namespace

// The header's extern declarations give these three const arrays external linkage, which const
// objects at namespace scope otherwise lack. They also let wideLength above use opcodeInfo before
// its definition.
const char* const opcodeNames[256] = {CJVM_OPCODES(CJVM_NAME)};
// Only 230 of the 256 entries have a row. The rest are 0, and that is how instructionLength
// recognizes an unused opcode.
const int8_t opcodeLengths[256] = {CJVM_OPCODES(CJVM_LENGTH)};
// An unused entry is all zeros, which reads as FlowNext, OpdNone and local 0, much like a real
// instruction. Check for a nonzero instructionLength before relying on an entry for a byte taken
// from code.
const OpcodeInfo opcodeInfo[256] = {CJVM_OPCODES(CJVM_INFO)};

// Measures a single instruction and doesn't check its operands' meaning, such as whether a branch
// target or constant-pool index is valid. A caller that steps through code by adding the result to
// pc must stop at 0, or it would never advance.
int instructionLength(const uint8_t* code, uint32_t pc, uint32_t codeLength) {
  // Covers the read of the opcode byte here and in both helpers, which rely on pc being inside the
  // code.
  if (pc >= codeLength) return 0;
  uint8_t op = code[pc];
  // The switches and wide have to be picked out before the table lookup, where their length of 0
  // would make them look unused.
  if (op == OpTableswitch || op == OpLookupswitch) return switchLength(code, pc, codeLength);
  if (op == OpWide) return wideLength(code, pc, codeLength);
  // The quick forms and breakpoint have rows too, so code already rewritten to quick forms can be
  // measured as well.
  int length = opcodeLengths[op];
  // Rejects both an unused opcode and an instruction cut off by the end of the code: a 3-byte
  // invokevirtual at pc 5 needs codeLength to be at least 8, and with 7 the result is 0.
  return length > 0 && pc + length <= codeLength ? length : 0;
}

}  // namespace cjvm
