package java.lang;

import java.io.BufferedInputStream;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.InputStream;
import java.io.PrintStream;
import java.util.Collections;
import java.util.HashMap;
import java.util.Map;
import java.util.Properties;

/**
 * The standard streams, the clocks, array copying, exit, the system properties and the
 * environment. The properties start as the host describes the system, with the launcher's -D
 * settings over them.
 */
public final class System {
    public static final InputStream in = new BufferedInputStream(new FileInputStream(FileDescriptor.in));
    public static final PrintStream out = new PrintStream(new FileOutputStream(FileDescriptor.out), true);
    public static final PrintStream err = new PrintStream(new FileOutputStream(FileDescriptor.err), true);

    private static Properties props = initialProperties();
    private static Map<String, String> environment;

    private System() {
    }

    public static native void arraycopy(Object src, int srcPos, Object dest, int destPos,
                                        int length);

    public static native long currentTimeMillis();

    public static native long nanoTime();

    public static native int identityHashCode(Object x);

    public static void setIn(InputStream in) {
        setIn0(in);
    }

    public static void setOut(PrintStream out) {
        setOut0(out);
    }

    public static void setErr(PrintStream err) {
        setErr0(err);
    }

    private static native void setIn0(InputStream in);

    private static native void setOut0(PrintStream out);

    private static native void setErr0(PrintStream err);

    public static void exit(int status) {
        Runtime.getRuntime().exit(status);
    }

    public static void gc() {
        Runtime.getRuntime().gc();
    }

    public static void runFinalization() {
    }

    public static SecurityManager getSecurityManager() {
        return null;
    }

    public static void setSecurityManager(SecurityManager sm) {
        throw new UnsupportedOperationException("The Security Manager is deprecated and will be removed in a future release");
    }

    public static String lineSeparator() {
        return "\n";
    }

    private static Properties initialProperties() {
        Properties p = new Properties();
        String[] pairs = initProperties0();
        for (int i = 0; i < pairs.length; i += 2) {
            p.setProperty(pairs[i], pairs[i + 1]);
        }
        return p;
    }

    /** The platform's properties, then the -D settings, as key, value, key, value... */
    private static native String[] initProperties0();

    private static void checkKey(String key) {
        if (key == null) {
            throw new NullPointerException("key can't be null");
        }
        if (key.isEmpty()) {
            throw new IllegalArgumentException("key can't be empty");
        }
    }

    public static Properties getProperties() {
        return props;
    }

    public static void setProperties(Properties properties) {
        props = properties != null ? properties : initialProperties();
    }

    public static String getProperty(String key) {
        checkKey(key);
        return props.getProperty(key);
    }

    public static String getProperty(String key, String def) {
        checkKey(key);
        return props.getProperty(key, def);
    }

    public static String setProperty(String key, String value) {
        checkKey(key);
        return (String) props.setProperty(key, value);
    }

    public static String clearProperty(String key) {
        checkKey(key);
        return (String) props.remove(key);
    }

    public static String getenv(String name) {
        return getenv0(name);
    }

    /** The environment of the process, as an unmodifiable map read once. */
    public static synchronized Map<String, String> getenv() {
        if (environment == null) {
            HashMap<String, String> map = new HashMap<String, String>();
            for (String entry : environment0()) {
                int eq = entry.indexOf('=');
                if (eq > 0) {
                    map.put(entry.substring(0, eq), entry.substring(eq + 1));
                }
            }
            environment = Collections.unmodifiableMap(map);
        }
        return environment;
    }

    private static native String getenv0(String name);

    private static native String[] environment0();
}
