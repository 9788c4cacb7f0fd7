// Providers of services found through META-INF/services files in a class-path directory and in a
// jar, and configuration files that name what cannot be provided; then the jar named by the first
// argument (made by the jar tool, with a manifest of sections) read as a JarFile and as a
// JarInputStream, and a jar written by JarOutputStream to a temporary file and read back.
import java.io.*;
import java.util.*;
import java.util.jar.*;
import java.util.zip.*;
import svc.Faulty;
import svc.Greeter;

public class ServiceMain {
    public static void main(String[] args) throws IOException {
        services();
        readJar(args[0]);
        writeJar();
    }

    static void services() {
        ServiceLoader<Greeter> greeters = ServiceLoader.load(Greeter.class);
        System.out.println(greeters);
        for (Greeter g : greeters) {
            System.out.println(g.greet("world") + " from " + g.getClass().getName());
        }
        Iterator<Greeter> again = greeters.iterator();
        Greeter first = again.next();
        System.out.println("the same instance again: " + (first == greeters.findFirst().get()));
        greeters.reload();
        System.out.println("after reload a new one: " + (first != greeters.iterator().next()));
        greeters.stream().forEach(p -> System.out.println("provider type " + p.type().getSimpleName()
                + ", fresh instance " + (p.get() != p.get())));
        ServiceLoader<Greeter> explicit = ServiceLoader.load(Greeter.class, ServiceMain.class.getClassLoader());
        System.out.println("with the class's loader: " + explicit.stream().count() + " providers");
        System.out.println("none: " + ServiceLoader.load(Faulty.Unprovided.class).findFirst().isPresent()
                + " " + ServiceLoader.load(Faulty.Unprovided.class).iterator().hasNext());
        Class<?>[] faulty = {Faulty.Missing.class, Faulty.NotSubtype.class, Faulty.NoConstructor.class,
                Faulty.Throws.class, Faulty.BadSyntax.class, Faulty.BadName.class};
        String here = "file:" + new File("").getAbsolutePath() + "/";
        for (Class<?> c : faulty) {
            try {
                for (Object o : ServiceLoader.load(c)) {
                    System.out.println("made " + o);
                }
            } catch (ServiceConfigurationError e) {
                Throwable cause = e.getCause();
                System.out.println(e.getMessage().replace(here, "<dir>/")
                        + (cause == null ? "" : " (" + cause.getClass().getName() + ")"));
            }
        }
        try {
            ServiceLoader.load(null);
        } catch (NullPointerException e) {
            System.out.println(e.getMessage());
        }
    }

    static void printManifest(Manifest m) throws IOException {
        if (m == null) {
            System.out.println("  no manifest");
            return;
        }
        for (Map.Entry<Object, Object> e : m.getMainAttributes().entrySet()) {
            if (!e.getKey().toString().equals("Created-By")) {
                System.out.println("  main " + e.getKey() + " = " + e.getValue());
            }
        }
        for (String name : new TreeSet<String>(m.getEntries().keySet())) {
            System.out.println("  section " + name + ": " + m.getAttributes(name));
        }
    }

    static String contents(InputStream in) throws IOException {
        byte[] b = in.readAllBytes();
        CRC32 crc = new CRC32();
        crc.update(b, 0, b.length);
        return b.length + " bytes crc " + Long.toHexString(crc.getValue());
    }

    static void readJar(String path) throws IOException {
        System.out.println("JarFile " + path);
        try (JarFile jar = new JarFile(path)) {
            printManifest(jar.getManifest());
            Attributes main = jar.getManifest().getMainAttributes();
            System.out.println("  Main-Class " + main.getValue(Attributes.Name.MAIN_CLASS) + ", by any case "
                    + main.getValue("main-CLASS") + ", version " + main.get(Attributes.Name.MANIFEST_VERSION));
            for (Enumeration<JarEntry> en = jar.entries(); en.hasMoreElements(); ) {
                JarEntry e = en.nextElement();
                String data = e.isDirectory() ? "" : ": " + contents(jar.getInputStream(e));
                System.out.println("  " + e.getName() + " attributes " + e.getAttributes() + data);
            }
            JarEntry text = jar.getJarEntry("notes/readme.txt");
            System.out.println("  getJarEntry " + text + " size " + text.getSize() + " sealed "
                    + text.getAttributes().getValue(Attributes.Name.SEALED));
        }
        System.out.println("JarInputStream " + path);
        try (JarInputStream in = new JarInputStream(new FileInputStream(path))) {
            printManifest(in.getManifest());
            for (JarEntry e; (e = in.getNextJarEntry()) != null; ) {
                System.out.println("  " + e.getName() + " attributes " + e.getAttributes() + ": " + contents(in));
            }
        }
    }

    static void writeJar() throws IOException {
        Manifest m = new Manifest();
        Attributes main = m.getMainAttributes();
        main.put(Attributes.Name.MANIFEST_VERSION, "1.0");
        main.putValue("Main-Class", "demo.Main");
        main.putValue("Long-Value", "a value long enough to be continued on the next line of the manifest, and on one more line after that, to see where the lines break");
        main.putValue("Unicode", "naïve café 名前");
        Attributes section = new Attributes();
        section.putValue("Sealed", "true");
        m.getEntries().put("demo/", section);
        ByteArrayOutputStream text = new ByteArrayOutputStream();
        m.write(text);
        System.out.println("manifest written: " + text.toString("UTF-8").replace("\r\n", "|"));
        File f = File.createTempFile("cjvm-jar-", ".jar");
        try {
            try (JarOutputStream out = new JarOutputStream(new FileOutputStream(f), m)) {
                JarEntry e = new JarEntry("demo/data.txt");
                e.setTime(1589718896000L);
                out.putNextEntry(e);
                out.write("data of the demo".getBytes("UTF-8"));
            }
            try (JarFile jar = new JarFile(f)) {
                System.out.println("read back: " + jar.getManifest().equals(m) + ", entries " + jar.size());
                System.out.println("  data: " + contents(jar.getInputStream(jar.getEntry("demo/data.txt")))
                        + ", attributes " + jar.getJarEntry("demo/data.txt").getAttributes());
                byte[] extra = jar.getEntry(JarFile.MANIFEST_NAME).getExtra();
                System.out.println("  first entry's extra field " + Arrays.toString(extra));
            }
            try (JarInputStream in = new JarInputStream(new FileInputStream(f))) {
                System.out.println("  as a stream: " + in.getManifest().getMainAttributes().getValue("Unicode")
                        + ", first entry " + in.getNextEntry());
            }
        } finally {
            System.out.println("removed: " + f.delete());
        }
        try {
            new Manifest(new ByteArrayInputStream("Manifest-Version: 1.0\r\nno colon here\r\n".getBytes()));
        } catch (IOException e) {
            System.out.println(e);
        }
    }
}
