package cjvm.internal;

import java.net.MalformedURLException;
import java.net.URL;
import java.nio.charset.StandardCharsets;

/** file: URLs of paths and jar: URLs of jar entries, as the class loaders give them for resources. */
public final class FileUrls {
    private FileUrls() {
    }

    /** The URL of an absolute path, with the bytes that a URL cannot hold percent-encoded. */
    public static URL of(String absolutePath) {
        return parsed(encoded(new StringBuilder("file:"), absolutePath));
    }

    /** The jar: URL of an entry of the jar file at an absolute path. */
    public static URL ofJarEntry(String absoluteJarPath, String entry) {
        StringBuilder sb = encoded(new StringBuilder("jar:file:"), absoluteJarPath).append("!/");
        return parsed(encoded(sb, entry));
    }

    private static StringBuilder encoded(StringBuilder sb, String path) {
        for (byte b : path.getBytes(StandardCharsets.UTF_8)) {
            int c = b & 0xff;
            if (c > 0x20 && c < 0x7f && "%#?\"<>[]^`{|}\\".indexOf(c) < 0) {
                sb.append((char) c);
            } else {
                sb.append('%').append(Character.toUpperCase(Character.forDigit(c >> 4, 16)))
                        .append(Character.toUpperCase(Character.forDigit(c & 0xf, 16)));
            }
        }
        return sb;
    }

    private static URL parsed(StringBuilder sb) {
        try {
            return new URL(sb.toString());
        } catch (MalformedURLException e) {
            throw new InternalError(e);
        }
    }
}
