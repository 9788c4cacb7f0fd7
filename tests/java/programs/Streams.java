// Output to memory: a PrintStream on a ByteArrayOutputStream, a PrintWriter on a StringWriter
// and on a stream, and stack traces printed into a writer.
import java.io.*;

public class Streams {
    static void fail() {
        throw new IllegalArgumentException("into a writer", new RuntimeException("root"));
    }

    public static void main(String[] args) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        PrintStream ps = new PrintStream(bytes);
        ps.print(42);
        ps.println(" is the answer");
        ps.printf("%5.2f|%s%n", Math.PI, "x");
        ps.write('!');
        ps.flush();
        System.out.print(bytes.toString());
        System.out.println();
        System.out.println(bytes.size() + " " + bytes.toByteArray()[0] + " " + bytes.toString("UTF-8").length());
        bytes.reset();
        ps.print('\u00e9');
        System.out.println(bytes.size());
        StringWriter sw = new StringWriter();
        PrintWriter pw = new PrintWriter(sw);
        pw.print("a");
        pw.println(1.5f);
        pw.printf("%d-%d%n", 1, 2);
        pw.append('z').append("yx", 0, 1);
        pw.flush();
        System.out.println(sw.toString().replace('\n', '/') + " " + sw.getBuffer().length());
        try {
            fail();
        } catch (IllegalArgumentException e) {
            StringWriter trace = new StringWriter();
            e.printStackTrace(new PrintWriter(trace));
            String[] lines = trace.toString().split("\n");
            System.out.println(lines.length + " " + lines[0] + " | " + lines[1] + " | " + lines[2]);
        }
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        PrintWriter toStream = new PrintWriter(sink, true);
        toStream.println("through a stream");
        System.out.print(sink);
        Writer w = new StringWriter();
        w.write("hello", 1, 3);
        w.write(33);
        w.close();
        System.out.println(w);
    }
}
