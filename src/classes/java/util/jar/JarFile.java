package java.util.jar;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.util.Enumeration;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * A jar file: a zip archive whose entries are JarEntries, with the manifest read from
 * META-INF/MANIFEST.MF when it is first asked for. Signatures are not verified.
 */
public class JarFile extends ZipFile {
    public static final String MANIFEST_NAME = "META-INF/MANIFEST.MF";

    private Manifest manifest;
    private boolean manifestRead;

    public JarFile(String name) throws IOException {
        this(new File(name), true, ZipFile.OPEN_READ);
    }

    public JarFile(String name, boolean verify) throws IOException {
        this(new File(name), verify, ZipFile.OPEN_READ);
    }

    public JarFile(File file) throws IOException {
        this(file, true, ZipFile.OPEN_READ);
    }

    public JarFile(File file, boolean verify) throws IOException {
        this(file, verify, ZipFile.OPEN_READ);
    }

    public JarFile(File file, boolean verify, int mode) throws IOException {
        super(file, mode);
    }

    /** The manifest, or null when the jar has none. */
    public Manifest getManifest() throws IOException {
        synchronized (this) {
            if (!manifestRead) {
                ZipEntry e = manifestEntry();
                if (e != null) {
                    try (InputStream in = super.getInputStream(e)) {
                        manifest = new Manifest(in);
                    }
                }
                manifestRead = true;
            }
            return manifest;
        }
    }

    /** The manifest's entry, by its name in any case. */
    private ZipEntry manifestEntry() {
        ZipEntry e = super.getEntry(MANIFEST_NAME);
        if (e == null) {
            for (Enumeration<? extends ZipEntry> all = super.entries(); all.hasMoreElements(); ) {
                ZipEntry candidate = all.nextElement();
                if (MANIFEST_NAME.equalsIgnoreCase(candidate.getName())) {
                    return candidate;
                }
            }
        }
        return e;
    }

    public JarEntry getJarEntry(String name) {
        return (JarEntry) getEntry(name);
    }

    public ZipEntry getEntry(String name) {
        ZipEntry e = super.getEntry(name);
        return e == null ? null : new JarFileEntry(e);
    }

    public Enumeration<JarEntry> entries() {
        final Enumeration<? extends ZipEntry> all = super.entries();
        return new Enumeration<JarEntry>() {
            public boolean hasMoreElements() {
                return all.hasMoreElements();
            }

            public JarEntry nextElement() {
                return new JarFileEntry(all.nextElement());
            }
        };
    }

    public Stream<JarEntry> stream() {
        return super.stream().map(e -> (JarEntry) new JarFileEntry(e));
    }

    /** An entry whose attributes are those of its section in this jar's manifest. */
    private final class JarFileEntry extends JarEntry {
        JarFileEntry(ZipEntry e) {
            super(e);
        }

        public Attributes getAttributes() throws IOException {
            Manifest m = getManifest();
            return m == null ? null : m.getAttributes(getName());
        }
    }
}
