; Instance methods that store into local 0, where the receiver was: a call of a private method
; through local 0 afterwards must check for null, since local 0 may no longer hold this.
.class public ReplacedReceiver
.super java/lang/Object

.method public <init>()V
    .limit stack 1
    .limit locals 1
    aload_0
    invokespecial java/lang/Object/<init>()V
    return
.end method

.method private seven()I
    .limit stack 1
    .limit locals 1
    bipush 7
    ireturn
.end method

; local 0 becomes null, then seven() is called through it
.method public replaced()I
    .limit stack 1
    .limit locals 1
    aconst_null
    astore_0
    aload_0
    invokespecial ReplacedReceiver/seven()I
    ireturn
.end method

; local 0 becomes another object of the class
.method public swapped(LReplacedReceiver;)I
    .limit stack 1
    .limit locals 2
    aload_1
    astore_0
    aload_0
    invokespecial ReplacedReceiver/seven()I
    ireturn
.end method

.method public static attempt(LReplacedReceiver;LReplacedReceiver;)V
    .limit stack 3
    .limit locals 2
    .catch java/lang/NullPointerException from Ltry to Lend using Lcaught
Ltry:
    getstatic java/lang/System/out Ljava/io/PrintStream;
    aload_0
    aload_1
    invokevirtual ReplacedReceiver/swapped(LReplacedReceiver;)I
    invokevirtual java/io/PrintStream/println(I)V
    getstatic java/lang/System/out Ljava/io/PrintStream;
    aload_0
    invokevirtual ReplacedReceiver/replaced()I
    invokevirtual java/io/PrintStream/println(I)V
Lend:
    return
Lcaught:
    pop
    getstatic java/lang/System/out Ljava/io/PrintStream;
    ldc "NullPointerException"
    invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
    return
.end method

.method public static main([Ljava/lang/String;)V
    .limit stack 3
    .limit locals 2
    new ReplacedReceiver
    dup
    invokespecial ReplacedReceiver/<init>()V
    astore_1
    aload_1
    aload_1
    invokestatic ReplacedReceiver/attempt(LReplacedReceiver;LReplacedReceiver;)V
    aload_1
    aconst_null
    invokestatic ReplacedReceiver/attempt(LReplacedReceiver;LReplacedReceiver;)V
    return
.end method
