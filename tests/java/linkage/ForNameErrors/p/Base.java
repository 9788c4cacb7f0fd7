package p;

public class Base {
}
