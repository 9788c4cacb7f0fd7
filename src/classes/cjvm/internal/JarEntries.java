package cjvm.internal;

import java.io.ByteArrayInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;

/** The entries of jar files: resources the class loaders find in jars, and streams of jar: URLs. */
public final class JarEntries {
    private JarEntries() {
    }

    /** Whether the jar at that path holds the file or directory name. */
    public static native boolean contains(String jar, String name);

    /** The bytes of the entry, null when the jar does not hold it; ZipException when it is damaged. */
    private static native byte[] read(String jar, String name) throws IOException;

    /** A stream of the entry's bytes. */
    public static InputStream open(String jar, String name) throws IOException {
        byte[] bytes = read(jar, name);
        if (bytes == null) {
            throw new FileNotFoundException("JAR entry " + name + " not found in " + jar);
        }
        return new ByteArrayInputStream(bytes);
    }
}
