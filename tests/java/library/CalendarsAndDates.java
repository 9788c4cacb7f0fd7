// Dates, time zones of fixed offsets and Gregorian calendars: fields of known instants,
// arithmetic across months, leap years and the Julian cutover, resolution of set fields, week
// numbers, lenient and strict calendars, and the text of dates in UTC.
import java.util.*;

public class CalendarsAndDates {
    static final String[] NAMES = {"ERA", "YEAR", "MONTH", "WEEK_OF_YEAR", "WEEK_OF_MONTH", "DAY_OF_MONTH",
        "DAY_OF_YEAR", "DAY_OF_WEEK", "DAY_OF_WEEK_IN_MONTH", "AM_PM", "HOUR", "HOUR_OF_DAY", "MINUTE", "SECOND",
        "MILLISECOND", "ZONE_OFFSET", "DST_OFFSET"};

    static String fields(Calendar c) {
        StringBuilder sb = new StringBuilder();
        for (int f = 0; f < Calendar.FIELD_COUNT; f++) {
            sb.append(f == 0 ? "" : " ").append(c.get(f));
        }
        return sb.toString();
    }

    public static void main(String[] args) {
        TimeZone utc = TimeZone.getTimeZone("UTC");
        TimeZone.setDefault(utc);
        long[] instants = {0L, 951782400000L, 1709164800123L, -1L, -62135596800000L, -12219292800001L, 4102444799999L,
            1230768000000L, 1293753600000L};
        for (long t : instants) {
            Calendar c = Calendar.getInstance(utc);
            c.setTimeInMillis(t);
            System.out.println(t + ": " + new Date(t) + " | " + fields(c));
        }
        TimeZone india = TimeZone.getTimeZone("GMT+05:30");
        Calendar k = new GregorianCalendar(india);
        k.setTimeInMillis(0);
        System.out.println(india.getID() + " " + india.getRawOffset() + " " + fields(k));
        for (String id : new String[] {"GMT-8", "GMT+0130", "GMT+14:00", "Nowhere/Land", "GMT+25:00", "Etc/UTC"}) {
            TimeZone z = TimeZone.getTimeZone(id);
            System.out.println(id + " -> " + z.getID() + " " + z.getRawOffset() + " " + z.getOffset(0L) + " "
                    + z.useDaylightTime() + " " + z.getDisplayName(false, TimeZone.SHORT));
        }

        GregorianCalendar g = new GregorianCalendar(2024, Calendar.JANUARY, 31, 10, 15, 30);
        g.add(Calendar.MONTH, 1);
        System.out.println("Jan 31 + 1 month: " + g.getTime() + " " + g.get(Calendar.DAY_OF_MONTH));
        g.add(Calendar.DAY_OF_MONTH, 1);
        System.out.println("+1 day: " + g.getTime());
        g.add(Calendar.YEAR, -1);
        System.out.println("-1 year: " + g.getTime());
        g.add(Calendar.HOUR_OF_DAY, 20);
        g.add(Calendar.MINUTE, -75);
        System.out.println("+20h -75min: " + g.getTime());
        g.roll(Calendar.MONTH, 11);
        System.out.println("roll month 11: " + g.getTime());
        g.roll(Calendar.DAY_OF_MONTH, 40);
        System.out.println("roll day 40: " + g.getTime());
        g.roll(Calendar.HOUR_OF_DAY, -30);
        System.out.println("roll hour -30: " + g.getTime());
        for (int year : new int[] {1600, 1700, 1900, 2000, 2023, 2024, 1500, 1582, 4}) {
            System.out.print(year + ":" + g.isLeapYear(year) + " ");
        }
        System.out.println();

        Calendar cut = new GregorianCalendar(1582, Calendar.OCTOBER, 4);
        System.out.println("before the cutover: " + cut.getTime() + " " + cut.getTimeInMillis());
        cut.add(Calendar.DAY_OF_MONTH, 1);
        System.out.println("next day: " + cut.getTime() + " " + cut.get(Calendar.DAY_OF_MONTH) + " "
                + cut.getActualMaximum(Calendar.DAY_OF_MONTH));

        Calendar set = Calendar.getInstance();
        set.clear();
        set.set(2023, Calendar.FEBRUARY, 30);
        System.out.println("Feb 30 lenient: " + set.getTime());
        set.set(Calendar.DAY_OF_YEAR, 256);
        System.out.println("day 256: " + set.getTime());
        set.set(Calendar.DAY_OF_WEEK, Calendar.MONDAY);
        System.out.println("Monday of that week: " + set.getTime());
        set.set(Calendar.WEEK_OF_YEAR, 1);
        System.out.println("week 1: " + set.getTime());
        set.set(Calendar.DAY_OF_WEEK_IN_MONTH, -1);
        set.set(Calendar.DAY_OF_WEEK, Calendar.FRIDAY);
        System.out.println("last Friday: " + set.getTime());
        set.set(Calendar.HOUR, 3);
        set.set(Calendar.AM_PM, Calendar.PM);
        System.out.println("3 PM: " + set.getTime() + " " + set.get(Calendar.HOUR_OF_DAY));
        set.setLenient(false);
        set.set(Calendar.MONTH, 13);
        try {
            set.getTime();
        } catch (IllegalArgumentException e) {
            System.out.println("strict: " + e.getMessage());
        }
        for (int year = 2019; year <= 2027; year++) {
            Calendar w = new GregorianCalendar(year, Calendar.DECEMBER, 31);
            System.out.print(year + ":" + w.get(Calendar.WEEK_OF_YEAR) + "/" + w.getActualMaximum(Calendar.WEEK_OF_YEAR)
                    + "/" + w.getActualMaximum(Calendar.DAY_OF_YEAR) + " ");
        }
        System.out.println();
        Calendar names = new GregorianCalendar(2024, Calendar.MARCH, 5);
        System.out.println(names.getDisplayName(Calendar.MONTH, Calendar.LONG, Locale.US) + " "
                + names.getDisplayName(Calendar.MONTH, Calendar.SHORT, Locale.US) + " "
                + names.getDisplayName(Calendar.DAY_OF_WEEK, Calendar.LONG, Locale.US) + " "
                + names.getDisplayName(Calendar.AM_PM, Calendar.SHORT, Locale.US) + " "
                + names.getActualMaximum(Calendar.DAY_OF_MONTH) + " " + names.getMaximum(Calendar.DAY_OF_MONTH) + " "
                + names.getLeastMaximum(Calendar.DAY_OF_MONTH));
        Date a = new Date(1000);
        Date b = new Date(2000);
        System.out.println(a.before(b) + " " + a.after(b) + " " + a.compareTo(b) + " " + a.equals(new Date(1000)) + " "
                + a.hashCode() + " " + new Date(-5000).hashCode() + " " + b.getTime());
        @SuppressWarnings("deprecation")
        Date old = new Date(99, 11, 31, 23, 59, 59);
        System.out.println(old + " " + old.getYear() + " " + old.getMonth() + " " + old.getDate() + " " + old.getDay());
        Calendar x = new GregorianCalendar(2020, 5, 15);
        Calendar y = (Calendar) x.clone();
        y.add(Calendar.DATE, 1);
        System.out.println(x.before(y) + " " + y.after(x) + " " + x.equals(x.clone()) + " " + x.compareTo(y));
    }
}
