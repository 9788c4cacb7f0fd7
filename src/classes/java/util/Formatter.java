package java.util;

/**
 * printf-style formatting: %s %S %c %b %B %h %d %x %X %o %f %e %E %g %n %% with argument
 * indices (n$), the flags - 0 + space , ( # , widths and precisions, in the English locale.
 * Floating-point values are rounded half up from the digits Double.toString prints, as the JDK
 * does. Each format call writes its text to the destination, an Appendable (a StringBuilder of
 * the formatter's own by default); an IOException of the destination is kept for ioException().
 */
public final class Formatter implements java.io.Closeable, java.io.Flushable {
    private final Appendable destination;
    /** The text of the current format call: the destination itself when it is a StringBuilder. */
    private final StringBuilder out;
    private java.io.IOException lastException;
    private boolean closed;

    public Formatter() {
        this(new StringBuilder());
    }

    public Formatter(Appendable a) {
        destination = a == null ? new StringBuilder() : a;
        out = destination instanceof StringBuilder ? (StringBuilder) destination : new StringBuilder();
    }

    public String toString() {
        ensureOpen();
        return destination.toString();
    }

    public Appendable out() {
        ensureOpen();
        return destination;
    }

    public java.io.IOException ioException() {
        return lastException;
    }

    public void flush() {
        ensureOpen();
        if (destination instanceof java.io.Flushable) {
            try {
                ((java.io.Flushable) destination).flush();
            } catch (java.io.IOException e) {
                lastException = e;
            }
        }
    }

    public void close() {
        if (closed) {
            return;
        }
        closed = true;
        if (destination instanceof java.io.Closeable) {
            try {
                ((java.io.Closeable) destination).close();
            } catch (java.io.IOException e) {
                lastException = e;
            }
        }
    }

    private void ensureOpen() {
        if (closed) {
            throw new FormatterClosedException();
        }
    }

    /** One parsed specifier. */
    private static final class Specifier {
        int argIndex = -1;
        boolean leftJustify;
        boolean alternate;
        boolean plus;
        boolean space;
        boolean zeroPad;
        boolean group;
        boolean parentheses;
        int width = -1;
        int precision = -1;
        char conversion;
        String text;
    }

    public Formatter format(String format, Object... args) {
        ensureOpen();
        formatInto(format, args);
        if (out != destination) {
            try {
                destination.append(out);
            } catch (java.io.IOException e) {
                lastException = e;
            }
            out.setLength(0);
        }
        return this;
    }

    private void formatInto(String format, Object[] args) {
        int ordinary = 0;
        int i = 0;
        while (i < format.length()) {
            char c = format.charAt(i);
            if (c != '%') {
                out.append(c);
                i++;
                continue;
            }
            Specifier fs = new Specifier();
            i = parse(format, i, fs);
            if (fs.conversion == 'n') {
                out.append('\n');
                continue;
            }
            if (fs.conversion == '%') {
                pad(fs, "%");
                continue;
            }
            int index = fs.argIndex >= 0 ? fs.argIndex : ordinary++;
            if (args == null || index >= args.length) {
                throw new MissingFormatArgumentException("Format specifier '" + fs.text + "'");
            }
            convert(fs, args[index]);
        }
    }

    private static int parse(String format, int start, Specifier fs) {
        int i = start + 1;
        int n = digitsEnd(format, i);
        if (n > i && n < format.length() && format.charAt(n) == '$') {
            fs.argIndex = Integer.parseInt(format.substring(i, n)) - 1;
            i = n + 1;
        }
        for (; i < format.length(); i++) {
            char f = format.charAt(i);
            if (f == '-') {
                fs.leftJustify = true;
            } else if (f == '#') {
                fs.alternate = true;
            } else if (f == '+') {
                fs.plus = true;
            } else if (f == ' ') {
                fs.space = true;
            } else if (f == '0') {
                fs.zeroPad = true;
            } else if (f == ',') {
                fs.group = true;
            } else if (f == '(') {
                fs.parentheses = true;
            } else {
                break;
            }
        }
        n = digitsEnd(format, i);
        if (n > i) {
            fs.width = Integer.parseInt(format.substring(i, n));
            i = n;
        }
        if (i < format.length() && format.charAt(i) == '.') {
            n = digitsEnd(format, i + 1);
            if (n == i + 1) {
                throw new UnknownFormatConversionException("Conversion = '.'");
            }
            fs.precision = Integer.parseInt(format.substring(i + 1, n));
            i = n;
        }
        if (i >= format.length()) {
            throw new UnknownFormatConversionException("Conversion = '%'");
        }
        fs.conversion = format.charAt(i++);
        fs.text = format.substring(start, i);
        return i;
    }

    private static int digitsEnd(String s, int i) {
        while (i < s.length() && s.charAt(i) >= '0' && s.charAt(i) <= '9') {
            i++;
        }
        return i;
    }

    private void convert(Specifier fs, Object arg) {
        char c = fs.conversion;
        if (arg == null && "dxXoeEfgG".indexOf(c) >= 0) {
            pad(fs, "null");
            return;
        }
        switch (Character.toLowerCase(c)) {
            case 's':
                String s = String.valueOf(arg);
                if (fs.precision >= 0 && fs.precision < s.length()) {
                    s = s.substring(0, fs.precision);
                }
                pad(fs, c == 'S' ? s.toUpperCase() : s);
                break;
            case 'b':
                String b = String.valueOf(arg instanceof Boolean ? arg : Boolean.valueOf(arg != null));
                pad(fs, c == 'B' ? b.toUpperCase() : b);
                break;
            case 'h':
                String h = arg == null ? "null" : Integer.toHexString(arg.hashCode());
                pad(fs, c == 'H' ? h.toUpperCase() : h);
                break;
            case 'c':
                pad(fs, character(fs, arg));
                break;
            case 'd':
                pad(fs, signed(fs, integral(fs, arg)));
                break;
            case 'x':
            case 'o':
                String digits = unsignedDigits(fs, arg);
                if (fs.alternate) {
                    digits = (c == 'o' ? "0" : "0x") + digits;
                }
                pad(fs, zeroPadded(fs, "", c == 'X' ? digits.toUpperCase() : digits));
                break;
            case 'f':
            case 'e':
            case 'g':
                String text = floating(fs, arg);
                pad(fs, Character.isUpperCase(c) ? text.toUpperCase() : text);
                break;
            default:
                throw new UnknownFormatConversionException("Conversion = '" + c + "'");
        }
    }

    private static IllegalFormatConversionException mismatch(Specifier fs, Object arg) {
        return new IllegalFormatConversionException(fs.conversion + " != "
                + arg.getClass().getName());
    }

    private static String character(Specifier fs, Object arg) {
        if (arg == null) {
            return "null";
        }
        if (arg instanceof Character) {
            return arg.toString();
        }
        if (arg instanceof Byte || arg instanceof Short || arg instanceof Integer) {
            return new String(Character.toChars(((Number) arg).intValue()));
        }
        throw mismatch(fs, arg);
    }

    private static long integral(Specifier fs, Object arg) {
        if (arg instanceof Integer || arg instanceof Long || arg instanceof Short
                || arg instanceof Byte) {
            return ((Number) arg).longValue();
        }
        throw mismatch(fs, arg);
    }

    private static String unsignedDigits(Specifier fs, Object arg) {
        long v = integral(fs, arg);
        int bits = arg instanceof Byte ? 8 : arg instanceof Short ? 16 : arg instanceof Integer ? 32 : 64;
        if (bits < 64) {
            v &= (1L << bits) - 1;
        }
        return Character.toLowerCase(fs.conversion) == 'o' ? Long.toOctalString(v)
                : Long.toHexString(v);
    }

    /** Sign, grouping, zero padding and parentheses around the digits of a number. */
    private static String signed(Specifier fs, long v) {
        String digits = v < 0 ? Long.toString(v).substring(1) : Long.toString(v);
        return decorate(fs, v < 0, fs.group ? grouped(digits) : digits);
    }

    private static String decorate(Specifier fs, boolean negative, String magnitude) {
        String prefix;
        String suffix = "";
        if (negative) {
            prefix = fs.parentheses ? "(" : "-";
            suffix = fs.parentheses ? ")" : "";
        } else {
            prefix = fs.plus ? "+" : fs.space ? " " : "";
        }
        return zeroPadded(fs, prefix, magnitude + suffix);
    }

    private static String zeroPadded(Specifier fs, String prefix, String body) {
        if (!fs.zeroPad || fs.width <= prefix.length() + body.length()) {
            return prefix + body;
        }
        StringBuilder sb = new StringBuilder(prefix);
        for (int n = fs.width - prefix.length() - body.length(); n > 0; n--) {
            sb.append('0');
        }
        return sb.append(body).toString();
    }

    private static String grouped(String digits) {
        int point = digits.indexOf('.');
        int end = point >= 0 ? point : digits.length();
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < end; i++) {
            if (i > 0 && (end - i) % 3 == 0) {
                sb.append(',');
            }
            sb.append(digits.charAt(i));
        }
        return sb.append(digits, end, digits.length()).toString();
    }

    private String floating(Specifier fs, Object arg) {
        double v;
        if (arg instanceof Double || arg instanceof Float) {
            v = ((Number) arg).doubleValue();
        } else {
            throw mismatch(fs, arg);
        }
        if (Double.isNaN(v) || Double.isInfinite(v)) {
            String text = Double.isNaN(v) ? "NaN" : (v > 0 ? (fs.plus ? "+Infinity" : "Infinity")
                    : (fs.parentheses ? "(Infinity)" : "-Infinity"));
            return text;
        }
        boolean negative = Double.doubleToRawLongBits(v) < 0;
        Decimal d = new Decimal(Math.abs(v));
        int precision = fs.precision < 0 ? 6 : fs.precision;
        char c = Character.toLowerCase(fs.conversion);
        String magnitude;
        if (c == 'g') {
            int p = precision == 0 ? 1 : precision;
            double rounded = Math.abs(v);
            if (rounded != 0 && (rounded < 1e-4 || rounded >= Math.pow(10, p))) {
                magnitude = d.scientific(p - 1);
            } else {
                magnitude = d.fixed(Math.max(0, p - (rounded == 0 ? 1 : d.exponentAfterRounding(p))));
            }
        } else if (c == 'e') {
            magnitude = d.scientific(precision);
        } else {
            magnitude = d.fixed(precision);
            if (fs.alternate && precision == 0) {
                magnitude += ".";
            }
        }
        if (fs.group && c != 'e') {
            magnitude = grouped(magnitude);
        }
        return decorate(fs, negative, magnitude);
    }

    /** The digits of a non-negative double as Double.toString prints them. */
    private static final class Decimal {
        char[] digits;
        int pointPos;

        Decimal(double v) {
            String s = Double.toString(v);
            int e = s.indexOf('E');
            int exponent = e >= 0 ? Integer.parseInt(s.substring(e + 1)) : 0;
            String mantissa = e >= 0 ? s.substring(0, e) : s;
            int point = mantissa.indexOf('.');
            String all = mantissa.substring(0, point) + mantissa.substring(point + 1);
            int lead = 0;
            while (lead < all.length() - 1 && all.charAt(lead) == '0') {
                lead++;
            }
            digits = all.substring(lead).toCharArray();
            pointPos = point + exponent - lead;
        }

        /** The first n digits rounded half up (n may be 0 or negative: nothing or a carry). */
        char[] roundedTo(int n, int[] pointOut) {
            pointOut[0] = pointPos;
            if (n >= digits.length) {
                char[] padded = Arrays.copyOf(digits, Math.max(n, 0));
                for (int i = digits.length; i < n; i++) {
                    padded[i] = '0';
                }
                return padded;
            }
            boolean up = n >= 0 && digits[n] >= '5';
            char[] kept = Arrays.copyOf(digits, Math.max(n, 0));
            if (up) {
                int i = n - 1;
                while (i >= 0 && kept[i] == '9') {
                    kept[i--] = '0';
                }
                if (i >= 0) {
                    kept[i]++;
                } else {
                    char[] longer = new char[kept.length + 1];
                    longer[0] = '1';
                    System.arraycopy(kept, 0, longer, 1, kept.length);
                    kept = longer;
                    pointOut[0]++;
                }
            }
            return kept;
        }

        int exponentAfterRounding(int significant) {
            int[] point = new int[1];
            roundedTo(significant, point);
            return point[0];
        }

        String fixed(int decimals) {
            if (digits.length == 1 && digits[0] == '0') {
                pointPos = 1;
            }
            int[] point = new int[1];
            char[] kept = roundedTo(pointPos + decimals, point);
            StringBuilder sb = new StringBuilder();
            int p = point[0];
            if (p <= 0) {
                sb.append('0');
            }
            for (int i = 0; i < p; i++) {
                sb.append(i < kept.length ? kept[i] : '0');
            }
            if (decimals > 0) {
                sb.append('.');
                for (int i = p; i < p + decimals; i++) {
                    sb.append(i >= 0 && i < kept.length ? kept[i] : '0');
                }
            }
            return sb.toString();
        }

        String scientific(int decimals) {
            boolean zero = digits.length == 1 && digits[0] == '0';
            int[] point = new int[1];
            char[] kept = roundedTo(decimals + 1, point);
            StringBuilder sb = new StringBuilder();
            sb.append(kept[0]);
            if (decimals > 0) {
                sb.append('.').append(kept, 1, decimals);
            }
            int exponent = zero ? 0 : point[0] - 1;
            sb.append(exponent < 0 ? "e-" : "e+");
            int abs = Math.abs(exponent);
            if (abs < 10) {
                sb.append('0');
            }
            return sb.append(abs).toString();
        }
    }

    private void pad(Specifier fs, String s) {
        int fill = fs.width - s.length();
        if (!fs.leftJustify) {
            for (; fill > 0; fill--) {
                out.append(' ');
            }
        }
        out.append(s);
        for (; fill > 0; fill--) {
            out.append(' ');
        }
    }
}
