package java.util.jar;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.HashMap;
import java.util.Map;

/**
 * A jar's manifest: the main attributes and the named sections of entries' attributes, read from
 * and written as lines of "Name: value" in UTF-8, at most 72 bytes each, longer values continued
 * on lines that begin with a space.
 */
public class Manifest implements Cloneable {
    /** The longest line read, its line break included. */
    private static final int MAX_LINE = 512;

    private final Attributes attr = new Attributes();
    private final Map<String, Attributes> entries = new HashMap<String, Attributes>();

    public Manifest() {
    }

    public Manifest(InputStream is) throws IOException {
        read(is);
    }

    public Manifest(Manifest man) {
        attr.putAll(man.getMainAttributes());
        for (Map.Entry<String, Attributes> e : man.getEntries().entrySet()) {
            entries.put(e.getKey(), new Attributes(e.getValue()));
        }
    }

    public Attributes getMainAttributes() {
        return attr;
    }

    public Map<String, Attributes> getEntries() {
        return entries;
    }

    public Attributes getAttributes(String name) {
        return entries.get(name);
    }

    public void clear() {
        attr.clear();
        entries.clear();
    }

    public void write(OutputStream out) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        attr.writeMain(bytes);
        for (Map.Entry<String, Attributes> e : entries.entrySet()) {
            println72(bytes, "Name: " + e.getKey());
            e.getValue().write(bytes);
        }
        bytes.writeTo(out);
        out.flush();
    }

    static void println(OutputStream out) throws IOException {
        out.write('\r');
        out.write('\n');
    }

    /** A line of at most 72 bytes, the rest on lines of a space and 71 bytes. */
    static void println72(OutputStream out, String line) throws IOException {
        byte[] b = line.getBytes(StandardCharsets.UTF_8);
        if (b.length > 0) {
            out.write(b[0]);
            int at = 1;
            for (; b.length - at > 71; at += 71) {
                out.write(b, at, 71);
                println(out);
                out.write(' ');
            }
            out.write(b, at, b.length - at);
        }
        println(out);
    }

    /** Reads the main section, then the sections that begin with a "Name" attribute. */
    public void read(InputStream is) throws IOException {
        byte[] text = is.readAllBytes();
        int[] at = {0};
        int lineNumber = readSection(text, at, attr, 0);
        while (at[0] < text.length) {
            Attributes section = new Attributes();
            int first = lineNumber;
            lineNumber = readSection(text, at, section, lineNumber);
            String name = (String) section.remove(new Attributes.Name("Name"));
            if (name == null) {
                if (section.isEmpty()) {
                    continue;   // blank lines between sections
                }
                throw new IOException("invalid manifest format (line " + (first + 1) + ")");
            }
            Attributes existing = entries.get(name);
            if (existing == null) {
                entries.put(name, section);
            } else {
                existing.map.putAll(section.map);
            }
        }
    }

    /**
     * Reads the attributes up to an empty line or the end into the section, from text[at[0]] on,
     * with their continuation lines; answers the number of the last line read.
     */
    private static int readSection(byte[] text, int[] at, Attributes section, int lineNumber) throws IOException {
        ByteArrayOutputStream header = null;
        while (at[0] < text.length) {
            int start = at[0];
            int end = start;
            while (end < text.length && text[end] != '\n' && text[end] != '\r') {
                end++;
            }
            int next = end < text.length && text[end] == '\r' && end + 1 < text.length && text[end + 1] == '\n'
                    ? end + 2 : Math.min(end + 1, text.length);
            if (next - start > MAX_LINE) {
                throw new IOException("line too long (line " + (lineNumber + 1) + ")");
            }
            at[0] = next;
            lineNumber++;
            if (end == start) {
                break;
            }
            if (text[start] == ' ') {
                if (header == null) {
                    throw new IOException("invalid header field (line " + lineNumber + ")");
                }
                header.write(text, start + 1, end - start - 1);
                continue;
            }
            if (header != null) {
                putHeader(section, header, lineNumber - 1);
            }
            header = new ByteArrayOutputStream();
            header.write(text, start, end - start);
        }
        if (header != null) {
            putHeader(section, header, lineNumber);
        }
        return lineNumber;
    }

    private static void putHeader(Attributes section, ByteArrayOutputStream header, int lineNumber) throws IOException {
        String line = new String(header.toByteArray(), StandardCharsets.UTF_8);
        int colon = line.indexOf(": ");
        if (colon <= 0) {
            throw new IOException("invalid header field (line " + lineNumber + ")");
        }
        try {
            section.putValue(line.substring(0, colon), line.substring(colon + 2));
        } catch (IllegalArgumentException e) {
            throw new IOException("invalid header field name: " + line.substring(0, colon) + " (line " + lineNumber + ")");
        }
    }

    public boolean equals(Object o) {
        if (!(o instanceof Manifest)) {
            return false;
        }
        Manifest m = (Manifest) o;
        return attr.equals(m.getMainAttributes()) && entries.equals(m.getEntries());
    }

    public int hashCode() {
        return attr.hashCode() + entries.hashCode();
    }

    public Object clone() {
        return new Manifest(this);
    }
}
