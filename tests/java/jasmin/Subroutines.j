; jsr and ret, as old compilers wrote finally blocks: a subroutine called from several places,
; one reached through jsr_w, ret through a local saved by wide astore, and a subroutine
; run on the exception path before the exception is rethrown.
.class public Subroutines
.super java/lang/Object

.method public static say(Ljava/lang/String;)V
    .limit stack 2
    .limit locals 1
    getstatic java/lang/System/out Ljava/io/PrintStream;
    aload_0
    invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
    return
.end method

; returns n * 10 + (number of times the subroutine ran)
.method public static twice(I)I
    .limit stack 2
    .limit locals 3
    iconst_0
    istore_1
    jsr Sub
    jsr Sub
    iload_0
    bipush 10
    imul
    iload_1
    iadd
    ireturn
Sub:
    astore_2
    iinc 1 1
    ldc "in subroutine"
    invokestatic Subroutines/say(Ljava/lang/String;)V
    ret 2
.end method

.method public static wideRet()I
    .limit stack 2
    .limit locals 300
    bipush 7
    istore 290
    jsr_w WideSub
    iload 290
    ireturn
WideSub:
    astore 299
    iinc 290 1000
    ret 299
.end method

.method public static guarded(Z)V
    .limit stack 3
    .limit locals 3
Start:
    iload_0
    ifeq NoThrow
    new java/lang/RuntimeException
    dup
    ldc "thrown in body"
    invokespecial java/lang/RuntimeException/<init>(Ljava/lang/String;)V
    athrow
NoThrow:
    ldc "body done"
    invokestatic Subroutines/say(Ljava/lang/String;)V
End:
    jsr Finally
    return
Handler:
    astore_1
    jsr Finally
    aload_1
    athrow
Finally:
    astore_2
    ldc "finally"
    invokestatic Subroutines/say(Ljava/lang/String;)V
    ret 2
.catch all from Start to End using Handler
.end method

.method public static main([Ljava/lang/String;)V
    .limit stack 3
    .limit locals 2
    getstatic java/lang/System/out Ljava/io/PrintStream;
    iconst_4
    invokestatic Subroutines/twice(I)I
    invokevirtual java/io/PrintStream/println(I)V
    getstatic java/lang/System/out Ljava/io/PrintStream;
    invokestatic Subroutines/wideRet()I
    invokevirtual java/io/PrintStream/println(I)V
    iconst_0
    invokestatic Subroutines/guarded(Z)V
TryStart:
    iconst_1
    invokestatic Subroutines/guarded(Z)V
TryEnd:
    return
Caught:
    astore_1
    getstatic java/lang/System/out Ljava/io/PrintStream;
    aload_1
    invokevirtual java/lang/Throwable/getMessage()Ljava/lang/String;
    invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
    return
.catch java/lang/RuntimeException from TryStart to TryEnd using Caught
.end method
