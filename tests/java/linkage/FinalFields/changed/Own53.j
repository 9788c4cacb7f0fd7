; class file version 53
; Own53 with final fields: only its initializers may store them, <init> the instance field and
; <clinit> the static one. No method branches, so no stack map table is needed.
.class public Own53
.super java/lang/Object
.field public final fin I
.field public static final sfin I

.method static <clinit>()V
    .limit stack 1
    iconst_2
    putstatic Own53/sfin I
    return
.end method

.method public <init>()V
    .limit stack 2
    aload_0
    invokespecial java/lang/Object/<init>()V
    aload_0
    iconst_1
    putfield Own53/fin I
    return
.end method

.method public set(I)V
    .limit stack 2
    .limit locals 2
    aload_0
    iload_1
    putfield Own53/fin I
    return
.end method

.method public static setStatic(I)V
    .limit stack 1
    .limit locals 1
    iload_0
    putstatic Own53/sfin I
    return
.end method
