// cjvmCallNative(fn, args, words, returnKind): calls a native of the first linker with the Java
// argument words in order on the machine stack (cdecl) and answers its result as 64 bits:
// eax for int-like results, edx:eax for long, and the bits of st(0) for float ('F') and double
// ('D'), so that the C caller need not know the return convention.
        .text
        .globl  cjvmCallNative
        .type   cjvmCallNative, @function
cjvmCallNative:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %esi
        pushl   %edi
        pushl   %ebx
        movl    16(%ebp), %ecx          // words
        movl    12(%ebp), %esi          // args
        leal    8(,%ecx,4), %eax
        subl    %eax, %esp              // room for the words and an 8-byte result slot
        andl    $-16, %esp
        xorl    %edx, %edx
1:      cmpl    %ecx, %edx
        jge     2f
        movl    (%esi,%edx,4), %eax
        movl    %eax, (%esp,%edx,4)
        incl    %edx
        jmp     1b
2:      call    *8(%ebp)
        movl    20(%ebp), %ecx          // returnKind
        cmpl    $'F', %ecx
        jne     3f
        fstps   (%esp)
        movl    (%esp), %eax
        xorl    %edx, %edx
        jmp     4f
3:      cmpl    $'D', %ecx
        jne     4f
        fstpl   (%esp)
        movl    (%esp), %eax
        movl    4(%esp), %edx
4:      leal    -12(%ebp), %esp
        popl    %ebx
        popl    %edi
        popl    %esi
        popl    %ebp
        ret
        .size   cjvmCallNative, .-cjvmCallNative
        .section .note.GNU-stack,"",@progbits
