// Application benchmark: the Eclipse compiler for Java compiles a directory of Java sources into a
// temporary directory, through its batch compiler's API. The time counts everything the compiler
// does in the process, its own classes loaded and compiled included. Checksum: a hash of the class
// files it wrote, in the order of their names, and of its messages.
// usage: EcjBatch NAME LIBRARY SOURCES (ecj's classes on the class path; LIBRARY its boot class path)
import java.io.File;
import java.io.IOException;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.nio.file.Files;
import java.util.Arrays;

public class EcjBatch {
    static long hashTree(File dir, long hash) throws IOException {
        String[] names = dir.list();
        Arrays.sort(names);
        for (String name : names) {
            File f = new File(dir, name);
            hash = hash * 31 + name.hashCode();
            if (f.isDirectory()) {
                hash = hashTree(f, hash);
            } else {
                for (byte b : Files.readAllBytes(f.toPath())) {
                    hash = hash * 31 + b;
                }
            }
        }
        return hash;
    }

    static void delete(File f) {
        File[] inside = f.listFiles();
        if (inside != null) {
            for (File g : inside) {
                delete(g);
            }
        }
        f.delete();
    }

    public static void main(String[] args) throws Exception {
        File out = Files.createTempDirectory("ecjbench").toFile();
        StringWriter messages = new StringWriter();
        PrintWriter writer = new PrintWriter(messages);
        String[] command = {"-8", "-proc:none", "-nowarn", "-bootclasspath", args[1], "-d", out.getPath(), args[2]};
        long start = System.nanoTime();
        Object compiled = Class.forName("org.eclipse.jdt.core.compiler.batch.BatchCompiler")
                .getMethod("compile", String[].class, PrintWriter.class, PrintWriter.class,
                        Class.forName("org.eclipse.jdt.core.compiler.CompilationProgress"))
                .invoke(null, command, writer, writer, null);
        writer.flush();
        long hash = hashTree(out, compiled.hashCode() * 31L + messages.toString().hashCode());
        BenchReport.print(args[0], hash, start);
        delete(out);
    }
}
