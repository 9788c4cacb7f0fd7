package cjvm.internal;

/** Grouping separators in the integer part of a number's digits, for Formatter and DecimalFormat. */
public final class DigitGroups {
    private DigitGroups() {
    }

    /**
     * The digits with separator between groups of size digits, counted from the end of the
     * integer part, which ends at the first non-digit (a decimal point) or at the end.
     */
    public static String group(String digits, int size, char separator) {
        int end = 0;
        while (end < digits.length() && digits.charAt(end) >= '0' && digits.charAt(end) <= '9') {
            end++;
        }
        if (size <= 0 || end <= size) {
            return digits;
        }
        StringBuilder sb = new StringBuilder(digits.length() + end / size);
        for (int i = 0; i < end; i++) {
            if (i > 0 && (end - i) % size == 0) {
                sb.append(separator);
            }
            sb.append(digits.charAt(i));
        }
        return sb.append(digits, end, digits.length()).toString();
    }
}
