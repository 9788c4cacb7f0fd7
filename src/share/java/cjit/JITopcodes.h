// The bytecode opcode table: one row per opcode (its enumerator, mnemonic, length and the effect
// pass 1 gives it), the tables built from it, instruction lengths, big-endian operand readers and
// the one-instruction bytecode listing.
#pragma once
#include <cstdint>

// X(id, mnemonic, length, pass-1 effect, words popped, words pushed), in opcode order from 0.
// Length 99 marks the switches (their length depends on the operands), 0 "wide" and the unused
// opcode. The effect names a case of pass 1's scan; popped and pushed are read by the Simple and
// Branch effects only.
#define JIT_OPCODES(X)                                                                   \
  X(Nop, "nop", 1, TriggerA, 0, 0)                                                       \
  X(AconstNull, "aconst_null", 1, Simple, 0, 1)                                          \
  X(IconstM1, "iconst_m1", 1, Simple, 0, 1)                                              \
  X(Iconst0, "iconst_0", 1, Simple, 0, 1)                                                \
  X(Iconst1, "iconst_1", 1, Simple, 0, 1)                                                \
  X(Iconst2, "iconst_2", 1, Simple, 0, 1)                                                \
  X(Iconst3, "iconst_3", 1, Simple, 0, 1)                                                \
  X(Iconst4, "iconst_4", 1, Simple, 0, 1)                                                \
  X(Iconst5, "iconst_5", 1, Simple, 0, 1)                                                \
  X(Lconst0, "lconst_0", 1, Simple, 0, 2)                                                \
  X(Lconst1, "lconst_1", 1, Simple, 0, 2)                                                \
  X(Fconst0, "fconst_0", 1, Simple, 0, 1)                                                \
  X(Fconst1, "fconst_1", 1, Simple, 0, 1)                                                \
  X(Fconst2, "fconst_2", 1, Simple, 0, 1)                                                \
  X(Dconst0, "dconst_0", 1, Simple, 0, 2)                                                \
  X(Dconst1, "dconst_1", 1, Simple, 0, 2)                                                \
  X(Bipush, "bipush", 2, Simple, 0, 1)                                                   \
  X(Sipush, "sipush", 3, Simple, 0, 1)                                                   \
  X(Ldc, "ldc", 2, Const, 0, 0)                                                          \
  X(LdcW, "ldc_w", 3, Const, 0, 0)                                                       \
  X(Ldc2W, "ldc2_w", 3, Const, 0, 0)                                                     \
  X(Iload, "iload", 2, LoadInt, 0, 1)                                                    \
  X(Lload, "lload", 2, Simple, 0, 2)                                                     \
  X(Fload, "fload", 2, Simple, 0, 1)                                                     \
  X(Dload, "dload", 2, Simple, 0, 2)                                                     \
  X(Aload, "aload", 2, Simple, 0, 1)                                                     \
  X(Iload0, "iload_0", 1, LoadInt, 0, 1)                                                 \
  X(Iload1, "iload_1", 1, LoadInt, 0, 1)                                                 \
  X(Iload2, "iload_2", 1, LoadInt, 0, 1)                                                 \
  X(Iload3, "iload_3", 1, LoadInt, 0, 1)                                                 \
  X(Lload0, "lload_0", 1, Simple, 0, 2)                                                  \
  X(Lload1, "lload_1", 1, Simple, 0, 2)                                                  \
  X(Lload2, "lload_2", 1, Simple, 0, 2)                                                  \
  X(Lload3, "lload_3", 1, Simple, 0, 2)                                                  \
  X(Fload0, "fload_0", 1, Simple, 0, 1)                                                  \
  X(Fload1, "fload_1", 1, Simple, 0, 1)                                                  \
  X(Fload2, "fload_2", 1, Simple, 0, 1)                                                  \
  X(Fload3, "fload_3", 1, Simple, 0, 1)                                                  \
  X(Dload0, "dload_0", 1, Simple, 0, 2)                                                  \
  X(Dload1, "dload_1", 1, Simple, 0, 2)                                                  \
  X(Dload2, "dload_2", 1, Simple, 0, 2)                                                  \
  X(Dload3, "dload_3", 1, Simple, 0, 2)                                                  \
  X(Aload0, "aload_0", 1, Simple, 0, 1)                                                  \
  X(Aload1, "aload_1", 1, Simple, 0, 1)                                                  \
  X(Aload2, "aload_2", 1, Simple, 0, 1)                                                  \
  X(Aload3, "aload_3", 1, Simple, 0, 1)                                                  \
  X(Iaload, "iaload", 1, Simple, 2, 1)                                                   \
  X(Laload, "laload", 1, Simple, 2, 2)                                                   \
  X(Faload, "faload", 1, Simple, 2, 1)                                                   \
  X(Daload, "daload", 1, Simple, 2, 2)                                                   \
  X(Aaload, "aaload", 1, Simple, 2, 1)                                                   \
  X(Baload, "baload", 1, Simple, 2, 1)                                                   \
  X(Caload, "caload", 1, Simple, 2, 1)                                                   \
  X(Saload, "saload", 1, Simple, 2, 1)                                                   \
  X(Istore, "istore", 2, Simple, 1, 0)                                                   \
  X(Lstore, "lstore", 2, Simple, 2, 0)                                                   \
  X(Fstore, "fstore", 2, Simple, 1, 0)                                                   \
  X(Dstore, "dstore", 2, Simple, 2, 0)                                                   \
  X(Astore, "astore", 2, Simple, 1, 0)                                                   \
  X(Istore0, "istore_0", 1, Simple, 1, 0)                                                \
  X(Istore1, "istore_1", 1, Simple, 1, 0)                                                \
  X(Istore2, "istore_2", 1, Simple, 1, 0)                                                \
  X(Istore3, "istore_3", 1, Simple, 1, 0)                                                \
  X(Lstore0, "lstore_0", 1, Simple, 2, 0)                                                \
  X(Lstore1, "lstore_1", 1, Simple, 2, 0)                                                \
  X(Lstore2, "lstore_2", 1, Simple, 2, 0)                                                \
  X(Lstore3, "lstore_3", 1, Simple, 2, 0)                                                \
  X(Fstore0, "fstore_0", 1, Simple, 1, 0)                                                \
  X(Fstore1, "fstore_1", 1, Simple, 1, 0)                                                \
  X(Fstore2, "fstore_2", 1, Simple, 1, 0)                                                \
  X(Fstore3, "fstore_3", 1, Simple, 1, 0)                                                \
  X(Dstore0, "dstore_0", 1, Simple, 2, 0)                                                \
  X(Dstore1, "dstore_1", 1, Simple, 2, 0)                                                \
  X(Dstore2, "dstore_2", 1, Simple, 2, 0)                                                \
  X(Dstore3, "dstore_3", 1, Simple, 2, 0)                                                \
  X(Astore0, "astore_0", 1, Simple, 1, 0)                                                \
  X(Astore1, "astore_1", 1, Simple, 1, 0)                                                \
  X(Astore2, "astore_2", 1, Simple, 1, 0)                                                \
  X(Astore3, "astore_3", 1, Simple, 1, 0)                                                \
  X(Iastore, "iastore", 1, Simple, 3, 0)                                                 \
  X(Lastore, "lastore", 1, Simple, 4, 0)                                                 \
  X(Fastore, "fastore", 1, Simple, 3, 0)                                                 \
  X(Dastore, "dastore", 1, Simple, 4, 0)                                                 \
  X(Aastore, "aastore", 1, Simple, 3, 0)                                                 \
  X(Bastore, "bastore", 1, Simple, 3, 0)                                                 \
  X(Castore, "castore", 1, Simple, 3, 0)                                                 \
  X(Sastore, "sastore", 1, Simple, 3, 0)                                                 \
  X(Pop, "pop", 1, Simple, 1, 0)                                                         \
  X(Pop2, "pop2", 1, Simple, 2, 0)                                                       \
  X(Dup, "dup", 1, Simple, 0, 1)                                                         \
  X(DupX1, "dup_x1", 1, Simple, 0, 1)                                                    \
  X(DupX2, "dup_x2", 1, Simple, 0, 1)                                                    \
  X(Dup2, "dup2", 1, Simple, 0, 2)                                                       \
  X(Dup2X1, "dup2_x1", 1, Simple, 0, 2)                                                  \
  X(Dup2X2, "dup2_x2", 1, Simple, 0, 2)                                                  \
  X(Swap, "swap", 1, Simple, 0, 0)                                                       \
  X(Iadd, "iadd", 1, Simple, 1, 0)                                                       \
  X(Ladd, "ladd", 1, Simple, 2, 0)                                                       \
  X(Fadd, "fadd", 1, Simple, 1, 0)                                                       \
  X(Dadd, "dadd", 1, Simple, 2, 0)                                                       \
  X(Isub, "isub", 1, Simple, 1, 0)                                                       \
  X(Lsub, "lsub", 1, Simple, 2, 0)                                                       \
  X(Fsub, "fsub", 1, Simple, 1, 0)                                                       \
  X(Dsub, "dsub", 1, Simple, 2, 0)                                                       \
  X(Imul, "imul", 1, Simple, 1, 0)                                                       \
  X(Lmul, "lmul", 1, Simple, 2, 0)                                                       \
  X(Fmul, "fmul", 1, Simple, 1, 0)                                                       \
  X(Dmul, "dmul", 1, Simple, 2, 0)                                                       \
  X(Idiv, "idiv", 1, Simple, 1, 0)                                                       \
  X(Ldiv, "ldiv", 1, Simple, 2, 0)                                                       \
  X(Fdiv, "fdiv", 1, Simple, 1, 0)                                                       \
  X(Ddiv, "ddiv", 1, Simple, 2, 0)                                                       \
  X(Irem, "irem", 1, Simple, 1, 0)                                                       \
  X(Lrem, "lrem", 1, Simple, 2, 0)                                                       \
  X(Frem, "frem", 1, Simple, 1, 0)                                                       \
  X(Drem, "drem", 1, Simple, 2, 0)                                                       \
  X(Ineg, "ineg", 1, Simple, 0, 0)                                                       \
  X(Lneg, "lneg", 1, Simple, 0, 0)                                                       \
  X(Fneg, "fneg", 1, Simple, 0, 0)                                                       \
  X(Dneg, "dneg", 1, Simple, 0, 0)                                                       \
  X(Ishl, "ishl", 1, Simple, 1, 0)                                                       \
  X(Lshl, "lshl", 1, Simple, 1, 0)                                                       \
  X(Ishr, "ishr", 1, Simple, 1, 0)                                                       \
  X(Lshr, "lshr", 1, Simple, 1, 0)                                                       \
  X(Iushr, "iushr", 1, Simple, 1, 0)                                                     \
  X(Lushr, "lushr", 1, Simple, 1, 0)                                                     \
  X(Iand, "iand", 1, Simple, 1, 0)                                                       \
  X(Land, "land", 1, Simple, 2, 0)                                                       \
  X(Ior, "ior", 1, Simple, 1, 0)                                                         \
  X(Lor, "lor", 1, Simple, 2, 0)                                                         \
  X(Ixor, "ixor", 1, Simple, 1, 0)                                                       \
  X(Lxor, "lxor", 1, Simple, 2, 0)                                                       \
  X(Iinc, "iinc", 3, TriggerA, 0, 0)                                                     \
  X(I2l, "i2l", 1, Simple, 0, 1)                                                         \
  X(I2f, "i2f", 1, Simple, 0, 0)                                                         \
  X(I2d, "i2d", 1, Simple, 0, 1)                                                         \
  X(L2i, "l2i", 1, Simple, 1, 0)                                                         \
  X(L2f, "l2f", 1, Simple, 1, 0)                                                         \
  X(L2d, "l2d", 1, Simple, 0, 0)                                                         \
  X(F2i, "f2i", 1, Simple, 0, 0)                                                         \
  X(F2l, "f2l", 1, Simple, 0, 1)                                                         \
  X(F2d, "f2d", 1, Simple, 0, 1)                                                         \
  X(D2i, "d2i", 1, Simple, 1, 0)                                                         \
  X(D2l, "d2l", 1, Simple, 0, 0)                                                         \
  X(D2f, "d2f", 1, Simple, 1, 0)                                                         \
  X(I2b, "i2b", 1, Simple, 0, 0)                                                         \
  X(I2c, "i2c", 1, Simple, 0, 0)                                                         \
  X(I2s, "i2s", 1, Simple, 0, 0)                                                         \
  X(Lcmp, "lcmp", 1, Simple, 3, 0)                                                       \
  X(Fcmpl, "fcmpl", 1, Simple, 1, 0)                                                     \
  X(Fcmpg, "fcmpg", 1, Simple, 1, 0)                                                     \
  X(Dcmpl, "dcmpl", 1, Simple, 3, 0)                                                     \
  X(Dcmpg, "dcmpg", 1, Simple, 3, 0)                                                     \
  X(Ifeq, "ifeq", 3, Branch, 1, 0)                                                       \
  X(Ifne, "ifne", 3, Branch, 1, 0)                                                       \
  X(Iflt, "iflt", 3, Branch, 1, 0)                                                       \
  X(Ifge, "ifge", 3, Branch, 1, 0)                                                       \
  X(Ifgt, "ifgt", 3, Branch, 1, 0)                                                       \
  X(Ifle, "ifle", 3, Branch, 1, 0)                                                       \
  X(IfIcmpeq, "if_icmpeq", 3, Branch, 2, 0)                                              \
  X(IfIcmpne, "if_icmpne", 3, Branch, 2, 0)                                              \
  X(IfIcmplt, "if_icmplt", 3, Branch, 2, 0)                                              \
  X(IfIcmpge, "if_icmpge", 3, Branch, 2, 0)                                              \
  X(IfIcmpgt, "if_icmpgt", 3, Branch, 2, 0)                                              \
  X(IfIcmple, "if_icmple", 3, Branch, 2, 0)                                              \
  X(IfAcmpeq, "if_acmpeq", 3, Branch, 2, 0)                                              \
  X(IfAcmpne, "if_acmpne", 3, Branch, 2, 0)                                              \
  X(Goto, "goto", 3, Goto, 0, 0)                                                         \
  X(Jsr, "jsr", 3, Jsr, 0, 0)                                                            \
  X(Ret, "ret", 2, Ret, 0, 0)                                                            \
  X(Tableswitch, "tableswitch", 99, TableSwitch, 0, 0)                                   \
  X(Lookupswitch, "lookupswitch", 99, LookupSwitch, 0, 0)                                \
  X(Ireturn, "ireturn", 1, EndRun, 0, 0)                                                 \
  X(Lreturn, "lreturn", 1, EndRun, 0, 0)                                                 \
  X(Freturn, "freturn", 1, EndRun, 0, 0)                                                 \
  X(Dreturn, "dreturn", 1, EndRun, 0, 0)                                                 \
  X(Areturn, "areturn", 1, EndRun, 0, 0)                                                 \
  X(Return, "return", 1, EndRun, 0, 0)                                                   \
  X(Getstatic, "getstatic", 3, GetStatic, 0, 0)                                          \
  X(Putstatic, "putstatic", 3, PutStatic, 0, 0)                                          \
  X(Getfield, "getfield", 3, GetField, 0, 0)                                             \
  X(Putfield, "putfield", 3, PutField, 0, 0)                                             \
  X(Invokevirtual, "invokevirtual", 3, Invoke, 0, 0)                                     \
  X(Invokespecial, "invokespecial", 3, Invoke, 0, 0)                                     \
  X(Invokestatic, "invokestatic", 3, InvokeStatic, 0, 0)                                 \
  X(Invokeinterface, "invokeinterface", 5, InvokeInterface, 0, 0)                        \
  X(Invokedynamic, "invokedynamic", 5, InvokeDynamic, 0, 0)                              \
  X(New, "new", 3, Simple, 0, 1)                                                         \
  X(Newarray, "newarray", 2, Simple, 0, 0)                                               \
  X(Anewarray, "anewarray", 3, Simple, 0, 0)                                             \
  X(Arraylength, "arraylength", 1, Simple, 0, 0)                                         \
  X(Athrow, "athrow", 1, EndRun, 0, 0)                                                   \
  X(Checkcast, "checkcast", 3, Simple, 0, 0)                                             \
  X(Instanceof, "instanceof", 3, Simple, 0, 0)                                           \
  X(Monitorenter, "monitorenter", 1, Simple, 1, 0)                                       \
  X(Monitorexit, "monitorexit", 1, Simple, 1, 0)                                         \
  X(Wide, "wide", 0, Wide, 0, 0)                                                         \
  X(Multianewarray, "multianewarray", 4, MultiNew, 0, 0)                                 \
  X(Ifnull, "ifnull", 3, Branch, 1, 0)                                                   \
  X(Ifnonnull, "ifnonnull", 3, Branch, 1, 0)                                             \
  X(GotoW, "goto_w", 5, Goto, 0, 0)                                                      \
  X(JsrW, "jsr_w", 5, Jsr, 0, 0)                                                         \
  X(Breakpoint, "breakpoint", 1, Unknown, 0, 0)                                          \
  X(LdcQuick, "ldc_quick", 2, Const, 0, 0)                                               \
  X(LdcWQuick, "ldc_w_quick", 3, Const, 0, 0)                                            \
  X(Ldc2WQuick, "ldc2_w_quick", 3, Const, 0, 0)                                          \
  X(GetfieldQuick, "getfield_quick", 3, BadQuick, 0, 0)                                  \
  X(PutfieldQuick, "putfield_quick", 3, BadQuick, 0, 0)                                  \
  X(Getfield2Quick, "getfield2_quick", 3, BadQuick, 0, 0)                                \
  X(Putfield2Quick, "putfield2_quick", 3, BadQuick, 0, 0)                                \
  X(GetstaticQuick, "getstatic_quick", 3, GetStatic, 0, 0)                               \
  X(PutstaticQuick, "putstatic_quick", 3, PutStatic, 0, 0)                               \
  X(Getstatic2Quick, "getstatic2_quick", 3, GetStatic, 0, 0)                             \
  X(Putstatic2Quick, "putstatic2_quick", 3, PutStatic, 0, 0)                             \
  X(InvokevirtualQuick, "invokevirtual_quick", 3, BadQuick, 0, 0)                        \
  X(InvokenonvirtualQuick, "invokenonvirtual_quick", 3, Invoke, 0, 0)                    \
  X(InvokesuperQuick, "invokesuper_quick", 3, InvokeSuperQuick, 0, 0)                    \
  X(InvokestaticQuick, "invokestatic_quick", 3, InvokeStatic, 0, 0)                      \
  X(InvokeinterfaceQuick, "invokeinterface_quick", 5, InvokeInterfaceQuick, 0, 0)        \
  X(InvokevirtualobjectQuick, "invokevirtualobject_quick", 3, BadQuick, 0, 0)            \
  X(InvokeignoredQuick, "invokeignored_quick", 3, InvokeIgnored, 0, 0)                   \
  X(NewQuick, "new_quick", 3, Simple, 0, 1)                                              \
  X(AnewarrayQuick, "anewarray_quick", 3, Simple, 0, 0)                                  \
  X(MultianewarrayQuick, "multianewarray_quick", 4, MultiNew, 0, 0)                      \
  X(CheckcastQuick, "checkcast_quick", 3, Simple, 0, 0)                                  \
  X(InstanceofQuick, "instanceof_quick", 3, Simple, 0, 0)                                \
  X(InvokevirtualQuickW, "invokevirtual_quick_w", 3, Invoke, 0, 0)                       \
  X(GetfieldQuickW, "getfield_quick_w", 3, GetField, 0, 0)                               \
  X(PutfieldQuickW, "putfield_quick_w", 3, PutField, 0, 0)                               \
  X(NonnullQuick, "nonnull_quick", 1, Simple, 1, 0)

// The opcodes by name: BcNop = 0 ... BcNonnullQuick = 229; the opcodes above have no instruction.
enum Bytecode {
// Only the first column is used here: the prefix "Bc" is pasted onto it and the other five
// arguments are dropped. The prefix keeps a row such as Return or New from adding a bare, very
// general name to every file that includes this header. No enumerator is given an explicit value,
// so an opcode's number is simply the position of its row. Nop in the first row is 0, AconstNull 1
// and IconstM1 2. A row put in the middle would therefore renumber every opcode after it, and
// these numbers must equal the bytes found in the bytecode.
#define JIT_OPCODE_ENUM(id, name, length, effect, pop, push) Bc##id,
  // One expansion of the table writes the whole enumerator list, and each row brings its own
  // trailing comma, so another enumerator can follow directly. That last one, BcDefinedCount,
  // takes the value after BcNonnullQuick, which is 230. It grows by itself when a row is appended,
  // and it is a bound rather than an opcode: a byte at or above it has no row. The helper macro is
  // undefined straight afterwards, so other expansions of JIT_OPCODES can pass a generator of
  // their own and pick different columns from the same rows.
  JIT_OPCODES(JIT_OPCODE_ENUM)
#undef JIT_OPCODE_ENUM
  BcDefinedCount
};
// Two fixed points check the row positions at compile time. BcJsrW closes the standard
// instructions and BcNonnullQuick closes the table, so a row lost or added before "jsr_w" moves
// both, and one lost or added after it moves only the second. With one load row missing, for
// example, BcJsrW would become 200 and the build would stop. Two rows that change places between
// the fixed points leave both values as they are, so the order inside each stretch has to be kept
// by hand when rows are edited. Appending rows at the end needs the second number raised only if
// the check is moved to the new last row.
static_assert(BcJsrW == 201 && BcNonnullQuick == 229, "the opcode rows are in opcode order");

// These are the two values of the length column that are markers and not byte counts. The other
// rows have lengths from 1 to 5, so neither marker can be mistaken for a real length. Code that
// steps through bytecode must test for both before it adds a table entry to an offset: adding 0
// would stay on the same byte forever, and adding 99 would land at an arbitrary place, inside the
// switch or beyond it. The enum has no name because the values are only compared with the int16_t
// entries of bytecodeLength.
enum {
  // A switch has 0 to 3 padding bytes after its opcode, then 4-byte words whose number depends on
  // its cases, so no fixed length fits. Take a "tableswitch" at offset 10 with cases 0 to 2:
  // JITSwitchOperands(10) is 14 & ~3 = 12, leaving one padding byte. Three words for default, low
  // and high take 12 bytes and three jump offsets another 12, so the instruction ends at 36 and is
  // 26 bytes long. The same switch at offset 11 also starts its words at 12 and is 25 bytes long.
  // The offset must count from the start of the method's code.
  BytecodeLengthVariable = 99,  // "tableswitch", "lookupswitch": measured from their operands
  // The prefix changes the size of the instruction behind it, so its own row can give no useful
  // number. "iload" grows from 2 bytes to 3 because its local number becomes two bytes, and the
  // prefix makes the span 4. "iinc" grows from 3 to 5, because its constant widens too, and spans
  // 6. The two length functions differ by exactly this prefix byte: one measures from the modified
  // opcode, the other from the prefix. As 0 is shared with the unused opcode, a zero entry alone
  // does not prove that a prefix was found; the opcode has to be compared with BcWide.
  BytecodeLengthWide = 0,       // "wide" (and the unused opcode): measured with what follows
};

// The table has 256 entries, more than the 230 rows, so that an opcode byte can be used as the
// index without a range check. The index has to be unsigned: byte 0xB6 is 182, "invokevirtual",
// but read through a signed char it would be -74 and point before the array. Byte 96 selects
// "iadd". Both the characters and the pointers are const. The word extern matters here, because a
// const array at namespace scope would otherwise be private to each source file instead of being
// one shared table.
extern const char* const bytecodeNames[256];
// Indexed by the opcode byte like the names, with the opcode byte counted in the length. An entry
// describes the plain form of an instruction, so it is right by itself only when no wide prefix is
// in force and the entry is neither of the two markers. For plain code the next offset is the
// current one plus the entry: "iconst_0" at 0 has length 1, "sipush" at 1 has length 3, and the
// next instruction is at 4. Where a prefix or a switch may occur, JITInstructionSpan is the call
// that gives the full step.
extern const int16_t bytecodeLength[256];

// The local number implied by the short loads and stores "iload_0" ... "astore_3"; -1 for the
// opcodes between the two groups. Index with opcode - ShortFormLocalBase.
enum { ShortFormLocalBase = BcIload0, ShortFormLocalCount = BcAstore3 - BcIload0 + 1 };
// The range runs from opcode 26 to 78, so there are 53 entries. Indexes 0 to 19 are the loads and
// 33 to 52 the stores, four opcodes for each type; the 13 between them are -1. "lload_2" is opcode
// 32, index 6, local 2, and "astore_3" is index 52, local 3. The gap is not a multiple of four, so
// the low two bits of the index would give wrong locals for the stores. Callers must check that
// the opcode is in range before indexing, and test for -1 before using the result. The two-byte
// "iload", opcode 21, lies below the base.
extern const int32_t shortFormLocal[ShortFormLocalCount];

// Length of the instruction at offset, its opcode byte included but not a preceding wide prefix;
// wide is 1 when such a prefix is in force.
int JITBytecodeLength(const uint8_t* code, uint32_t offset, int wide);

// Length of the whole instruction at offset: a wide prefix together with the instruction it
// modifies. Zero or less for an opcode that has no instruction.
int JITInstructionSpan(const uint8_t* code, uint32_t offset);

// Lists the instruction at offset on the standard error stream.
void JITPrintBytecode(const uint8_t* code, uint32_t offset, int wide);

// Big-endian operand readers.
inline uint32_t JITReadU16(const uint8_t* p) { return (uint32_t)(p[0] << 8 | p[1]); }
// The cast to int16_t is what brings in the sign: the value is cut to 16 bits and then widened
// with its top bit copied. Bytes FF FD are 65533 from JITReadU16 and -3 here, so a "goto" at
// offset 20 with these bytes goes back to 17 instead of far forward. Use this reader for branch
// distances and the "sipush" constant. Constant pool indexes and wide local numbers are unsigned
// and need JITReadU16, since 80 01 means 32769 there and would come out as -32767 here. Two bytes
// must be readable at p.
inline int32_t JITReadS16(const uint8_t* p) { return (int16_t)JITReadU16(p); }
// Reads the four-byte operands: the distances of "goto_w" and "jsr_w" and the words of the
// switches. The value is put together byte by byte, so p needs no alignment and the result is the
// same on little-endian and big-endian hosts. This matters for "goto_w", whose operand starts one
// byte after the opcode at whatever offset that is. For a switch, p must already be past the
// padding, at the offset that JITSwitchOperands returns. No length is passed in, so the caller
// must know that all four bytes lie within the code.
inline int32_t JITReadS32(const uint8_t* p) {
  // Each uint8_t would be promoted to a signed int before the shift, and a first byte of 0x80 or
  // more shifted by 24 would run into the sign bit. Shifting as uint32_t avoids that, and the sign
  // appears only in the final conversion. Bytes FF FF FF F6 join to 0xFFFFFFF6, which becomes -10.
  // The last byte needs no cast because it is not shifted and turns unsigned when it is combined
  // with the rest. JITReadU16 can do without these casts, as its largest value, 65535, fits in an
  // int.
  return (int32_t)((uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]);
}

// The first 4-byte boundary after a switch opcode at offset, where its operand words start.
inline uint32_t JITSwitchOperands(uint32_t offset) { return (offset + 4) & ~3u; }
