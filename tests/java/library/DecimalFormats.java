// java.text.DecimalFormat and NumberFormat: a table of patterns over a table of values (ties
// rounded half even from the exact binary value, tiny, huge and special values), every rounding
// mode, the setters and toPattern, the standard instances, BigDecimal and BigInteger values,
// parsing, and malformed patterns.
import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.RoundingMode;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.FieldPosition;
import java.text.NumberFormat;
import java.text.ParseException;
import java.util.Locale;

public class DecimalFormats {
    static final String[] PATTERNS = {
        "#,##0.00", "#.##", "0.###", "#", "0", "000.0", "#,##0.###", "0.00%", "#%", "\u2030 0", "'#'#",
        "$#,##0.00;($#,##0.00)", "0.###E0", "00.###E0", "##0.#####E0", "0.00E00", "#.##E0", "##0.##E0", "0E0",
        "#,##,###", "'x'0''y", "0.0;minus 0.0", "#,##0.0#", "#.000000000", "#.",
    };

    static final double[] VALUES = {
        0, -0.0, 0.5, 2.5, 0.125, 1.005, 0.15, 2.675, 1234567.891, -1234.5, 0.0001234, 1e-5, -1e-10,
        123456789012.0, 99.995, Double.NaN, Double.NEGATIVE_INFINITY, 4.9e-324, 1e300,
    };

    public static void main(String[] args) throws ParseException {
        for (String p : PATTERNS) {
            DecimalFormat f = new DecimalFormat(p);
            StringBuilder sb = new StringBuilder(p).append(" [").append(f.toPattern()).append("]:");
            for (double v : VALUES) {
                sb.append(' ').append(f.format(v));
            }
            sb.append(" | ").append(f.format(-1234567L)).append(' ').append(f.format(new BigDecimal("12345.6785")))
                    .append(' ').append(f.format(new BigInteger("-98765432109876543210")));
            System.out.println(sb);
        }
        roundingModes();
        standardInstances();
        setters();
        parsing();
        malformed();
    }

    static void roundingModes() {
        double[] values = {0.125, 0.135, 1.005, 2.675, -0.125, 0.3, 0.29, -1.999, 5.5, -5.5, 0.0001};
        for (RoundingMode mode : RoundingMode.values()) {
            DecimalFormat f = new DecimalFormat("0.00");
            f.setRoundingMode(mode);
            StringBuilder sb = new StringBuilder(mode.toString()).append(':');
            for (double v : values) {
                try {
                    sb.append(' ').append(f.format(v));
                } catch (ArithmeticException e) {
                    sb.append(" (").append(e.getMessage()).append(')');
                }
            }
            System.out.println(sb);
        }
    }

    static void standardInstances() {
        NumberFormat[] formats = {NumberFormat.getInstance(), NumberFormat.getIntegerInstance(),
            NumberFormat.getPercentInstance(), NumberFormat.getCurrencyInstance(), NumberFormat.getNumberInstance(Locale.US),
            NumberFormat.getCurrencyInstance(Locale.US), NumberFormat.getInstance(Locale.UK)};
        for (NumberFormat f : formats) {
            StringBuilder sb = new StringBuilder(((DecimalFormat) f).toPattern()).append(':');
            for (double v : new double[] {0, 0.5, 1.5, -1234.5678, 0.0049, 1e7}) {
                sb.append(' ').append(f.format(v));
            }
            System.out.println(sb.append(' ').append(f.format(123456789L)).append(' ').append(f.getMaximumFractionDigits())
                    .append(' ').append(f.getMaximumIntegerDigits()).append(' ').append(f.isGroupingUsed()));
        }
    }

    static void setters() {
        DecimalFormat f = new DecimalFormat("#,##0.##");
        f.setMaximumFractionDigits(4);
        f.setMinimumFractionDigits(1);
        f.setGroupingSize(2);
        f.setMinimumIntegerDigits(6);
        System.out.println(f.format(1234.56789) + " " + f.toPattern());
        f.setMaximumIntegerDigits(3);
        System.out.println(f.format(1234.56789) + " " + f.toPattern());
        f.setGroupingUsed(false);
        f.setDecimalSeparatorAlwaysShown(true);
        f.setPositivePrefix("+");
        f.setNegativeSuffix("-");
        System.out.println(f.format(12) + " " + f.format(-12) + " " + f.toPattern());
        f = new DecimalFormat("0.#");
        f.setMultiplier(3);
        System.out.println(f.format(1.5) + " " + f.format(7L) + " " + f.getMultiplier());
        DecimalFormatSymbols symbols = new DecimalFormatSymbols(Locale.US);
        symbols.setDecimalSeparator(',');
        symbols.setGroupingSeparator('.');
        DecimalFormat european = new DecimalFormat("#,##0.00", symbols);
        System.out.println(european.format(1234567.891) + " " + european.toPattern());
        FieldPosition integer = new FieldPosition(NumberFormat.INTEGER_FIELD);
        FieldPosition fraction = new FieldPosition(NumberFormat.FRACTION_FIELD);
        StringBuffer out = new DecimalFormat("$#,##0.00").format(-1234.5, new StringBuffer("x="), integer);
        new DecimalFormat("$#,##0.00").format(1234.5, new StringBuffer(), fraction);
        System.out.println(out + " " + integer.getBeginIndex() + "-" + integer.getEndIndex() + " "
                + fraction.getBeginIndex() + "-" + fraction.getEndIndex());
    }

    static void parsing() throws ParseException {
        NumberFormat f = NumberFormat.getInstance();
        System.out.println(f.parse("1,234.5") + " " + f.parse("-42") + " " + f.parse("12abc") + " "
                + new DecimalFormat("0.0%").parse("12.5%") + " " + f.parse("9999999999999999999") + " "
                + NumberFormat.getIntegerInstance().parse("3.7") + " " + f.parse("-0") + " " + f.parse("1.5E3") + " "
                + new DecimalFormat("$#,##0.00;($#,##0.00)").parse("($12.50)") + " " + f.parse("\u221E"));
        DecimalFormat big = new DecimalFormat("#,##0.###");
        big.setParseBigDecimal(true);
        System.out.println(big.parse("123,456,789,012,345,678.901234") + " " + big.parse("-0.000"));
        try {
            f.parse("x");
        } catch (ParseException e) {
            System.out.println(e.getMessage() + " " + e.getErrorOffset());
        }
    }

    static void malformed() {
        String[] patterns = {"#.#.#", "0#", "#,##0.0,0", "'abc", "0.0E", "##0E0#", "%%", "#,##0.00;", "0.0#0"};
        for (String p : patterns) {
            try {
                System.out.println(p + " ok " + new DecimalFormat(p).toPattern());
            } catch (IllegalArgumentException e) {
                System.out.println(p + " -> " + e.getMessage());
            }
        }
    }
}
