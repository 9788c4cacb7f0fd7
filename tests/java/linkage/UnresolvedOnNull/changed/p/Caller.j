; Caller's special call of B.gone() on a null receiver; B.gone() is gone.
.class public p/Caller
.super p/B

.method public <init>()V
    .limit stack 1
    aload_0
    invokespecial p/B/<init>()V
    return
.end method

.method public static superGone()V
    .limit stack 1
    aconst_null
    invokespecial p/B/gone()V
    return
.end method
