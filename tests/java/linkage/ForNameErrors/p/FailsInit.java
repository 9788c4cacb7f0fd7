package p;

public class FailsInit {
    static int value = Integer.parseInt("not a number");
}
