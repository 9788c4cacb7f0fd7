package java.util;

import java.io.BufferedWriter;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.Reader;
import java.io.Writer;
import java.nio.charset.StandardCharsets;

/**
 * A table of string keys and values with an optional table of defaults, read and written in the
 * properties file format (key=value lines, with escapes, comments and continuation lines). The
 * entries live in a hash map, so that they are visited in the order java's properties visit them;
 * null keys and values are refused.
 */
public class Properties extends Hashtable<Object, Object> {
    protected volatile Properties defaults;
    private final HashMap<Object, Object> map;

    public Properties() {
        this(null);
    }

    public Properties(int initialCapacity) {
        map = new HashMap<Object, Object>(initialCapacity);
    }

    public Properties(Properties defaults) {
        this.defaults = defaults;
        map = new HashMap<Object, Object>();
    }

    public synchronized int size() {
        return map.size();
    }

    public synchronized boolean isEmpty() {
        return map.isEmpty();
    }

    public synchronized Enumeration<Object> keys() {
        return Collections.enumeration(new ArrayList<Object>(map.keySet()));
    }

    public synchronized Enumeration<Object> elements() {
        return Collections.enumeration(new ArrayList<Object>(map.values()));
    }

    public synchronized boolean contains(Object value) {
        return containsValue(value);
    }

    public synchronized boolean containsValue(Object value) {
        return map.containsValue(Objects.requireNonNull(value));
    }

    public synchronized boolean containsKey(Object key) {
        return map.containsKey(Objects.requireNonNull(key));
    }

    public synchronized Object get(Object key) {
        return map.get(Objects.requireNonNull(key));
    }

    public synchronized Object put(Object key, Object value) {
        return map.put(Objects.requireNonNull(key), Objects.requireNonNull(value));
    }

    public synchronized Object remove(Object key) {
        return map.remove(Objects.requireNonNull(key));
    }

    public synchronized void putAll(Map<?, ?> t) {
        for (Map.Entry<?, ?> e : t.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    public synchronized void clear() {
        map.clear();
    }

    public synchronized String toString() {
        return map.toString();
    }

    public Set<Object> keySet() {
        return map.keySet();
    }

    public Collection<Object> values() {
        return map.values();
    }

    public Set<Map.Entry<Object, Object>> entrySet() {
        return map.entrySet();
    }

    public synchronized boolean equals(Object o) {
        return map.equals(o);
    }

    public synchronized int hashCode() {
        return map.hashCode();
    }

    public synchronized Object clone() {
        Properties copy = new Properties(defaults);
        copy.putAll(map);
        return copy;
    }

    protected void rehash() {
    }

    public synchronized Object setProperty(String key, String value) {
        return put(key, value);
    }

    public String getProperty(String key) {
        Object value = get(key);
        if (value instanceof String) {
            return (String) value;
        }
        return defaults != null ? defaults.getProperty(key) : null;
    }

    public String getProperty(String key, String defaultValue) {
        String value = getProperty(key);
        return value == null ? defaultValue : value;
    }

    /** The keys of this table and its defaults whose keys and values are strings. */
    public Set<String> stringPropertyNames() {
        Map<String, String> names = new HashMap<String, String>();
        collectStrings(names);
        return Collections.unmodifiableSet(names.keySet());
    }

    private synchronized void collectStrings(Map<String, String> names) {
        if (defaults != null) {
            defaults.collectStrings(names);
        }
        for (Map.Entry<Object, Object> e : entrySet()) {
            if (e.getKey() instanceof String && e.getValue() instanceof String) {
                names.put((String) e.getKey(), (String) e.getValue());
            }
        }
    }

    public Enumeration<?> propertyNames() {
        Hashtable<Object, Object> all = new Hashtable<Object, Object>();
        collectAll(all);
        return all.keys();
    }

    private synchronized void collectAll(Hashtable<Object, Object> all) {
        if (defaults != null) {
            defaults.collectAll(all);
        }
        for (Map.Entry<Object, Object> e : entrySet()) {
            all.put(e.getKey(), e.getValue());
        }
    }

    public synchronized void load(Reader reader) throws IOException {
        Objects.requireNonNull(reader, "reader can't be null");
        LineReader lines = new LineReader(reader);
        for (String line; (line = lines.next()) != null;) {
            parseLine(line);
        }
    }

    public synchronized void load(InputStream inStream) throws IOException {
        Objects.requireNonNull(inStream, "inStream can't be null");
        load(new InputStreamReader(inStream, StandardCharsets.ISO_8859_1));
    }

    /** Splits a logical line into its key and value and stores them. */
    private void parseLine(String line) {
        int i = 0;
        int n = line.length();
        boolean escaped = false;
        for (; i < n; i++) {
            char c = line.charAt(i);
            if (!escaped && (c == '=' || c == ':' || isBlank(c))) {
                break;
            }
            escaped = !escaped && c == '\\';
        }
        int keyEnd = i;
        while (i < n && isBlank(line.charAt(i))) {
            i++;
        }
        if (i < n && (line.charAt(i) == '=' || line.charAt(i) == ':')) {
            i++;
        }
        while (i < n && isBlank(line.charAt(i))) {
            i++;
        }
        put(unescape(line.substring(0, keyEnd)), unescape(line.substring(i)));
    }

    private static boolean isBlank(char c) {
        return c == ' ' || c == '\t' || c == '\f';
    }

    private static String unescape(String s) {
        StringBuilder sb = new StringBuilder(s.length());
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c != '\\' || i + 1 == s.length()) {
                sb.append(c);
                continue;
            }
            c = s.charAt(++i);
            if (c == 'u') {
                if (i + 4 >= s.length()) {
                    throw new IllegalArgumentException("Malformed \\uxxxx encoding.");
                }
                int value = 0;
                for (int k = 1; k <= 4; k++) {
                    int d = Character.digit(s.charAt(i + k), 16);
                    if (d < 0) {
                        throw new IllegalArgumentException("Malformed \\uxxxx encoding.");
                    }
                    value = (value << 4) | d;
                }
                sb.append((char) value);
                i += 4;
            } else {
                sb.append(c == 't' ? '\t' : c == 'r' ? '\r' : c == 'n' ? '\n' : c == 'f' ? '\f' : c);
            }
        }
        return sb.toString();
    }

    /** The logical lines of a properties text: comments and blank lines dropped, continuations joined. */
    private static final class LineReader {
        private final Reader in;
        private int pending = -2;   // a char read ahead, -1 at the end, -2 for none

        LineReader(Reader in) {
            this.in = in;
        }

        private int read() throws IOException {
            int c = pending != -2 ? pending : in.read();
            pending = -2;
            return c;
        }

        /** One physical line without its terminator, or null at the end. */
        private String physical() throws IOException {
            StringBuilder sb = new StringBuilder();
            int c = read();
            if (c == -1) {
                return null;
            }
            while (c != -1 && c != '\n' && c != '\r') {
                sb.append((char) c);
                c = read();
            }
            if (c == '\r') {
                int next = in.read();
                if (next != '\n') {
                    pending = next;
                }
            }
            return sb.toString();
        }

        private static boolean continues(String line) {
            int backslashes = 0;
            for (int i = line.length() - 1; i >= 0 && line.charAt(i) == '\\'; i--) {
                backslashes++;
            }
            return backslashes % 2 == 1;
        }

        private static String leadingBlanksRemoved(String line) {
            int i = 0;
            while (i < line.length() && isBlank(line.charAt(i))) {
                i++;
            }
            return line.substring(i);
        }

        String next() throws IOException {
            for (String line; (line = physical()) != null;) {
                line = leadingBlanksRemoved(line);
                if (line.isEmpty() || line.charAt(0) == '#' || line.charAt(0) == '!') {
                    continue;
                }
                StringBuilder logical = new StringBuilder();
                while (continues(line)) {
                    logical.append(line, 0, line.length() - 1);
                    String more = physical();
                    if (more == null) {
                        return logical.toString();
                    }
                    line = leadingBlanksRemoved(more);
                }
                return logical.append(line).toString();
            }
            return null;
        }
    }

    public void store(Writer writer, String comments) throws IOException {
        store(writer instanceof BufferedWriter ? (BufferedWriter) writer : new BufferedWriter(writer), comments, false);
    }

    public void store(OutputStream out, String comments) throws IOException {
        store(new BufferedWriter(new OutputStreamWriter(out, StandardCharsets.ISO_8859_1)), comments, true);
    }

    private void store(BufferedWriter bw, String comments, boolean escUnicode) throws IOException {
        if (comments != null) {
            writeComments(bw, comments);
        }
        bw.write("#" + new Date().toString());
        bw.newLine();
        synchronized (this) {
            for (Map.Entry<Object, Object> e : entrySet()) {
                String key = (String) e.getKey();
                String val = (String) e.getValue();
                bw.write(saveConvert(key, true, escUnicode) + "=" + saveConvert(val, false, escUnicode));
                bw.newLine();
            }
        }
        bw.flush();
    }

    /** Escapes a key or value as load reads it back. */
    private static String saveConvert(String text, boolean escapeSpace, boolean escUnicode) {
        StringBuilder sb = new StringBuilder(text.length() * 2);
        for (int x = 0; x < text.length(); x++) {
            char c = text.charAt(x);
            if (c > 61 && c < 127) {
                sb.append(c == '\\' ? "\\\\" : String.valueOf(c));
                continue;
            }
            switch (c) {
                case ' ':
                    sb.append(x == 0 || escapeSpace ? "\\ " : " ");
                    break;
                case '\t':
                    sb.append("\\t");
                    break;
                case '\n':
                    sb.append("\\n");
                    break;
                case '\r':
                    sb.append("\\r");
                    break;
                case '\f':
                    sb.append("\\f");
                    break;
                case '=':
                case ':':
                case '#':
                case '!':
                    sb.append('\\').append(c);
                    break;
                default:
                    if ((c < 0x0020 || c > 0x007e) && escUnicode) {
                        sb.append(unicodeEscape(c));
                    } else {
                        sb.append(c);
                    }
            }
        }
        return sb.toString();
    }

    private static String unicodeEscape(char c) {
        String hex = Integer.toHexString(c).toUpperCase();
        return "\\u" + "0000".substring(hex.length()) + hex;
    }

    /** Each line of the comments after '#', line breaks kept, odd chars escaped. */
    private static void writeComments(BufferedWriter bw, String comments) throws IOException {
        StringBuilder sb = new StringBuilder("#");
        for (int i = 0; i < comments.length(); i++) {
            char c = comments.charAt(i);
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < comments.length() && comments.charAt(i + 1) == '\n') {
                    i++;
                }
                bw.write(sb.toString());
                bw.newLine();
                sb.setLength(0);
                if (i + 1 == comments.length() || (comments.charAt(i + 1) != '#' && comments.charAt(i + 1) != '!')) {
                    sb.append('#');
                }
            } else if (c > '\u00ff' || (c < 0x20 && c != '\t')) {
                sb.append(unicodeEscape(c));
            } else {
                sb.append(c);
            }
        }
        bw.write(sb.toString());
        bw.newLine();
    }

    public void list(PrintStream out) {
        out.println("-- listing properties --");
        for (Map.Entry<String, String> e : listing().entrySet()) {
            out.println(e.getKey() + "=" + e.getValue());
        }
    }

    public void list(PrintWriter out) {
        out.println("-- listing properties --");
        for (Map.Entry<String, String> e : listing().entrySet()) {
            out.println(e.getKey() + "=" + e.getValue());
        }
    }

    /** What list prints: every string property, values over 40 chars cut to 37 and "...". */
    private Map<String, String> listing() {
        Map<String, String> names = new HashMap<String, String>();
        collectStrings(names);
        for (Map.Entry<String, String> e : names.entrySet()) {
            String v = e.getValue();
            if (v.length() > 40) {
                e.setValue(v.substring(0, 37) + "...");
            }
        }
        return names;
    }
}
