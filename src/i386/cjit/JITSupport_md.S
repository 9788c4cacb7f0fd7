/* The hand-written run-time stubs: the invoker through which the host runs compiled code, the
   four targets of pre-shims (compile, abstract method, bind a native, run in the interpreter)
   and the three stubs through which compiled code calls native methods.

   Compiled code calls with edi = its ThreadEnv and ebp = its frame base, and keeps only esp, ebp
   and edi across a call. A pre-shim target is entered with the MethodBlock at [esp], the compiled
   caller's return address at [esp + 4] and the argument words above it. Every stub that an
   exception can pass through keeps a standard frame ([ebp] = caller's ebp, [ebp + 4] = return
   address) so that the handler search climbs from it to the compiled caller. */
#include "stuboffsets.h"

        .text

.macro STUB name
        .globl \name
        .hidden \name
        .type \name, @function
        .p2align 4
\name:
.endm

.macro LABEL name
        .globl \name
        .hidden \name
\name:
.endm

/* Names, in the current host frame, the compiled method that made the call and its frame base.
   At a pre-shim target's entry; keeps the stack as it is. */
.macro RECORD_CALLER
        movl 4(%esp), %eax
        pushl %eax
        pushl %ebp
        pushl %edi
        call JITStubRecordCaller
        addl $12, %esp
.endm

/* A result for the compiled caller, by the return-type character in al: 'V' nothing, 'F' and 'D'
   on st(0), anything else the low word in eax and the high word in edx. */
.macro LOAD_RESULT low, high
        cmpb $'V', %al
        je 3f
        cmpb $'F', %al
        je 1f
        cmpb $'D', %al
        je 2f
        movl \low, %eax
        movl \high, %edx
        jmp 3f
1:      flds \low
        jmp 3f
2:      fldl \low
3:
.endm

/* int JITInvokeCompiledMethod(receiverOrClass, mb, argWords, env): runs mb's compiled code with
   the argument words found at the current frame's operand-stack top, stores the result there and
   returns 1, or 0 with an exception pending. The handler search resumes at JITInvokerResumePoint
   with ebp = this frame and edi = env when no compiled frame handles an exception. */
STUB JITInvokeCompiledMethod
        pushl %ebp
        movl %esp, %ebp
        pushl %ebx
        pushl %esi
        pushl %edi
        movl 20(%ebp), %edi
        movl ENV_CURRENT_FRAME(%edi), %ebx
        pushl %ebx                          /* -16: the caller's frame */
        movl 12(%ebp), %esi
        pushl MB_SIGNATURE(%esi)
        call JITReturnTypeChar
        movl %eax, (%esp)                   /* -20: the return-type character */
        pushl %esi
        pushl %edi
        call JITPushEntryFrame
        addl $8, %esp
        testl %eax, %eax
        jz 9f
        movl FRAME_OPTOP(%ebx), %edx
        movl 16(%ebp), %ecx
        testl %ecx, %ecx
        jz 1f
0:      pushl -4(%edx,%ecx,4)               /* last word first: they keep their order */
        decl %ecx
        jnz 0b
1:      testw $ACC_STATIC, MB_ACCESS(%esi)
        jz 2f
        pushl 8(%ebp)                       /* a static method's class word */
2:      call *MB_COMPILED_CODE(%esi)
LABEL JITInvokerResumePoint
        leal -20(%ebp), %esp
        movl -16(%ebp), %ebx
        movl FRAME_OPTOP(%ebx), %ecx
        movzbl -20(%ebp), %esi
        cmpl $'V', %esi
        je 7f
        cmpl $'F', %esi
        je 4f
        cmpl $'D', %esi
        je 5f
        movl %eax, (%ecx)
        addl $4, %ecx
        cmpl $'J', %esi
        jne 7f
        movl %edx, (%ecx)
        addl $4, %ecx
        jmp 7f
4:      fstps (%ecx)
        addl $4, %ecx
        jmp 7f
5:      fstpl (%ecx)
        addl $8, %ecx
7:      movl %ecx, FRAME_OPTOP(%ebx)
        movl %ebx, ENV_CURRENT_FRAME(%edi)  /* drops the entry frame */
        xorl %eax, %eax
        cmpb $0, ENV_EXCEPTION_KIND(%edi)
        setle %al
9:      movl -12(%ebp), %edi
        movl -8(%ebp), %esi
        movl -4(%ebp), %ebx
        leave
        ret
        .size JITInvokeCompiledMethod, .-JITInvokeCompiledMethod

/* Compiles the method and continues in whatever now runs it, as if called directly; without the
   stack to compile, the caller gets the StackOverflowError pending. */
STUB JITCompileStub
        RECORD_CALLER
        call JITCompileMethod               /* its argument is the MethodBlock at [esp] */
        addl $4, %esp
        cmpb $0, ENV_EXCEPTION_KIND(%edi)
        jg throwToCaller
        jmp *%eax
        .size JITCompileStub, .-JITCompileStub

/* Turns the stack into a call of JITStubAbstractMethod(mb, env, receiver) from the compiled caller:
   the receiver, the first argument word, lies behind the two words it takes. */
STUB JITAbstractStub
        RECORD_CALLER
        movl 4(%esp), %ecx
        movl %edi, 4(%esp)
        pushl %ecx
        jmp JITStubAbstractMethod
        .size JITAbstractStub, .-JITAbstractStub

/* Binds the native method and continues in the stub that calls it, with the MethodBlock and the
   return address in place again. */
STUB JITNativeStub
        RECORD_CALLER
        popl %eax
        pushl %ebp
        movl %esp, %ebp
        pushl %eax
        pushl %eax
        pushl %edi
        call JITBindNative
        movl -4(%ebp), %ecx
        leave
        pushl %ecx
        jmp *%eax
        .size JITNativeStub, .-JITNativeStub

/* Runs a method the compiler gave up in the interpreter and returns its result to the compiled
   caller; a pending exception goes to the handler search instead. */
STUB JITInterpretStub
        RECORD_CALLER
        popl %eax
        pushl %ebp
        movl %esp, %ebp
        pushl %esi
        pushl %ebx
        subl $8, %esp                       /* the result area at -16 */
        leal -16(%ebp), %ecx
        pushl %ecx
        pushl %ebp
        pushl %eax
        pushl %edi
        call JITStubExecuteMethod
        LOAD_RESULT -16(%ebp), -12(%ebp)
        movl -8(%ebp), %ebx
        movl -4(%ebp), %esi
        leave
        ret
        .size JITInterpretStub, .-JITInterpretStub

/* Calls a native bound by the second linker through its host invoker. */
STUB JITNativeCallStub
        RECORD_CALLER
        popl %eax
        pushl %ebp
        movl %esp, %ebp
        subl $8, %esp                       /* the result area at -8 */
        leal -8(%ebp), %ecx
        pushl %ecx
        pushl %ebp
        pushl %eax
        pushl %edi
        call JITStubInvokeNative
        LOAD_RESULT -8(%ebp), -4(%ebp)
        leave
        ret
        .size JITNativeCallStub, .-JITNativeCallStub

/* Without the stack a native function may take, the caller gets StackOverflowError: at a direct
   stub's entry, the MethodBlock at [esp] and the return address above it. */
.macro NATIVE_ROOM
        pushl $NATIVE_STACK_BYTES
        call JITStackHasRoom
        addl $4, %esp
        testl %eax, %eax
        jz nativeWithoutRoom
.endm

/* Calls a native bound by the first linker at its function, with the compiled caller's argument
   words as its arguments. While it runs, the caller's return address is parked in the caller's
   frame word at ebp - 4 and the native returns to JITNativeDirectReturn. */
STUB JITNativeDirectStub
        RECORD_CALLER
        NATIVE_ROOM
        popl %eax
        popl %ecx
        movl %ecx, -4(%ebp)
        call *MB_CODE_INFO(%eax)
LABEL JITNativeDirectReturn
        pushl -4(%ebp)
        cmpb $0, ENV_EXCEPTION_KIND(%edi)
        jg throwToCaller
        ret
        .size JITNativeDirectStub, .-JITNativeDirectStub

/* The same for a synchronized native, with the monitor of its first argument word (the receiver,
   or a static method's class) held around the call. ebx keeps the key: the native preserves it,
   the compiled caller does not need it. */
STUB JITNativeDirectSyncStub
        RECORD_CALLER
        NATIVE_ROOM
        popl %eax
        popl %ecx
        movl %ecx, -4(%ebp)
        movl (%esp), %ebx
        pushl %eax
        pushl %ebx
        call JITStubMonitorEnter
        addl $4, %esp
        popl %eax
        call *MB_CODE_INFO(%eax)
LABEL JITNativeDirectSyncReturn
        pushl %edx
        pushl %eax
        pushl %ebx
        call JITStubMonitorExit
        addl $4, %esp
        popl %eax
        popl %edx
        pushl -4(%ebp)
        cmpb $0, ENV_EXCEPTION_KIND(%edi)
        jg throwToCaller
        ret
        .size JITNativeDirectSyncStub, .-JITNativeDirectSyncStub

/* The return address is back at [esp]: a standard frame over it, then the handler search. */
throwToCaller:
        pushl %ebp
        movl %esp, %ebp
        pushl %edi
        call JITStubThrow

nativeWithoutRoom:
        addl $4, %esp                       /* the MethodBlock */
        pushl %ebp
        movl %esp, %ebp
        pushl %edi
        call JITStubStackOverflow

/* int JITStackHasRoom(uint32_t bytes); see JITruntime.h. */
STUB JITStackHasRoom
        movl %esp, %ecx
        subl 4(%esp), %ecx
LABEL JITStackRoomProbe
        movl (%ecx), %eax
        movl $1, %eax
        ret
LABEL JITStackRoomMissing
        xorl %eax, %eax
        ret
        .size JITStackHasRoom, .-JITStackHasRoom

        .section .note.GNU-stack, "", @progbits
