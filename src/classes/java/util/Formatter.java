package java.util;

import cjvm.internal.DigitGroups;
import java.io.Closeable;
import java.io.Flushable;
import java.io.IOException;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;

/**
 * printf-style formatting: the general conversions %b %h %s (with Formattable), %c, the
 * integral %d %o %x (also of BigInteger), the floating-point %e %f %g %a (also of BigDecimal),
 * %% and %n, with argument indices (n$ and <), the flags - # + space 0 , ( and widths and
 * precisions, checked as java checks them, in English conventions. A double prints from the
 * digits Double.toString gives, rounded half up, as java does; a BigDecimal from its exact
 * value. The whole format string is checked before anything is written.
 */
public final class Formatter implements Closeable, Flushable {
    private static final String FLAG_CHARS = "-#+ 0,(<";
    private static final int LEFT = 1;
    private static final int ALTERNATE = 2;
    private static final int PLUS = 4;
    private static final int SPACE = 8;
    private static final int ZERO = 16;
    private static final int GROUP = 32;
    private static final int PARENTHESES = 64;
    private static final int PREVIOUS = 128;

    private final Appendable out;
    private final Locale locale;
    private IOException lastException;
    private boolean closed;

    public Formatter() {
        this(new StringBuilder(), Locale.getDefault());
    }

    public Formatter(Appendable a) {
        this(a == null ? new StringBuilder() : a, Locale.getDefault());
    }

    public Formatter(Locale l) {
        this(new StringBuilder(), l);
    }

    public Formatter(Appendable a, Locale l) {
        out = a == null ? new StringBuilder() : a;
        locale = l;
    }

    public Formatter(java.io.PrintStream ps) {
        this((Appendable) Objects.requireNonNull(ps), Locale.getDefault());
    }

    public Formatter(java.io.OutputStream os) {
        this(writer(os, java.nio.charset.Charset.defaultCharset()), Locale.getDefault());
    }

    public Formatter(java.io.OutputStream os, String csn) throws java.io.UnsupportedEncodingException {
        this(os, csn, Locale.getDefault());
    }

    public Formatter(java.io.OutputStream os, String csn, Locale l) throws java.io.UnsupportedEncodingException {
        this(writer(os, charset(csn)), l);
    }

    public Formatter(java.io.OutputStream os, java.nio.charset.Charset charset, Locale l) {
        this(writer(os, Objects.requireNonNull(charset)), l);
    }

    public Formatter(String fileName) throws java.io.FileNotFoundException {
        this(new java.io.File(fileName));
    }

    public Formatter(String fileName, String csn) throws java.io.FileNotFoundException,
            java.io.UnsupportedEncodingException {
        this(new java.io.File(fileName), csn, Locale.getDefault());
    }

    public Formatter(String fileName, String csn, Locale l) throws java.io.FileNotFoundException,
            java.io.UnsupportedEncodingException {
        this(new java.io.File(fileName), csn, l);
    }

    public Formatter(String fileName, java.nio.charset.Charset charset, Locale l) throws java.io.IOException {
        this(new java.io.File(fileName), charset, l);
    }

    public Formatter(java.io.File file) throws java.io.FileNotFoundException {
        this(writer(new java.io.FileOutputStream(file), java.nio.charset.Charset.defaultCharset()), Locale.getDefault());
    }

    public Formatter(java.io.File file, String csn) throws java.io.FileNotFoundException,
            java.io.UnsupportedEncodingException {
        this(file, csn, Locale.getDefault());
    }

    public Formatter(java.io.File file, String csn, Locale l) throws java.io.FileNotFoundException,
            java.io.UnsupportedEncodingException {
        this(writer(new java.io.FileOutputStream(file), charset(csn)), l);
    }

    public Formatter(java.io.File file, java.nio.charset.Charset charset, Locale l) throws java.io.IOException {
        this(writer(new java.io.FileOutputStream(file), Objects.requireNonNull(charset)), l);
    }

    private static Appendable writer(java.io.OutputStream os, java.nio.charset.Charset charset) {
        return new java.io.BufferedWriter(new java.io.OutputStreamWriter(os, charset));
    }

    private static java.nio.charset.Charset charset(String csn) throws java.io.UnsupportedEncodingException {
        Objects.requireNonNull(csn, "charsetName");
        try {
            return java.nio.charset.Charset.forName(csn);
        } catch (IllegalArgumentException e) {
            throw new java.io.UnsupportedEncodingException(csn);
        }
    }

    public Locale locale() {
        ensureOpen();
        return locale;
    }

    public Appendable out() {
        ensureOpen();
        return out;
    }

    public String toString() {
        ensureOpen();
        return out.toString();
    }

    public void flush() {
        ensureOpen();
        if (out instanceof Flushable) {
            try {
                ((Flushable) out).flush();
            } catch (IOException e) {
                lastException = e;
            }
        }
    }

    public void close() {
        if (closed) {
            return;
        }
        closed = true;
        if (out instanceof Closeable) {
            try {
                ((Closeable) out).close();
            } catch (IOException e) {
                lastException = e;
            }
        }
    }

    public IOException ioException() {
        return lastException;
    }

    private void ensureOpen() {
        if (closed) {
            throw new FormatterClosedException();
        }
    }

    public Formatter format(String format, Object... args) {
        return format(locale, format, args);
    }

    public Formatter format(Locale l, String format, Object... args) {
        ensureOpen();
        List<Object> parts = parse(format);
        StringBuilder text = new StringBuilder();
        int ordinary = 0;
        int previous = -1;
        for (Object part : parts) {
            if (part instanceof String) {
                text.append((String) part);
                continue;
            }
            Specifier fs = (Specifier) part;
            if (fs.conversion == 'n') {
                text.append(System.lineSeparator());
                continue;
            }
            if (fs.conversion == '%') {
                text.append(justify(fs, "%"));
                continue;
            }
            int index = fs.index > 0 ? fs.index - 1 : (fs.flags & PREVIOUS) != 0 ? previous : ordinary++;
            if (index < 0 || (args != null && index >= args.length)) {
                throw new MissingFormatArgumentException(fs.toString());
            }
            previous = index;
            Object arg = args == null ? null : args[index];
            if (arg instanceof Formattable && fs.conversion == 's') {
                write(text);
                text.setLength(0);
                formatTo((Formattable) arg, fs);
            } else {
                text.append(justify(fs, convert(fs, arg, l)));
            }
        }
        write(text);
        return this;
    }

    private void write(CharSequence text) {
        try {
            out.append(text);
        } catch (IOException e) {
            lastException = e;
        }
    }

    private void formatTo(Formattable arg, Specifier fs) {
        int flags = ((fs.flags & LEFT) != 0 ? FormattableFlags.LEFT_JUSTIFY : 0)
                | (fs.upper ? FormattableFlags.UPPERCASE : 0) | ((fs.flags & ALTERNATE) != 0 ? FormattableFlags.ALTERNATE : 0);
        arg.formatTo(this, flags, fs.width, fs.precision);
    }

    // ---- parsing ----

    /** One format specifier: %[index$][flags][width][.precision]conversion. */
    private static final class Specifier {
        int index;
        int flags;
        int width = -1;
        int precision = -1;
        char conversion;
        boolean upper;
        boolean dateTime;

        /** The specifier as java writes it back: flags, index, width, precision, conversion. */
        public String toString() {
            StringBuilder sb = new StringBuilder("%");
            for (int i = 0; i < FLAG_CHARS.length(); i++) {
                if ((flags & (1 << i)) != 0) {
                    sb.append(FLAG_CHARS.charAt(i));
                }
            }
            if (index > 0) {
                sb.append(index).append('$');
            }
            if (width != -1) {
                sb.append(width);
            }
            if (precision != -1) {
                sb.append('.').append(precision);
            }
            if (dateTime) {
                sb.append(upper ? 'T' : 't');
            }
            return sb.append(upper ? Character.toUpperCase(conversion) : conversion).toString();
        }

        String flagText(int which) {
            StringBuilder sb = new StringBuilder();
            for (int i = 0; i < FLAG_CHARS.length(); i++) {
                if ((which & (1 << i)) != 0) {
                    sb.append(FLAG_CHARS.charAt(i));
                }
            }
            return sb.toString();
        }
    }

    /** The literal texts and specifiers of a format string, every specifier checked. */
    private static List<Object> parse(String format) {
        List<Object> parts = new ArrayList<>();
        int i = 0;
        while (i < format.length()) {
            int percent = format.indexOf('%', i);
            if (percent < 0) {
                parts.add(format.substring(i));
                break;
            }
            if (percent > i) {
                parts.add(format.substring(i, percent));
            }
            Specifier fs = new Specifier();
            i = parseSpecifier(format, percent + 1, fs);
            check(fs);
            parts.add(fs);
        }
        return parts;
    }

    private static int parseSpecifier(String format, int i, Specifier fs) {
        int n = digitsEnd(format, i);
        if (n > i && n < format.length() && format.charAt(n) == '$') {
            fs.index = parseNumber(format.substring(i, n));
            i = n + 1;
        }
        for (; i < format.length(); i++) {
            int flag = FLAG_CHARS.indexOf(format.charAt(i));
            if (flag < 0) {
                break;
            }
            if ((fs.flags & (1 << flag)) != 0) {
                throw new DuplicateFormatFlagsException(String.valueOf(format.charAt(i)));
            }
            fs.flags |= 1 << flag;
        }
        n = digitsEnd(format, i);
        if (n > i) {
            fs.width = parseNumber(format.substring(i, n));
            i = n;
        }
        if (i < format.length() && format.charAt(i) == '.') {
            n = digitsEnd(format, i + 1);
            if (n == i + 1) {
                throw new UnknownFormatConversionException(".");
            }
            fs.precision = parseNumber(format.substring(i + 1, n));
            i = n;
        }
        if (i < format.length() && (format.charAt(i) == 't' || format.charAt(i) == 'T')) {
            fs.dateTime = true;
            fs.upper = format.charAt(i) == 'T';
            i++;
        }
        if (i >= format.length()) {
            throw new UnknownFormatConversionException(fs.dateTime ? String.valueOf(format.charAt(i - 1)) : "%");
        }
        char c = format.charAt(i++);
        if (!fs.dateTime && Character.isUpperCase(c) && "BHSCXEGA".indexOf(c) >= 0) {
            fs.upper = true;
            c = Character.toLowerCase(c);
        }
        fs.conversion = c;
        return i;
    }

    private static int parseNumber(String digits) {
        try {
            return Integer.parseInt(digits);
        } catch (NumberFormatException e) {
            throw new IllegalFormatWidthException(Integer.MIN_VALUE);
        }
    }

    private static int digitsEnd(String s, int i) {
        while (i < s.length() && s.charAt(i) >= '0' && s.charAt(i) <= '9') {
            i++;
        }
        return i;
    }

    /** The checks java makes of a specifier before formatting anything. */
    private static void check(Specifier fs) {
        if (fs.dateTime) {
            checkNoPrecision(fs);
            checkBadFlags(fs, ALTERNATE | PLUS | SPACE | ZERO | GROUP | PARENTHESES);
            checkWidthOfLeft(fs);
            return;
        }
        switch (fs.conversion) {
            case 'b':
            case 'h':
            case 's':
                if (fs.conversion != 's' && (fs.flags & ALTERNATE) != 0) {
                    throw mismatch(fs, ALTERNATE);
                }
                checkWidthOfLeft(fs);
                checkBadFlags(fs, PLUS | SPACE | ZERO | GROUP | PARENTHESES);
                break;
            case 'c':
                checkNoPrecision(fs);
                checkBadFlags(fs, ALTERNATE | PLUS | SPACE | ZERO | GROUP | PARENTHESES);
                checkWidthOfLeft(fs);
                break;
            case 'd':
            case 'o':
            case 'x':
                checkNumeric(fs);
                checkNoPrecision(fs);
                checkBadFlags(fs, fs.conversion == 'd' ? ALTERNATE : GROUP);
                break;
            case 'e':
            case 'f':
            case 'g':
            case 'a':
                checkNumeric(fs);
                checkBadFlags(fs, fs.conversion == 'a' ? PARENTHESES | GROUP : fs.conversion == 'e' ? GROUP
                        : fs.conversion == 'g' ? ALTERNATE : 0);
                break;
            case '%':
                checkNoPrecision(fs);
                if ((fs.flags & ~(LEFT | PREVIOUS)) != 0) {
                    throw new IllegalFormatFlagsException(fs.flagText(fs.flags));
                }
                checkWidthOfLeft(fs);
                break;
            case 'n':
                if (fs.width != -1) {
                    throw new IllegalFormatWidthException(fs.width);
                }
                checkNoPrecision(fs);
                if (fs.flags != 0) {
                    throw new IllegalFormatFlagsException(fs.flagText(fs.flags));
                }
                break;
            default:
                throw new UnknownFormatConversionException(String.valueOf(fs.upper
                        ? Character.toUpperCase(fs.conversion) : fs.conversion));
        }
    }

    private static void checkNoPrecision(Specifier fs) {
        if (fs.precision != -1) {
            throw new IllegalFormatPrecisionException(fs.precision);
        }
    }

    private static void checkWidthOfLeft(Specifier fs) {
        if (fs.width == -1 && (fs.flags & LEFT) != 0) {
            throw new MissingFormatWidthException(fs.toString());
        }
    }

    private static void checkBadFlags(Specifier fs, int bad) {
        for (int i = 0; i < FLAG_CHARS.length(); i++) {
            if ((fs.flags & bad & (1 << i)) != 0) {
                throw mismatch(fs, 1 << i);
            }
        }
    }

    private static FormatFlagsConversionMismatchException mismatch(Specifier fs, int flag) {
        return new FormatFlagsConversionMismatchException(fs.flagText(flag), fs.upper
                ? Character.toUpperCase(fs.conversion) : fs.conversion);
    }

    private static void checkNumeric(Specifier fs) {
        if (fs.width == -1 && (fs.flags & (LEFT | ZERO)) != 0) {
            throw new MissingFormatWidthException(fs.toString());
        }
        if ((fs.flags & (PLUS | SPACE)) == (PLUS | SPACE) || (fs.flags & (LEFT | ZERO)) == (LEFT | ZERO)) {
            throw new IllegalFormatFlagsException(fs.flagText(fs.flags));
        }
    }

    // ---- conversions ----

    private String convert(Specifier fs, Object arg, Locale l) {
        if (fs.dateTime) {
            if (arg == null) {
                return "null";
            }
            if (!(arg instanceof Long) && !(arg instanceof Date) && !(arg instanceof Calendar)) {
                throw new IllegalFormatConversionException(fs.conversion, arg.getClass());
            }
            throw new UnsupportedOperationException("Formatter date and time conversion %t" + fs.conversion);
        }
        String s;
        switch (fs.conversion) {
            case 'b':
                s = arg == null ? "false" : arg instanceof Boolean ? arg.toString() : "true";
                return upper(fs, truncated(fs, s), l);
            case 'h':
                s = arg == null ? "null" : Integer.toHexString(arg.hashCode());
                return upper(fs, truncated(fs, s), l);
            case 's':
                if ((fs.flags & ALTERNATE) != 0) {
                    throw mismatch(fs, ALTERNATE);
                }
                return upper(fs, truncated(fs, String.valueOf(arg)), l);
            case 'c':
                return upper(fs, character(fs, arg), l);
            case 'd':
                return integral(fs, arg, l);
            case 'o':
            case 'x':
                return upper(fs, unsigned(fs, arg), l);
            default:
                return upper(fs, floating(fs, arg, l), l);
        }
    }

    private static String upper(Specifier fs, String s, Locale l) {
        return fs.upper ? s.toUpperCase(l == null ? Locale.ROOT : l) : s;
    }

    private static String truncated(Specifier fs, String s) {
        return fs.precision >= 0 && fs.precision < s.length() ? s.substring(0, fs.precision) : s;
    }

    private static IllegalFormatConversionException badArgument(Specifier fs, Object arg) {
        return new IllegalFormatConversionException(fs.upper ? Character.toUpperCase(fs.conversion) : fs.conversion,
                arg.getClass());
    }

    private static String character(Specifier fs, Object arg) {
        if (arg == null) {
            return "null";
        }
        if (arg instanceof Character) {
            return arg.toString();
        }
        if (arg instanceof Byte || arg instanceof Short || arg instanceof Integer) {
            int cp = ((Number) arg).intValue();
            if (!Character.isValidCodePoint(cp)) {
                throw new IllegalFormatCodePointException(cp);
            }
            return new String(Character.toChars(cp));
        }
        throw badArgument(fs, arg);
    }

    private static boolean isIntegral(Object arg) {
        return arg instanceof Integer || arg instanceof Long || arg instanceof Short || arg instanceof Byte;
    }

    private static String integral(Specifier fs, Object arg, Locale l) {
        if (arg == null) {
            return "null";
        }
        if (!isIntegral(arg) && !(arg instanceof BigInteger)) {
            throw badArgument(fs, arg);
        }
        String digits = arg.toString();
        boolean negative = digits.startsWith("-");
        if (negative) {
            digits = digits.substring(1);
        }
        if ((fs.flags & GROUP) != 0) {
            checkEnglish(l);
            digits = DigitGroups.group(digits, 3, ',');
        }
        return signed(fs, negative, "", digits);
    }

    private static String unsigned(Specifier fs, Object arg) {
        if (arg == null) {
            return "null";
        }
        boolean octal = fs.conversion == 'o';
        String prefix = (fs.flags & ALTERNATE) == 0 ? "" : octal ? "0" : "0x";
        if (arg instanceof BigInteger) {
            BigInteger v = (BigInteger) arg;
            return signed(fs, v.signum() < 0, prefix, v.abs().toString(octal ? 8 : 16));
        }
        if (!isIntegral(arg)) {
            throw badArgument(fs, arg);
        }
        checkBadFlags(fs, PLUS | SPACE | PARENTHESES);
        long v = ((Number) arg).longValue();
        int bits = arg instanceof Byte ? 8 : arg instanceof Short ? 16 : arg instanceof Integer ? 32 : 64;
        if (bits < 64) {
            v &= (1L << bits) - 1;
        }
        return zeroPadded(fs, prefix, octal ? Long.toOctalString(v) : Long.toHexString(v));
    }

    /**
     * A magnitude with its sign (or parentheses, plus or space) and lead (a radix prefix), zero
     * padded to the width after them.
     */
    private static String signed(Specifier fs, boolean negative, String lead, String magnitude) {
        String prefix;
        String suffix = "";
        if (negative) {
            prefix = (fs.flags & PARENTHESES) != 0 ? "(" : "-";
            suffix = (fs.flags & PARENTHESES) != 0 ? ")" : "";
        } else {
            prefix = (fs.flags & PLUS) != 0 ? "+" : (fs.flags & SPACE) != 0 ? " " : "";
        }
        return zeroPadded(fs, prefix + lead, magnitude + suffix);
    }

    private static String zeroPadded(Specifier fs, String prefix, String body) {
        if ((fs.flags & ZERO) == 0 || fs.width <= prefix.length() + body.length()) {
            return prefix + body;
        }
        StringBuilder sb = new StringBuilder(prefix);
        for (int n = fs.width - prefix.length() - body.length(); n > 0; n--) {
            sb.append('0');
        }
        return sb.append(body).toString();
    }

    private static void checkEnglish(Locale l) {
        if (l != null && !l.getLanguage().isEmpty() && !l.getLanguage().equals("en")) {
            throw new UnsupportedOperationException("Formatter numbers in locale " + l);
        }
    }

    private static String floating(Specifier fs, Object arg, Locale l) {
        if (arg == null) {
            return "null";
        }
        checkEnglish(l);
        if (arg instanceof BigDecimal) {
            if (fs.conversion == 'a') {
                throw badArgument(fs, arg);
            }
            BigDecimal v = (BigDecimal) arg;
            return decimal(fs, v.signum() < 0, v.abs(), true);
        }
        if (!(arg instanceof Double) && !(arg instanceof Float)) {
            throw badArgument(fs, arg);
        }
        double v = ((Number) arg).doubleValue();
        if (Double.isNaN(v) || Double.isInfinite(v)) {
            return nonFinite(fs, v);
        }
        if (fs.conversion == 'a') {
            return hexadecimal(fs, arg);
        }
        return decimal(fs, Double.doubleToRawLongBits(v) < 0, BigDecimal.valueOf(Math.abs(v)), false);
    }

    private static String nonFinite(Specifier fs, double v) {
        if (Double.isNaN(v)) {
            return "NaN";
        }
        if (v > 0) {
            return (fs.flags & PLUS) != 0 ? "+Infinity" : (fs.flags & SPACE) != 0 ? " Infinity" : "Infinity";
        }
        return (fs.flags & PARENTHESES) != 0 ? "(Infinity)" : "-Infinity";
    }

    /**
     * %e, %f and %g of a non-negative value, rounded half up. A zero that is a BigDecimal
     * argument keeps its scale as its exponent.
     */
    private static String decimal(Specifier fs, boolean negative, BigDecimal v, boolean decimalArgument) {
        int zeroExponent = decimalArgument ? -v.scale() : 0;
        int precision = fs.precision < 0 ? 6 : fs.precision;
        String magnitude;
        switch (fs.conversion) {
            case 'e':
                magnitude = scientific(v, precision, (fs.flags & ALTERNATE) != 0, zeroExponent);
                break;
            case 'f':
                magnitude = fixed(v, precision, (fs.flags & ALTERNATE) != 0);
                break;
            default:
                magnitude = general(v, precision == 0 ? 1 : precision, zeroExponent);
                break;
        }
        if ((fs.flags & GROUP) != 0) {
            magnitude = DigitGroups.group(magnitude, 3, ',');
        }
        return signed(fs, negative, "", magnitude);
    }

    private static String fixed(BigDecimal v, int decimals, boolean point) {
        String s = v.setScale(decimals, RoundingMode.HALF_UP).toPlainString();
        return point && decimals == 0 ? s + "." : s;
    }

    /** d.ddd with decimals digits after the point, then e and a signed exponent of two digits or more. */
    private static String scientific(BigDecimal v, int decimals, boolean point, int zeroExponent) {
        StringBuilder digits = new StringBuilder();
        int exponent = zeroExponent;
        if (v.signum() == 0) {
            digits.append('0');
        } else {
            BigDecimal r = v.round(new MathContext(decimals + 1, RoundingMode.HALF_UP));
            digits.append(r.unscaledValue().toString());
            exponent = r.precision() - 1 - r.scale();
        }
        while (digits.length() < decimals + 1) {
            digits.append('0');
        }
        StringBuilder sb = new StringBuilder().append(digits.charAt(0));
        if (decimals > 0 || point) {
            sb.append('.').append(digits, 1, decimals + 1);
        }
        sb.append(exponent < 0 ? "e-" : "e+");
        int abs = Math.abs(exponent);
        return (abs < 10 ? sb.append('0') : sb).append(abs).toString();
    }

    /**
     * Fixed when the value rounded to precision digits is at least 10^-4 and below
     * 10^precision, else scientific; zero is fixed unless it has an exponent of its own.
     */
    private static String general(BigDecimal v, int precision, int zeroExponent) {
        if (v.signum() == 0) {
            return zeroExponent == 0 ? fixed(v, precision - 1, false) : scientific(v, precision - 1, false, zeroExponent);
        }
        BigDecimal r = v.round(new MathContext(precision, RoundingMode.HALF_UP));
        int exponent = r.precision() - 1 - r.scale();
        if (exponent >= -4 && exponent < precision) {
            return fixed(v, precision - 1 - exponent, false);
        }
        return scientific(v, precision - 1, false, 0);
    }

    /**
     * %a: Double.toHexString (Float's for a float); with a precision, the fraction of the
     * normalized value rounded half even to that many hexadecimal digits.
     */
    private static String hexadecimal(Specifier fs, Object arg) {
        double v = ((Number) arg).doubleValue();
        boolean negative = Double.doubleToRawLongBits(v) < 0;
        String text;
        if (fs.precision < 0) {
            text = arg instanceof Float ? Float.toHexString(Math.abs((Float) arg)) : Double.toHexString(Math.abs(v));
        } else {
            text = roundedHex(Math.abs(v), Math.max(1, fs.precision));
        }
        return signed(fs, negative, "0x", text.substring(2));
    }

    private static String roundedHex(double v, int digits) {
        long bits = Double.doubleToRawLongBits(v);
        int exponent = (int) (bits >>> 52) - 1023;
        long fraction = bits & 0xFFFFFFFFFFFFFL;
        if (v == 0) {
            StringBuilder zero = new StringBuilder("0x0.");
            for (int i = 0; i < digits; i++) {
                zero.append('0');
            }
            return zero.append("p0").toString();
        }
        if (exponent == -1023) {
            int shift = Long.numberOfLeadingZeros(fraction) - 11;
            fraction = (fraction << shift) & 0xFFFFFFFFFFFFFL;
            exponent = -1022 - shift;
        }
        if (digits < 13) {
            int drop = 52 - 4 * digits;
            long half = 1L << (drop - 1);
            long rest = fraction & ((1L << drop) - 1);
            fraction >>>= drop;
            if (rest > half || (rest == half && (fraction & 1) != 0)) {
                fraction++;
            }
            if (fraction >>> (4 * digits) != 0) {
                fraction = 0;
                exponent++;
            }
        }
        String hex = Long.toHexString(fraction | (1L << Math.min(52, 4 * digits))).substring(1);
        StringBuilder sb = new StringBuilder("0x1.").append(hex);
        for (int i = hex.length(); i < digits; i++) {
            sb.append('0');
        }
        return sb.append('p').append(exponent).toString();
    }

    // ---- width ----

    private static String justify(Specifier fs, String s) {
        int fill = fs.width - s.length();
        if (fill <= 0) {
            return s;
        }
        StringBuilder sb = new StringBuilder(fs.width);
        if ((fs.flags & LEFT) != 0) {
            sb.append(s);
        }
        for (; fill > 0; fill--) {
            sb.append(' ');
        }
        if ((fs.flags & LEFT) == 0) {
            sb.append(s);
        }
        return sb.toString();
    }
}
