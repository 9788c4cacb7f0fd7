// Compression as programs use it: deflate data raw and zlib-wrapped at every level and strategy,
// with dictionaries and trailing bytes; gzip of a few sizes (empty to 1 MB) and of concatenated
// members; a zip archive written to a temporary file with stored and deflated entries, read back
// by ZipFile and ZipInputStream; and damaged streams and archives, whose exceptions are printed.
// Compressed bytes are printed as their CRC-32, which shows that they are java's.
import java.io.*;
import java.util.*;
import java.util.zip.*;

public class ZipArchives {
    /** Compressible bytes: words of a small alphabet with some noise. */
    static byte[] sample(int size, int seed) {
        byte[] b = new byte[size];
        int x = seed;
        for (int i = 0; i < size; i++) {
            x = x * 1103515245 + 12345;
            int r = (x >>> 16) & 0x7fff;
            b[i] = (byte) (r % 13 == 0 ? ' ' : r % 97 == 0 ? (r >>> 3) : 'a' + r % 7);
        }
        return b;
    }

    static long crc(byte[] b, int len) {
        CRC32 c = new CRC32();
        c.update(b, 0, len);
        return c.getValue();
    }

    static String hex(long v) {
        return Long.toHexString(v);
    }

    public static void main(String[] args) throws Exception {
        deflaterLevels();
        dictionaryAndTrailing();
        inflaterErrors();
        gzipSizes();
        gzipMembersAndDamage();
        File dir = File.createTempFile("cjvm-zip-", ".d");
        dir.delete();
        dir.mkdir();
        try {
            File zip = new File(dir, "round.zip");
            writeArchive(zip);
            readWithZipFile(zip);
            readWithZipInputStream(zip);
            damagedArchives(zip, dir);
            zip64LocalHeader();
        } finally {
            for (File f : dir.listFiles()) {
                f.delete();
            }
            System.out.println("cleaned up: " + (dir.delete() && !dir.exists()));
        }
    }

    static void deflaterLevels() throws DataFormatException {
        byte[] data = sample(20000, 7);
        int[][] settings = {{Deflater.DEFAULT_COMPRESSION, Deflater.DEFAULT_STRATEGY}, {0, 0}, {1, 0}, {6, 0},
                {9, 0}, {6, Deflater.FILTERED}, {6, Deflater.HUFFMAN_ONLY}};
        for (boolean nowrap : new boolean[] {false, true}) {
            for (int[] s : settings) {
                Deflater d = new Deflater(s[0], nowrap);
                d.setStrategy(s[1]);
                d.setInput(data);
                d.finish();
                byte[] out = new byte[30000];
                int n = 0;
                while (!d.finished()) {
                    n += d.deflate(out, n, Math.min(1000, out.length - n));
                }
                Inflater inf = new Inflater(nowrap);
                inf.setInput(out, 0, n);
                byte[] back = new byte[data.length + 10];
                int m = 0;
                while (!inf.finished()) {
                    m += inf.inflate(back, m, Math.min(777, back.length - m));
                }
                System.out.println("nowrap=" + nowrap + " level=" + s[0] + " strategy=" + s[1] + ": " + n + " bytes crc "
                        + hex(crc(out, n)) + ", in " + d.getTotalIn() + " out " + d.getBytesWritten() + " adler "
                        + hex(d.getAdler() & 0xffffffffL) + "; back " + m + " equal "
                        + Arrays.equals(data, Arrays.copyOf(back, m)) + " read " + inf.getBytesRead() + " remaining "
                        + inf.getRemaining() + " adler " + hex(inf.getAdler() & 0xffffffffL));
                d.end();
                inf.end();
            }
        }
        // The level changed between calls, and a sync flush in the middle.
        Deflater d = new Deflater(1);
        byte[] out = new byte[40000];
        d.setInput(data, 0, 10000);
        int n = d.deflate(out, 0, out.length, Deflater.SYNC_FLUSH);
        d.setLevel(9);
        d.setInput(data, 10000, 10000);
        d.finish();
        while (!d.finished()) {
            n += d.deflate(out, n, out.length - n);
        }
        System.out.println("levels 1 then 9: " + n + " bytes crc " + hex(crc(out, n)) + " needsInput " + d.needsInput());
        d.reset();
        System.out.println("after reset: finished " + d.finished() + " in " + d.getTotalIn() + " needsInput " + d.needsInput());
        d.end();
        try {
            d.deflate(out);
        } catch (NullPointerException e) {
            System.out.println(e);
        }
        for (int bad : new int[] {-2, 10}) {
            try {
                new Deflater(bad);
            } catch (IllegalArgumentException e) {
                System.out.println("level " + bad + ": " + e);
            }
        }
    }

    static void dictionaryAndTrailing() throws DataFormatException {
        byte[] dict = "the quick brown fox jumps over the lazy dog".getBytes();
        byte[] data = "the lazy dog jumps over the quick brown fox, the quick dog".getBytes();
        Deflater d = new Deflater();
        d.setDictionary(dict);
        d.setInput(data);
        d.finish();
        byte[] out = new byte[200];
        int n = d.deflate(out);
        // Bytes after the compressed data stay in the inflater's input.
        byte[] input = Arrays.copyOf(out, n + 5);
        Inflater inf = new Inflater();
        inf.setInput(input);
        byte[] back = new byte[100];
        int m = inf.inflate(back);
        System.out.println("dictionary: " + n + " bytes, inflated " + m + ", needsDictionary " + inf.needsDictionary()
                + " adler " + hex(inf.getAdler() & 0xffffffffL));
        inf.setDictionary(dict);
        m = inf.inflate(back);
        System.out.println("then " + m + " bytes: " + new String(back, 0, m) + "; finished " + inf.finished()
                + " remaining " + inf.getRemaining() + " needsInput " + inf.needsInput());
        inf.reset();
        System.out.println("after reset: " + inf.finished() + " " + inf.getRemaining() + " " + inf.getTotalOut());
    }

    static void inflaterErrors() {
        byte[][] inputs = {{1, 2, 3, 4, 5}, {0x78, (byte) 0x9c, (byte) 0xff, (byte) 0xff, 0, 0, 0},
                {0x78, (byte) 0x9c, 0x4b, 0x4c, 0x02, 0x00, 0x01, 0x02, 0x03, 0x04}};
        for (byte[] in : inputs) {
            Inflater inf = new Inflater();
            inf.setInput(in);
            try {
                int n = inf.inflate(new byte[100]);
                System.out.println("inflated " + n + " finished " + inf.finished());
            } catch (DataFormatException e) {
                System.out.println(e);
            }
            inf.end();
        }
        try {
            new InflaterInputStream(new ByteArrayInputStream(new byte[] {1, 2, 3})).read();
        } catch (IOException e) {
            System.out.println(e);
        }
        try {
            new Inflater().inflate(new byte[4], 2, 3);
        } catch (Exception e) {
            System.out.println(e.getClass().getName());
        }
    }

    static byte[] gzip(byte[] data, int chunk) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (GZIPOutputStream out = new GZIPOutputStream(bytes)) {
            for (int at = 0; at < data.length; at += chunk) {
                out.write(data, at, Math.min(chunk, data.length - at));
            }
        }
        return bytes.toByteArray();
    }

    static byte[] gunzip(byte[] gz, int chunk) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (InputStream in = new GZIPInputStream(new ByteArrayInputStream(gz))) {
            byte[] buf = new byte[chunk];
            for (int n; (n = in.read(buf)) != -1; ) {
                bytes.write(buf, 0, n);
            }
        }
        return bytes.toByteArray();
    }

    static void gzipSizes() throws IOException {
        for (int size : new int[] {0, 1, 1000, 65536, 1 << 20}) {
            byte[] data = sample(size, size);
            byte[] gz = gzip(data, 4096);
            byte[] back = gunzip(gz, 3000);
            System.out.println("gzip " + size + ": " + gz.length + " bytes crc " + hex(crc(gz, gz.length)) + ", back "
                    + back.length + " equal " + Arrays.equals(data, back));
        }
        // A stream written and read a byte at a time.
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        GZIPOutputStream out = new GZIPOutputStream(bytes);
        for (byte b : "one byte at a time".getBytes()) {
            out.write(b);
        }
        out.close();
        InputStream in = new GZIPInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        StringBuilder s = new StringBuilder();
        for (int c; (c = in.read()) != -1; ) {
            s.append((char) c);
        }
        System.out.println(s + " (" + bytes.size() + " bytes, available " + in.available() + ")");
        in.close();
        try {
            in.read();
        } catch (IOException e) {
            System.out.println("after close: " + e);
        }
    }

    static void gzipMembersAndDamage() throws IOException {
        byte[] a = gzip("first member, ".getBytes(), 100);
        byte[] b = gzip("second member".getBytes(), 100);
        byte[] both = Arrays.copyOf(a, a.length + b.length);
        System.arraycopy(b, 0, both, a.length, b.length);
        System.out.println(new String(gunzip(both, 7)));
        byte[] good = gzip(sample(5000, 3), 1000);
        int[] cuts = {0, 5, 10, 30, good.length - 8, good.length - 3, good.length - 1};
        for (int cut : cuts) {
            System.out.println("cut at " + cut + ": " + gunzipError(Arrays.copyOf(good, cut)));
        }
        int[] flips = {0, 2, 3, 20, good.length - 6, good.length - 2};
        for (int at : flips) {
            byte[] bad = good.clone();
            bad[at] ^= 0x55;
            System.out.println("changed byte " + at + ": " + gunzipError(bad));
        }
        // Bytes that are not another member after the first are left alone.
        byte[] tail = Arrays.copyOf(good, good.length + 3);
        System.out.println("junk after: " + gunzipError(tail));
    }

    static String gunzipError(byte[] gz) {
        try {
            return "read " + gunzip(gz, 512).length;
        } catch (IOException e) {
            return e.toString();
        }
    }

    // ---- zip archives

    static final long TIME = 1589718896000L;   // 2020-05-17, in the MS-DOS range

    static void writeArchive(File file) throws IOException {
        try (ZipOutputStream out = new ZipOutputStream(new FileOutputStream(file))) {
            out.setComment("an archive of the test");
            ZipEntry dir = new ZipEntry("docs/");
            dir.setTime(TIME);
            out.putNextEntry(dir);
            out.closeEntry();
            byte[] text = sample(3000, 11);
            ZipEntry deflated = new ZipEntry("docs/deflated.txt");
            deflated.setTime(TIME + 1234);
            deflated.setComment("deflated, with a descriptor");
            out.putNextEntry(deflated);
            out.write(text);
            out.closeEntry();
            ZipEntry stored = new ZipEntry("stored.bin");
            stored.setMethod(ZipEntry.STORED);
            stored.setSize(text.length);
            stored.setCrc(crc(text, text.length));
            stored.setTime(TIME);
            stored.setExtra(new byte[] {(byte) 0xfe, (byte) 0xca, 2, 0, 1, 2});
            out.putNextEntry(stored);
            out.write(text);
            out.closeEntry();
            out.setLevel(Deflater.BEST_COMPRESSION);
            ZipEntry known = new ZipEntry("known-sizes.txt");
            known.setTime(TIME);
            Deflater d = new Deflater(Deflater.BEST_COMPRESSION, true);
            d.setInput(text);
            d.finish();
            known.setCompressedSize(d.deflate(new byte[5000]));
            known.setSize(text.length);
            known.setCrc(crc(text, text.length));
            out.putNextEntry(known);
            out.write(text);
            ZipEntry unicode = new ZipEntry("ünïcödé/名前.txt");
            unicode.setTime(TIME);
            out.putNextEntry(unicode);
            out.write("names in UTF-8".getBytes("UTF-8"));
            ZipEntry empty = new ZipEntry("empty");
            empty.setTime(TIME);
            out.putNextEntry(empty);
            try {
                out.putNextEntry(new ZipEntry("stored.bin"));
            } catch (ZipException e) {
                System.out.println(e);
            }
        }
        byte[] bytes = java.nio.file.Files.readAllBytes(file.toPath());
        System.out.println("archive: " + bytes.length + " bytes crc " + hex(crc(bytes, bytes.length)));
    }

    static String describe(ZipEntry e) {
        return e.getName() + " dir=" + e.isDirectory() + " method=" + e.getMethod() + " size=" + e.getSize()
                + " csize=" + e.getCompressedSize() + " crc=" + hex(e.getCrc()) + " time=" + e.getTime()
                + " comment=" + e.getComment() + " extra=" + (e.getExtra() == null ? null : e.getExtra().length);
    }

    static String contents(InputStream in) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] buf = new byte[700];
        for (int n; (n = in.read(buf)) != -1; ) {
            bytes.write(buf, 0, n);
        }
        byte[] b = bytes.toByteArray();
        return b.length + " bytes crc " + hex(crc(b, b.length));
    }

    static void readWithZipFile(File file) throws IOException {
        try (ZipFile zf = new ZipFile(file)) {
            System.out.println("ZipFile " + zf.size() + " entries, comment " + zf.getComment());
            for (Enumeration<? extends ZipEntry> en = zf.entries(); en.hasMoreElements(); ) {
                ZipEntry e = en.nextElement();
                System.out.println("  " + describe(e) + ": " + contents(zf.getInputStream(e)));
            }
            System.out.println("  docs: " + zf.getEntry("docs") + ", missing: " + zf.getEntry("missing")
                    + ", stream of missing: " + zf.getInputStream(new ZipEntry("missing")));
            System.out.println("  stream count " + zf.stream().count());
            zf.close();
            try {
                zf.getEntry("docs/");
            } catch (IllegalStateException e) {
                System.out.println("  " + e);
            }
        }
    }

    static void readWithZipInputStream(File file) throws IOException {
        try (ZipInputStream in = new ZipInputStream(new BufferedInputStream(new FileInputStream(file)))) {
            for (ZipEntry e; (e = in.getNextEntry()) != null; ) {
                String before = describe(e);
                String data = contents(in);
                System.out.println("  " + before + ": " + data + " -> size=" + e.getSize() + " crc=" + hex(e.getCrc()));
            }
        }
        // An entry left half read is skipped by the next getNextEntry.
        try (ZipInputStream in = new ZipInputStream(new FileInputStream(file))) {
            in.getNextEntry();
            in.getNextEntry();
            in.read(new byte[10]);
            System.out.println("  skipped to " + in.getNextEntry() + ", then " + in.getNextEntry());
        }
    }

    static void damagedArchives(File good, File dir) throws IOException {
        byte[] bytes = java.nio.file.Files.readAllBytes(good.toPath());
        int directory = bytes.length - 22 - "an archive of the test".length();
        directory = (int) (bytes[directory + 16] & 0xff | (bytes[directory + 17] & 0xff) << 8);
        Object[][] damages = {
            {"empty", new byte[0]},
            {"not a zip", "just some text, no archive at all".getBytes()},
            {"truncated to half", Arrays.copyOf(bytes, bytes.length / 2)},
            {"end record cut", Arrays.copyOf(bytes, bytes.length - 30)},
            {"directory signature", changed(bytes, directory, 1)},
            {"local signature", changed(bytes, 0, 0x10)},
        };
        File f = new File(dir, "damaged.zip");
        for (Object[] d : damages) {
            try (FileOutputStream out = new FileOutputStream(f)) {
                out.write((byte[]) d[1]);
            }
            System.out.println(d[0] + ": ZipFile " + readAll(f) + "; ZipInputStream " + streamAll((byte[]) d[1]));
        }
        byte[] payload = changed(bytes, 200, 0x20);
        System.out.println("deflated data changed: ZipInputStream " + streamAll(payload));
        try {
            new ZipFile(new File(dir, "missing.zip"));
        } catch (IOException e) {
            System.out.println(e.getClass().getName());
        }
    }

    /** A stored entry whose local header leaves its sizes to a zip64 block, as zip writes to a pipe. */
    static void zip64LocalHeader() throws IOException {
        byte[] data = "sizes in a zip64 block".getBytes("UTF-8");
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(b);
        int[] header = {0x50, 0x4b, 3, 4, 45, 0, 0, 0, 0, 0, 0, 0, 0x21, 0x50};
        for (int x : header) {
            out.write(x);
        }
        out.writeInt(Integer.reverseBytes((int) crc(data, data.length)));
        out.writeLong(-1L);                              // both sizes in the extra field
        out.writeShort(Short.reverseBytes((short) 1));   // name length
        out.writeShort(Short.reverseBytes((short) 20));  // extra length
        out.write('z');
        out.writeShort(Short.reverseBytes((short) 1));   // the zip64 block: size, compressed size
        out.writeShort(Short.reverseBytes((short) 16));
        out.writeLong(Long.reverseBytes(data.length));
        out.writeLong(Long.reverseBytes(data.length));
        out.write(data);
        System.out.println("zip64 local header: " + streamAll(b.toByteArray()));
    }

    static byte[] changed(byte[] b, int at, int bits) {
        byte[] copy = b.clone();
        copy[at] ^= bits;
        return copy;
    }

    static String readAll(File f) {
        try (ZipFile zf = new ZipFile(f)) {
            StringBuilder s = new StringBuilder();
            for (Enumeration<? extends ZipEntry> en = zf.entries(); en.hasMoreElements(); ) {
                ZipEntry e = en.nextElement();
                s.append(e.getName()).append(' ').append(contents(zf.getInputStream(e)).split(" ")[0]).append(", ");
            }
            return s.toString();
        } catch (IOException e) {
            return e.toString();
        }
    }

    static String streamAll(byte[] b) {
        try (ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(b))) {
            StringBuilder s = new StringBuilder();
            for (ZipEntry e; (e = in.getNextEntry()) != null; ) {
                s.append(e.getName()).append(' ').append(contents(in).split(" ")[0]).append(", ");
            }
            return s.toString();
        } catch (IOException e) {
            return e.toString();
        }
    }
}
