; Own with final fields, in a class file of jasmin's version (45.3): any method of Own may store
; them.
.class public Own
.super java/lang/Object
.field public final fin I
.field public static final sfin I

.method public <init>()V
    .limit stack 1
    aload_0
    invokespecial java/lang/Object/<init>()V
    return
.end method

.method public set(I)V
    .limit stack 2
    .limit locals 2
    aload_0
    iload_1
    putfield Own/fin I
    return
.end method

.method public static setStatic(I)V
    .limit stack 1
    .limit locals 1
    iload_0
    putstatic Own/sfin I
    return
.end method

.method public static storeAll(II)Ljava/lang/String;
    .limit stack 3
    .limit locals 3
    new Own
    dup
    invokespecial Own/<init>()V
    astore_2
    aload_2
    iload_0
    invokevirtual Own/set(I)V
    iload_1
    invokestatic Own/setStatic(I)V
    new java/lang/StringBuilder
    dup
    invokespecial java/lang/StringBuilder/<init>()V
    aload_2
    getfield Own/fin I
    invokevirtual java/lang/StringBuilder/append(I)Ljava/lang/StringBuilder;
    ldc " "
    invokevirtual java/lang/StringBuilder/append(Ljava/lang/String;)Ljava/lang/StringBuilder;
    getstatic Own/sfin I
    invokevirtual java/lang/StringBuilder/append(I)Ljava/lang/StringBuilder;
    invokevirtual java/lang/StringBuilder/toString()Ljava/lang/String;
    areturn
.end method
