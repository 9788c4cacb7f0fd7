// cjvmCollectGarbage(env, cause, seen, clearSoft): the way into a collection. It pushes the
// callee-saved registers its caller left, which may hold references, and hands the stack pointer
// below them to cjvmCollectFrom: the collector scans its own thread from there, the registers and
// then its callers' frames, and never its own frames, whose unwritten words are stale.
        .text
        .globl  cjvmCollectGarbage
        .type   cjvmCollectGarbage, @function
cjvmCollectGarbage:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        movl    %esp, %eax
        andl    $-16, %esp
        subl    $12, %esp
        pushl   %eax                    // where the scan of this thread begins
        pushl   20(%ebp)                // clearSoft
        pushl   16(%ebp)                // seen
        pushl   12(%ebp)                // cause
        pushl   8(%ebp)                 // env
        call    cjvmCollectFrom
        leal    -12(%ebp), %esp
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret
        .size   cjvmCollectGarbage, .-cjvmCollectGarbage
        .section .note.GNU-stack,"",@progbits
