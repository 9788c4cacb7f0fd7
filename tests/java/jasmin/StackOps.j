; Every stack-manipulation instruction javac never writes in these forms: swap, the dup_x and
; dup2 families with one- and two-word values, pop2, printed so each value's place is visible.
.class public StackOps
.super java/lang/Object

.method public static print(I)V
    .limit stack 2
    .limit locals 1
    getstatic java/lang/System/out Ljava/io/PrintStream;
    iload_0
    invokevirtual java/io/PrintStream/println(I)V
    return
.end method

.method public static printLong(J)V
    .limit stack 3
    .limit locals 2
    getstatic java/lang/System/out Ljava/io/PrintStream;
    lload_0
    invokevirtual java/io/PrintStream/println(J)V
    return
.end method

.method public static printDouble(D)V
    .limit stack 3
    .limit locals 2
    getstatic java/lang/System/out Ljava/io/PrintStream;
    dload_0
    invokevirtual java/io/PrintStream/println(D)V
    return
.end method

.method public static main([Ljava/lang/String;)V
    .limit stack 12
    .limit locals 1
    ; swap: 1 2 -> 2 1
    iconst_1
    iconst_2
    swap
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    ; dup_x1: 1 2 -> 2 1 2
    iconst_1
    iconst_2
    dup_x1
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    ; dup_x2 with three words: 1 2 3 -> 3 1 2 3
    iconst_1
    iconst_2
    iconst_3
    dup_x2
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    ; dup_x2 over a long: L 4 -> 4 L 4
    ldc2_w 100000000000
    iconst_4
    dup_x2
    invokestatic StackOps/print(I)V
    invokestatic StackOps/printLong(J)V
    invokestatic StackOps/print(I)V
    ; dup2 of two ints: 5 6 -> 5 6 5 6
    iconst_5
    bipush 6
    dup2
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    ; dup2 of a double
    ldc2_w 2.5
    dup2
    dadd
    invokestatic StackOps/printDouble(D)V
    ; dup2_x1 with ints: 7 8 9 -> 8 9 7 8 9
    bipush 7
    bipush 8
    bipush 9
    dup2_x1
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    ; dup2_x1 with a long: 10 L -> L 10 L
    bipush 10
    ldc2_w -5
    dup2_x1
    invokestatic StackOps/printLong(J)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/printLong(J)V
    ; dup2_x2 with four ints: 11 12 13 14 -> 13 14 11 12 13 14
    bipush 11
    bipush 12
    bipush 13
    bipush 14
    dup2_x2
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    ; dup2_x2 with two longs: A B -> B A B
    ldc2_w 1
    ldc2_w 2
    dup2_x2
    invokestatic StackOps/printLong(J)V
    invokestatic StackOps/printLong(J)V
    invokestatic StackOps/printLong(J)V
    ; dup2_x2 with a long over two ints: 15 16 L -> L 15 16 L
    bipush 15
    bipush 16
    ldc2_w 3
    dup2_x2
    invokestatic StackOps/printLong(J)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/printLong(J)V
    ; dup2_x2 with two ints over a double: D 17 18 -> 17 18 D 17 18
    ldc2_w 0.5
    bipush 17
    bipush 18
    dup2_x2
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/printDouble(D)V
    invokestatic StackOps/print(I)V
    invokestatic StackOps/print(I)V
    ; pop and pop2
    bipush 19
    bipush 20
    bipush 21
    pop2
    invokestatic StackOps/print(I)V
    bipush 22
    ldc2_w 9
    pop2
    pop
    return
.end method
