// The system as a program sees it, in facts that hold on any machine: properties (with -D
// settings from the command line), assertions switched on by -ea, the environment, replaced
// standard streams, Properties files, privileged actions, and shutdown hooks that run after
// main returns.
import java.io.*;
import java.security.AccessController;
import java.security.PrivilegedAction;
import java.security.PrivilegedActionException;
import java.security.PrivilegedExceptionAction;
import java.util.*;

public class SystemFacts {
    public static void main(String[] args) throws Exception {
        properties();
        typedProperties();
        assertions();
        environment();
        streams();
        propertiesFiles();
        privileged();
        hooks();
        System.out.println("main returns");
    }

    static void properties() {
        String[] same = {"java.specification.version", "java.vm.specification.version", "java.class.version",
            "file.separator", "path.separator", "os.name", "file.encoding", "java.io.tmpdir", "color", "empty", "no.such"};
        for (String key : same) {
            System.out.println(key + "=" + System.getProperty(key));
        }
        System.out.println("line.separator is newline: " + System.getProperty("line.separator").equals("\n"));
        System.out.println("java.version 17: " + System.getProperty("java.version").startsWith("17"));
        System.out.println("feature " + Runtime.version().feature());
        System.out.println("user.dir is the current directory: "
                + new File(System.getProperty("user.dir")).equals(new File("").getAbsoluteFile()));
        System.out.println("user.home is a directory: " + new File(System.getProperty("user.home")).isDirectory());
        System.out.println("java.home is a directory: " + new File(System.getProperty("java.home")).isDirectory());
        for (String key : new String[] {"os.arch", "os.version", "user.name", "java.vendor", "java.class.path"}) {
            System.out.println(key + " set: " + !System.getProperty(key, "").isEmpty());
        }
        System.out.println("default " + System.getProperty("no.such", "fallback"));
        System.out.println("set " + System.setProperty("color", "red") + " -> " + System.getProperty("color")
                + ", cleared " + System.clearProperty("color") + " -> " + System.getProperty("color"));
        System.out.println("in getProperties: " + System.getProperties().containsKey("os.name"));
        try {
            System.getProperty("");
        } catch (IllegalArgumentException e) {
            System.out.println("empty key: " + e.getMessage());
        }
        try {
            System.getProperty(null);
        } catch (NullPointerException e) {
            System.out.println("null key: " + e.getMessage());
        }
        System.out.println("processors > 0: " + (Runtime.getRuntime().availableProcessors() > 0));
    }

    /** The boxes' readers of properties: decoded values, defaults for unset or malformed ones. */
    static void typedProperties() {
        String[] keys = {"flag", "Flag", "number", "hex", "octal", "big", "bad", "empty", "no.such", "", null};
        for (String key : keys) {
            System.out.println(key + ": " + Boolean.getBoolean(key) + " " + Integer.getInteger(key) + " "
                    + Integer.getInteger(key, -1) + " " + Integer.getInteger(key, Integer.valueOf(7)) + " "
                    + Long.getLong(key) + " " + Long.getLong(key, -1L) + " " + Long.getLong(key, Long.valueOf(7)));
        }
    }

    static void assertions() {
        boolean enabled = false;
        assert enabled = true;
        System.out.println("assertions enabled: " + enabled + " " + SystemFacts.class.desiredAssertionStatus());
        try {
            assert args() > 1 : "too few: " + args();
            System.out.println("not reached");
        } catch (AssertionError e) {
            System.out.println("AssertionError: " + e.getMessage());
        }
        System.out.println("library assertions: " + String.class.desiredAssertionStatus());
    }

    static int args() {
        return 0;
    }

    static void environment() {
        Map<String, String> env = System.getenv();
        System.out.println("PATH in the environment: " + (System.getenv("PATH") != null) + " "
                + Objects.equals(env.get("PATH"), System.getenv("PATH")));
        System.out.println("missing variable: " + System.getenv("CJVM_NO_SUCH_VARIABLE_42"));
        try {
            env.put("X", "Y");
        } catch (UnsupportedOperationException e) {
            System.out.println("environment is read-only");
        }
    }

    static void streams() throws IOException {
        PrintStream saved = System.out;
        ByteArrayOutputStream captured = new ByteArrayOutputStream();
        System.setOut(new PrintStream(captured, true, "UTF-8"));
        System.out.println("captured line");
        System.out.print(42);
        System.setOut(saved);
        System.out.println("captured " + captured.size() + " bytes: " + captured.toString("UTF-8").replace("\n", "|"));
        InputStream savedIn = System.in;
        System.setIn(new ByteArrayInputStream("7 8 9\n".getBytes()));
        Scanner s = new Scanner(System.in);
        System.out.println("from the new System.in: " + (s.nextInt() + s.nextInt() + s.nextInt()));
        System.setIn(savedIn);
        System.out.println("standard input is empty: " + System.in.read());
    }

    static void propertiesFiles() throws IOException {
        String text = "# a comment\n! another\n  key1 = value one\nkey2:value\\\n    continued\nkey\\ 3 value three\n"
                + "unicode=\\u00e9t\\u00e9\nempty=\n\ttabbed\tafter tab\nlast";
        Properties p = new Properties();
        p.load(new StringReader(text));
        List<String> keys = new ArrayList<String>(p.stringPropertyNames());
        Collections.sort(keys);
        for (String k : keys) {
            System.out.println("[" + k + "]=[" + p.getProperty(k) + "]");
        }
        Properties withDefaults = new Properties(p);
        withDefaults.setProperty("key1", "overridden");
        System.out.println(withDefaults.getProperty("key1") + " " + withDefaults.getProperty("key2") + " "
                + withDefaults.getProperty("none", "dflt") + " " + withDefaults.size() + " " + withDefaults.stringPropertyNames().size());
        Properties one = new Properties();
        one.setProperty("a key", "v=1:2 #x");
        one.setProperty("uni", "\u00e9\u20ac");
        StringWriter w = new StringWriter();
        one.store(w, "header\nsecond line");
        for (String line : w.toString().split("\n")) {
            if (!line.startsWith("#") || line.contains("header") || line.contains("second")) {
                System.out.println("stored: " + line);
            }
        }
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        one.store(bytes, null);
        Properties back = new Properties();
        back.load(new ByteArrayInputStream(bytes.toByteArray()));
        System.out.println("round trip " + back.equals(one) + " " + bytes.toString("ISO-8859-1").contains("\\u00E9\\u20AC"));
        try {
            new Properties().load(new StringReader("bad=\\u12"));
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }

    static void privileged() {
        String value = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return "ran " + System.getProperty("file.separator");
            }
        });
        System.out.println(value);
        try {
            AccessController.doPrivileged(new PrivilegedExceptionAction<Object>() {
                public Object run() throws IOException {
                    throw new IOException("inside");
                }
            });
        } catch (PrivilegedActionException e) {
            System.out.println("wrapped " + e.getException());
        }
        System.out.println("security manager " + System.getSecurityManager());
    }

    static final Object hookLock = new Object();
    static boolean firstHookDone;

    /** Two hooks that run at once; the second waits for the first, so that the output has one order. */
    static void hooks() {
        Thread first = new Thread(new Runnable() {
            public void run() {
                System.out.println("hook: first");
                synchronized (hookLock) {
                    firstHookDone = true;
                    hookLock.notifyAll();
                }
            }
        });
        Thread second = new Thread("second hook") {
            public void run() {
                synchronized (hookLock) {
                    while (!firstHookDone) {
                        try {
                            hookLock.wait();
                        } catch (InterruptedException e) {
                            throw new RuntimeException(e);
                        }
                    }
                }
                System.out.println("hook: " + getName());
            }
        };
        Runtime.getRuntime().addShutdownHook(second);
        Runtime.getRuntime().addShutdownHook(first);
        Thread removed = new Thread() {
            public void run() {
                System.out.println("not printed");
            }
        };
        Runtime.getRuntime().addShutdownHook(removed);
        System.out.println("removed " + Runtime.getRuntime().removeShutdownHook(removed) + " "
                + Runtime.getRuntime().removeShutdownHook(removed));
        try {
            Runtime.getRuntime().addShutdownHook(second);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }
}
