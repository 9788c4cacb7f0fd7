// java.util.Formatter: every conversion over a table of tricky doubles (ties, tiny and huge
// values, subnormals, signed zero, NaN and infinities), BigInteger and BigDecimal arguments,
// flags, widths, precisions and argument indices, and the errors java raises for bad specifiers.
import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Formattable;
import java.util.Formatter;
import java.util.Locale;

public class FormatterConversions {
    static final double[] DOUBLES = {
        0.125, 2.5, -2.5, 0.15, 1.005, 9.995, 99.99999, 1e-5, 1.234e-7, 1e300, 4.9e-324,
        2.2250738585072014e-308, 0.0, -0.0, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, 1e23,
        1234567.891, 9.99999e-5,
    };

    static final String[] DOUBLE_FORMATS = {
        "%f", "%.0f", "%.1f", "%.2f", "%e", "%.0e", "%.2e", "%g", "%.3g", "%a", "%.2a", "%12.4f", "%-12.3e|",
        "%+.1f", "% .2f", "%(.2f", "%012.3f", "%,.2f", "%#.0e", "%G", "%A",
    };

    public static void main(String[] args) {
        for (double d : DOUBLES) {
            StringBuilder line = new StringBuilder(Double.toString(d)).append(':');
            for (String f : DOUBLE_FORMATS) {
                line.append(' ').append(String.format(f, d));
            }
            System.out.println(line);
        }
        System.out.println(String.format("%.10f|%e|%g|%a|%.12e|%.3f|%s", 0.1f, 0.1f, 0.1f, 0.1f, 1.1f, 1.0f, 0.1f));
        integers();
        bigNumbers();
        generalAndIndices();
        errors();
    }

    static void integers() {
        System.out.println(String.format("%d|%5d|%-5d|%05d|%,d|%+d|% d|%(d|%x|%X|%o|%08X|%#x|%#o|%#010x",
                -42, 42, 42, 42, 1234567, 42, 42, -42, -1, 255, 8, 255, 255, 8, 255));
        System.out.println(String.format("%d %d %d %x %o %x %X %,d %,d % ,d %0,12d %(,d", (byte) -1, (short) 5,
                123456789012L, (byte) -1, (short) -1, -1, Long.MIN_VALUE, Long.MIN_VALUE, (short) -1234, 1234567,
                -1234567, -1234567));
        System.out.println(String.format("%c%c%c%c|%5c|%-3C|", 'x', 65, (byte) 66, 0x1F600, 'z', 'q'));
    }

    static void bigNumbers() {
        BigInteger big = new BigInteger("-123456789012345678901234567890");
        System.out.println(String.format("%d|%,d|%x|%X|%o|%+d|%(d|%040d|%#x|% d", big, big.negate(), big, big.negate(),
                BigInteger.valueOf(-8), BigInteger.TEN, BigInteger.TEN.negate(), big, BigInteger.valueOf(255), BigInteger.ONE));
        BigDecimal[] decimals = {new BigDecimal("123.455"), new BigDecimal("-0.005"), new BigDecimal("12345.6789"),
            new BigDecimal("0.00012345"), new BigDecimal("1E+3"), new BigDecimal("2.5"), new BigDecimal("-1234567.8915"),
            new BigDecimal("0.000"), new BigDecimal("1e-400"), new BigDecimal("0E+5"), new BigDecimal("999.96"),
            new BigDecimal("0.0000999999")};
        for (BigDecimal v : decimals) {
            System.out.println(String.format("%s: %f %.2f %.0f %e %.3e %g %.2g %,.3f %+015.4f", v, v, v, v, v, v, v, v, v, v));
        }
    }

    static final class Tag implements Formattable {
        public void formatTo(Formatter formatter, int flags, int width, int precision) {
            formatter.format("<tag %d %d %d>", flags, width, precision);
        }
    }

    static void generalAndIndices() {
        System.out.println(String.format("%s|%10s|%-10s|%.2s|%S|%b|%B|%b|%h|%H|%%|%5%|%-5%|%n", "str", "r", "l", "abc", "up",
                true, null, "x", "hi", "hi").replace(System.lineSeparator(), "NL"));
        System.out.println(String.format("%s %<s %s|%2$s %s|%3$s %1$s|%-6b|%10.3b|%s %S", "a", "b", "c", true, false,
                null, null));
        System.out.println(String.format("%s|%-8s|%#s|%S", new Tag(), new Tag(), new Tag(), new Tag()));
        System.out.println(String.format(Locale.US, "%,.2f", 1234567.891) + String.format(Locale.ROOT, " %.1f", 0.25)
                + new Formatter(new StringBuilder("pre:")).format("%d-%d", 1, 2).toString());
        StringBuilder sb = new StringBuilder();
        Formatter f = new Formatter(sb);
        f.format("%s", "one").format(" %s", "two");
        f.close();
        System.out.println(sb + " " + f.ioException());
    }

    static void errors() {
        String[] formats = {
            "%-d", "%#d", "%0s", "%-05d", "%+s", "%.2d", "%,x", "%+x", "%(x", "%5n", "%.2c", "%#b", "%-%", "%0-5d",
            "%++d", "%,e", "%s %3$s", "%0d", "% +d", "%.3n", "%#s", "%-n", "%q", "%", "%#c", "%<s", "%#g", "%,a",
            "%d", "%c", "%x", "%f", "%a",
        };
        Object[][] arguments = {{5, 6}, {1.5}, {"s"}, {1.5}, {"x"}, {new BigDecimal("1")}};
        for (String format : formats) {
            for (Object[] a : arguments) {
                try {
                    String.format(format, a);
                } catch (RuntimeException e) {
                    System.out.println(format + " " + a[0] + ": " + e.getClass().getName() + ": " + e.getMessage());
                    break;
                }
            }
        }
        try {
            String.format("%c", 0x110000);
        } catch (RuntimeException e) {
            System.out.println(e.getClass().getName() + ": " + e.getMessage());
        }
        Formatter closed = new Formatter();
        closed.close();
        try {
            closed.format("x");
        } catch (RuntimeException e) {
            System.out.println(e.getClass().getName());
        }
    }
}
