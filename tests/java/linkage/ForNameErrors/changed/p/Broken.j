; Broken extends a class that does not exist: it no longer loads.
.class public p/Broken
.super p/NoSuchSuperclass
