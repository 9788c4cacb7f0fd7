; Methods whose frames are far larger than a page and than the stack's guard zone (20000 locals,
; 20000 stack words), recursing without end until the stack overflows, in the main thread and in
; another one, each while the other waits: every overflow ends in a StackOverflowError that the
; program catches, and nothing else is touched. A bounded recursion through the same frames keeps
; every frame's locals intact. The second thread is a daemon, so that a failure in the main thread
; ends the program.
.class public HugeFrames
.super java/lang/Thread

.field static phase I

.method public <init>()V
    .limit stack 1
    .limit locals 1
    aload_0
    invokespecial java/lang/Thread/<init>()V
    return
.end method

; Stores n into its highest local and recurses with n + 1.
.method static deepLocals(I)I
    .limit stack 2
    .limit locals 20000
    iload_0
    istore 19999
    iload 19999
    iconst_1
    iadd
    invokestatic HugeFrames/deepLocals(I)I
    ireturn
.end method

; The same with a huge operand stack.
.method static deepStack(I)I
    .limit stack 20000
    .limit locals 1
    iload_0
    iconst_1
    iadd
    invokestatic HugeFrames/deepStack(I)I
    ireturn
.end method

; n + (n - 1) + ... + 1, each term kept in the frame's highest local across the call below it.
.method static bounded(I)I
    .limit stack 2
    .limit locals 20000
    iload_0
    ifne Recurse
    iconst_0
    ireturn
Recurse:
    iload_0
    istore 19999
    iload_0
    iconst_1
    isub
    invokestatic HugeFrames/bounded(I)I
    iload 19999
    iadd
    ireturn
.end method

; Runs both recursions to their overflow; prints what it caught under the given name.
.method static overflow(Ljava/lang/String;)V
    .limit stack 3
    .limit locals 1
LocalsStart:
    iconst_0
    invokestatic HugeFrames/deepLocals(I)I
    pop
LocalsEnd:
    goto Stack
LocalsCaught:
    pop
    getstatic java/lang/System/out Ljava/io/PrintStream;
    aload_0
    ldc " locals: StackOverflowError"
    invokevirtual java/lang/String/concat(Ljava/lang/String;)Ljava/lang/String;
    invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
Stack:
StackStart:
    iconst_0
    invokestatic HugeFrames/deepStack(I)I
    pop
StackEnd:
    return
StackCaught:
    pop
    getstatic java/lang/System/out Ljava/io/PrintStream;
    aload_0
    ldc " stack: StackOverflowError"
    invokevirtual java/lang/String/concat(Ljava/lang/String;)Ljava/lang/String;
    invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
    return
    .catch java/lang/StackOverflowError from LocalsStart to LocalsEnd using LocalsCaught
    .catch java/lang/StackOverflowError from StackStart to StackEnd using StackCaught
.end method

; Sets phase and wakes the waiter.
.method static setPhase(LHugeFrames;I)V
    .limit stack 2
    .limit locals 2
    aload_0
    monitorenter
    iload_1
    putstatic HugeFrames/phase I
    aload_0
    invokevirtual java/lang/Object/notifyAll()V
    aload_0
    monitorexit
    return
.end method

; Waits on the thread object until phase is n.
.method static awaitPhase(LHugeFrames;I)V
    .limit stack 2
    .limit locals 2
    aload_0
    monitorenter
Loop:
    getstatic HugeFrames/phase I
    iload_1
    if_icmpeq Done
    aload_0
    invokevirtual java/lang/Object/wait()V
    goto Loop
Done:
    aload_0
    monitorexit
    return
.end method

; The second thread waits, with its first frames at the top of its stack, while the main thread
; overflows its own; then it overflows its stack in turn.
.method public run()V
    .limit stack 2
    .limit locals 1
    aload_0
    iconst_1
    invokestatic HugeFrames/setPhase(LHugeFrames;I)V
    aload_0
    iconst_2
    invokestatic HugeFrames/awaitPhase(LHugeFrames;I)V
    ldc "thread"
    invokestatic HugeFrames/overflow(Ljava/lang/String;)V
    getstatic java/lang/System/out Ljava/io/PrintStream;
    iconst_3
    invokestatic HugeFrames/bounded(I)I
    invokevirtual java/io/PrintStream/println(I)V
    return
.end method

.method public static main([Ljava/lang/String;)V
    .limit stack 3
    .limit locals 2
    getstatic java/lang/System/out Ljava/io/PrintStream;
    iconst_3
    invokestatic HugeFrames/bounded(I)I
    invokevirtual java/io/PrintStream/println(I)V
    new HugeFrames
    dup
    invokespecial HugeFrames/<init>()V
    astore_1
    aload_1
    iconst_1
    invokevirtual HugeFrames/setDaemon(Z)V
    aload_1
    invokevirtual HugeFrames/start()V
    aload_1
    iconst_1
    invokestatic HugeFrames/awaitPhase(LHugeFrames;I)V
    ldc "main"
    invokestatic HugeFrames/overflow(Ljava/lang/String;)V
    aload_1
    iconst_2
    invokestatic HugeFrames/setPhase(LHugeFrames;I)V
    aload_1
    invokevirtual HugeFrames/join()V
    getstatic java/lang/System/out Ljava/io/PrintStream;
    iconst_3
    invokestatic HugeFrames/bounded(I)I
    invokevirtual java/io/PrintStream/println(I)V
    return
.end method
