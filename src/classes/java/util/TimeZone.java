package java.util;

/**
 * A time zone: the offset from UTC at each instant. Zones of a fixed offset ("UTC", "GMT",
 * "GMT+05:30") are exact; the system's own zone (TZ, /etc/localtime) follows the system's rules.
 * The rules of other named regions are not available: asking for them raises
 * UnsupportedOperationException.
 */
public abstract class TimeZone implements java.io.Serializable, Cloneable {
    public static final int SHORT = 0;
    public static final int LONG = 1;

    private static final String[] UTC_NAMES = {"UTC", "Etc/UTC", "UCT", "Etc/UCT", "Universal", "Etc/Universal", "Zulu", "Etc/Zulu"};
    private static final String[] GMT_NAMES = {"GMT", "Etc/GMT", "Greenwich", "Etc/Greenwich", "GMT0", "Etc/GMT0", "Etc/GMT+0", "Etc/GMT-0"};

    private static TimeZone defaultZone;

    private String id;

    public TimeZone() {
    }

    public abstract int getOffset(int era, int year, int month, int day, int dayOfWeek, int milliseconds);

    public int getOffset(long date) {
        return inDaylightTime(new Date(date)) ? getRawOffset() + getDSTSavings() : getRawOffset();
    }

    public abstract void setRawOffset(int offsetMillis);

    public abstract int getRawOffset();

    public String getID() {
        return id;
    }

    public void setID(String id) {
        if (id == null) {
            throw new NullPointerException();
        }
        this.id = id;
    }

    public final String getDisplayName() {
        return getDisplayName(false, LONG, Locale.getDefault());
    }

    public final String getDisplayName(Locale locale) {
        return getDisplayName(false, LONG, locale);
    }

    public final String getDisplayName(boolean daylight, int style) {
        return getDisplayName(daylight, style, Locale.getDefault());
    }

    /** The names of UTC and GMT; other zones are named by their offset ("GMT+05:30"). */
    public String getDisplayName(boolean daylight, int style, Locale locale) {
        String name = universalName(style);
        return name != null ? name : offsetId(getRawOffset() + (daylight ? getDSTSavings() : 0));
    }

    /** The name of a UTC or GMT zone in the style, or null for other zones. */
    final String universalName(int style) {
        if (style != SHORT && style != LONG) {
            throw new IllegalArgumentException("Illegal style: " + style);
        }
        if (Arrays.asList(UTC_NAMES).contains(id)) {
            return style == LONG ? "Coordinated Universal Time" : "UTC";
        }
        if (Arrays.asList(GMT_NAMES).contains(id)) {
            return style == LONG ? "Greenwich Mean Time" : "GMT";
        }
        return null;
    }

    /** "GMT+hh:mm" for an offset in milliseconds. */
    static String offsetId(int offsetMillis) {
        int minutes = Math.abs(offsetMillis) / 60000;
        int hh = minutes / 60;
        int mm = minutes % 60;
        return "GMT" + (offsetMillis < 0 ? '-' : '+') + (hh < 10 ? "0" : "") + hh + ":" + (mm < 10 ? "0" : "") + mm;
    }

    public int getDSTSavings() {
        return useDaylightTime() ? 3600000 : 0;
    }

    public abstract boolean useDaylightTime();

    public boolean observesDaylightTime() {
        return useDaylightTime();
    }

    public abstract boolean inDaylightTime(Date date);

    /** The zone's short name at an instant, as Date.toString shows it. */
    String shortNameAt(long date) {
        return getDisplayName(inDaylightTime(new Date(date)), SHORT, Locale.getDefault());
    }

    public static synchronized TimeZone getTimeZone(String id) {
        if (id == null) {
            throw new NullPointerException();
        }
        for (String name : UTC_NAMES) {
            if (name.equals(id)) {
                return new SimpleTimeZone(0, id);
            }
        }
        for (String name : GMT_NAMES) {
            if (name.equals(id)) {
                return new SimpleTimeZone(0, id);
            }
        }
        Integer custom = customOffset(id);
        if (custom != null) {
            return new SimpleTimeZone(custom, offsetId(custom));
        }
        if (id.equals(HostTimeZone.systemId())) {
            return new HostTimeZone();
        }
        if (HostTimeZone.isRegion(id)) {
            throw new UnsupportedOperationException("time zone rules of " + id);
        }
        return new SimpleTimeZone(0, "GMT");
    }

    /** The offset of "GMT+h", "GMT+hh", "GMT+hhmm" or "GMT+hh:mm" (or with '-'), or null. */
    private static Integer customOffset(String id) {
        if (!id.startsWith("GMT") || id.length() < 5) {
            return null;
        }
        char sign = id.charAt(3);
        String rest = id.substring(4);
        if (sign != '+' && sign != '-') {
            return null;
        }
        int colon = rest.indexOf(':');
        String hours = colon >= 0 ? rest.substring(0, colon) : rest.length() > 2 ? rest.substring(0, rest.length() - 2) : rest;
        String minutes = colon >= 0 ? rest.substring(colon + 1) : rest.length() > 2 ? rest.substring(rest.length() - 2) : "0";
        if (hours.isEmpty() || hours.length() > 2 || minutes.isEmpty() || minutes.length() > 2 || (colon >= 0 && minutes.length() != 2)) {
            return null;
        }
        for (char c : (hours + minutes).toCharArray()) {
            if (c < '0' || c > '9') {
                return null;
            }
        }
        int h = Integer.parseInt(hours);
        int m = Integer.parseInt(minutes);
        if (h > 23 || m > 59) {
            return null;
        }
        int offset = (h * 60 + m) * 60000;
        return sign == '-' ? -offset : offset;
    }

    public static synchronized TimeZone getDefault() {
        if (defaultZone == null) {
            String id = System.getProperty("user.timezone");
            defaultZone = id != null && !id.isEmpty() ? getTimeZone(id) : new HostTimeZone();
        }
        return (TimeZone) defaultZone.clone();
    }

    public static synchronized void setDefault(TimeZone zone) {
        defaultZone = zone == null ? null : (TimeZone) zone.clone();
    }

    /** The zones of fixed offsets that this virtual machine knows by name. */
    public static synchronized String[] getAvailableIDs() {
        return new String[] {"GMT", "UTC"};
    }

    public static synchronized String[] getAvailableIDs(int rawOffset) {
        return rawOffset == 0 ? getAvailableIDs() : new String[0];
    }

    public boolean hasSameRules(TimeZone other) {
        return other != null && getRawOffset() == other.getRawOffset() && useDaylightTime() == other.useDaylightTime()
                && getClass() == other.getClass();
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }
}
