package java.util;

/**
 * printf-style formatting: %s %S %c %b %B %h %d %x %X %o %f %e %E %g %n %% with argument
 * indices (n$), the flags - 0 + space , ( # , widths and precisions, in the English locale.
 * Floating-point values are rounded half up from the digits Double.toString prints, as the JDK
 * does.
 */
public final class Formatter {
    private final StringBuilder out;

    public Formatter() {
        this(new StringBuilder());
    }

    public Formatter(StringBuilder sb) {
        out = sb;
    }

    public String toString() {
        return out.toString();
    }

    public StringBuilder out() {
        return out;
    }

    /** One parsed specifier. */
    private static final class Spec {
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
        int ordinary = 0;
        int i = 0;
        while (i < format.length()) {
            char c = format.charAt(i);
            if (c != '%') {
                out.append(c);
                i++;
                continue;
            }
            Spec spec = new Spec();
            i = parse(format, i, spec);
            if (spec.conversion == 'n') {
                out.append('\n');
                continue;
            }
            if (spec.conversion == '%') {
                pad(spec, "%");
                continue;
            }
            int index = spec.argIndex >= 0 ? spec.argIndex : ordinary++;
            if (args == null || index >= args.length) {
                throw new MissingFormatArgumentException("Format specifier '" + spec.text + "'");
            }
            convert(spec, args[index]);
        }
        return this;
    }

    private static int parse(String format, int start, Spec spec) {
        int i = start + 1;
        int n = digitsEnd(format, i);
        if (n > i && n < format.length() && format.charAt(n) == '$') {
            spec.argIndex = Integer.parseInt(format.substring(i, n)) - 1;
            i = n + 1;
        }
        for (; i < format.length(); i++) {
            char f = format.charAt(i);
            if (f == '-') {
                spec.leftJustify = true;
            } else if (f == '#') {
                spec.alternate = true;
            } else if (f == '+') {
                spec.plus = true;
            } else if (f == ' ') {
                spec.space = true;
            } else if (f == '0') {
                spec.zeroPad = true;
            } else if (f == ',') {
                spec.group = true;
            } else if (f == '(') {
                spec.parentheses = true;
            } else {
                break;
            }
        }
        n = digitsEnd(format, i);
        if (n > i) {
            spec.width = Integer.parseInt(format.substring(i, n));
            i = n;
        }
        if (i < format.length() && format.charAt(i) == '.') {
            n = digitsEnd(format, i + 1);
            if (n == i + 1) {
                throw new UnknownFormatConversionException("Conversion = '.'");
            }
            spec.precision = Integer.parseInt(format.substring(i + 1, n));
            i = n;
        }
        if (i >= format.length()) {
            throw new UnknownFormatConversionException("Conversion = '%'");
        }
        spec.conversion = format.charAt(i++);
        spec.text = format.substring(start, i);
        return i;
    }

    private static int digitsEnd(String s, int i) {
        while (i < s.length() && s.charAt(i) >= '0' && s.charAt(i) <= '9') {
            i++;
        }
        return i;
    }

    private void convert(Spec spec, Object arg) {
        char c = spec.conversion;
        if (arg == null && "dxXoeEfgG".indexOf(c) >= 0) {
            pad(spec, "null");
            return;
        }
        switch (Character.toLowerCase(c)) {
            case 's':
                String s = String.valueOf(arg);
                if (spec.precision >= 0 && spec.precision < s.length()) {
                    s = s.substring(0, spec.precision);
                }
                pad(spec, c == 'S' ? s.toUpperCase() : s);
                break;
            case 'b':
                String b = String.valueOf(arg instanceof Boolean ? arg : Boolean.valueOf(arg != null));
                pad(spec, c == 'B' ? b.toUpperCase() : b);
                break;
            case 'h':
                String h = arg == null ? "null" : Integer.toHexString(arg.hashCode());
                pad(spec, c == 'H' ? h.toUpperCase() : h);
                break;
            case 'c':
                pad(spec, character(spec, arg));
                break;
            case 'd':
                pad(spec, signed(spec, integral(spec, arg)));
                break;
            case 'x':
            case 'o':
                String digits = unsignedDigits(spec, arg);
                if (spec.alternate) {
                    digits = (c == 'o' ? "0" : "0x") + digits;
                }
                pad(spec, zeroPadded(spec, "", c == 'X' ? digits.toUpperCase() : digits));
                break;
            case 'f':
            case 'e':
            case 'g':
                String text = floating(spec, arg);
                pad(spec, Character.isUpperCase(c) ? text.toUpperCase() : text);
                break;
            default:
                throw new UnknownFormatConversionException("Conversion = '" + c + "'");
        }
    }

    private static IllegalFormatConversionException mismatch(Spec spec, Object arg) {
        return new IllegalFormatConversionException(spec.conversion + " != "
                + arg.getClass().getName());
    }

    private static String character(Spec spec, Object arg) {
        if (arg == null) {
            return "null";
        }
        if (arg instanceof Character) {
            return arg.toString();
        }
        if (arg instanceof Byte || arg instanceof Short || arg instanceof Integer) {
            return new String(Character.toChars(((Number) arg).intValue()));
        }
        throw mismatch(spec, arg);
    }

    private static long integral(Spec spec, Object arg) {
        if (arg instanceof Integer || arg instanceof Long || arg instanceof Short
                || arg instanceof Byte) {
            return ((Number) arg).longValue();
        }
        throw mismatch(spec, arg);
    }

    private static String unsignedDigits(Spec spec, Object arg) {
        long v = integral(spec, arg);
        int bits = arg instanceof Byte ? 8 : arg instanceof Short ? 16 : arg instanceof Integer ? 32 : 64;
        if (bits < 64) {
            v &= (1L << bits) - 1;
        }
        return Character.toLowerCase(spec.conversion) == 'o' ? Long.toOctalString(v)
                : Long.toHexString(v);
    }

    /** Sign, grouping, zero padding and parentheses around the digits of a number. */
    private static String signed(Spec spec, long v) {
        String digits = v < 0 ? Long.toString(v).substring(1) : Long.toString(v);
        return decorate(spec, v < 0, spec.group ? grouped(digits) : digits);
    }

    private static String decorate(Spec spec, boolean negative, String magnitude) {
        String prefix;
        String suffix = "";
        if (negative) {
            prefix = spec.parentheses ? "(" : "-";
            suffix = spec.parentheses ? ")" : "";
        } else {
            prefix = spec.plus ? "+" : spec.space ? " " : "";
        }
        return zeroPadded(spec, prefix, magnitude + suffix);
    }

    private static String zeroPadded(Spec spec, String prefix, String body) {
        if (!spec.zeroPad || spec.width <= prefix.length() + body.length()) {
            return prefix + body;
        }
        StringBuilder sb = new StringBuilder(prefix);
        for (int n = spec.width - prefix.length() - body.length(); n > 0; n--) {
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

    private String floating(Spec spec, Object arg) {
        double v;
        if (arg instanceof Double || arg instanceof Float) {
            v = ((Number) arg).doubleValue();
        } else {
            throw mismatch(spec, arg);
        }
        if (Double.isNaN(v) || Double.isInfinite(v)) {
            String text = Double.isNaN(v) ? "NaN" : (v > 0 ? (spec.plus ? "+Infinity" : "Infinity")
                    : (spec.parentheses ? "(Infinity)" : "-Infinity"));
            return text;
        }
        boolean negative = Double.doubleToRawLongBits(v) < 0;
        Decimal d = new Decimal(Math.abs(v));
        int precision = spec.precision < 0 ? 6 : spec.precision;
        char c = Character.toLowerCase(spec.conversion);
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
            if (spec.alternate && precision == 0) {
                magnitude += ".";
            }
        }
        if (spec.group && c != 'e') {
            magnitude = grouped(magnitude);
        }
        return decorate(spec, negative, magnitude);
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

    private void pad(Spec spec, String s) {
        int fill = spec.width - s.length();
        if (!spec.leftJustify) {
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
