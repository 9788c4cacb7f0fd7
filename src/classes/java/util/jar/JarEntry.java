package java.util.jar;

import java.io.IOException;
import java.util.zip.ZipEntry;

/** An entry of a jar file, with the attributes of its manifest section. Jars are never signed here. */
public class JarEntry extends ZipEntry {
    Attributes attr;

    public JarEntry(String name) {
        super(name);
    }

    public JarEntry(ZipEntry ze) {
        super(ze);
    }

    public JarEntry(JarEntry je) {
        this((ZipEntry) je);
        this.attr = je.attr;
    }

    /** The attributes of the entry's section of the manifest, or null. */
    public Attributes getAttributes() throws IOException {
        return attr;
    }

    public String getRealName() {
        return getName();
    }
}
