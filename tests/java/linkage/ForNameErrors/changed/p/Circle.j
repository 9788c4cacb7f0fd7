; Circle extends itself: it no longer links.
.class public p/Circle
.super p/Circle
