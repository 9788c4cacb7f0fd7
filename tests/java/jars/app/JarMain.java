import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.net.URL;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * A program as people ship it: packed in a jar whose manifest names this class and a library jar
 * on its Class-Path, run with -jar and with class paths of jars, wildcards and directories. It
 * prints its arguments and class path, uses a class of the library jar, and reads resources from
 * both jars (text resources through each way of finding them). Run from its class directory
 * alone, it finds none of its resources.
 */
public class JarMain {
    public static void main(String[] args) throws Exception {
        System.out.println("arguments: " + String.join(" ", args));
        System.out.println("class path: " + System.getProperty("java.class.path"));
        System.out.println(dep.Helper.describe());
        System.out.println("greeting: " + text(JarMain.class.getResourceAsStream("greetings/hello.txt")));
        System.out.println("absolute: " + text(JarMain.class.getResourceAsStream("/greetings/hello.txt")));
        System.out.println("from the helper's package: " + text(dep.Helper.class.getResourceAsStream("info.txt")));
        System.out.println("shared (first entry wins): " + text(ClassLoader.getSystemResourceAsStream("shared.txt")));
        System.out.println("missing: " + JarMain.class.getResourceAsStream("nosuch.txt") + " "
                + ClassLoader.getSystemResource("greetings/nosuch.txt"));
        URL url = JarMain.class.getClassLoader().getResource("greetings/hello.txt");
        if (url != null) {
            System.out.println("url: " + url.getProtocol() + " ..." + tail(url));
            System.out.println("url stream: " + text(url.openStream()));
        }
        List<String> all = new ArrayList<String>();
        for (URL u : Collections.list(ClassLoader.getSystemResources("shared.txt"))) {
            all.add(u.getProtocol() + " ..." + tail(u) + " = " + text(u.openStream()));
        }
        System.out.println("every shared.txt: " + all);
        System.out.println("a directory: " + (ClassLoader.getSystemResource("greetings") != null));
        System.out.println("binary resource bytes: " + sum(JarMain.class.getResourceAsStream("/greetings/bytes.bin")));
        System.out.println("a class file as a resource: "
                + (ClassLoader.getSystemResourceAsStream("dep/Helper.class").read() == 0xca));
        try {
            Class.forName("NotPacked");
        } catch (ClassNotFoundException e) {
            System.out.println("not packed: " + e.getMessage());
        }
        System.exit(args.length);
    }

    /** The URL from the jar or directory it lies in ("x.jar!/name" or "dir/name"). */
    static String tail(URL url) {
        String s = url.toString();
        int bang = s.indexOf("!/");
        int slash = s.lastIndexOf('/', bang >= 0 ? bang : s.length() - 1);
        slash = s.lastIndexOf('/', slash - 1);
        return s.substring(slash);
    }

    static String text(InputStream in) throws IOException {
        if (in == null) {
            return "null";
        }
        BufferedReader r = new BufferedReader(new InputStreamReader(in, StandardCharsets.UTF_8));
        StringBuilder sb = new StringBuilder();
        for (String line = r.readLine(); line != null; line = r.readLine()) {
            sb.append(sb.length() == 0 ? "" : "|").append(line);
        }
        r.close();
        return sb.toString();
    }

    static long sum(InputStream in) throws IOException {
        if (in == null) {
            return -1;
        }
        long sum = 0;
        byte[] buffer = new byte[1000];
        for (int n = in.read(buffer); n >= 0; n = in.read(buffer)) {
            for (int i = 0; i < n; i++) {
                sum = sum * 31 + (buffer[i] & 0xff);
            }
        }
        in.close();
        return sum;
    }
}
