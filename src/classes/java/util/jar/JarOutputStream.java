package java.util.jar;

import java.io.IOException;
import java.io.OutputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

/**
 * Writes a jar file: a zip archive whose first entry carries the jar's mark in its extra field,
 * with the manifest as that first entry when one is given.
 */
public class JarOutputStream extends ZipOutputStream {
    /** The extra field's block that marks a jar file, empty. */
    private static final int JAR_MAGIC = 0xCAFE;

    private boolean firstEntry = true;

    public JarOutputStream(OutputStream out, Manifest man) throws IOException {
        super(out);
        if (man == null) {
            throw new NullPointerException("man");
        }
        putNextEntry(new ZipEntry(JarFile.MANIFEST_NAME));
        man.write(this);
        closeEntry();
    }

    public JarOutputStream(OutputStream out) throws IOException {
        super(out);
    }

    public void putNextEntry(ZipEntry ze) throws IOException {
        if (firstEntry) {
            byte[] extra = ze.getExtra();
            if (extra == null || !hasMagic(extra)) {
                byte[] marked = new byte[(extra == null ? 0 : extra.length) + 4];
                marked[0] = (byte) JAR_MAGIC;
                marked[1] = (byte) (JAR_MAGIC >>> 8);
                if (extra != null) {
                    System.arraycopy(extra, 0, marked, 4, extra.length);
                }
                ze.setExtra(marked);
            }
            firstEntry = false;
        }
        super.putNextEntry(ze);
    }

    private static boolean hasMagic(byte[] extra) {
        for (int at = 0; at + 4 <= extra.length; at += 4 + ((extra[at + 2] & 0xff) | (extra[at + 3] & 0xff) << 8)) {
            if (((extra[at] & 0xff) | (extra[at + 1] & 0xff) << 8) == JAR_MAGIC) {
                return true;
            }
        }
        return false;
    }
}
