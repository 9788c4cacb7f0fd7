// Reads standard input line by line through a BufferedReader over an InputStreamReader in
// UTF-8: line terminators of every kind, characters beyond ASCII (including a surrogate pair),
// and the counts of what it read.
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;

public class StdinLines {
    public static void main(String[] args) throws IOException {
        BufferedReader reader = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
        int lines = 0;
        int chars = 0;
        int codePoints = 0;
        for (String line; (line = reader.readLine()) != null;) {
            lines++;
            chars += line.length();
            codePoints += line.codePointCount(0, line.length());
            StringBuilder escaped = new StringBuilder();
            for (char c : line.toCharArray()) {
                escaped.append(c < 128 ? String.valueOf(c) : "\\u" + Integer.toHexString(c));
            }
            System.out.println(lines + ": [" + escaped + "]");
        }
        System.out.println(lines + " lines, " + chars + " chars, " + codePoints + " code points");
        System.out.println("read after the end: " + reader.read() + " " + reader.readLine());
    }
}
