; Broken extends a class that does not exist: it no longer loads.
.class public p/Broken
.super p/NoSuchSuperclass
.field public x I

.method public m()V
    .limit stack 0
    return
.end method
