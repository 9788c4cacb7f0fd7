package java.util;

/**
 * Civil dates of the proleptic Gregorian calendar (and of the Julian calendar before its
 * cutover) from days since 1970-01-01 and back, for Date and GregorianCalendar.
 */
final class CalendarMath {
    static final long MILLIS_PER_DAY = 86400000L;
    /** The first day of the Gregorian calendar: 1582-10-15, as days since the epoch. */
    static final long GREGORIAN_CUTOVER_DAY = -141427L;

    private CalendarMath() {
    }

    static long floorDiv(long a, long b) {
        long q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    }

    static long floorMod(long a, long b) {
        return a - floorDiv(a, b) * b;
    }

    /** {year, month (1-12), day} of a day, in the Gregorian calendar from its cutover and Julian before. */
    static int[] civil(long epochDay) {
        return epochDay >= GREGORIAN_CUTOVER_DAY ? gregorian(epochDay) : julian(epochDay);
    }

    static int[] gregorian(long epochDay) {
        long z = epochDay + 719468;
        long era = floorDiv(z, 146097);
        long doe = z - era * 146097;
        long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long mp = (5 * doy + 2) / 153;
        int day = (int) (doy - (153 * mp + 2) / 5 + 1);
        int month = (int) (mp < 10 ? mp + 3 : mp - 9);
        long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
        return new int[] {(int) year, month, day};
    }

    static int[] julian(long epochDay) {
        long z = epochDay + 719470;   // days since 0000-03-01 in the Julian calendar
        long era = floorDiv(z, 1461);
        long doe = z - era * 1461;
        long yoe = (doe - doe / 1460) / 365;
        long doy = doe - 365 * yoe;
        long mp = (5 * doy + 2) / 153;
        int day = (int) (doy - (153 * mp + 2) / 5 + 1);
        int month = (int) (mp < 10 ? mp + 3 : mp - 9);
        long year = yoe + era * 4 + (month <= 2 ? 1 : 0);
        return new int[] {(int) year, month, day};
    }

    /** Days since the epoch of a date, month 1-12, that may run past its month or year. */
    static long epochDay(long year, long month, long day) {
        year += floorDiv(month - 1, 12);
        month = floorMod(month - 1, 12) + 1;
        long gregorian = gregorianDay(year, month, day);
        return gregorian >= GREGORIAN_CUTOVER_DAY ? gregorian : julianDay(year, month, day);
    }

    static long gregorianDay(long year, long month, long day) {
        long y = month <= 2 ? year - 1 : year;
        long era = floorDiv(y, 400);
        long yoe = y - era * 400;
        long mp = month > 2 ? month - 3 : month + 9;
        long doy = (153 * mp + 2) / 5 + day - 1;
        long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    }

    static long julianDay(long year, long month, long day) {
        long y = month <= 2 ? year - 1 : year;
        long era = floorDiv(y, 4);
        long yoe = y - era * 4;
        long mp = month > 2 ? month - 3 : month + 9;
        long doy = (153 * mp + 2) / 5 + day - 1;
        return era * 1461 + yoe * 365 + doy - 719470;
    }

    /** 1 for Sunday to 7 for Saturday, as Calendar numbers the days. */
    static int dayOfWeek(long epochDay) {
        return (int) floorMod(epochDay + 4, 7) + 1;
    }

    static boolean isLeapYear(int year, boolean gregorian) {
        return (year & 3) == 0 && (!gregorian || year % 100 != 0 || year % 400 == 0);
    }
}
