; The wide forms: wide loads, stores and iinc of every type beyond local 255, ldc_w, goto_w,
; and a tableswitch and lookupswitch reached by goto_w.
.class public WideForms
.super java/lang/Object

.method public static main([Ljava/lang/String;)V
    .limit stack 6
    .limit locals 400
    sipush 1234
    istore 300
    ldc2_w 9876543210
    lstore 302
    ldc 1.5
    fstore 304
    ldc2_w 2.25
    dstore 306
    ldc_w "wide string"
    astore 308
    iinc 300 -1000
    iinc 300 70
    getstatic java/lang/System/out Ljava/io/PrintStream;
    iload 300
    invokevirtual java/io/PrintStream/println(I)V
    getstatic java/lang/System/out Ljava/io/PrintStream;
    lload 302
    lconst_1
    ladd
    invokevirtual java/io/PrintStream/println(J)V
    getstatic java/lang/System/out Ljava/io/PrintStream;
    fload 304
    fconst_2
    fmul
    invokevirtual java/io/PrintStream/println(F)V
    getstatic java/lang/System/out Ljava/io/PrintStream;
    dload 306
    dload 306
    dmul
    invokevirtual java/io/PrintStream/println(D)V
    getstatic java/lang/System/out Ljava/io/PrintStream;
    aload 308
    invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
    goto_w Switches
Back:
    return
Switches:
    iload 300
    tableswitch 302 306
        Miss
        Miss
        Hit
        Miss
        Miss
        default : Miss
Hit:
    getstatic java/lang/System/out Ljava/io/PrintStream;
    ldc "table hit"
    invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
    iload 300
    lookupswitch
        -5 : Miss
        304 : Hit2
        default : Miss
Hit2:
    getstatic java/lang/System/out Ljava/io/PrintStream;
    ldc "lookup hit"
    invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
    goto_w Back
Miss:
    getstatic java/lang/System/out Ljava/io/PrintStream;
    ldc "miss"
    invokevirtual java/io/PrintStream/println(Ljava/lang/String;)V
    goto_w Back
.end method
