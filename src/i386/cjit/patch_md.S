/* The machine-level half of run-time patching: the trampoline that a patch block's call reaches
   the first time its instruction runs, and the atomic exchange of an instruction's first four
   bytes.

   A patched instruction starts with "jmp block"; the block starts with "call j86DoPatch", so the
   trampoline's return address is the block's address plus 5. The trampoline returns to the
   instruction itself, which then runs patched (or waits in the busy pattern while another thread
   patches it), or, while the class of the static member it uses is being initialised, to a copy
   of the finished instruction that runs once out of line and jumps back behind it. Compiled code
   may keep values in any register and on the x87 stack across the instruction, but no flags. */

/* PatchBlock offsets, asserted in patch.h. */
#define PB_UNDER_JMP 5
#define PB_JMP_ADR 12
#define PATCH_CALL_LENGTH 5
#define JMP_REL32 0xE9
/* What fnsave stores in 32-bit protected mode; the control word comes first. */
#define X87_STATE_SIZE 108

        .text

/* Frame: [ebp] the compiled frame's base, [ebp + 4] the return address; eax, ebx, ecx, edx,
   esi and edi below it, then the x87 state. */
        .globl j86DoPatch
        .hidden j86DoPatch
        .type j86DoPatch, @function
        .p2align 4
j86DoPatch:
        pushl %ebp
        movl %esp, %ebp
        pushl %eax
        pushl %ebx
        pushl %ecx
        pushl %edx
        pushl %esi
        pushl %edi
        subl $X87_STATE_SIZE, %esp
        fnsave (%esp)                       /* the C code below expects an empty x87 stack */
        fldcw (%esp)                        /* fnsave reset the precision and rounding: keep them */
        pushl 4(%ebp)
        pushl (%ebp)
        pushl %edi
        call JITStubRecordCaller            /* the frame walkers find the compiled frame */
        addl $12, %esp
        movl 4(%ebp), %ebx
        subl $PATCH_CALL_LENGTH, %ebx       /* ebx = the block */
        movl PB_JMP_ADR(%ebx), %esi         /* esi = the instruction */
        movl %esi, 4(%ebp)                  /* returning runs it again */
        cmpb $JMP_REL32, (%esi)
        jne 1f                              /* another thread has patched it or is patching it */
        /* While the reference is resolved (which may run initialisers and make the exception of
           a failure, with its stack trace), the frame stands at a byte inside the instruction:
           the frame walkers and the handler search take a return address for one just past a
           call. */
        incl 4(%ebp)
        pushl $0                            /* the out-of-line copy, when the instruction waits */
        pushl %esp
        pushl %ebx
        call j86NearlyFinishPatch
        addl $8, %esp
        popl %ecx
        testl %eax, %eax
        jnz 2f
        decl 4(%ebp)
        testl %ecx, %ecx
        jz 3f
        movl %ecx, 4(%ebp)                  /* runs once out of line, the instruction unpatched */
        jmp 1f
3:      movl PB_UNDER_JMP(%ebx), %eax
        xchgl %eax, (%esi)                  /* the finished first four bytes, in one locked write */
1:      frstor (%esp)
        addl $X87_STATE_SIZE, %esp
        popl %edi
        popl %esi
        popl %edx
        popl %ecx
        popl %ebx
        popl %eax
        popl %ebp
        ret
        /* The instruction is as it was; the frame still stands inside it. */
2:      pushl %eax
        call j86RaisePatchError
        .size j86DoPatch, .-j86DoPatch

/* uint32_t j86ExchangeCodeWord(uint8_t* at, uint32_t word): stores word into the four bytes at
   at in one atomic exchange (the lock is implied), whatever their alignment, and returns what
   they held. */
        .globl j86ExchangeCodeWord
        .hidden j86ExchangeCodeWord
        .type j86ExchangeCodeWord, @function
        .p2align 4
j86ExchangeCodeWord:
        movl 4(%esp), %edx
        movl 8(%esp), %eax
        xchgl %eax, (%edx)
        ret
        .size j86ExchangeCodeWord, .-j86ExchangeCodeWord

        .section .note.GNU-stack, "", @progbits
