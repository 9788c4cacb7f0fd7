; A program whose finally-style subroutine is entered with jsr and left with ret, twice, and
; once from a loop: the class-file checker must accept it, and it must print what java prints.
.class public Subroutine
.super java/lang/Object

.method public static main([Ljava/lang/String;)V
  .limit stack 3
  .limit locals 3
  ldc "first"
  jsr Print
  ldc "second"
  jsr Print
  iconst_3
  istore_1
Loop:
  ldc "loop"
  jsr Print
  iinc 1 -1
  iload_1
  ifgt Loop
  return
Print:
  astore_2
  getstatic java/lang/System/out Ljava/io/PrintStream;
  swap
  invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
  ret 2
.end method
