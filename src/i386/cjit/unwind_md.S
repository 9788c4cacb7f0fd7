/* The machine-level pieces of the handler search: reading the caller's frame base, the jump that
   resumes compiled code at a handler with its frame base, stack pointer and thread, and the entry
   through which a fault in compiled code raises its exception on the thread's own stack. */

        .text

/* uintptr_t JITCurrentEbp(): the caller's frame base, since this routine makes no frame. */
        .globl JITCurrentEbp
        .hidden JITCurrentEbp
        .type JITCurrentEbp, @function
        .p2align 4
JITCurrentEbp:
        movl %ebp, %eax
        ret
        .size JITCurrentEbp, .-JITCurrentEbp

/* void JITLongJump(ebp, address, esp, env): every argument is read before esp moves. */
        .globl JITLongJump
        .hidden JITLongJump
        .type JITLongJump, @function
        .p2align 4
JITLongJump:
        movl 8(%esp), %eax
        movl 16(%esp), %edi
        movl 4(%esp), %ebp
        movl 12(%esp), %esp
        /* falls into j86ResumeAt */
        .size JITLongJump, .-JITLongJump

/* Entered with ebp, esp and edi set for the target and eax = the address to resume at. The x87
   registers are marked empty: a handler, like the invoker after an exception, expects nothing
   there, and a value left by the raising code would fill the stack over repeated throws. */
        .globl j86ResumeAt
        .hidden j86ResumeAt
        .type j86ResumeAt, @function
j86ResumeAt:
        ffree %st(0)
        ffree %st(1)
        ffree %st(2)
        ffree %st(3)
        ffree %st(4)
        ffree %st(5)
        ffree %st(6)
        ffree %st(7)
        jmp *%eax
        .size j86ResumeAt, .-j86ResumeAt

/* Entered in place of a faulting instruction of compiled code, with edi = the thread, eax = the
   fault's kind and ecx = the faulting address + 1: turns the fault into a call of
   j86RaiseFault(env, kind) from that address, on the thread's own stack. */
        .globl j86FaultStub
        .hidden j86FaultStub
        .type j86FaultStub, @function
        .p2align 4
j86FaultStub:
        pushl %eax
        pushl %edi
        pushl %ecx
        jmp j86RaiseFault
        .size j86FaultStub, .-j86FaultStub

        .section .note.GNU-stack, "", @progbits
