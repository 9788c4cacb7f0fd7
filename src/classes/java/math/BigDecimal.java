package java.math;

/**
 * Immutable decimal numbers: an unscaled BigInteger and a scale, the value unscaled × 10^-scale.
 * Every rounding goes through one place (roundedDivision); the text forms follow the API's
 * rules for toString (scientific notation), toEngineeringString and toPlainString.
 */
public class BigDecimal extends Number implements Comparable<BigDecimal> {
    public static final int ROUND_UP = 0;
    public static final int ROUND_DOWN = 1;
    public static final int ROUND_CEILING = 2;
    public static final int ROUND_FLOOR = 3;
    public static final int ROUND_HALF_UP = 4;
    public static final int ROUND_HALF_DOWN = 5;
    public static final int ROUND_HALF_EVEN = 6;
    public static final int ROUND_UNNECESSARY = 7;

    public static final BigDecimal ZERO = new BigDecimal(BigInteger.ZERO, 0);
    public static final BigDecimal ONE = new BigDecimal(BigInteger.ONE, 0);
    public static final BigDecimal TEN = new BigDecimal(BigInteger.TEN, 0);

    private static final BigInteger[] TEN_POWERS = new BigInteger[40];
    private static final String NON_TERMINATING = "Non-terminating decimal expansion; no exact representable decimal result.";

    private final BigInteger intVal;
    private final int scale;
    /** The number of digits of intVal, 0 until it is needed. */
    private transient int precision;

    public BigDecimal(BigInteger unscaledVal, int scale) {
        intVal = unscaledVal;
        this.scale = scale;
    }

    public BigDecimal(BigInteger val) {
        this(val, 0);
    }

    public BigDecimal(BigInteger unscaledVal, int scale, MathContext mc) {
        this(new BigDecimal(unscaledVal, scale).round(mc));
    }

    public BigDecimal(BigInteger val, MathContext mc) {
        this(val, 0, mc);
    }

    public BigDecimal(int val) {
        this(BigInteger.valueOf(val), 0);
    }

    public BigDecimal(long val) {
        this(BigInteger.valueOf(val), 0);
    }

    public BigDecimal(int val, MathContext mc) {
        this(BigInteger.valueOf(val), 0, mc);
    }

    public BigDecimal(long val, MathContext mc) {
        this(BigInteger.valueOf(val), 0, mc);
    }

    /** The exact value of the double, in as few digits as that takes. */
    public BigDecimal(double val) {
        this(exactValue(val));
    }

    public BigDecimal(double val, MathContext mc) {
        this(exactValue(val).round(mc));
    }

    public BigDecimal(String val) {
        this(val.toCharArray(), 0, val.length());
    }

    public BigDecimal(String val, MathContext mc) {
        this(new BigDecimal(val).round(mc));
    }

    public BigDecimal(char[] in) {
        this(in, 0, in.length);
    }

    public BigDecimal(char[] in, MathContext mc) {
        this(new BigDecimal(in, 0, in.length).round(mc));
    }

    public BigDecimal(char[] in, int offset, int len, MathContext mc) {
        this(new BigDecimal(in, offset, len).round(mc));
    }

    public BigDecimal(char[] in, int offset, int len) {
        this(parse(in, offset, len));
    }

    private BigDecimal(BigDecimal copy) {
        intVal = copy.intVal;
        scale = copy.scale;
        precision = copy.precision;
    }

    public static BigDecimal valueOf(long val) {
        return val == 0 ? ZERO : val == 1 ? ONE : val == 10 ? TEN : new BigDecimal(BigInteger.valueOf(val), 0);
    }

    public static BigDecimal valueOf(long unscaledVal, int scale) {
        return new BigDecimal(BigInteger.valueOf(unscaledVal), scale);
    }

    /** The value of Double.toString(val), which is the shortest decimal that reads back as val. */
    public static BigDecimal valueOf(double val) {
        return new BigDecimal(Double.toString(val));
    }

    // ---- construction from text and doubles ----

    private static BigDecimal parse(char[] in, int offset, int len) {
        if (len <= 0 || offset < 0 || offset + len > in.length) {
            throw new NumberFormatException(len == 0 ? null : "Bad offset or len arguments for char[] input.");
        }
        int end = offset + len;
        int i = offset;
        boolean negative = in[i] == '-';
        if (in[i] == '-' || in[i] == '+') {
            i++;
        }
        StringBuilder digits = new StringBuilder(len);
        int fractionDigits = 0;
        boolean point = false;
        long exponent = 0;
        for (; i < end; i++) {
            char c = in[i];
            if (c == '.') {
                if (point) {
                    throw new NumberFormatException("Character array contains more than one decimal point.");
                }
                point = true;
            } else if (c == 'e' || c == 'E') {
                exponent = parseExponent(in, i + 1, end);
                break;
            } else if (Character.isDigit(c)) {
                digits.append((char) ('0' + Character.digit(c, 10)));
                if (point) {
                    fractionDigits++;
                }
            } else {
                throw new NumberFormatException("Character " + c
                        + " is neither a decimal digit number, decimal point, nor \"e\" notation exponential mark.");
            }
        }
        if (digits.length() == 0) {
            throw new NumberFormatException("No digits found.");
        }
        long scale = fractionDigits - exponent;
        if (scale != (int) scale) {
            throw new NumberFormatException("Scale out of range.");
        }
        BigInteger unscaled = new BigInteger(digits.toString());
        return new BigDecimal(negative ? unscaled.negate() : unscaled, (int) scale);
    }

    private static long parseExponent(char[] in, int i, int end) {
        if (i >= end) {
            throw new NumberFormatException();
        }
        boolean negative = in[i] == '-';
        if (in[i] == '-' || in[i] == '+') {
            i++;
        }
        if (i >= end) {
            throw new NumberFormatException("No exponent digits.");
        }
        long exponent = 0;
        for (; i < end; i++) {
            int d = Character.digit(in[i], 10);
            if (d < 0) {
                throw new NumberFormatException("Exponent contains a non-digit character.");
            }
            exponent = exponent * 10 + d;
            if (exponent > Integer.MAX_VALUE * 10L) {
                throw new NumberFormatException("Too many nonzero exponent digits.");
            }
        }
        return negative ? -exponent : exponent;
    }

    /** mantissa × 2^e exactly: × 5^-e / 10^-e when e is negative, after dropping trailing zero bits. */
    private static BigDecimal exactValue(double val) {
        if (Double.isNaN(val) || Double.isInfinite(val)) {
            throw new NumberFormatException("Infinite or NaN");
        }
        long bits = Double.doubleToLongBits(val);
        int exponent = (int) ((bits >> 52) & 0x7ff);
        long mantissa = exponent == 0 ? (bits & ((1L << 52) - 1)) << 1 : (bits & ((1L << 52) - 1)) | (1L << 52);
        exponent -= 1075;
        if (mantissa == 0) {
            return ZERO;
        }
        int zeros = Long.numberOfTrailingZeros(mantissa);
        mantissa >>= zeros;
        exponent += zeros;
        BigInteger m = BigInteger.valueOf(bits < 0 ? -mantissa : mantissa);
        if (exponent >= 0) {
            return new BigDecimal(m.shiftLeft(exponent), 0);
        }
        return new BigDecimal(m.multiply(BigInteger.valueOf(5).pow(-exponent)), -exponent);
    }

    // ---- the parts ----

    public BigInteger unscaledValue() {
        return intVal;
    }

    public int scale() {
        return scale;
    }

    public int signum() {
        return intVal.signum();
    }

    /** The number of digits of the unscaled value (1 for zero). */
    public int precision() {
        int p = precision;
        if (p == 0) {
            p = digitLength(intVal);
            precision = p;
        }
        return p;
    }

    static BigInteger tenPower(int n) {
        if (n < TEN_POWERS.length) {
            BigInteger p = TEN_POWERS[n];
            if (p == null) {
                p = BigInteger.TEN.pow(n);
                TEN_POWERS[n] = p;
            }
            return p;
        }
        return BigInteger.TEN.pow(n);
    }

    /** The decimal digits of |v|, from its bit length and one comparison with a power of ten. */
    static int digitLength(BigInteger v) {
        int bits = v.abs().bitLength();
        if (bits == 0) {
            return 1;
        }
        int estimate = (int) ((long) (bits - 1) * 1233 >>> 12);
        return v.abs().compareTo(tenPower(estimate + 1)) >= 0 ? estimate + 2
                : v.abs().compareTo(tenPower(estimate)) >= 0 ? estimate + 1 : estimate;
    }

    private static int checkScale(long scale) {
        if (scale != (int) scale) {
            throw new ArithmeticException(scale > 0 ? "Underflow" : "Overflow");
        }
        return (int) scale;
    }

    /** This value with the unscaled value multiplied by 10^n and the scale raised by n (n >= 0). */
    private BigDecimal upscaled(int n) {
        return n == 0 ? this : new BigDecimal(intVal.multiply(tenPower(n)), checkScale((long) scale + n));
    }

    // ---- rounding ----

    /**
     * value / divisor rounded to an integer by mode; a nonzero sticky says the value had more
     * nonzero digits below (of the same sign) than it shows. Throws when mode is UNNECESSARY and
     * the division is not exact.
     */
    private static BigInteger roundedDivision(BigInteger value, BigInteger divisor, RoundingMode mode, boolean sticky) {
        BigInteger[] qr = value.divideAndRemainder(divisor);
        BigInteger q = qr[0];
        BigInteger r = qr[1];
        if (r.signum() == 0 && !sticky) {
            return q;
        }
        int sign = value.signum() * divisor.signum();
        int half = r.abs().shiftLeft(1).compareTo(divisor.abs());
        if (half == 0 && sticky) {
            half = 1;
        }
        return incrementNeeded(mode, sign, half, q.testBit(0)) ? q.add(BigInteger.valueOf(sign)) : q;
    }

    /**
     * Whether a quotient truncated toward zero moves one away from zero, given the sign of the
     * exact value and how the discarded fraction compares with one half (-1, 0, 1).
     */
    private static boolean incrementNeeded(RoundingMode mode, int sign, int half, boolean odd) {
        switch (mode) {
            case UP:
                return true;
            case DOWN:
                return false;
            case CEILING:
                return sign > 0;
            case FLOOR:
                return sign < 0;
            case HALF_UP:
                return half >= 0;
            case HALF_DOWN:
                return half > 0;
            case HALF_EVEN:
                return half > 0 || (half == 0 && odd);
            default:
                throw new ArithmeticException("Rounding necessary");
        }
    }

    public BigDecimal setScale(int newScale, RoundingMode roundingMode) {
        if (newScale >= scale) {
            return upscaled(newScale - scale);
        }
        return new BigDecimal(roundedDivision(intVal, tenPower(scale - newScale), roundingMode, false), newScale);
    }

    public BigDecimal setScale(int newScale, int roundingMode) {
        return setScale(newScale, RoundingMode.valueOf(roundingMode));
    }

    public BigDecimal setScale(int newScale) {
        return setScale(newScale, RoundingMode.UNNECESSARY);
    }

    public BigDecimal round(MathContext mc) {
        return roundTo(mc, false);
    }

    /** Rounded to mc's precision; sticky as for roundedDivision. */
    private BigDecimal roundTo(MathContext mc, boolean sticky) {
        int drop = precision() - mc.getPrecision();
        if (mc.getPrecision() == 0 || (drop <= 0 && !sticky)) {
            return this;
        }
        if (drop <= 0) {
            return new BigDecimal(roundedDivision(intVal, BigInteger.ONE, mc.getRoundingMode(), true), scale);
        }
        BigInteger rounded = roundedDivision(intVal, tenPower(drop), mc.getRoundingMode(), sticky);
        BigDecimal result = new BigDecimal(rounded, checkScale((long) scale - drop));
        if (result.precision() > mc.getPrecision()) {
            result = new BigDecimal(rounded.divide(BigInteger.TEN), checkScale((long) scale - drop - 1));
        }
        return result;
    }

    public BigDecimal stripTrailingZeros() {
        if (intVal.signum() == 0) {
            return ZERO;
        }
        return strippedTo(Integer.MIN_VALUE);
    }

    /** With trailing zeros of the unscaled value removed while the scale stays at least preferred. */
    private BigDecimal strippedTo(long preferredScale) {
        if (intVal.signum() == 0) {
            return new BigDecimal(intVal, saturated(preferredScale));
        }
        BigInteger v = intVal;
        long s = scale;
        while (s > preferredScale) {
            BigInteger[] qr = v.divideAndRemainder(BigInteger.TEN);
            if (qr[1].signum() != 0) {
                break;
            }
            v = qr[0];
            s--;
        }
        return s == scale ? this : new BigDecimal(v, (int) s);
    }

    private static int saturated(long scale) {
        return (int) Math.max(Integer.MIN_VALUE, Math.min(Integer.MAX_VALUE, scale));
    }

    // ---- arithmetic ----

    public BigDecimal add(BigDecimal augend) {
        if (scale == augend.scale) {
            return new BigDecimal(intVal.add(augend.intVal), scale);
        }
        if (scale < augend.scale) {
            return new BigDecimal(upscaled(augend.scale - scale).intVal.add(augend.intVal), augend.scale);
        }
        return new BigDecimal(intVal.add(augend.upscaled(scale - augend.scale).intVal), scale);
    }

    public BigDecimal add(BigDecimal augend, MathContext mc) {
        return add(augend).round(mc);
    }

    public BigDecimal subtract(BigDecimal subtrahend) {
        return add(subtrahend.negate());
    }

    public BigDecimal subtract(BigDecimal subtrahend, MathContext mc) {
        return subtract(subtrahend).round(mc);
    }

    public BigDecimal multiply(BigDecimal multiplicand) {
        return new BigDecimal(intVal.multiply(multiplicand.intVal), checkScale((long) scale + multiplicand.scale));
    }

    public BigDecimal multiply(BigDecimal multiplicand, MathContext mc) {
        return multiply(multiplicand).round(mc);
    }

    /** The quotient at the given scale, rounded by roundingMode. */
    public BigDecimal divide(BigDecimal divisor, int scale, RoundingMode roundingMode) {
        checkDivisor(divisor);
        long shift = (long) scale - this.scale + divisor.scale;
        BigInteger dividend = intVal;
        BigInteger d = divisor.intVal;
        if (shift >= 0) {
            dividend = dividend.multiply(tenPower(checkScale(shift)));
        } else {
            d = d.multiply(tenPower(checkScale(-shift)));
        }
        return new BigDecimal(roundedDivision(dividend, d, roundingMode, false), scale);
    }

    public BigDecimal divide(BigDecimal divisor, int scale, int roundingMode) {
        return divide(divisor, scale, RoundingMode.valueOf(roundingMode));
    }

    public BigDecimal divide(BigDecimal divisor, RoundingMode roundingMode) {
        return divide(divisor, scale, roundingMode);
    }

    public BigDecimal divide(BigDecimal divisor, int roundingMode) {
        return divide(divisor, scale, RoundingMode.valueOf(roundingMode));
    }

    private void checkDivisor(BigDecimal divisor) {
        if (divisor.signum() == 0) {
            throw new ArithmeticException(signum() == 0 ? "Division undefined" : "Division by zero");
        }
    }

    /**
     * The exact quotient, at the preferred scale this.scale() - divisor.scale() or the smallest
     * larger one that holds it; it exists when the divisor, reduced by the common factors, has
     * no prime factors but 2 and 5.
     */
    public BigDecimal divide(BigDecimal divisor) {
        checkDivisor(divisor);
        long preferred = (long) scale - divisor.scale;
        if (signum() == 0) {
            return new BigDecimal(BigInteger.ZERO, saturated(preferred));
        }
        BigInteger g = intVal.gcd(divisor.intVal);
        BigInteger numerator = intVal.divide(g);
        BigInteger rest = divisor.intVal.divide(g);
        int twos = rest.getLowestSetBit();
        rest = rest.shiftRight(twos);
        int fives = 0;
        BigInteger five = BigInteger.valueOf(5);
        for (BigInteger[] qr = rest.divideAndRemainder(five); qr[1].signum() == 0; qr = rest.divideAndRemainder(five)) {
            rest = qr[0];
            fives++;
        }
        if (!rest.abs().equals(BigInteger.ONE)) {
            throw new ArithmeticException(NON_TERMINATING);
        }
        int digits = Math.max(twos, fives);
        BigInteger unscaled = numerator.multiply(five.pow(digits - fives)).shiftLeft(digits - twos);
        if (rest.signum() < 0) {
            unscaled = unscaled.negate();
        }
        return new BigDecimal(unscaled, checkScale(preferred + digits)).strippedTo(preferred);
    }

    /** The quotient rounded to mc's precision; an exact one at the scale nearest the preferred one. */
    public BigDecimal divide(BigDecimal divisor, MathContext mc) {
        if (mc.getPrecision() == 0) {
            return divide(divisor);
        }
        checkDivisor(divisor);
        long preferred = (long) scale - divisor.scale;
        if (signum() == 0) {
            return new BigDecimal(BigInteger.ZERO, saturated(preferred));
        }
        int shift = mc.getPrecision() + 2 - (precision() - divisor.precision());
        BigInteger dividend = intVal;
        BigInteger d = divisor.intVal;
        if (shift >= 0) {
            dividend = dividend.multiply(tenPower(shift));
        } else {
            d = d.multiply(tenPower(-shift));
        }
        BigInteger[] qr = dividend.divideAndRemainder(d);
        boolean exact = qr[1].signum() == 0;
        BigDecimal quotient = new BigDecimal(qr[0], checkScale(preferred + shift));
        BigDecimal rounded = quotient.roundTo(mc, !exact);
        return exact && rounded.compareTo(quotient) == 0 ? rounded.strippedTo(preferred) : rounded;
    }

    public BigDecimal divideToIntegralValue(BigDecimal divisor) {
        checkDivisor(divisor);
        long preferred = (long) scale - divisor.scale;
        BigInteger q = divide(divisor, 0, RoundingMode.DOWN).intVal;
        BigDecimal integral = new BigDecimal(q, 0);
        if (preferred > 0) {
            return integral.upscaled(checkScale(preferred));
        }
        return integral.strippedTo(preferred);
    }

    public BigDecimal divideToIntegralValue(BigDecimal divisor, MathContext mc) {
        BigDecimal q = divideToIntegralValue(divisor);
        if (mc.getPrecision() > 0 && digitLength(q.toBigInteger()) > mc.getPrecision()) {
            throw new ArithmeticException("Division impossible");
        }
        return q;
    }

    public BigDecimal remainder(BigDecimal divisor) {
        return divideAndRemainder(divisor)[1];
    }

    public BigDecimal remainder(BigDecimal divisor, MathContext mc) {
        return divideAndRemainder(divisor, mc)[1];
    }

    public BigDecimal[] divideAndRemainder(BigDecimal divisor) {
        BigDecimal q = divideToIntegralValue(divisor);
        return new BigDecimal[] {q, subtract(q.multiply(divisor))};
    }

    public BigDecimal[] divideAndRemainder(BigDecimal divisor, MathContext mc) {
        BigDecimal q = divideToIntegralValue(divisor, mc);
        return new BigDecimal[] {q, subtract(q.multiply(divisor))};
    }

    public BigDecimal pow(int n) {
        if (n < 0 || n > 999999999) {
            throw new ArithmeticException("Invalid operation");
        }
        return new BigDecimal(intVal.pow(n), checkScale((long) scale * n));
    }

    /**
     * The power by the X3.274 algorithm: repeated squaring into one accumulator, each product
     * rounded to mc's precision plus the digits of n plus one; a negative power is then divided
     * into one at that precision; the result is rounded to mc.
     */
    public BigDecimal pow(int n, MathContext mc) {
        if (mc.getPrecision() == 0) {
            return pow(n);
        }
        int exponentDigits = digitLength(BigInteger.valueOf(n));
        if (n < -999999999 || n > 999999999 || exponentDigits > mc.getPrecision()) {
            throw new ArithmeticException("Invalid operation");
        }
        if (n == 0) {
            return ONE;
        }
        MathContext working = new MathContext(mc.getPrecision() + exponentDigits + 1, mc.getRoundingMode());
        int magnitude = Math.abs(n);
        BigDecimal accumulator = ONE;
        boolean started = false;
        for (int bit = 31 - Integer.numberOfLeadingZeros(magnitude); bit >= 0; bit--) {
            if (started) {
                accumulator = accumulator.multiply(accumulator, working);
            }
            if ((magnitude & (1 << bit)) != 0) {
                accumulator = accumulator.multiply(this, working);
                started = true;
            }
        }
        if (n < 0) {
            accumulator = ONE.divide(accumulator, working);
        }
        return accumulator.round(mc);
    }

    /** The square root rounded to mc, by the integer square root of a scaled unscaled value. */
    public BigDecimal sqrt(MathContext mc) {
        if (signum() < 0) {
            throw new ArithmeticException("Attempted square root of negative BigDecimal");
        }
        long preferred = scale / 2;
        if (signum() == 0) {
            return new BigDecimal(BigInteger.ZERO, (int) preferred);
        }
        int digits = Math.max(mc.getPrecision(), precision()) + 2;
        long workScale = 2L * digits - precision() + scale;
        workScale += workScale & 1;
        BigInteger scaled = intVal.multiply(tenPower(checkScale(workScale - scale)));
        BigInteger[] root = scaled.sqrtAndRemainder();
        BigDecimal result = new BigDecimal(root[0], checkScale(workScale / 2));
        boolean exact = root[1].signum() == 0;
        if (mc.getPrecision() == 0) {
            if (!exact) {
                throw new ArithmeticException("Computed square root not exact.");
            }
            return result.strippedTo(preferred);
        }
        return result.roundTo(mc, !exact).strippedTo(preferred);
    }

    public BigDecimal abs() {
        return signum() < 0 ? negate() : this;
    }

    public BigDecimal abs(MathContext mc) {
        return abs().round(mc);
    }

    public BigDecimal negate() {
        BigDecimal n = new BigDecimal(intVal.negate(), scale);
        n.precision = precision;
        return n;
    }

    public BigDecimal negate(MathContext mc) {
        return negate().round(mc);
    }

    public BigDecimal plus() {
        return this;
    }

    public BigDecimal plus(MathContext mc) {
        return round(mc);
    }

    public BigDecimal ulp() {
        return new BigDecimal(BigInteger.ONE, scale);
    }

    public BigDecimal movePointLeft(int n) {
        return n == 0 ? this : movedPoint(checkScale((long) scale + n));
    }

    public BigDecimal movePointRight(int n) {
        return n == 0 ? this : movedPoint(checkScale((long) scale - n));
    }

    private BigDecimal movedPoint(int newScale) {
        BigDecimal moved = new BigDecimal(intVal, newScale);
        return newScale < 0 ? moved.setScale(0) : moved;
    }

    public BigDecimal scaleByPowerOfTen(int n) {
        return new BigDecimal(intVal, checkScale((long) scale - n));
    }

    // ---- comparison ----

    public int compareTo(BigDecimal val) {
        if (signum() != val.signum()) {
            return signum() < val.signum() ? -1 : 1;
        }
        if (scale == val.scale) {
            return intVal.compareTo(val.intVal);
        }
        long magnitudeA = (long) precision() - scale;
        long magnitudeB = (long) val.precision() - val.scale;
        if (signum() != 0 && magnitudeA != magnitudeB) {
            return (magnitudeA < magnitudeB ? -1 : 1) * signum();
        }
        return scale < val.scale ? upscaled(val.scale - scale).intVal.compareTo(val.intVal)
                : intVal.compareTo(val.upscaled(scale - val.scale).intVal);
    }

    /** Equal in value and in scale (2.0 is not 2.00). */
    public boolean equals(Object x) {
        return x instanceof BigDecimal && ((BigDecimal) x).scale == scale && ((BigDecimal) x).intVal.equals(intVal);
    }

    public int hashCode() {
        return 31 * intVal.hashCode() + scale;
    }

    public BigDecimal min(BigDecimal val) {
        return compareTo(val) <= 0 ? this : val;
    }

    public BigDecimal max(BigDecimal val) {
        return compareTo(val) >= 0 ? this : val;
    }

    // ---- conversion ----

    public BigInteger toBigInteger() {
        return scale <= 0 ? intVal.multiply(tenPower(-scale)) : intVal.divide(tenPower(scale));
    }

    public BigInteger toBigIntegerExact() {
        return setScale(0, RoundingMode.UNNECESSARY).intVal;
    }

    public int intValue() {
        return toBigInteger().intValue();
    }

    public long longValue() {
        return toBigInteger().longValue();
    }

    public int intValueExact() {
        return (int) exactValueIn(31);
    }

    public long longValueExact() {
        return exactValueIn(63);
    }

    public short shortValueExact() {
        return (short) exactValueIn(15);
    }

    public byte byteValueExact() {
        return (byte) exactValueIn(7);
    }

    /** The integer value, which must be whole and fit in bits bits and a sign. */
    private long exactValueIn(int bits) {
        if (signum() != 0 && (long) precision() - scale > 19) {
            throw new ArithmeticException("Overflow");
        }
        BigInteger whole = toBigIntegerExact();
        if (whole.bitLength() > bits) {
            throw new ArithmeticException("Overflow");
        }
        return whole.longValue();
    }

    public double doubleValue() {
        return Double.parseDouble(toString());
    }

    public float floatValue() {
        return Float.parseFloat(toString());
    }

    // ---- text ----

    /** Plain digits when the scale is not negative and the adjusted exponent is -6 or more; else scientific. */
    public String toString() {
        String digits = intVal.abs().toString();
        long adjusted = -(long) scale + digits.length() - 1;
        StringBuilder sb = new StringBuilder(digits.length() + 8);
        if (signum() < 0) {
            sb.append('-');
        }
        if (scale >= 0 && adjusted >= -6) {
            return appendPlain(sb, digits, scale).toString();
        }
        sb.append(digits.charAt(0));
        if (digits.length() > 1) {
            sb.append('.').append(digits, 1, digits.length());
        }
        return appendExponent(sb, adjusted).toString();
    }

    /** As toString, but the exponent is a multiple of three, with one to three digits before the point. */
    public String toEngineeringString() {
        String digits = intVal.abs().toString();
        long adjusted = -(long) scale + digits.length() - 1;
        if (scale >= 0 && adjusted >= -6) {
            return toString();
        }
        StringBuilder sb = new StringBuilder(digits.length() + 8);
        if (signum() < 0) {
            sb.append('-');
        }
        int lead = (int) (((adjusted % 3) + 3) % 3);
        adjusted -= lead;
        lead++;
        if (signum() == 0) {
            if (lead == 2) {
                sb.append("0.00");
                adjusted += 3;
            } else if (lead == 3) {
                sb.append("0.0");
                adjusted += 3;
            } else {
                sb.append('0');
            }
        } else if (lead >= digits.length()) {
            sb.append(digits);
            for (int i = digits.length(); i < lead; i++) {
                sb.append('0');
            }
        } else {
            sb.append(digits, 0, lead).append('.').append(digits, lead, digits.length());
        }
        return adjusted == 0 ? sb.toString() : appendExponent(sb, adjusted).toString();
    }

    public String toPlainString() {
        StringBuilder sb = new StringBuilder();
        if (signum() < 0) {
            sb.append('-');
        }
        String digits = intVal.abs().toString();
        if (scale < 0) {
            if (signum() == 0) {
                return "0";
            }
            sb.append(digits);
            for (int i = 0; i < -scale; i++) {
                sb.append('0');
            }
            return sb.toString();
        }
        return appendPlain(sb, digits, scale).toString();
    }

    /** Appends digits with a point scale places from their end (scale >= 0), zeros before them as needed. */
    private static StringBuilder appendPlain(StringBuilder sb, String digits, int scale) {
        if (scale == 0) {
            return sb.append(digits);
        }
        int point = digits.length() - scale;
        if (point > 0) {
            return sb.append(digits, 0, point).append('.').append(digits, point, digits.length());
        }
        sb.append("0.");
        for (int i = point; i < 0; i++) {
            sb.append('0');
        }
        return sb.append(digits);
    }

    private static StringBuilder appendExponent(StringBuilder sb, long exponent) {
        return sb.append('E').append(exponent > 0 ? "+" : "").append(exponent);
    }
}
