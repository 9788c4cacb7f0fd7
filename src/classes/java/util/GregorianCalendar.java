package java.util;

/**
 * The Gregorian calendar from 1582-10-15 and the Julian calendar before it, with weeks that
 * begin on Sunday and a first week of at least one day (as in the en_US locale).
 */
public class GregorianCalendar extends Calendar {
    public static final int BC = 0;
    public static final int AD = 1;

    private static final int HOUR_MILLIS = 3600000;
    private static final int[] MIN_VALUES = {BC, 1, JANUARY, 1, 0, 1, 1, SUNDAY, 1, AM, 0, 0, 0, 0, 0, -13 * HOUR_MILLIS, 0};
    private static final int[] LEAST_MAX_VALUES = {
        AD, 292269054, DECEMBER, 52, 4, 28, 365, SATURDAY, 4, PM, 11, 23, 59, 59, 999, 14 * HOUR_MILLIS, 20 * 60000
    };
    private static final int[] MAX_VALUES = {
        AD, 292278994, DECEMBER, 53, 6, 31, 366, SATURDAY, 6, PM, 11, 23, 59, 59, 999, 14 * HOUR_MILLIS, 2 * HOUR_MILLIS
    };

    public GregorianCalendar() {
        this(TimeZone.getDefault(), Locale.getDefault());
    }

    public GregorianCalendar(TimeZone zone) {
        this(zone, Locale.getDefault());
    }

    public GregorianCalendar(Locale aLocale) {
        this(TimeZone.getDefault(), aLocale);
    }

    public GregorianCalendar(TimeZone zone, Locale aLocale) {
        super(zone, aLocale);
        setTimeInMillis(System.currentTimeMillis());
    }

    public GregorianCalendar(int year, int month, int dayOfMonth) {
        this(year, month, dayOfMonth, 0, 0, 0);
    }

    public GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute) {
        this(year, month, dayOfMonth, hourOfDay, minute, 0);
    }

    public GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute, int second) {
        super(TimeZone.getDefault(), Locale.getDefault());
        clear();
        set(year, month, dayOfMonth, hourOfDay, minute, second);
    }

    public boolean isLeapYear(int year) {
        return CalendarMath.isLeapYear(year, year > 1582);
    }

    public final Date getGregorianChange() {
        return new Date(CalendarMath.GREGORIAN_CUTOVER_DAY * CalendarMath.MILLIS_PER_DAY);
    }

    public void setGregorianChange(Date date) {
        if (date.getTime() != CalendarMath.GREGORIAN_CUTOVER_DAY * CalendarMath.MILLIS_PER_DAY) {
            throw new UnsupportedOperationException("a Gregorian change other than 1582-10-15");
        }
    }

    private int value(int field, int absent) {
        return isSet(field) ? internalGet(field) : absent;
    }

    /** The proleptic year of the ERA and YEAR fields (year 0 is 1 BC). */
    private long prolepticYear() {
        int year = value(YEAR, 1970);
        return value(ERA, AD) == BC ? 1 - (long) year : year;
    }

    /** The first day of week 1 of a period (a year or month) that begins on day first. */
    private long weekOneStart(long first) {
        int fdw = getFirstDayOfWeek();
        long weekStart = first - CalendarMath.floorMod(CalendarMath.dayOfWeek(first) - fdw, 7);
        int daysInFirstWeek = (int) (weekStart + 7 - first);
        return daysInFirstWeek >= getMinimalDaysInFirstWeek() ? weekStart : weekStart + 7;
    }

    private static long firstOfYear(long year) {
        return CalendarMath.epochDay(year, 1, 1);
    }

    private int weekOfYear(long day, long year) {
        if (day >= weekOneStart(firstOfYear(year + 1))) {
            return 1;
        }
        long start = weekOneStart(firstOfYear(year));
        if (day < start) {
            start = weekOneStart(firstOfYear(year - 1));
        }
        return (int) CalendarMath.floorDiv(day - start, 7) + 1;
    }

    protected void computeFields() {
        TimeZone zone = getTimeZone();
        int offset = zone.getOffset(time);
        int raw = zone.getRawOffset();
        long local = time + offset;
        long day = CalendarMath.floorDiv(local, CalendarMath.MILLIS_PER_DAY);
        int ms = (int) (local - day * CalendarMath.MILLIS_PER_DAY);
        int[] ymd = CalendarMath.civil(day);
        int year = ymd[0];
        long firstOfMonth = CalendarMath.epochDay(year, ymd[1], 1);
        fields[ERA] = year > 0 ? AD : BC;
        fields[YEAR] = year > 0 ? year : 1 - year;
        fields[MONTH] = ymd[1] - 1;
        fields[DAY_OF_MONTH] = ymd[2];
        fields[DAY_OF_YEAR] = (int) (day - firstOfYear(year)) + 1;
        fields[DAY_OF_WEEK] = CalendarMath.dayOfWeek(day);
        fields[DAY_OF_WEEK_IN_MONTH] = (ymd[2] - 1) / 7 + 1;
        fields[WEEK_OF_MONTH] = (int) CalendarMath.floorDiv(day - weekOneStart(firstOfMonth), 7) + 1;
        fields[WEEK_OF_YEAR] = weekOfYear(day, year);
        fields[HOUR_OF_DAY] = ms / HOUR_MILLIS;
        fields[AM_PM] = fields[HOUR_OF_DAY] / 12;
        fields[HOUR] = fields[HOUR_OF_DAY] % 12;
        fields[MINUTE] = ms / 60000 % 60;
        fields[SECOND] = ms / 1000 % 60;
        fields[MILLISECOND] = ms % 1000;
        fields[ZONE_OFFSET] = raw;
        fields[DST_OFFSET] = offset - raw;
    }

    /** The day the date fields name, the most recently set ones deciding. */
    private long resolvedDay() {
        long year = prolepticYear();
        int month = value(MONTH, JANUARY);
        int field = latest(DAY_OF_MONTH, WEEK_OF_YEAR, WEEK_OF_MONTH, DAY_OF_WEEK_IN_MONTH, DAY_OF_YEAR, DAY_OF_WEEK);
        if (field == DAY_OF_WEEK) {
            field = latest(WEEK_OF_MONTH, DAY_OF_WEEK_IN_MONTH, WEEK_OF_YEAR);
            if (field < 0 || stamp[field] == stamp[WEEK_OF_MONTH]) {
                field = WEEK_OF_MONTH;
            }
        }
        if (field < 0 || field == DAY_OF_MONTH || (stamp[MONTH] > stamp[field] && field != DAY_OF_YEAR && field != WEEK_OF_YEAR)) {
            return CalendarMath.epochDay(year, month + 1L, value(DAY_OF_MONTH, 1));
        }
        int dow = value(DAY_OF_WEEK, getFirstDayOfWeek());
        int fromWeekStart = (int) CalendarMath.floorMod(dow - getFirstDayOfWeek(), 7);
        switch (field) {
            case DAY_OF_YEAR:
                return firstOfYear(year) + value(DAY_OF_YEAR, 1) - 1;
            case WEEK_OF_YEAR:
                return weekOneStart(firstOfYear(year)) + 7L * (value(WEEK_OF_YEAR, 1) - 1) + fromWeekStart;
            case WEEK_OF_MONTH:
                return weekOneStart(CalendarMath.epochDay(year, month + 1L, 1)) + 7L * (value(WEEK_OF_MONTH, 1) - 1) + fromWeekStart;
            default: {
                int n = value(DAY_OF_WEEK_IN_MONTH, 1);
                long first = CalendarMath.epochDay(year, month + 1L, 1);
                if (n > 0) {
                    return first + CalendarMath.floorMod(dow - CalendarMath.dayOfWeek(first), 7) + 7L * (n - 1);
                }
                long last = CalendarMath.epochDay(year, month + 2L, 1) - 1;
                return last - CalendarMath.floorMod(CalendarMath.dayOfWeek(last) - dow, 7) + 7L * (n + 1);
            }
        }
    }

    private long resolvedMillisOfDay() {
        long hour;
        if (stamp[HOUR_OF_DAY] >= Math.max(stamp[HOUR], stamp[AM_PM])) {
            hour = value(HOUR_OF_DAY, 0);
        } else {
            hour = value(HOUR, 0) + 12L * value(AM_PM, AM);
        }
        return ((hour * 60 + value(MINUTE, 0)) * 60 + value(SECOND, 0)) * 1000 + value(MILLISECOND, 0);
    }

    protected void computeTime() {
        long local = resolvedDay() * CalendarMath.MILLIS_PER_DAY + resolvedMillisOfDay();
        TimeZone zone = getTimeZone();
        if (stamp[ZONE_OFFSET] > 1 || stamp[DST_OFFSET] > 1) {
            int raw = stamp[ZONE_OFFSET] > 1 ? internalGet(ZONE_OFFSET) : zone.getRawOffset();
            int dst = stamp[DST_OFFSET] > 1 ? internalGet(DST_OFFSET) : 0;
            time = local - raw - dst;
        } else {
            long standard = local - zone.getRawOffset();
            time = local - zone.getOffset(standard);
        }
        if (!isLenient()) {
            checkFields();
        }
    }

    /** A calendar that is not lenient takes only field values that the resolved instant keeps. */
    private void checkFields() {
        int[] given = fields.clone();
        int[] givenStamp = stamp.clone();
        computeFields();
        for (int f = 0; f < FIELD_COUNT; f++) {
            if (givenStamp[f] > 1 && given[f] != fields[f]) {
                System.arraycopy(given, 0, fields, 0, FIELD_COUNT);
                throw new IllegalArgumentException(FIELD_NAMES[f]);
            }
        }
        System.arraycopy(given, 0, fields, 0, FIELD_COUNT);
    }

    private int monthLength(long year, int month) {
        return (int) (CalendarMath.epochDay(year, month + 2L, 1) - CalendarMath.epochDay(year, month + 1L, 1));
    }

    /** The number of the month's last day (the cutover month's 21 days run to the 31st). */
    private static int lastDayOfMonth(long year, int month) {
        return CalendarMath.civil(CalendarMath.epochDay(year, month + 2L, 1) - 1)[2];
    }

    private int yearLength(long year) {
        return (int) (firstOfYear(year + 1) - firstOfYear(year));
    }

    /** Moves to the same day in another month, the day kept within that month's length. */
    private void setMonthPinned(long totalMonths) {
        long year = CalendarMath.floorDiv(totalMonths, 12);
        int month = (int) CalendarMath.floorMod(totalMonths, 12);
        int day = Math.min(get(DAY_OF_MONTH), lastDayOfMonth(year, month));
        int hour = get(HOUR_OF_DAY);
        int minute = get(MINUTE);
        int second = get(SECOND);
        int ms = get(MILLISECOND);
        clear();
        set(ERA, year > 0 ? AD : BC);
        set(YEAR, (int) (year > 0 ? year : 1 - year));
        set(MONTH, month);
        set(DAY_OF_MONTH, day);
        set(HOUR_OF_DAY, hour);
        set(MINUTE, minute);
        set(SECOND, second);
        set(MILLISECOND, ms);
        complete();
    }

    /** Moves by whole days, keeping the time of day. */
    private void addDays(long days) {
        complete();
        long local = time + getTimeZone().getOffset(time) + days * CalendarMath.MILLIS_PER_DAY;
        long standard = local - getTimeZone().getRawOffset();
        setTimeInMillis(local - getTimeZone().getOffset(standard));
    }

    private long totalMonths() {
        complete();
        long year = internalGet(ERA) == AD ? internalGet(YEAR) : 1 - (long) internalGet(YEAR);
        return year * 12 + internalGet(MONTH);
    }

    public void add(int field, int amount) {
        if (amount == 0) {
            return;
        }
        switch (field) {
            case ERA:
                complete();
                return;
            case YEAR:
                setMonthPinned(totalMonths() + 12L * amount * (internalGet(ERA) == BC ? -1 : 1));
                return;
            case MONTH:
                setMonthPinned(totalMonths() + amount);
                return;
            case WEEK_OF_YEAR:
            case WEEK_OF_MONTH:
            case DAY_OF_WEEK_IN_MONTH:
                addDays(7L * amount);
                return;
            case DAY_OF_MONTH:
            case DAY_OF_YEAR:
            case DAY_OF_WEEK:
                addDays(amount);
                return;
            case AM_PM:
                setTimeInMillis(getTimeInMillis() + 12L * HOUR_MILLIS * amount);
                return;
            case HOUR:
            case HOUR_OF_DAY:
                setTimeInMillis(getTimeInMillis() + (long) HOUR_MILLIS * amount);
                return;
            case MINUTE:
                setTimeInMillis(getTimeInMillis() + 60000L * amount);
                return;
            case SECOND:
                setTimeInMillis(getTimeInMillis() + 1000L * amount);
                return;
            case MILLISECOND:
                setTimeInMillis(getTimeInMillis() + amount);
                return;
            default:
                throw new IllegalArgumentException();
        }
    }

    public void roll(int field, boolean up) {
        roll(field, up ? 1 : -1);
    }

    /** Changes one field within its range; the larger fields stay as they are. */
    public void roll(int field, int amount) {
        if (amount == 0) {
            return;
        }
        complete();
        switch (field) {
            case ERA:
            case YEAR:
                add(field, amount);
                return;
            case MONTH: {
                long total = totalMonths();
                setMonthPinned(total - internalGet(MONTH) + CalendarMath.floorMod(internalGet(MONTH) + amount, 12));
                return;
            }
            case DAY_OF_MONTH:
            case DAY_OF_YEAR: {
                int min = getActualMinimum(field);
                int range = getActualMaximum(field) - min + 1;
                addDays(CalendarMath.floorMod(internalGet(field) - min + amount, range) - (internalGet(field) - min));
                return;
            }
            case DAY_OF_WEEK: {
                int at = (int) CalendarMath.floorMod(internalGet(DAY_OF_WEEK) - getFirstDayOfWeek(), 7);
                addDays(CalendarMath.floorMod(at + amount, 7) - at);
                return;
            }
            case AM_PM:
                add(AM_PM, (int) CalendarMath.floorMod(amount, 2));
                return;
            case HOUR:
            case HOUR_OF_DAY:
            case MINUTE:
            case SECOND:
            case MILLISECOND: {
                int range = getMaximum(field) + 1;
                int v = internalGet(field);
                add(field, (int) (CalendarMath.floorMod(v + (long) amount, range) - v));
                return;
            }
            default:
                throw new UnsupportedOperationException("roll of " + FIELD_NAMES[field]);
        }
    }

    public int getMinimum(int field) {
        return MIN_VALUES[field];
    }

    public int getMaximum(int field) {
        return MAX_VALUES[field];
    }

    public int getGreatestMinimum(int field) {
        return MIN_VALUES[field];
    }

    public int getLeastMaximum(int field) {
        return LEAST_MAX_VALUES[field];
    }

    public int getActualMaximum(int field) {
        complete();
        long year = internalGet(ERA) == AD ? internalGet(YEAR) : 1 - (long) internalGet(YEAR);
        int month = internalGet(MONTH);
        switch (field) {
            case DAY_OF_MONTH:
                return lastDayOfMonth(year, month);
            case DAY_OF_YEAR:
                return yearLength(year);
            case DAY_OF_WEEK_IN_MONTH:
                return (monthLength(year, month) - 1) / 7 + 1;
            case WEEK_OF_MONTH: {
                long first = CalendarMath.epochDay(year, month + 1L, 1);
                long last = first + monthLength(year, month) - 1;
                return (int) CalendarMath.floorDiv(last - weekOneStart(first), 7) + 1;
            }
            case WEEK_OF_YEAR: {
                long lastDay = firstOfYear(year + 1) - 1;
                int w = weekOfYear(lastDay, year);
                return w != 1 ? w : weekOfYear(lastDay - 7, year);
            }
            default:
                return getMaximum(field);
        }
    }

    public boolean equals(Object obj) {
        return obj instanceof GregorianCalendar && super.equals(obj);
    }

    public int hashCode() {
        return super.hashCode() ^ (int) CalendarMath.GREGORIAN_CUTOVER_DAY;
    }
}
