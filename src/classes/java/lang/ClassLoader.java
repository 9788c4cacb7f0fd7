package java.lang;

/**
 * Defines classes from bytes. Each loader is a name space of its own: a class is known by its
 * loader and its name, and the classes a loader defines resolve their references through it.
 * Loading delegates to the parent first, and to the class library and the class path when there
 * is no parent.
 */
public abstract class ClassLoader {
    private final ClassLoader parent;

    protected ClassLoader(ClassLoader parent) {
        this.parent = parent;
    }

    protected ClassLoader() {
        this(null);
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
                    c = findSystemClass0(name);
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

    protected final Class<?> findLoadedClass(String name) {
        return name == null ? null : findLoadedClass0(name);
    }

    /** Classes are linked when they are defined. */
    protected final void resolveClass(Class<?> c) {
        if (c == null) throw new NullPointerException();
    }

    private native Class<?> defineClass0(String name, byte[] b, int off, int len);

    private native Class<?> findLoadedClass0(String name);

    private static native Class<?> findSystemClass0(String name);
}
