package java.text;

import cjvm.internal.DigitGroups;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;

/**
 * Numbers formatted by a pattern of java's syntax: prefix and suffix (quoted text, % and
 * per mille multiply, the currency sign), integer digits with grouping, fraction digits, an
 * optional exponent (scientific and engineering notation), and a negative subpattern. Rounding
 * is HALF_EVEN unless set otherwise: a double shows the digits Double.toString gives when they
 * fit, and is rounded from its exact binary value when they do not, as java does.
 */
public class DecimalFormat extends NumberFormat {
    private static final int DOUBLE_INTEGER_DIGITS = 309;
    private static final int DOUBLE_FRACTION_DIGITS = 340;

    private DecimalFormatSymbols symbols;
    /** Prefixes and suffixes as shown, and as written in the pattern (null when set directly). */
    private String positivePrefix = "";
    private String positiveSuffix = "";
    private String negativePrefix = "-";
    private String negativeSuffix = "";
    private String positivePrefixPattern = "";
    private String positiveSuffixPattern = "";
    private String negativePrefixPattern;
    private String negativeSuffixPattern;
    private int multiplier = 1;
    private int groupingSize = 3;
    private boolean decimalSeparatorAlwaysShown;
    private boolean useExponentialNotation;
    private int minExponentDigits;
    private boolean parseBigDecimal;
    private RoundingMode roundingMode = RoundingMode.HALF_EVEN;

    public DecimalFormat() {
        this("#,##0.###");
    }

    public DecimalFormat(String pattern) {
        this(pattern, new DecimalFormatSymbols());
    }

    public DecimalFormat(String pattern, DecimalFormatSymbols symbols) {
        this.symbols = (DecimalFormatSymbols) symbols.clone();
        applyPattern(pattern);
    }

    // ---- patterns ----

    public void applyPattern(String pattern) {
        new PatternReader(pattern).apply();
    }

    public void applyLocalizedPattern(String pattern) {
        applyPattern(pattern);
    }

    /** Reads a pattern: [prefix] number [suffix] [; negative prefix number suffix]. */
    private final class PatternReader {
        private final String pattern;
        private int i;
        private int multiplierSeen = 1;

        PatternReader(String pattern) {
            this.pattern = pattern;
        }

        private IllegalArgumentException malformed(String what) {
            return new IllegalArgumentException(what + " pattern \"" + pattern + "\"");
        }

        void apply() {
            String[] prefix = affix();
            NumberPart number = numberPart();
            String[] suffix = affix();
            int positiveMultiplier = multiplierSeen;
            String[] negPrefix = null;
            String[] negSuffix = null;
            if (i < pattern.length() - 1 && pattern.charAt(i) == ';') {
                i++;
                multiplierSeen = 1;
                negPrefix = affix();
                numberPart();
                negSuffix = affix();
            }
            if (i < pattern.length() && !(i == pattern.length() - 1 && pattern.charAt(i) == ';')) {
                throw malformed("Malformed");
            }
            number.store();
            multiplier = positiveMultiplier;
            positivePrefix = prefix[0];
            positivePrefixPattern = prefix[1];
            positiveSuffix = suffix[0];
            positiveSuffixPattern = suffix[1];
            if (negPrefix != null) {
                negativePrefix = negPrefix[0];
                negativePrefixPattern = negPrefix[1];
                negativeSuffix = negSuffix[0];
                negativeSuffixPattern = negSuffix[1];
            } else {
                negativePrefix = symbols.getMinusSign() + prefix[0];
                negativePrefixPattern = "-" + prefix[1];
                negativeSuffix = suffix[0];
                negativeSuffixPattern = suffix[1];
            }
        }

        /**
         * Text up to the number part (or the end, or ';'): {as shown, as toPattern writes it,
         * with only the characters quoted that need it}.
         */
        private String[] affix() {
            StringBuilder shown = new StringBuilder();
            StringBuilder written = new StringBuilder();
            while (i < pattern.length()) {
                char c = pattern.charAt(i);
                if (c == '\'') {
                    int close = pattern.indexOf('\'', i + 1);
                    if (close < 0) {
                        throw malformed("Malformed");
                    }
                    String literal = close == i + 1 ? "'" : pattern.substring(i + 1, close);
                    shown.append(literal);
                    written.append(quoted(literal));
                    i = close + 1;
                    continue;
                }
                if (c == '#' || c == '0' || c == ',' || c == '.' || c == ';') {
                    break;
                }
                if (c == '%' || c == '\u2030') {
                    if (multiplierSeen != 1) {
                        throw malformed("Too many percent/per mille characters in");
                    }
                    multiplierSeen = c == '%' ? 100 : 1000;
                    shown.append(c == '%' ? symbols.getPercent() : symbols.getPerMill());
                } else if (c == '\u00A4') {
                    boolean international = i + 1 < pattern.length() && pattern.charAt(i + 1) == '\u00A4';
                    shown.append(international ? symbols.getInternationalCurrencySymbol() : symbols.getCurrencySymbol());
                    if (international) {
                        i++;
                    }
                } else if (c == '-') {
                    shown.append(symbols.getMinusSign());
                } else {
                    shown.append(c);
                }
                written.append(c);
                i++;
            }
            return new String[] {shown.toString(), written.toString()};
        }

        private NumberPart numberPart() {
            NumberPart n = new NumberPart();
            int lastGroup = -1;
            for (; i < pattern.length(); i++) {
                char c = pattern.charAt(i);
                if (c == '#') {
                    if (n.zeros > 0 && n.point < 0) {
                        throw malformed("Malformed");
                    }
                    if (n.point >= 0) {
                        n.optionalFraction++;
                    } else {
                        n.optionalInteger++;
                    }
                } else if (c == '0') {
                    if (n.point >= 0) {
                        if (n.optionalFraction > 0) {
                            throw malformed("Unexpected '0' in");
                        }
                        n.zeroFraction++;
                    } else {
                        n.zeros++;
                    }
                } else if (c == ',') {
                    if (n.point >= 0) {
                        throw malformed("Malformed");
                    }
                    lastGroup = n.zeros + n.optionalInteger;
                } else if (c == '.') {
                    if (n.point >= 0) {
                        throw malformed("Multiple decimal separators in");
                    }
                    n.point = n.zeros + n.optionalInteger;
                } else if (c == 'E' && n.zeros + n.optionalInteger + n.zeroFraction + n.optionalFraction > 0) {
                    i++;
                    while (i < pattern.length() && pattern.charAt(i) == '0') {
                        n.exponentDigits++;
                        i++;
                    }
                    if (n.exponentDigits == 0 || lastGroup >= 0) {
                        throw malformed("Malformed exponential");
                    }
                    if (i < pattern.length() && (pattern.charAt(i) == '#' || pattern.charAt(i) == '0')) {
                        throw malformed("Malformed");
                    }
                    break;
                } else {
                    break;
                }
            }
            n.grouping = lastGroup < 0 ? 0 : n.zeros + n.optionalInteger - lastGroup;
            if (lastGroup >= 0 && n.grouping == 0) {
                throw malformed("Malformed");
            }
            return n;
        }
    }

    /** The digit counts of a pattern's number part. */
    private final class NumberPart {
        int optionalInteger;
        int zeros;
        int zeroFraction;
        int optionalFraction;
        int point = -1;
        int grouping;
        int exponentDigits;

        void store() {
            int minInt = zeros;
            int optional = optionalInteger;
            if (zeros == 0 && point >= 0 && zeroFraction == 0 && (optionalInteger > 0 || optionalFraction > 0)) {
                minInt = point == 0 ? 0 : 1;
                optional = Math.max(0, optionalInteger - 1);
            }
            useExponentialNotation = exponentDigits > 0;
            minExponentDigits = exponentDigits;
            setGroupingUsed(grouping > 0);
            groupingSize = grouping;
            int maxFrac = zeroFraction + optionalFraction;
            if (useExponentialNotation) {
                superSetMaximumIntegerDigits(minInt + optional);
            } else {
                superSetMaximumIntegerDigits(Integer.MAX_VALUE);
            }
            superSetMinimumIntegerDigits(minInt);
            superSetMaximumFractionDigits(maxFrac);
            superSetMinimumFractionDigits(zeroFraction);
            decimalSeparatorAlwaysShown = point == 0 || point == zeros + optionalInteger + maxFrac;
        }
    }

    private void superSetMaximumIntegerDigits(int n) {
        super.setMaximumIntegerDigits(n);
    }

    private void superSetMinimumIntegerDigits(int n) {
        super.setMinimumIntegerDigits(n);
    }

    private void superSetMaximumFractionDigits(int n) {
        super.setMaximumFractionDigits(n);
    }

    private void superSetMinimumFractionDigits(int n) {
        super.setMinimumFractionDigits(n);
    }

    public String toPattern() {
        StringBuilder sb = new StringBuilder();
        appendAffix(sb, positivePrefixPattern, positivePrefix);
        appendNumberPattern(sb);
        appendAffix(sb, positiveSuffixPattern, positiveSuffix);
        boolean defaultNegative = negativeSuffix.equals(positiveSuffix)
                && negativePrefix.equals(symbols.getMinusSign() + positivePrefix);
        if (!defaultNegative) {
            sb.append(';');
            appendAffix(sb, negativePrefixPattern, negativePrefix);
            appendNumberPattern(sb);
            appendAffix(sb, negativeSuffixPattern, negativeSuffix);
        }
        return sb.toString();
    }

    public String toLocalizedPattern() {
        return toPattern();
    }

    /** An affix as its pattern wrote it, or quoted when it was set as text with special characters in it. */
    private static void appendAffix(StringBuilder sb, String pattern, String shown) {
        if (pattern != null) {
            sb.append(pattern);
            return;
        }
        boolean special = false;
        for (int k = 0; k < shown.length(); k++) {
            special |= isSpecial(shown.charAt(k));
        }
        sb.append(special ? "'" + shown.replace("'", "''") + "'" : shown);
    }

    private static boolean isSpecial(char c) {
        return "0123456789#,.;%\u2030\u00A4-".indexOf(c) >= 0;
    }

    /** Literal text as a pattern writes it: quotes doubled, special characters quoted. */
    private static String quoted(String literal) {
        StringBuilder sb = new StringBuilder();
        for (int k = 0; k < literal.length(); k++) {
            char c = literal.charAt(k);
            sb.append(c == '\'' ? "''" : isSpecial(c) ? "'" + c + "'" : String.valueOf(c));
        }
        return sb.toString();
    }

    private void appendNumberPattern(StringBuilder sb) {
        int minInt = getMinimumIntegerDigits();
        int digits = useExponentialNotation ? getMaximumIntegerDigits() : Math.max(groupingSize, minInt) + 1;
        for (int k = digits; k > 0; k--) {
            if (k != digits && isGroupingUsed() && groupingSize != 0 && k % groupingSize == 0) {
                sb.append(',');
            }
            sb.append(k <= minInt ? '0' : '#');
        }
        if (getMaximumFractionDigits() > 0 || decimalSeparatorAlwaysShown) {
            sb.append('.');
        }
        for (int k = 0; k < getMaximumFractionDigits(); k++) {
            sb.append(k < getMinimumFractionDigits() ? '0' : '#');
        }
        if (useExponentialNotation) {
            sb.append('E');
            for (int k = 0; k < minExponentDigits; k++) {
                sb.append('0');
            }
        }
    }

    // ---- formatting ----

    public StringBuffer format(double number, StringBuffer result, FieldPosition fieldPosition) {
        if (Double.isNaN(number)) {
            int start = result.length();
            result.append(symbols.getNaN());
            setField(fieldPosition, INTEGER_FIELD, start, result.length());
            return result;
        }
        boolean negative = number < 0 || (number == 0 && 1 / number < 0);
        double value = Math.abs(number * multiplier);
        if (Double.isInfinite(value)) {
            result.append(negative ? negativePrefix : positivePrefix);
            int start = result.length();
            result.append(symbols.getInfinity());
            setField(fieldPosition, INTEGER_FIELD, start, result.length());
            return result.append(negative ? negativeSuffix : positiveSuffix);
        }
        return append(result, negative, new DoubleValue(value), fieldPosition);
    }

    public StringBuffer format(long number, StringBuffer result, FieldPosition fieldPosition) {
        BigDecimal value = BigDecimal.valueOf(number).multiply(BigDecimal.valueOf(multiplier));
        return append(result, value.signum() < 0, value.abs(), fieldPosition);
    }

    public StringBuffer format(Object number, StringBuffer result, FieldPosition fieldPosition) {
        if (number instanceof BigDecimal) {
            BigDecimal value = ((BigDecimal) number).multiply(BigDecimal.valueOf(multiplier));
            return append(result, value.signum() < 0, value.abs(), fieldPosition);
        }
        if (number instanceof BigInteger) {
            BigDecimal value = new BigDecimal((BigInteger) number).multiply(BigDecimal.valueOf(multiplier));
            return append(result, value.signum() < 0, value.abs(), fieldPosition);
        }
        return super.format(number, result, fieldPosition);
    }

    /**
     * A non-negative double to be rounded: its shortest digits (Double.toString's) serve when
     * no digit needs dropping; rounding works on its exact value.
     */
    private static final class DoubleValue {
        final BigDecimal shortest;
        final double value;

        DoubleValue(double value) {
            this.value = value;
            shortest = BigDecimal.valueOf(value).stripTrailingZeros();
        }
    }

    /**
     * The value (a DoubleValue or a non-negative BigDecimal) rounded to scale, or to digits
     * significant digits when digits is positive, by the rounding mode for a number of the
     * sign given. A value whose first digit lies more than one place below the last kept
     * place becomes zero in every mode, as in java.
     */
    private BigDecimal rounded(Object value, boolean negative, int scale, int digits) {
        BigDecimal shown = value instanceof DoubleValue ? ((DoubleValue) value).shortest : (BigDecimal) value;
        if (digits <= 0 && shown.signum() != 0 && shown.precision() - shown.scale() < -scale) {
            return BigDecimal.ZERO;
        }
        if (digits <= 0 ? shown.scale() <= scale : shown.precision() <= digits) {
            return shown;
        }
        BigDecimal exact = value instanceof DoubleValue ? new BigDecimal(((DoubleValue) value).value) : shown;
        RoundingMode mode = roundingMode;
        if (negative && (mode == RoundingMode.CEILING || mode == RoundingMode.FLOOR)) {
            mode = mode == RoundingMode.CEILING ? RoundingMode.FLOOR : RoundingMode.CEILING;
        }
        try {
            return digits <= 0 ? exact.setScale(scale, mode) : exact.round(new MathContext(digits, mode));
        } catch (ArithmeticException e) {
            throw new ArithmeticException("Rounding needed with the rounding mode being set to RoundingMode.UNNECESSARY");
        }
    }

    private StringBuffer append(StringBuffer result, boolean negative, Object value, FieldPosition fieldPosition) {
        StringBuilder body = new StringBuilder();
        int[] fields = new int[4];
        if (useExponentialNotation) {
            scientific(body, value, negative, fields);
        } else {
            fixed(body, value, negative, fields);
        }
        result.append(negative ? negativePrefix : positivePrefix);
        int start = result.length();
        result.append(body);
        result.append(negative ? negativeSuffix : positiveSuffix);
        if (fieldPosition.getField() == INTEGER_FIELD) {
            setField(fieldPosition, INTEGER_FIELD, start + fields[0], start + fields[1]);
        } else if (fieldPosition.getField() == FRACTION_FIELD) {
            setField(fieldPosition, FRACTION_FIELD, start + fields[2], start + fields[3]);
        }
        return result;
    }

    private static void setField(FieldPosition fieldPosition, int field, int begin, int end) {
        if (fieldPosition.getField() == field) {
            fieldPosition.setBeginIndex(begin);
            fieldPosition.setEndIndex(end);
        }
    }

    private int maxIntegerDigits(Object value) {
        return value instanceof DoubleValue ? Math.min(getMaximumIntegerDigits(), DOUBLE_INTEGER_DIGITS)
                : getMaximumIntegerDigits();
    }

    /** Integer digits (at least the minimum, at most the maximum), grouped; fraction digits between min and max. */
    private void fixed(StringBuilder body, Object value, boolean negative, int[] fields) {
        int maxFrac = value instanceof DoubleValue ? Math.min(getMaximumFractionDigits(), DOUBLE_FRACTION_DIGITS)
                : getMaximumFractionDigits();
        String plain = rounded(value, negative, maxFrac, 0).toPlainString();
        int point = plain.indexOf('.');
        String integer = point < 0 ? plain : plain.substring(0, point);
        String fraction = point < 0 ? "" : plain.substring(point + 1);
        if (integer.equals("0")) {
            integer = "";
        }
        int maxInt = maxIntegerDigits(value);
        if (integer.length() > maxInt) {
            integer = integer.substring(integer.length() - maxInt);
        }
        integer = zeros(getMinimumIntegerDigits() - integer.length()) + integer;
        fraction = trimmedFraction(fraction, getMinimumFractionDigits());
        if (integer.isEmpty() && fraction.isEmpty()) {
            integer = "0";
        }
        if (isGroupingUsed() && groupingSize > 0) {
            integer = DigitGroups.group(integer, groupingSize, symbols.getGroupingSeparator());
        }
        appendDigits(body, integer, fraction, fields);
    }

    /**
     * Integer digits, the decimal separator (when there is a fraction or it is always shown)
     * and fraction digits, in the symbols' digits; fields gets where the integer part ends and
     * the fraction part starts and ends.
     */
    private void appendDigits(StringBuilder body, String integer, String fraction, int[] fields) {
        body.append(localized(integer));
        fields[1] = body.length();
        if (!fraction.isEmpty() || decimalSeparatorAlwaysShown) {
            body.append(symbols.getDecimalSeparator());
        }
        fields[2] = body.length();
        body.append(localized(fraction));
        fields[3] = body.length();
    }

    /** The fraction digits without trailing zeros beyond the minimum, padded with zeros to it. */
    private static String trimmedFraction(String fraction, int minimum) {
        int end = fraction.length();
        while (end > minimum && fraction.charAt(end - 1) == '0') {
            end--;
        }
        return fraction.substring(0, end) + zeros(minimum - end);
    }

    private static String zeros(int n) {
        StringBuilder sb = new StringBuilder();
        for (int k = 0; k < n; k++) {
            sb.append('0');
        }
        return sb.toString();
    }

    private String localized(String digits) {
        char zero = symbols.getZeroDigit();
        if (zero == '0') {
            return digits;
        }
        StringBuilder sb = new StringBuilder(digits.length());
        for (int k = 0; k < digits.length(); k++) {
            char c = digits.charAt(k);
            sb.append(c >= '0' && c <= '9' ? (char) (zero + c - '0') : c);
        }
        return sb.toString();
    }

    /**
     * Mantissa and exponent. With more maximum than minimum integer digits (and more than one),
     * the exponent is a multiple of the maximum and the mantissa shows maximum integer plus
     * maximum fraction significant digits; otherwise the mantissa has the minimum integer digits
     * and minimum integer plus maximum fraction significant digits.
     */
    private void scientific(StringBuilder body, Object value, boolean negative, int[] fields) {
        int maxInt = getMaximumIntegerDigits();
        int minInt = getMinimumIntegerDigits();
        boolean engineering = maxInt > minInt && maxInt > 1;
        int significant = (engineering ? maxInt : minInt) + getMaximumFractionDigits();
        BigDecimal rounded = rounded(value, negative, 0, Math.max(1, significant));
        int exponent = 0;
        int integerDigits = engineering ? 1 : minInt;
        if (rounded.signum() != 0) {
            int magnitude = rounded.precision() - 1 - rounded.scale();
            if (engineering) {
                exponent = Math.floorDiv(magnitude, maxInt) * maxInt;
                integerDigits = magnitude - exponent + 1;
            } else {
                exponent = magnitude - (Math.max(minInt, 1) - 1);
                integerDigits = Math.max(minInt, 1);
            }
        }
        String digits = rounded.signum() == 0 ? "" : rounded.unscaledValue().toString();
        digits = stripTrailingZeros(digits);
        String integer = digits.length() >= integerDigits ? digits.substring(0, integerDigits)
                : digits + zeros(integerDigits - digits.length());
        String fraction = digits.length() > integerDigits ? digits.substring(integerDigits) : "";
        if (rounded.signum() == 0) {
            integer = zeros(Math.max(minInt, engineering ? 1 : 0));
        }
        int minFraction = engineering ? Math.max(0, minInt + getMinimumFractionDigits() - integer.length())
                : getMinimumFractionDigits();
        fraction = trimmedFraction(fraction, minFraction);
        if (integer.isEmpty() && fraction.isEmpty()) {
            integer = "0";
        }
        appendDigits(body, integer, fraction, fields);
        body.append(symbols.getExponentSeparator());
        if (exponent < 0) {
            body.append(symbols.getMinusSign());
        }
        String e = Integer.toString(Math.abs(exponent));
        body.append(localized(zeros(minExponentDigits - e.length()) + e));
    }

    private static String stripTrailingZeros(String digits) {
        int end = digits.length();
        while (end > 0 && digits.charAt(end - 1) == '0') {
            end--;
        }
        return digits.substring(0, end);
    }

    // ---- parsing ----

    /**
     * A number at pos: a prefix, digits with grouping separators, a fraction (unless only
     * integers are parsed), an exponent, a suffix; a Long when the value is integral and fits,
     * else a Double (or a BigDecimal when parseBigDecimal is set).
     */
    public Number parse(String text, ParsePosition pos) {
        int start = pos.getIndex();
        if (text.startsWith(symbols.getNaN(), start)) {
            pos.setIndex(start + symbols.getNaN().length());
            return Double.NaN;
        }
        boolean positive = !positivePrefix.isEmpty() && text.startsWith(positivePrefix, start);
        boolean negative = text.startsWith(negativePrefix, start);
        if (positive && negative) {
            negative = negativePrefix.length() > positivePrefix.length();
            positive = !negative;
        } else if (!positive && !negative && positivePrefix.isEmpty()) {
            positive = true;
        }
        if (!positive && !negative) {
            pos.setErrorIndex(start);
            return null;
        }
        int i = start + (negative ? negativePrefix.length() : positivePrefix.length());
        StringBuilder digits = new StringBuilder();
        if (text.startsWith(symbols.getInfinity(), i)) {
            i += symbols.getInfinity().length();
            digits = null;
        } else {
            i = readDigits(text, i, digits);
            if (i < 0) {
                pos.setErrorIndex(start);
                return null;
            }
        }
        String suffix = negative ? negativeSuffix : positiveSuffix;
        if (!suffix.isEmpty()) {
            if (!text.startsWith(suffix, i)) {
                pos.setErrorIndex(i);
                return null;
            }
            i += suffix.length();
        }
        pos.setIndex(i);
        if (digits == null) {
            return negative ? Double.NEGATIVE_INFINITY : Double.POSITIVE_INFINITY;
        }
        return toNumber(new BigDecimal(digits.toString()), negative);
    }

    /** Reads digits, grouping separators, a fraction and an exponent into digits; answers the index after them, or -1. */
    private int readDigits(String text, int i, StringBuilder digits) {
        boolean any = false;
        boolean point = false;
        char zero = symbols.getZeroDigit();
        for (; i < text.length(); i++) {
            char c = text.charAt(i);
            int d = c >= zero && c <= zero + 9 ? c - zero : Character.digit(c, 10);
            if (d >= 0) {
                digits.append((char) ('0' + d));
                any = true;
            } else if (c == symbols.getGroupingSeparator() && isGroupingUsed() && !point) {
                continue;
            } else if (c == symbols.getDecimalSeparator() && !point && !isParseIntegerOnly()) {
                point = true;
                digits.append('.');
            } else if (text.startsWith(symbols.getExponentSeparator(), i) && any) {
                int after = readExponent(text, i + symbols.getExponentSeparator().length(), digits);
                if (after < 0) {
                    break;
                }
                return after;
            } else {
                break;
            }
        }
        if (!any) {
            return -1;
        }
        if (digits.charAt(digits.length() - 1) == '.') {
            digits.append('0');
        }
        return i;
    }

    private int readExponent(String text, int i, StringBuilder digits) {
        int k = i;
        StringBuilder exponent = new StringBuilder("E");
        if (k < text.length() && (text.charAt(k) == symbols.getMinusSign() || text.charAt(k) == '+')) {
            exponent.append(text.charAt(k) == '+' ? '+' : '-');
            k++;
        }
        int first = k;
        while (k < text.length() && Character.digit(text.charAt(k), 10) >= 0) {
            exponent.append((char) ('0' + Character.digit(text.charAt(k), 10)));
            k++;
        }
        if (k == first) {
            return -1;
        }
        if (digits.charAt(digits.length() - 1) == '.') {
            digits.append('0');
        }
        digits.append(exponent);
        return k;
    }

    private Number toNumber(BigDecimal value, boolean negative) {
        if (multiplier != 1) {
            value = value.divide(BigDecimal.valueOf(multiplier), MathContext.DECIMAL128);
        }
        if (negative) {
            value = value.negate();
        }
        if (parseBigDecimal) {
            return value;
        }
        boolean negativeZero = negative && value.signum() == 0;
        if (!negativeZero && value.signum() == 0) {
            return 0L;
        }
        BigDecimal whole = value.stripTrailingZeros();
        if (!negativeZero && whole.scale() <= 0 && whole.precision() - whole.scale() <= 19) {
            BigInteger integer = whole.toBigInteger();
            if (integer.bitLength() <= 63) {
                return integer.longValue();
            }
        }
        return negativeZero ? -0.0 : value.doubleValue();
    }

    // ---- properties ----

    public DecimalFormatSymbols getDecimalFormatSymbols() {
        return (DecimalFormatSymbols) symbols.clone();
    }

    public void setDecimalFormatSymbols(DecimalFormatSymbols newSymbols) {
        symbols = (DecimalFormatSymbols) newSymbols.clone();
        applyPattern(toPattern());
    }

    public String getPositivePrefix() {
        return positivePrefix;
    }

    public void setPositivePrefix(String newValue) {
        positivePrefix = newValue;
        positivePrefixPattern = null;
    }

    public String getNegativePrefix() {
        return negativePrefix;
    }

    public void setNegativePrefix(String newValue) {
        negativePrefix = newValue;
        negativePrefixPattern = null;
    }

    public String getPositiveSuffix() {
        return positiveSuffix;
    }

    public void setPositiveSuffix(String newValue) {
        positiveSuffix = newValue;
        positiveSuffixPattern = null;
    }

    public String getNegativeSuffix() {
        return negativeSuffix;
    }

    public void setNegativeSuffix(String newValue) {
        negativeSuffix = newValue;
        negativeSuffixPattern = null;
    }

    public int getMultiplier() {
        return multiplier;
    }

    public void setMultiplier(int newValue) {
        multiplier = newValue;
    }

    public int getGroupingSize() {
        return groupingSize;
    }

    public void setGroupingSize(int newValue) {
        if (newValue < 0 || newValue > 127) {
            throw new IllegalArgumentException("newValue is out of valid range. value: " + newValue);
        }
        groupingSize = newValue;
    }

    public boolean isDecimalSeparatorAlwaysShown() {
        return decimalSeparatorAlwaysShown;
    }

    public void setDecimalSeparatorAlwaysShown(boolean newValue) {
        decimalSeparatorAlwaysShown = newValue;
    }

    public boolean isParseBigDecimal() {
        return parseBigDecimal;
    }

    public void setParseBigDecimal(boolean newValue) {
        parseBigDecimal = newValue;
    }

    public RoundingMode getRoundingMode() {
        return roundingMode;
    }

    public void setRoundingMode(RoundingMode roundingMode) {
        if (roundingMode == null) {
            throw new NullPointerException();
        }
        this.roundingMode = roundingMode;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof DecimalFormat) || !super.equals(obj)) {
            return false;
        }
        DecimalFormat o = (DecimalFormat) obj;
        return toPattern().equals(o.toPattern()) && symbols.equals(o.symbols) && roundingMode == o.roundingMode
                && multiplier == o.multiplier && parseBigDecimal == o.parseBigDecimal;
    }

    public int hashCode() {
        return super.hashCode() * 37 + positivePrefix.hashCode();
    }

    public Object clone() {
        DecimalFormat copy = (DecimalFormat) super.clone();
        copy.symbols = (DecimalFormatSymbols) symbols.clone();
        return copy;
    }
}
