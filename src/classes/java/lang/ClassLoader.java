package java.lang;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;

/**
 * Defines classes from bytes. Each loader is a name space of its own: a class is known by its
 * loader and its name, and the classes a loader defines resolve their references through it.
 * Loading and resource lookup delegate to the parent first (the system loader unless told
 * otherwise), and to the class library when the parent is null. The system loader is the class
 * path's: the class library, then the class path's directories and jar files.
 */
public abstract class ClassLoader {
    private static ClassLoader system;

    private final ClassLoader parent;
    private final String name;
    /** The protection domains classes were defined with, where one was given. */
    private java.util.Map<Class<?>, java.security.ProtectionDomain> domains;
    /** The domain of the classes defined without one: no code source, no permissions. */
    private java.security.ProtectionDomain defaultDomain;

    protected ClassLoader(ClassLoader parent) {
        this(null, parent);
    }

    protected ClassLoader(String name, ClassLoader parent) {
        this.parent = parent;
        this.name = name;
    }

    public String getName() {
        return name;
    }

    protected ClassLoader() {
        this(getSystemClassLoader());
    }

    /** The loader of the class path. */
    private static final class SystemLoader extends ClassLoader {
        SystemLoader() {
            super(null);
        }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            Class<?> c = name == null ? null : findSystemClass0(name);
            if (c == null) {
                throw new ClassNotFoundException(name);
            }
            return c;
        }

        protected java.net.URL findResource(String name) {
            List<java.net.URL> found = resourcesIn(resourceDirectories0(false), name, true);
            return found.isEmpty() ? null : found.get(0);
        }

        protected Enumeration<java.net.URL> findResources(String name) {
            return Collections.enumeration(resourcesIn(resourceDirectories0(false), name, false));
        }
    }

    public static synchronized ClassLoader getSystemClassLoader() {
        if (system == null) {
            system = new SystemLoader();
        }
        return system;
    }

    public static ClassLoader getPlatformClassLoader() {
        return getSystemClassLoader().getParent();
    }

    public final ClassLoader getParent() {
        return parent;
    }

    public Class<?> loadClass(String name) throws ClassNotFoundException {
        return loadClass(name, false);
    }

    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        synchronized (this) {
            Class<?> c = findLoadedClass(name);
            if (c == null) {
                if (parent != null) {
                    try {
                        c = parent.loadClass(name, false);
                    } catch (ClassNotFoundException e) {
                        // not the parent's: this loader's own findClass decides
                    }
                } else {
                    c = findBootClass0(name);
                }
                if (c == null) c = findClass(name);
            }
            if (resolve) resolveClass(c);
            return c;
        }
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        throw new ClassNotFoundException(name);
    }

    protected final Class<?> defineClass(String name, byte[] b, int off, int len) throws ClassFormatError {
        if (b == null) throw new NullPointerException();
        if (off < 0 || len < 0 || off > b.length - len) throw new IndexOutOfBoundsException();
        if (name == null) throw new NoClassDefFoundError("a class defined from bytes needs its name");
        // Only the class library defines classes of the java packages.
        if (name.startsWith("java.")) {
            int dot = name.lastIndexOf('.');
            throw new SecurityException("Prohibited package name: " + name.substring(0, dot));
        }
        return defineClass0(name, b, off, len);
    }

    protected final Class<?> defineClass(String name, byte[] b, int off, int len,
                                         java.security.ProtectionDomain domain) throws ClassFormatError {
        Class<?> c = defineClass(name, b, off, len);
        if (domain != null) {
            synchronized (this) {
                if (domains == null) {
                    domains = new java.util.IdentityHashMap<Class<?>, java.security.ProtectionDomain>();
                }
                domains.put(c, domain);
            }
        }
        return c;
    }

    /** The domain a class of this loader was defined with, else that of the loader's classes. */
    synchronized java.security.ProtectionDomain domainOf(Class<?> c) {
        java.security.ProtectionDomain domain = domains == null ? null : domains.get(c);
        if (domain == null) {
            if (defaultDomain == null) {
                java.security.CodeSource nowhere = new java.security.CodeSource(null, (java.security.cert.Certificate[]) null);
                defaultDomain = new java.security.ProtectionDomain(nowhere, null, this, null);
            }
            domain = defaultDomain;
        }
        return domain;
    }

    protected final Class<?> findLoadedClass(String name) {
        return name == null ? null : findLoadedClass0(name);
    }

    /** Classes are linked when they are defined. */
    protected final void resolveClass(Class<?> c) {
        if (c == null) throw new NullPointerException();
    }

    // ---- resources

    /**
     * The files of the name in the entries (directories, and jar files as the files among them), as
     * file: and jar: URLs; only the first when first is set.
     */
    private static List<java.net.URL> resourcesIn(String[] entries, String name, boolean first) {
        List<java.net.URL> found = new ArrayList<java.net.URL>();
        if (name == null) {
            throw new NullPointerException();
        }
        if (("/" + name + "/").contains("/../")) {
            return found;   // a resource lies within its directory
        }
        for (String entry : entries) {
            java.net.URL url = resourceIn(new java.io.File(entry), name);
            if (url != null) {
                found.add(url);
                if (first) {
                    break;
                }
            }
        }
        return found;
    }

    private static java.net.URL resourceIn(java.io.File entry, String name) {
        if (entry.isFile()) {
            return cjvm.internal.JarEntries.contains(entry.getPath(), name)
                    ? cjvm.internal.FileUrls.ofJarEntry(entry.getAbsolutePath(), name) : null;
        }
        java.io.File f = new java.io.File(entry, name);
        return f.exists() ? cjvm.internal.FileUrls.of(f.getAbsolutePath()) : null;
    }

    public java.net.URL getResource(String name) {
        java.net.URL url = parent != null ? parent.getResource(name) : bootResource(name);
        return url != null ? url : findResource(name);
    }

    public Enumeration<java.net.URL> getResources(String name) throws java.io.IOException {
        List<java.net.URL> all = new ArrayList<java.net.URL>();
        all.addAll(Collections.list(parent != null ? parent.getResources(name)
                : Collections.enumeration(resourcesIn(resourceDirectories0(true), name, false))));
        all.addAll(Collections.list(findResources(name)));
        return Collections.enumeration(all);
    }

    public java.io.InputStream getResourceAsStream(String name) {
        java.net.URL url = getResource(name);
        try {
            return url == null ? null : url.openStream();
        } catch (java.io.IOException e) {
            return null;
        }
    }

    public static java.net.URL getSystemResource(String name) {
        return getSystemClassLoader().getResource(name);
    }

    public static Enumeration<java.net.URL> getSystemResources(String name) throws java.io.IOException {
        return getSystemClassLoader().getResources(name);
    }

    public static java.io.InputStream getSystemResourceAsStream(String name) {
        return getSystemClassLoader().getResourceAsStream(name);
    }

    protected java.net.URL findResource(String name) {
        return null;
    }

    protected Enumeration<java.net.URL> findResources(String name) throws java.io.IOException {
        return Collections.enumeration(new ArrayList<java.net.URL>());
    }

    private static java.net.URL bootResource(String name) {
        List<java.net.URL> found = resourcesIn(resourceDirectories0(true), name, true);
        return found.isEmpty() ? null : found.get(0);
    }

    /** The class library's directory, or the class path's entries. */
    private static native String[] resourceDirectories0(boolean library);

    private native Class<?> defineClass0(String name, byte[] b, int off, int len);

    private native Class<?> findLoadedClass0(String name);

    private static native Class<?> findSystemClass0(String name);

    /** A class of the class library, or null. */
    private static native Class<?> findBootClass0(String name);
}
