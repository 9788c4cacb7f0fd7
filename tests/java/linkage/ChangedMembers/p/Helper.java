package p;

public class Helper {
    public static int value() { return 7; }
}
