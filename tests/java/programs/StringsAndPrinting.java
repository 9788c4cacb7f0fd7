// Strings, builders and the printing of every primitive type and of objects.
public class StringsAndPrinting {
    public static void main(String[] args) {
        byte b = -5;
        short s = 300;
        char c = 'q';
        int i = -42;
        long l = 1L << 40;
        float f = 1.25f;
        double d = 1.0 / 3;
        boolean z = true;
        Object o = null;
        System.out.println("all: " + b + s + c + i + l + f + d + z + o);
        System.out.print(b);
        System.out.print(s);
        System.out.print(c);
        System.out.print(i);
        System.out.print(l);
        System.out.print(f);
        System.out.print(d);
        System.out.print(z);
        System.out.print((Object) null);
        System.out.println();
        System.out.println(new char[] {'h', 'i'});
        double[] texts = {100.0, 1e7, 1.0E-3, 9.999e-4, 123456789.0, 0.1 + 0.7, 1e21, 5e-324, 1e23};
        for (double t : texts) {
            System.out.println(t + " " + (float) t + " " + String.valueOf(t));
        }
        StringBuilder sb = new StringBuilder("abc");
        sb.append(1).append('x').append(2L).append(3.5f).append(4.5).append(true).append((Object) "o")
                .append(new char[] {'y', 'z'}).append((String) null);
        sb.insert(0, "<").append('>').reverse();
        System.out.println(sb + " " + sb.length() + " " + sb.indexOf("z") + " " + sb.charAt(2));
        sb.setLength(4);
        sb.setCharAt(0, '#');
        sb.deleteCharAt(1).replace(0, 1, "[]");
        System.out.println(sb.toString());
        StringBuffer buf = new StringBuffer();
        for (int k = 0; k < 5; k++) {
            buf.append(k).append(',');
        }
        System.out.println(buf.delete(buf.length() - 1, buf.length()));
        String str = "  Hello, World  ";
        String t = str.trim();
        System.out.println("[" + t + "] " + t.length() + " " + t.toUpperCase() + " " + t.toLowerCase()
                + " " + t.indexOf('o') + " " + t.lastIndexOf('o') + " " + t.indexOf("World") + " "
                + t.substring(7) + " " + t.substring(0, 5) + " " + t.replace('l', 'L') + " "
                + t.contains("lo, W") + " " + t.startsWith("Hell") + " " + t.endsWith("ld") + " "
                + t.charAt(4) + " " + t.compareTo("Hello") + " " + "a".compareTo("b") + " "
                + t.equalsIgnoreCase("HELLO, WORLD") + " " + t.hashCode() + " " + "".hashCode()
                + " " + t.isEmpty() + " " + t.concat("!") + " " + t.replace("l", "") + " "
                + String.join("-", "a", "b", "c") + " " + "x".repeat(3));
        String[] parts = "a,b,,c,,".split(",");
        System.out.println(parts.length + " " + java.util.Arrays.toString(parts));
        System.out.println(java.util.Arrays.toString("a1b2c3".split("\\d")) + " "
                + java.util.Arrays.toString("one two  three".split(" ")));
        char[] chars = t.toCharArray();
        java.util.Arrays.sort(chars);
        System.out.println(new String(chars) + " " + String.valueOf(chars, 2, 3) + " "
                + new String(chars, 0, 2));
        String u = "caf\u00e9";
        System.out.println(u.length() + " " + (int) u.charAt(3) + " " + u.getBytes().length);
        String interned = new String("intern").intern();
        System.out.println((interned == "intern") + " " + ("in" + "tern" == "intern") + " "
                + (new String("x") == "x") + " " + "x".equals(new String("x")));
        System.out.println(Character.isDigit('7') + " " + Character.isLetter('x') + " "
                + Character.isWhitespace('\t') + " " + Character.toUpperCase('a') + " "
                + Character.toLowerCase('Z') + " " + Character.isUpperCase('\u00c0') + " "
                + Character.toUpperCase('\u00e9') + " " + Character.digit('f', 16) + " "
                + Character.forDigit(11, 16) + " " + Character.isLetterOrDigit('_') + " "
                + (int) Character.toUpperCase('\u00ff') + " " + Character.getNumericValue('z'));
        Object[] objs = {Integer.valueOf(5), "str", 'c', 2.0, 3.0f, 4L, (short) 6, (byte) 7, true};
        for (Object x : objs) {
            System.out.print(x + ":" + x.getClass().getName() + " ");
        }
        System.out.println();
        System.out.println(String.valueOf((Object) null) + " " + Boolean.TRUE + " "
                + Integer.MAX_VALUE + " " + Long.MIN_VALUE + " " + Double.MAX_VALUE + " "
                + Float.MIN_VALUE + " " + Double.MIN_NORMAL + " " + (0.1f + 0.2f) + " " + (0.1 + 0.2));
    }
}
