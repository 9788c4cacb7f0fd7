// Indexes and ranges out of bounds in String and StringBuilder: each method raises java's exception
// class (StringIndexOutOfBoundsException, or IndexOutOfBoundsException for a range of a source)
// with java's message. Searches from beyond either end answer what java answers.
public class StringIndexMessages {
    interface Access {
        Object run();
    }

    static void report(String what, Access access) {
        try {
            System.out.println(what + ": " + access.run());
        } catch (RuntimeException e) {
            System.out.println(what + ": " + e);
        }
    }

    public static void main(String[] args) {
        String s = args.length == 0 ? "xyz" : "";
        char[] two = new char[2];
        report("charAt(5)", () -> s.charAt(5));
        report("charAt(-1)", () -> s.charAt(-1));
        String wide = s + "\u0101";
        report("charAt(5) beyond Latin-1", () -> wide.charAt(5));
        report("charAt(-1) beyond Latin-1", () -> wide.charAt(-1));
        report("substring(5)", () -> s.substring(5));
        report("substring(2, 1)", () -> s.substring(2, 1));
        report("subSequence(2, 9)", () -> s.subSequence(2, 9));
        report("codePointAt(-1)", () -> s.codePointAt(-1));
        report("codePointAt(3)", () -> s.codePointAt(3));
        report("codePointAt(2)", () -> s.codePointAt(2));
        report("codePointBefore(0)", () -> s.codePointBefore(0));
        report("codePointBefore(4)", () -> s.codePointBefore(4));
        report("codePointBefore(3)", () -> s.codePointBefore(3));
        report("codePointCount(2, 1)", () -> s.codePointCount(2, 1));
        report("codePointCount(0, 3)", () -> s.codePointCount(0, 3));
        report("getChars into a short array", () -> { s.getChars(0, 3, two, 0); return two; });
        report("getChars(2, 1)", () -> { s.getChars(2, 1, two, 0); return two; });
        report("valueOf(char[], 1, 5)", () -> String.valueOf(two, 1, 5));
        report("builder codePointAt(5)", () -> new StringBuilder(s).codePointAt(5));
        report("builder codePointBefore(0)", () -> new StringBuilder(s).codePointBefore(0));
        report("builder codePointBefore(4)", () -> new StringBuilder(s).codePointBefore(4));
        report("builder charAt(7)", () -> new StringBuilder(s).charAt(7));
        report("builder deleteCharAt(7)", () -> new StringBuilder(s).deleteCharAt(7));
        report("builder insert(7, c)", () -> new StringBuilder(s).insert(7, 'c'));
        report("builder setCharAt(7, c)", () -> { new StringBuilder(s).setCharAt(7, 'c'); return null; });
        report("builder substring(4)", () -> new StringBuilder(s).substring(4));
        report("builder replace(4, 5)", () -> new StringBuilder(s).replace(4, 5, "q"));
        report("builder delete(4, 5)", () -> new StringBuilder(s).delete(4, 5));
        report("builder append(abc, 2, 9)", () -> new StringBuilder(s).append("abc", 2, 9));
        report("builder append(abc, 1, 3)", () -> new StringBuilder(s).append("abc", 1, 3));
        report("builder append(char[3], 2, 9)", () -> new StringBuilder(s).append(new char[3], 2, 9));
        report("builder setLength(-1)", () -> { new StringBuilder(s).setLength(-1); return null; });
        int[] from = { -9, -1, 0, 2, 3, 4, 99 };
        for (int i : from) {
            report("indexOf(\"\", " + i + ")", () -> s.indexOf("", i));
            report("indexOf(\"z\", " + i + ")", () -> s.indexOf("z", i));
            report("indexOf('z', " + i + ")", () -> s.indexOf('z', i));
            report("lastIndexOf(\"\", " + i + ")", () -> s.lastIndexOf("", i));
            report("lastIndexOf(\"x\", " + i + ")", () -> s.lastIndexOf("x", i));
            report("lastIndexOf('x', " + i + ")", () -> s.lastIndexOf('x', i));
            report("builder indexOf(\"\", " + i + ")", () -> new StringBuilder(s).indexOf("", i));
            report("builder lastIndexOf(\"\", " + i + ")", () -> new StringBuilder(s).lastIndexOf("", i));
        }
    }
}
