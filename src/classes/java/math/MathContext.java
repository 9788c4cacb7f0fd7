package java.math;

/** A precision in decimal digits (0 for unlimited) and a rounding mode. */
public final class MathContext implements java.io.Serializable {
    public static final MathContext UNLIMITED = new MathContext(0, RoundingMode.HALF_UP);
    public static final MathContext DECIMAL32 = new MathContext(7, RoundingMode.HALF_EVEN);
    public static final MathContext DECIMAL64 = new MathContext(16, RoundingMode.HALF_EVEN);
    public static final MathContext DECIMAL128 = new MathContext(34, RoundingMode.HALF_EVEN);

    private final int precision;
    private final RoundingMode roundingMode;

    public MathContext(int setPrecision) {
        this(setPrecision, RoundingMode.HALF_UP);
    }

    public MathContext(int setPrecision, RoundingMode setRoundingMode) {
        if (setPrecision < 0) {
            throw new IllegalArgumentException("Digits < 0");
        }
        if (setRoundingMode == null) {
            throw new NullPointerException("null RoundingMode");
        }
        precision = setPrecision;
        roundingMode = setRoundingMode;
    }

    /** From the form toString gives: "precision=N roundingMode=MODE". */
    public MathContext(String val) {
        this(parsePrecision(val), parseMode(val));
    }

    private static int parsePrecision(String val) {
        if (!val.startsWith("precision=") || val.indexOf(' ') < 0) {
            throw new IllegalArgumentException("bad string format");
        }
        try {
            return Integer.parseInt(val.substring(10, val.indexOf(' ')));
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("bad string format");
        }
    }

    private static RoundingMode parseMode(String val) {
        int at = val.indexOf(" roundingMode=");
        if (at < 0) {
            throw new IllegalArgumentException("bad string format");
        }
        return RoundingMode.valueOf(val.substring(at + 14));
    }

    public int getPrecision() {
        return precision;
    }

    public RoundingMode getRoundingMode() {
        return roundingMode;
    }

    public boolean equals(Object x) {
        return x instanceof MathContext && ((MathContext) x).precision == precision
                && ((MathContext) x).roundingMode == roundingMode;
    }

    public int hashCode() {
        return roundingMode.hashCode() + (precision << 2);
    }

    public String toString() {
        return "precision=" + precision + " roundingMode=" + roundingMode;
    }
}
