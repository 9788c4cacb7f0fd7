// Writes files in a fresh temporary directory with every kind of stream and writer, reads them
// back, lists, renames and deletes them, and checks the errors for missing files; paths are
// printed relative to the directory, which is removed at the end.
import java.io.*;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.util.*;

public class FilesRoundTrip {
    static Path dir;

    static String rel(Object path) {
        return String.valueOf(path).replace(dir.toString(), "<tmp>");
    }

    public static void main(String[] args) throws IOException {
        dir = Files.createTempDirectory("cjvm-files-");
        try {
            streams();
            writersAndReaders();
            randomAccess();
            directories();
            nioFiles();
            errors();
        } finally {
            removeTree(dir.toFile());
            System.out.println("cleaned up: " + !Files.exists(dir));
        }
    }

    static void streams() throws IOException {
        File f = new File(dir.toFile(), "data.bin");
        try (DataOutputStream out = new DataOutputStream(new BufferedOutputStream(new FileOutputStream(f)))) {
            out.writeInt(0xCAFEBABE);
            out.writeLong(-2L);
            out.writeDouble(Math.PI);
            out.writeFloat(-0.5f);
            out.writeShort(65535);
            out.writeChar('é');
            out.writeBoolean(true);
            out.writeUTF("héllo \u0000 wörld");
            out.writeBytes("AB");
            System.out.println("data written: " + out.size() + " bytes");
        }
        System.out.println("length " + f.length() + ", file " + f.isFile() + ", dir " + f.isDirectory());
        try (DataInputStream in = new DataInputStream(new BufferedInputStream(new FileInputStream(f)))) {
            System.out.println(Integer.toHexString(in.readInt()) + " " + in.readLong() + " " + in.readDouble() + " "
                    + in.readFloat() + " " + in.readUnsignedShort() + " " + in.readChar() + " " + in.readBoolean());
            System.out.println("[" + in.readUTF() + "] " + (char) in.readByte() + (char) in.read() + " available " + in.available());
            try {
                in.readInt();
            } catch (EOFException e) {
                System.out.println("EOFException at the end, read() gives " + in.read());
            }
        }
        try (FileOutputStream append = new FileOutputStream(f, true)) {
            append.write(new byte[] {1, 2, 3}, 1, 2);
        }
        byte[] all = Files.readAllBytes(f.toPath());
        System.out.println("after append: " + all.length + " bytes, last " + all[all.length - 2] + "," + all[all.length - 1]);
        ByteArrayOutputStream copy = new ByteArrayOutputStream();
        try (InputStream in = new FileInputStream(f)) {
            System.out.println("skipped " + in.skip(4) + ", transferred " + in.transferTo(copy));
        }
        System.out.println("copy " + copy.size() + " " + Arrays.equals(copy.toByteArray(), Arrays.copyOfRange(all, 4, all.length)));
    }

    static void writersAndReaders() throws IOException {
        File text = new File(dir.toFile(), "text.txt");
        try (PrintWriter out = new PrintWriter(new BufferedWriter(new FileWriter(text)))) {
            out.println("first line");
            out.printf("%d + %d = %d%n", 2, 3, 5);
            out.print("no newline, ");
            out.println(3.25);
            out.println("ünïcödé €");
        }
        try (FileWriter more = new FileWriter(text, true)) {
            more.write("appended\n");
        }
        try (BufferedReader in = new BufferedReader(new FileReader(text))) {
            int n = 0;
            for (String line; (line = in.readLine()) != null;) {
                System.out.println(++n + ": " + line);
            }
        }
        File latin = new File(dir.toFile(), "latin1.txt");
        try (Writer w = new OutputStreamWriter(new FileOutputStream(latin), "ISO-8859-1")) {
            w.write("café ½ €\n");
        }
        System.out.println("latin-1 length " + latin.length() + ": " + Arrays.toString(Files.readAllBytes(latin.toPath())));
        try (Reader r = new InputStreamReader(new FileInputStream(latin), StandardCharsets.ISO_8859_1)) {
            char[] buf = new char[32];
            int n = r.read(buf);
            System.out.println("read back " + n + " chars: " + new String(buf, 0, n).trim());
        }
        try (Reader r = new InputStreamReader(new FileInputStream(latin), "UTF-8")) {
            StringBuilder sb = new StringBuilder();
            for (int c; (c = r.read()) != -1;) {
                sb.append(c < 128 ? String.valueOf((char) c) : "<" + Integer.toHexString(c) + ">");
            }
            System.out.println("as UTF-8: " + sb.toString().trim());
        }
    }

    static void randomAccess() throws IOException {
        File f = new File(dir.toFile(), "random.dat");
        try (RandomAccessFile raf = new RandomAccessFile(f, "rw")) {
            for (int i = 0; i < 10; i++) {
                raf.writeInt(i * i);
            }
            System.out.println("pointer " + raf.getFilePointer() + ", length " + raf.length());
            raf.seek(12);
            System.out.println("int 3 = " + raf.readInt());
            raf.seek(12);
            raf.writeInt(-1);
            raf.seek(0);
            int sum = 0;
            for (int i = 0; i < 10; i++) {
                sum += raf.readInt();
            }
            System.out.println("sum " + sum + ", skipBytes " + raf.skipBytes(100));
            raf.setLength(20);
            System.out.println("after setLength: length " + raf.length() + ", pointer " + raf.getFilePointer());
            raf.seek(raf.length());
            raf.writeBytes("line one\r\nline two\n");
            raf.seek(20);
            System.out.println("[" + raf.readLine() + "] [" + raf.readLine() + "] [" + raf.readLine() + "]");
        }
        try (RandomAccessFile ro = new RandomAccessFile(f, "r")) {
            ro.write(1);
        } catch (IOException e) {
            System.out.println("writing a read-only file: " + e.getClass().getName());
        }
        try {
            new RandomAccessFile(f, "rwx");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }

    static void directories() throws IOException {
        File nested = new File(dir.toFile(), "a/b/c");
        System.out.println("mkdir without parents " + nested.mkdir() + ", mkdirs " + nested.mkdirs() + ", again " + nested.mkdirs());
        for (String name : new String[] {"one.txt", "two.txt", "three.log"}) {
            System.out.println(name + " created " + new File(nested, name).createNewFile());
        }
        System.out.println("created twice: " + new File(nested, "one.txt").createNewFile());
        String[] names = nested.list();
        Arrays.sort(names);
        System.out.println("list " + Arrays.toString(names));
        File[] texts = nested.listFiles(new FilenameFilter() {
            public boolean accept(File d, String name) {
                return name.endsWith(".txt");
            }
        });
        Arrays.sort(texts);
        System.out.println("txt files " + rel(Arrays.toString(texts)));
        File renamed = new File(nested, "renamed.txt");
        System.out.println("rename " + new File(nested, "two.txt").renameTo(renamed) + ", old exists "
                + new File(nested, "two.txt").exists() + ", new exists " + renamed.exists());
        System.out.println("delete non-empty dir " + nested.delete() + ", missing file " + new File(nested, "none").delete());
        File temp = File.createTempFile("cjvm", ".tmp", dir.toFile());
        System.out.println("temp file: " + temp.getName().startsWith("cjvm") + " " + temp.getName().endsWith(".tmp")
                + " " + temp.exists() + " " + temp.length());
        File rel = new File("some/relative/../name.txt");
        System.out.println(rel.getName() + " | " + rel.getParent() + " | " + rel.isAbsolute() + " | "
                + rel.getAbsolutePath().equals(System.getProperty("user.dir") + "/" + rel.getPath()));
        System.out.println("canonical " + rel(new File(dir.toFile(), "a/./b/../b/c/one.txt").getCanonicalPath()));
    }

    static void nioFiles() throws IOException {
        Path p = dir.resolve("nio/deep/file.txt");
        Files.createDirectories(p.getParent());
        Files.createDirectories(p.getParent());
        Files.write(p, Arrays.asList("alpha", "beta", "gamma"));
        System.out.println("lines " + Files.readAllLines(p) + ", size " + Files.size(p));
        Files.write(p, "delta\n".getBytes(StandardCharsets.UTF_8), StandardOpenOption.APPEND);
        System.out.println("after append " + Files.readAllLines(p, StandardCharsets.UTF_8));
        Path copy = dir.resolve("nio/copy.txt");
        Files.copy(p, copy);
        try {
            Files.copy(p, copy);
        } catch (FileAlreadyExistsException e) {
            System.out.println("FileAlreadyExistsException " + rel(e.getMessage()));
        }
        Files.copy(new ByteArrayInputStream("replaced".getBytes()), copy, StandardCopyOption.REPLACE_EXISTING);
        Path moved = Files.move(copy, dir.resolve("nio/moved.txt"));
        System.out.println("moved " + rel(moved) + " " + new String(Files.readAllBytes(moved)) + " " + Files.exists(copy));
        try (BufferedWriter w = Files.newBufferedWriter(dir.resolve("nio/w.txt"))) {
            w.write("written");
            w.newLine();
        }
        try (BufferedReader r = Files.newBufferedReader(dir.resolve("nio/w.txt"))) {
            System.out.println("buffered " + r.readLine() + " " + r.readLine());
        }
        List<String> entries = new ArrayList<String>();
        try (DirectoryStream<Path> stream = Files.newDirectoryStream(dir.resolve("nio"))) {
            for (Path entry : stream) {
                entries.add(entry.getFileName() + (Files.isDirectory(entry) ? "/" : ""));
            }
        }
        Collections.sort(entries);
        System.out.println("entries " + entries);
        Path relative = Paths.get("x/./y/../z.txt");
        System.out.println(relative.normalize() + " " + relative.getFileName() + " " + relative.getNameCount() + " "
                + relative.getParent() + " " + Paths.get("/a/b").relativize(Paths.get("/a/c/d")) + " "
                + Paths.get("a", "b", "c").resolve("d") + " " + Paths.get("/").getParent() + " " + relative.isAbsolute());
        System.out.println("delete " + Files.deleteIfExists(moved) + " " + Files.deleteIfExists(moved));
        try {
            Files.delete(dir.resolve("nio"));
        } catch (DirectoryNotEmptyException e) {
            System.out.println("DirectoryNotEmptyException " + rel(e.getFile()));
        }
        Path bad = dir.resolve("nio/bad.txt");
        Files.write(bad, new byte[] {'o', 'k', (byte) 0xC3});
        try {
            Files.readAllLines(bad);
        } catch (java.nio.charset.MalformedInputException e) {
            System.out.println("malformed: " + e.getMessage());
        }
    }

    static void errors() {
        String missing = new File(dir.toFile(), "missing/file.txt").getPath();
        try {
            new FileInputStream(missing);
        } catch (FileNotFoundException e) {
            System.out.println("FileNotFoundException " + rel(e.getMessage()));
        }
        try {
            new FileReader(dir.toFile());
        } catch (FileNotFoundException e) {
            System.out.println("FileNotFoundException " + rel(e.getMessage()));
        }
        try {
            new FileOutputStream(missing);
        } catch (FileNotFoundException e) {
            System.out.println("FileNotFoundException " + rel(e.getMessage()));
        }
        try {
            Files.readAllBytes(Paths.get(missing));
        } catch (IOException e) {
            System.out.println(e.getClass().getName() + " " + rel(e.getMessage()));
        }
        try {
            Files.delete(Paths.get(missing));
        } catch (IOException e) {
            System.out.println(e.getClass().getName() + " " + rel(e.getMessage()));
        }
        try {
            Files.createDirectory(dir);
        } catch (IOException e) {
            System.out.println(e.getClass().getName() + " " + rel(e.getMessage()));
        }
        File missingFile = new File(missing);
        System.out.println("missing: exists " + missingFile.exists() + ", length " + missingFile.length() + ", list "
                + missingFile.list() + ", lastModified " + missingFile.lastModified());
        try {
            FileInputStream closed = new FileInputStream(new File(dir.toFile(), "text.txt"));
            closed.close();
            closed.read();
        } catch (IOException e) {
            System.out.println("read after close: " + e.getMessage());
        }
        try {
            File.createTempFile("ab", null);
        } catch (IllegalArgumentException | IOException e) {
            System.out.println(e.getMessage());
        }
    }

    static void removeTree(File f) {
        File[] children = f.listFiles();
        if (children != null) {
            for (File c : children) {
                removeTree(c);
            }
        }
        f.delete();
    }
}
