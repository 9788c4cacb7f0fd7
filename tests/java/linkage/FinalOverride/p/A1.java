package p;

public class A1 extends A {}
