package java.util;

/** A time zone of a fixed offset from UTC, without daylight saving time. */
public class SimpleTimeZone extends TimeZone {
    private int rawOffset;

    public SimpleTimeZone(int rawOffset, String id) {
        this.rawOffset = rawOffset;
        setID(id);
    }

    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int millis) {
        if (month < 0 || month > 11) {
            throw new IllegalArgumentException("Illegal month " + month);
        }
        return rawOffset;
    }

    public int getOffset(long date) {
        return rawOffset;
    }

    public void setRawOffset(int offsetMillis) {
        rawOffset = offsetMillis;
    }

    public int getRawOffset() {
        return rawOffset;
    }

    public boolean useDaylightTime() {
        return false;
    }

    public boolean inDaylightTime(Date date) {
        return false;
    }

    public int getDSTSavings() {
        return 0;
    }

    public boolean equals(Object obj) {
        return obj instanceof SimpleTimeZone && getID().equals(((SimpleTimeZone) obj).getID())
                && rawOffset == ((SimpleTimeZone) obj).rawOffset;
    }

    public int hashCode() {
        return rawOffset ^ getID().hashCode();
    }

    public String toString() {
        return getClass().getName() + "[id=" + getID() + ",offset=" + rawOffset
                + ",dstSavings=0,useDaylight=false]";
    }
}
