package java.text;

import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

/**
 * Formats dates by a pattern of letters (y year, M month, d day, E day of the week, H, h, k and K
 * hours, m minutes, s seconds, S milliseconds, a AM/PM, z, Z and X the zone, G the era, D, F, w, W
 * and u days and weeks) and quoted literal text, with the English names of months and days. The
 * number of letters picks the form: for text four or more the long one, for numbers the minimum
 * number of digits (two y: the last two digits of the year). Parsing is not supported.
 */
public class SimpleDateFormat extends DateFormat {
    private static final String LETTERS = "GyMLdEuaHkKhmsSzZXDFwW";

    private final Locale locale;
    private String pattern;

    public SimpleDateFormat(String pattern) {
        this(pattern, Locale.getDefault());
    }

    public SimpleDateFormat(String pattern, Locale locale) {
        if (pattern == null || locale == null) {
            throw new NullPointerException();
        }
        this.locale = locale;
        calendar = new GregorianCalendar(TimeZone.getDefault(), locale);
        numberFormat = NumberFormat.getIntegerInstance(locale);
        numberFormat.setGroupingUsed(false);
        applyPattern(pattern);
    }

    /** Checks every letter and quote of the pattern before taking it. */
    public void applyPattern(String pattern) {
        for (int i = 0; i < pattern.length(); ) {
            char c = pattern.charAt(i);
            if (c == '\'') {
                i = quoted(pattern, i, null);
                if (i < 0) {
                    throw new IllegalArgumentException("Unterminated quote");
                }
            } else if (isLetter(c)) {
                int count = runLength(pattern, i);
                if (LETTERS.indexOf(c) < 0) {
                    throw new IllegalArgumentException("Illegal pattern character '" + c + "'");
                }
                if (c == 'X' && count > 3) {
                    throw new IllegalArgumentException("invalid ISO 8601 format: length=" + count);
                }
                i += count;
            } else {
                i++;
            }
        }
        this.pattern = pattern;
    }

    public String toPattern() {
        return pattern;
    }

    /**
     * Reads the quoted text that starts at the quote at i ('' is a quote, inside quoted text too),
     * appends it to out unless out is null, and returns the index after it, or -1 if unterminated.
     */
    private static int quoted(String p, int i, StringBuffer out) {
        if (i + 1 < p.length() && p.charAt(i + 1) == '\'') {
            if (out != null) {
                out.append('\'');
            }
            return i + 2;
        }
        for (int j = i + 1; j < p.length(); j++) {
            char c = p.charAt(j);
            if (c == '\'' && j + 1 < p.length() && p.charAt(j + 1) == '\'') {
                j++;
            } else if (c == '\'') {
                return j + 1;
            }
            if (out != null) {
                out.append(c);
            }
        }
        return -1;
    }

    private static boolean isLetter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    private static int runLength(String s, int i) {
        int j = i;
        while (j < s.length() && s.charAt(j) == s.charAt(i)) {
            j++;
        }
        return j - i;
    }

    public StringBuffer format(Date date, StringBuffer toAppendTo, FieldPosition pos) {
        calendar.setTime(date);
        for (int i = 0; i < pattern.length(); ) {
            char c = pattern.charAt(i);
            if (c == '\'') {
                i = quoted(pattern, i, toAppendTo);
            } else if (isLetter(c)) {
                int count = runLength(pattern, i);
                appendField(toAppendTo, c, count);
                i += count;
            } else {
                toAppendTo.append(c);
                i++;
            }
        }
        return toAppendTo;
    }

    private void appendField(StringBuffer sb, char letter, int count) {
        Calendar cal = calendar;
        int style = count >= 4 ? Calendar.LONG : Calendar.SHORT;
        switch (letter) {
            case 'G':
                sb.append(cal.getDisplayName(Calendar.ERA, Calendar.SHORT, locale));
                break;
            case 'y':
                int year = cal.get(Calendar.YEAR);
                appendNumber(sb, count == 2 ? year % 100 : year, count);
                break;
            case 'M':
            case 'L':
                if (count >= 3) {
                    sb.append(cal.getDisplayName(Calendar.MONTH, style, locale));
                } else {
                    appendNumber(sb, cal.get(Calendar.MONTH) + 1, count);
                }
                break;
            case 'E':
                sb.append(cal.getDisplayName(Calendar.DAY_OF_WEEK, style, locale));
                break;
            case 'u':
                appendNumber(sb, (cal.get(Calendar.DAY_OF_WEEK) + 5) % 7 + 1, count);
                break;
            case 'a':
                sb.append(cal.getDisplayName(Calendar.AM_PM, Calendar.SHORT, locale));
                break;
            case 'k':
                appendNumber(sb, cal.get(Calendar.HOUR_OF_DAY) == 0 ? 24 : cal.get(Calendar.HOUR_OF_DAY), count);
                break;
            case 'h':
                appendNumber(sb, cal.get(Calendar.HOUR) == 0 ? 12 : cal.get(Calendar.HOUR), count);
                break;
            case 'z':
                boolean daylight = cal.get(Calendar.DST_OFFSET) != 0;
                sb.append(cal.getTimeZone().getDisplayName(daylight, count >= 4 ? TimeZone.LONG : TimeZone.SHORT, locale));
                break;
            case 'Z':
            case 'X':
                appendOffset(sb, letter, count, cal.get(Calendar.ZONE_OFFSET) + cal.get(Calendar.DST_OFFSET));
                break;
            default:
                appendNumber(sb, cal.get(NUMBER_FIELDS["dDFwWHKmsS".indexOf(letter)]), count);
        }
    }

    private static final int[] NUMBER_FIELDS = {
        Calendar.DAY_OF_MONTH, Calendar.DAY_OF_YEAR, Calendar.DAY_OF_WEEK_IN_MONTH, Calendar.WEEK_OF_YEAR,
        Calendar.WEEK_OF_MONTH, Calendar.HOUR_OF_DAY, Calendar.HOUR, Calendar.MINUTE, Calendar.SECOND,
        Calendar.MILLISECOND
    };

    /** The zone's offset: Z as -0800, X as Z for UTC or -08, -0800 and -08:00 for one to three letters. */
    private static void appendOffset(StringBuffer sb, char letter, int count, int offsetMillis) {
        if (letter == 'X' && offsetMillis == 0) {
            sb.append('Z');
            return;
        }
        int minutes = Math.abs(offsetMillis) / 60000;
        sb.append(offsetMillis < 0 ? '-' : '+');
        appendNumber(sb, minutes / 60, 2);
        if (letter == 'X' && count == 1) {
            return;
        }
        if (letter == 'X' && count == 3) {
            sb.append(':');
        }
        appendNumber(sb, minutes % 60, 2);
    }

    private static void appendNumber(StringBuffer sb, int value, int minDigits) {
        String digits = Integer.toString(value);
        for (int i = digits.length(); i < minDigits; i++) {
            sb.append('0');
        }
        sb.append(digits);
    }

    public Date parse(String source, ParsePosition pos) {
        throw new UnsupportedOperationException("SimpleDateFormat.parse");
    }

    public boolean equals(Object obj) {
        return obj instanceof SimpleDateFormat && super.equals(obj) && pattern.equals(((SimpleDateFormat) obj).pattern);
    }

    public int hashCode() {
        return pattern.hashCode();
    }
}
