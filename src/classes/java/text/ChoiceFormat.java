package java.text;

/**
 * Chooses a text by the range a number falls in: limits in ascending order, each with its
 * text; a number takes the text of the last limit it reaches, or the first text below them
 * all. In a pattern "limit#text" starts a range at the limit and "limit<text" just above it.
 */
public class ChoiceFormat extends NumberFormat {
    private double[] choiceLimits;
    private String[] choiceFormats;

    public ChoiceFormat(String newPattern) {
        applyPattern(newPattern);
    }

    public ChoiceFormat(double[] limits, String[] formats) {
        setChoices(limits, formats);
    }

    public void setChoices(double[] limits, String[] formats) {
        if (limits.length != formats.length) {
            throw new IllegalArgumentException("Array and limit arrays must be of the same length.");
        }
        choiceLimits = limits.clone();
        choiceFormats = formats.clone();
    }

    public Object[] getFormats() {
        return choiceFormats.clone();
    }

    public double[] getLimits() {
        return choiceLimits.clone();
    }

    public void applyPattern(String newPattern) {
        java.util.ArrayList<Double> limits = new java.util.ArrayList<>();
        java.util.ArrayList<String> formats = new java.util.ArrayList<>();
        StringBuilder part = new StringBuilder();
        double limit = 0;
        boolean inLimit = true;
        boolean quoted = false;
        for (int i = 0; i < newPattern.length(); i++) {
            char c = newPattern.charAt(i);
            if (c == '\'') {
                if (i + 1 < newPattern.length() && newPattern.charAt(i + 1) == '\'') {
                    part.append(c);
                    i++;
                } else {
                    quoted = !quoted;
                }
            } else if (quoted) {
                part.append(c);
            } else if (inLimit && (c == '#' || c == '<' || c == '\u2264')) {
                limit = parseLimit(part.toString().trim(), newPattern);
                if (c == '<') {
                    limit = nextDouble(limit);
                }
                if (!limits.isEmpty() && limit <= limits.get(limits.size() - 1)) {
                    throw new IllegalArgumentException("Incorrect order of intervals, must be in ascending order");
                }
                part.setLength(0);
                inLimit = false;
            } else if (!inLimit && c == '|') {
                limits.add(limit);
                formats.add(part.toString());
                part.setLength(0);
                inLimit = true;
            } else {
                part.append(c);
            }
        }
        if (!inLimit) {
            limits.add(limit);
            formats.add(part.toString());
        } else if (part.toString().trim().length() > 0) {
            throw new IllegalArgumentException("Each interval must contain a number before a format");
        }
        choiceLimits = new double[limits.size()];
        for (int i = 0; i < choiceLimits.length; i++) {
            choiceLimits[i] = limits.get(i);
        }
        choiceFormats = formats.toArray(new String[0]);
    }

    private static double parseLimit(String text, String pattern) {
        if (text.equals("\u221E")) {
            return Double.POSITIVE_INFINITY;
        }
        if (text.equals("-\u221E")) {
            return Double.NEGATIVE_INFINITY;
        }
        try {
            return Double.parseDouble(text);
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("Each interval must contain a number before a format");
        }
    }

    public String toPattern() {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < choiceLimits.length; i++) {
            if (i != 0) {
                sb.append('|');
            }
            double less = previousDouble(choiceLimits[i]);
            double tryLessOrEqual = Math.abs(Math.IEEEremainder(choiceLimits[i], 1.0));
            double tryLess = Math.abs(Math.IEEEremainder(less, 1.0));
            if (tryLessOrEqual < tryLess) {
                sb.append(limitText(choiceLimits[i])).append('#');
            } else {
                sb.append(limitText(less)).append('<');
            }
            String text = choiceFormats[i];
            boolean quote = text.indexOf('<') >= 0 || text.indexOf('#') >= 0 || text.indexOf('\u2264') >= 0
                    || text.indexOf('|') >= 0;
            if (quote) {
                sb.append('\'');
            }
            sb.append(text.replace("'", "''"));
            if (quote) {
                sb.append('\'');
            }
        }
        return sb.toString();
    }

    private static String limitText(double d) {
        return d == Double.POSITIVE_INFINITY ? "\u221E" : d == Double.NEGATIVE_INFINITY ? "-\u221E" : Double.toString(d);
    }

    public StringBuffer format(long number, StringBuffer toAppendTo, FieldPosition status) {
        return format((double) number, toAppendTo, status);
    }

    public StringBuffer format(double number, StringBuffer toAppendTo, FieldPosition status) {
        int i;
        for (i = 0; i < choiceLimits.length; i++) {
            if (!(number >= choiceLimits[i])) {
                break;
            }
        }
        return toAppendTo.append(choiceFormats[Math.max(0, i - 1)]);
    }

    /** The limit of the longest text found at the position; NaN when none is. */
    public Number parse(String text, ParsePosition status) {
        int start = status.getIndex();
        int best = -1;
        for (int i = 0; i < choiceFormats.length; i++) {
            if (text.startsWith(choiceFormats[i], start)
                    && (best < 0 || choiceFormats[i].length() > choiceFormats[best].length())) {
                best = i;
            }
        }
        if (best < 0) {
            status.setErrorIndex(start);
            return Double.NaN;
        }
        status.setIndex(start + choiceFormats[best].length());
        return choiceLimits[best];
    }

    public static final double nextDouble(double d) {
        return Math.nextUp(d);
    }

    public static final double previousDouble(double d) {
        return Math.nextDown(d);
    }

    public static double nextDouble(double d, boolean positive) {
        return positive ? Math.nextUp(d) : Math.nextDown(d);
    }

    public boolean equals(Object obj) {
        return obj instanceof ChoiceFormat && java.util.Arrays.equals(choiceLimits, ((ChoiceFormat) obj).choiceLimits)
                && java.util.Arrays.equals(choiceFormats, ((ChoiceFormat) obj).choiceFormats);
    }

    public int hashCode() {
        return java.util.Arrays.hashCode(choiceLimits) * 31 + java.util.Arrays.hashCode(choiceFormats);
    }
}
