// Application benchmark: the Rhino JavaScript engine's shell runs a script (bench/apps/*.js) in
// the mode its -opt level picks: -1 interprets, 9 compiles each script to bytecode. The time
// counts everything the shell does in the process: loading and compiling Rhino's classes, parsing
// and running the script. Checksum: a hash of what the script printed.
// usage: RhinoShell NAME OPT SCRIPT (Rhino's classes on the class path)
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;

public class RhinoShell {
    public static void main(String[] args) throws Exception {
        PrintStream console = System.out;
        ByteArrayOutputStream printed = new ByteArrayOutputStream();
        long start = System.nanoTime();
        System.setOut(new PrintStream(printed, true, "UTF-8"));
        Object status = Class.forName("org.mozilla.javascript.tools.shell.Main")
                .getMethod("exec", String[].class).invoke(null, (Object) new String[] {"-opt", args[1], args[2]});
        System.out.flush();
        System.setOut(console);
        long hash = status.hashCode();
        for (byte b : printed.toByteArray()) {
            hash = hash * 31 + b;
        }
        BenchReport.print(args[0], hash, start);
    }
}
