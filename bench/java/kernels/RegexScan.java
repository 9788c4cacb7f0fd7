// Regular-expression kernel: scans generated log lines with java.util.regex: finds with groups
// (dates, addresses, key=value pairs), alternation and back references, replaceAll and split.
// Checksum: a hash of every group found and every string built.
import java.util.regex.Matcher;
import java.util.regex.Pattern;

public class RegexScan {
    static final int LINES = 4000;

    static String line(int i) {
        String[] levels = {"INFO", "WARN", "ERROR", "DEBUG"};
        return String.valueOf(2000 + i % 25) + "-" + (1 + i % 12) + "-" + (1 + i % 28) + " " + levels[i % 4]
                + " user" + (i * 7919 % 1000) + "@host" + (i % 17) + ".example.org" + " took=" + (i * 31 % 977)
                + "ms path=/api/v" + (i % 3) + "/items/" + i + " status=" + (200 + i % 5 * 100) + " note=\"aa bb"
                + (i % 2 == 0 ? " bb" : " cc") + "\"";
    }

    public static void main(String[] args) {
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < LINES; i++) {
            text.append(line(i)).append('\n');
        }
        String log = text.toString();
        long start = System.nanoTime();
        Pattern date = Pattern.compile("(\\d{4})-(\\d{1,2})-(\\d{1,2}) (INFO|WARN|ERROR|DEBUG)");
        Pattern mail = Pattern.compile("([a-z]+\\d*)@([\\w.]+)\\.(org|com|net)");
        Pattern pair = Pattern.compile("(\\w+)=(\\d+)(ms)?");
        Pattern repeat = Pattern.compile("\\b(\\w+) \\1\\b");
        long hash = 0;
        for (Pattern p : new Pattern[] {date, mail, pair, repeat}) {
            Matcher m = p.matcher(log);
            while (m.find()) {
                for (int g = 1; g <= m.groupCount(); g++) {
                    String s = m.group(g);
                    hash = hash * 31 + (s == null ? 0 : s.hashCode());
                }
            }
        }
        String masked = Pattern.compile("user(\\d+)@").matcher(log).replaceAll("u<$1>@");
        hash = hash * 31 + masked.hashCode();
        for (String l : log.split("\n")) {
            String[] fields = l.split("\\s+");
            hash = hash * 31 + fields.length;
            if (fields[1].matches("E\\w+|W.*")) {
                hash++;
            }
        }
        BenchReport.print("RegexScan", hash, start);
    }
}
