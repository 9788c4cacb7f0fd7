package p;

// No longer public.
class Helper {
    public static int value() { return 7; }
}
