// SimpleDateFormat over a table of patterns, instants and zones, and the patterns it refuses.
import java.text.DateFormat;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

public class DateFormats {
    static final String[] PATTERNS = {
        "yyyy-MM-dd HH:mm:ss.SSS", "y M d H m s S", "yy MMM MMMM", "EEE EEEE E", "h:mm a", "K k H h",
        "zzz zzzz z", "Z", "X XX XXX", "G GGGG", "D DDD F w W u", "''yyyy'' 'o''clock' 'at' hh",
        "MMMM d, yyyy h:mm:ss a z", "LLL LLLL L", "dd/MM/yyyy", "yyyyy MMddyy",
    };
    static final long[] TIMES = {0L, 951782400000L, 1700000000123L, -1000000000000L, 1234567890000L, 1709251199999L};
    static final String[] ZONES = {"UTC", "GMT", "GMT+05:30", "GMT-08:00", "GMT+14:00"};

    public static void main(String[] args) {
        for (String zone : ZONES) {
            for (String p : PATTERNS) {
                SimpleDateFormat f = new SimpleDateFormat(p, Locale.US);
                f.setTimeZone(TimeZone.getTimeZone(zone));
                StringBuilder line = new StringBuilder(zone + " [" + p + "]");
                for (long t : TIMES) {
                    line.append(" | ").append(f.format(new Date(t)));
                }
                System.out.println(line);
            }
        }
        SimpleDateFormat f = new SimpleDateFormat("yyyy", Locale.US);
        f.setTimeZone(TimeZone.getTimeZone("UTC"));
        System.out.println(f.format(Long.valueOf(86400000L * 400)) + " " + f.toPattern());
        DateFormat copy = (DateFormat) f.clone();
        copy.setTimeZone(TimeZone.getTimeZone("GMT+14:00"));
        System.out.println(f.format(new Date(1704067199000L)) + " " + copy.format(new Date(1704067199000L)) + " " + f.equals(copy));
        for (String bad : new String[] {"yyyy-bb", "'unterminated", "XXXX", "q"}) {
            try {
                new SimpleDateFormat(bad, Locale.US);
                System.out.println(bad + ": accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(bad + ": " + e.getMessage());
            }
        }
        try {
            f.format("not a date");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }
}
