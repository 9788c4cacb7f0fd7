// Switches of both kinds (dense tables and sparse lookups), on strings and on enums.
public class Switches {
    enum Color { RED, GREEN, BLUE, BLACK }

    static String dense(int k) {
        switch (k) {
            case -1: return "minus one";
            case 0: return "zero";
            case 1: return "one";
            case 2:
            case 3: return "two or three";
            case 5: return "five";
            default: return "other " + k;
        }
    }

    static int sparse(int k) {
        switch (k) {
            case Integer.MIN_VALUE: return 1;
            case -1000: return 2;
            case 7: return 3;
            case 1 << 20: return 4;
            case Integer.MAX_VALUE: return 5;
            default: return 0;
        }
    }

    static int fallThrough(char c) {
        int n = 0;
        switch (c) {
            case 'a':
                n += 1;
            case 'b':
                n += 10;
                break;
            case 'c':
                n += 100;
            default:
                n += 1000;
        }
        return n;
    }

    static String words(String s) {
        switch (s) {
            case "apple": return "fruit";
            case "carrot": return "vegetable";
            case "Aa": return "Aa";
            case "BB": return "BB (same hash as Aa)";
            case "": return "empty";
            default: return "unknown " + s;
        }
    }

    static String colors(Color c) {
        switch (c) {
            case RED: return "warm";
            case BLUE:
            case GREEN: return "cool";
            default: return "none";
        }
    }

    public static void main(String[] args) {
        for (int k = -2; k <= 6; k++) {
            System.out.println(k + " " + dense(k));
        }
        int[] probes = {Integer.MIN_VALUE, -1000, 7, 1 << 20, Integer.MAX_VALUE, 8, 0};
        for (int p : probes) {
            System.out.println(p + " -> " + sparse(p));
        }
        for (char c = 'a'; c <= 'e'; c++) {
            System.out.println(c + " " + fallThrough(c));
        }
        String[] ws = {"apple", "carrot", "Aa", "BB", "", "kiwi"};
        for (String w : ws) {
            System.out.println(w + " " + words(w));
        }
        for (Color c : Color.values()) {
            System.out.println(c + " " + c.ordinal() + " " + colors(c) + " " + c.name() + " "
                    + Color.valueOf(c.name()) + " " + c.compareTo(Color.BLUE) + " " + c.getDeclaringClass().getName());
        }
        try {
            Color.valueOf("PINK");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        long big = 5;
        switch ((int) big) {
            case 5:
                System.out.println("long narrowed");
                break;
            default:
                System.out.println("no");
        }
    }
}
