// Readers over sources that give one or two units at a time, so that every line terminator,
// "\r\n" pair, multi-byte UTF-8 sequence and token falls across a refill somewhere: buffered
// and line-numbering readers with tiny buffers, decoding readers, and a Scanner.
import java.io.BufferedReader;
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.LineNumberReader;
import java.io.Reader;
import java.io.StringReader;
import java.nio.charset.StandardCharsets;
import java.util.Scanner;

public class ReadersAtChunkBoundaries {
    /** Gives one or two chars at each read. */
    static final class TrickleReader extends Reader {
        private final String text;
        private int at;

        TrickleReader(String text) {
            this.text = text;
        }

        public int read(char[] b, int off, int len) {
            if (at == text.length()) {
                return -1;
            }
            int n = Math.min(Math.min(1 + at % 2, len), text.length() - at);
            text.getChars(at, at + n, b, off);
            at += n;
            return n;
        }

        public void close() {
        }
    }

    /** Gives one or two bytes at each read. */
    static final class TrickleStream extends InputStream {
        private final byte[] bytes;
        private int at;

        TrickleStream(byte[] bytes) {
            this.bytes = bytes;
        }

        public int read() {
            return at < bytes.length ? bytes[at++] & 0xff : -1;
        }

        public int read(byte[] b, int off, int len) {
            if (at == bytes.length) {
                return -1;
            }
            int n = Math.min(Math.min(1 + at % 2, len), bytes.length - at);
            System.arraycopy(bytes, at, b, off, n);
            at += n;
            return n;
        }
    }

    static String visible(String s) {
        return s.replace("\r", "R").replace("\n", "N");
    }

    static void bufferedLines() throws IOException {
        String text = "a\r\nbb\r\rccc\n\ndd\r\n\r\ne\r";
        for (int size = 1; size <= 4; size++) {
            BufferedReader r = new BufferedReader(new TrickleReader(text), size);
            StringBuilder lines = new StringBuilder();
            for (String l; (l = r.readLine()) != null;) {
                lines.append('[').append(l).append(']');
            }
            r = new BufferedReader(new TrickleReader(text), size);
            StringBuilder mixed = new StringBuilder();
            for (int c; (c = r.read()) >= 0;) {
                mixed.append(visible(String.valueOf((char) c))).append(r.readLine()).append('|');
            }
            System.out.println(size + " " + lines + " " + mixed);
        }
    }

    static void lineNumbers() throws IOException {
        String[] texts = {"", "x", "x\n", "x\r", "a\r\nb", "\r\n", "a\r\rb\n\nc\r\n"};
        for (String t : texts) {
            LineNumberReader r = new LineNumberReader(new TrickleReader(t), 2);
            StringBuilder chars = new StringBuilder();
            for (int c; (c = r.read()) >= 0;) {
                chars.append(c).append(',');
            }
            int afterRead = r.getLineNumber();
            r.read();
            int afterEnd = r.getLineNumber();
            r = new LineNumberReader(new StringReader(t));
            StringBuilder lines = new StringBuilder();
            for (String l; (l = r.readLine()) != null;) {
                lines.append(r.getLineNumber()).append('[').append(l).append(']');
            }
            r = new LineNumberReader(new TrickleReader(t));
            char[] buf = new char[3];
            StringBuilder raw = new StringBuilder();
            for (int n; (n = r.read(buf, 0, 3)) > 0;) {
                raw.append(buf, 0, n);
            }
            int afterArrays = r.getLineNumber();
            r = new LineNumberReader(new StringReader(t));
            r.setLineNumber(10);
            r.read();
            String rest = r.readLine();
            System.out.println(visible(t) + ": " + chars + " " + afterRead + afterEnd + " " + lines + " "
                    + visible(raw.toString()) + " " + afterArrays + " " + rest + " " + r.getLineNumber());
        }
    }

    static void decoding() throws IOException {
        String text = "h\u00e9llo \u20ac \ud83d\ude00 \u00fcber\r\nzw\u00f6lf 12 \u00e9t\u00e9 -7\n";
        for (String charset : new String[] {"UTF-8", "ISO-8859-1", "UTF-16"}) {
            byte[] bytes = text.getBytes(charset);
            InputStreamReader in = new InputStreamReader(new TrickleStream(bytes), charset);
            StringBuilder got = new StringBuilder();
            char[] one = new char[1];
            for (int n; (n = in.read(one)) > 0;) {
                got.append(one, 0, n);
            }
            System.out.println(charset + " " + bytes.length + " bytes, " + got.length() + " chars, same "
                    + got.toString().equals(new String(bytes, charset)));
        }
        Scanner s = new Scanner(new TrickleStream(text.getBytes(StandardCharsets.UTF_8)), "UTF-8");
        StringBuilder tokens = new StringBuilder();
        long sum = 0;
        while (s.hasNext()) {
            if (s.hasNextInt()) {
                sum += s.nextInt();
            } else {
                tokens.append('<').append(s.next()).append('>');
            }
        }
        System.out.println(tokens + " " + sum);
    }

    public static void main(String[] args) throws IOException {
        bufferedLines();
        lineNumbers();
        decoding();
    }
}
