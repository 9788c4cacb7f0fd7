; C as it changed after the program was compiled: it implements none of the abstract methods of
; its superclasses and its interface.
.class public p/C
.super p/B
.implements p/I

.method public <init>()V
    .limit stack 1
    aload_0
    invokespecial p/B/<init>()V
    return
.end method
