// Resources beside the classes on the class path: read through Class.getResourceAsStream with
// relative and absolute names, found as file: URLs by the class loaders, loaded as properties,
// missing ones null; and a class loader of its own that defines a class from the bytes of a
// class file it reads as a resource.
import java.io.*;
import java.net.URL;
import java.util.*;

public class ClassPathResources {
    public static class Greeter {
        public String greet() {
            return "greetings from " + getClass().getClassLoader().getClass().getSimpleName();
        }
    }

    static class BytesLoader extends ClassLoader {
        BytesLoader(ClassLoader parent) {
            super(parent);
        }

        protected Class<?> findClass(String name) throws ClassNotFoundException {
            try (InputStream in = ClassLoader.getSystemResourceAsStream(name.replace('.', '/') + ".class")) {
                if (in == null) {
                    throw new ClassNotFoundException(name);
                }
                byte[] bytes = in.readAllBytes();
                return defineClass(name, bytes, 0, bytes.length);
            } catch (IOException e) {
                throw new ClassNotFoundException(name, e);
            }
        }

        /** Loads its own copy of the class instead of asking the parent first. */
        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (name.endsWith("$Greeter")) {
                Class<?> c = findLoadedClass(name);
                return c != null ? c : findClass(name);
            }
            return super.loadClass(name, resolve);
        }
    }

    static String read(InputStream in) throws IOException {
        if (in == null) {
            return null;
        }
        try (BufferedReader r = new BufferedReader(new InputStreamReader(in, "UTF-8"))) {
            StringBuilder sb = new StringBuilder();
            for (String line; (line = r.readLine()) != null;) {
                sb.append('[').append(line).append(']');
            }
            return sb.toString();
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println(read(ClassPathResources.class.getResourceAsStream("data/greeting.txt")));
        System.out.println(read(ClassPathResources.class.getResourceAsStream("/data/greeting.txt")));
        System.out.println(read(Greeter.class.getResourceAsStream("data/greeting.txt")));
        System.out.println(read(ClassPathResources.class.getResourceAsStream("no/such/file.txt")));
        System.out.println(read(ClassPathResources.class.getResourceAsStream("../escape.txt")));
        URL url = ClassPathResources.class.getResource("/data/greeting.txt");
        System.out.println(url.getProtocol() + " " + url.getPath().endsWith("/data/greeting.txt") + " "
                + url.toString().startsWith("file:/") + " " + read(url.openStream()));
        ClassLoader system = ClassLoader.getSystemClassLoader();
        System.out.println((ClassPathResources.class.getClassLoader() == system) + " "
                + (system.getResource("settings.properties") != null) + " " + (ClassLoader.getSystemResource("settings.properties") != null)
                + " " + (system.getResource("data") != null) + " " + system.getResource("missing.properties"));
        Properties p = new Properties();
        try (InputStream in = system.getResourceAsStream("settings.properties")) {
            p.load(in);
        }
        System.out.println(p.getProperty("color") + " " + p.getProperty("size"));
        int count = 0;
        for (Enumeration<URL> e = system.getResources("data/greeting.txt"); e.hasMoreElements(); e.nextElement()) {
            count++;
        }
        System.out.println("found " + count + " time(s); class files are resources too: "
                + (system.getResource("ClassPathResources.class") != null));

        BytesLoader loader = new BytesLoader(system);
        Class<?> own = loader.loadClass("ClassPathResources$Greeter");
        Object greeter = own.getConstructor().newInstance();
        System.out.println(own.getName() + " " + (own == Greeter.class) + " " + (own.getClassLoader() == loader) + " "
                + (greeter instanceof Greeter) + " " + own.getMethod("greet").invoke(greeter));
        System.out.println((loader.loadClass("java.lang.String") == String.class) + " "
                + (Class.forName("ClassPathResources$Greeter", true, loader) == own) + " "
                + (Class.forName("ClassPathResources$Greeter", false, system) == Greeter.class));
        try {
            Class.forName("ClassPathResources", false, null);
        } catch (ClassNotFoundException e) {
            System.out.println("the boot loader does not see the class path: " + e.getMessage());
        }
        Class<?> again = new BytesLoader(null).loadClass("ClassPathResources");
        System.out.println("a loader without a parent defines its own copy: " + (again != ClassPathResources.class)
                + " " + (again.getClassLoader() instanceof BytesLoader));
    }
}
