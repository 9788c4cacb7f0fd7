package java.net;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;

/**
 * A uniform resource locator: protocol, host, port, path, query and reference. Streams can be
 * opened on file: URLs, whose path is percent-encoded, and on jar: URLs of entries of local jar
 * files; other protocols are parsed but refused by openStream with UnsupportedOperationException.
 */
public final class URL implements java.io.Serializable {
    private final String protocol;
    private final String host;
    private final int port;
    private final String path;
    private final String query;
    private final String ref;

    public URL(String text) throws MalformedURLException {
        if (text == null) {
            throw new MalformedURLException("null input");   // java says so for null text too
        }
        String s = text.trim();
        int colon = s.indexOf(':');
        if (colon <= 0 || !validScheme(s.substring(0, colon))) {
            throw new MalformedURLException("no protocol: " + text);
        }
        protocol = s.substring(0, colon).toLowerCase();
        if (!protocol.equals("file") && !protocol.equals("jar") && !protocol.equals("http") && !protocol.equals("https")
                && !protocol.equals("ftp") && !protocol.equals("jrt")) {
            throw new MalformedURLException("unknown protocol: " + protocol);
        }
        String rest = s.substring(colon + 1);
        int hash = rest.indexOf('#');
        ref = hash >= 0 ? rest.substring(hash + 1) : null;
        rest = hash >= 0 ? rest.substring(0, hash) : rest;
        int question = protocol.equals("jar") ? -1 : rest.indexOf('?');
        query = question >= 0 ? rest.substring(question + 1) : null;
        rest = question >= 0 ? rest.substring(0, question) : rest;
        String authority = "";
        if (rest.startsWith("//")) {
            int slash = rest.indexOf('/', 2);
            authority = slash < 0 ? rest.substring(2) : rest.substring(2, slash);
            rest = slash < 0 ? "" : rest.substring(slash);
        }
        int portColon = authority.lastIndexOf(':');
        if (portColon >= 0 && authority.indexOf(']') < portColon) {
            host = authority.substring(0, portColon);
            try {
                port = authority.length() > portColon + 1 ? Integer.parseInt(authority.substring(portColon + 1)) : -1;
            } catch (NumberFormatException e) {
                throw new MalformedURLException("For input string: \"" + authority.substring(portColon + 1) + "\"");
            }
        } else {
            host = authority;
            port = -1;
        }
        path = rest;
    }

    public URL(String protocol, String host, int port, String file) throws MalformedURLException {
        this(protocol + ":" + (host == null || host.isEmpty() && !protocol.equals("file") ? "" : "//" + host
                + (port == -1 ? "" : ":" + port)) + file);
    }

    /** text taken relative to context when it names no protocol of its own. */
    public URL(URL context, String text) throws MalformedURLException {
        this(resolved(context, text));
    }

    private static String resolved(URL context, String text) {
        int colon = text.indexOf(':');
        int slash = text.indexOf('/');
        boolean absolute = colon > 0 && (slash < 0 || colon < slash);
        if (context == null || absolute) {
            return text;
        }
        String base = context.protocol + ":" + (context.host.isEmpty() ? "" : "//" + context.getAuthority());
        if (text.startsWith("/")) {
            return base + text;
        }
        return base + context.path.substring(0, context.path.lastIndexOf('/') + 1) + text;
    }

    public URL(String protocol, String host, String file) throws MalformedURLException {
        this(protocol, host, -1, file);
    }

    private static boolean validScheme(String s) {
        if (!Character.isLetter(s.charAt(0))) {
            return false;
        }
        for (int i = 1; i < s.length(); i++) {
            char c = s.charAt(i);
            if (!Character.isLetterOrDigit(c) && c != '+' && c != '-' && c != '.') {
                return false;
            }
        }
        return true;
    }

    /** The path with its percent-escapes decoded as UTF-8. */
    private String decodedPath() {
        java.io.ByteArrayOutputStream bytes = new java.io.ByteArrayOutputStream();
        for (int i = 0; i < path.length(); i++) {
            char c = path.charAt(i);
            if (c == '%' && i + 2 < path.length()) {
                bytes.write(Integer.parseInt(path.substring(i + 1, i + 3), 16));
                i += 2;
            } else {
                byte[] b = String.valueOf(c).getBytes(java.nio.charset.StandardCharsets.UTF_8);
                bytes.write(b, 0, b.length);
            }
        }
        return new String(bytes.toByteArray(), java.nio.charset.StandardCharsets.UTF_8);
    }

    public InputStream openStream() throws IOException {
        if (protocol.equals("jar")) {
            return openJarEntry();
        }
        if (!protocol.equals("file")) {
            throw new UnsupportedOperationException("streams of " + protocol + " URLs");
        }
        return new FileInputStream(decodedPath());
    }

    /** jar:file:PATH!/ENTRY: the entry of the jar file at PATH. */
    private InputStream openJarEntry() throws IOException {
        String decoded = decodedPath();
        int bang = decoded.indexOf("!/");
        if (bang < 0) {
            throw new MalformedURLException("no !/ in text");
        }
        URL jar = new URL(path.substring(0, path.indexOf("!/")));
        if (!jar.protocol.equals("file")) {
            throw new UnsupportedOperationException("streams of " + jar.protocol + " URLs");
        }
        return cjvm.internal.JarEntries.open(jar.decodedPath(), decoded.substring(bang + 2));
    }

    public String getProtocol() {
        return protocol;
    }

    public String getHost() {
        return host;
    }

    public int getPort() {
        return port;
    }

    public int getDefaultPort() {
        return protocol.equals("http") ? 80 : protocol.equals("https") ? 443 : protocol.equals("ftp") ? 21 : -1;
    }

    public String getPath() {
        return path;
    }

    public String getFile() {
        return query == null ? path : path + "?" + query;
    }

    public String getQuery() {
        return query;
    }

    public String getRef() {
        return ref;
    }

    public String getAuthority() {
        return host.isEmpty() && port == -1 ? (protocol.equals("file") ? "" : null) : host + (port == -1 ? "" : ":" + port);
    }

    public String toExternalForm() {
        StringBuilder sb = new StringBuilder(protocol).append(':');
        String authority = getAuthority();
        if (authority != null && !authority.isEmpty()) {
            sb.append("//").append(authority);
        }
        sb.append(getFile());
        if (ref != null) {
            sb.append('#').append(ref);
        }
        return sb.toString();
    }

    /** Whether the URLs are equal but for their references. */
    public boolean sameFile(URL other) {
        return other != null && protocol.equals(other.protocol) && host.equals(other.host) && port == other.port
                && getFile().equals(other.getFile());
    }

    public boolean equals(Object obj) {
        return obj instanceof URL && toExternalForm().equals(((URL) obj).toExternalForm());
    }

    public int hashCode() {
        return toExternalForm().hashCode();
    }

    public String toString() {
        return toExternalForm();
    }
}
