package java.nio.file;

import cjvm.internal.HostFiles;
import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.FileTime;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Iterator;
import java.util.List;
import java.util.NoSuchElementException;
import java.util.Random;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.stream.Stream;
import java.util.stream.StreamSupport;

/**
 * Operations on files by path. Failures raise the file-system exception for the system's
 * reason (NoSuchFileException, FileAlreadyExistsException, AccessDeniedException, ...).
 * Text is read and written in UTF-8 unless told otherwise; malformed input is an error.
 */
public final class Files {
    private static final OpenOption[] DEFAULT_WRITE = {
        StandardOpenOption.CREATE, StandardOpenOption.TRUNCATE_EXISTING, StandardOpenOption.WRITE
    };
    private static Random tempNames;

    private Files() {
    }

    /** The exception for a failed operation on file (and other): -result is the errno. */
    private static IOException failure(int result, Path file, Path other) {
        String f = String.valueOf(file);
        String o = other == null ? null : other.toString();
        switch (-result) {
            case HostFiles.ENOENT:
                return new NoSuchFileException(f, o, null);
            case HostFiles.EEXIST:
                return new FileAlreadyExistsException(f, o, null);
            case HostFiles.EACCES:
            case 1:   // EPERM
                return new AccessDeniedException(f, o, null);
            default:
                return new FileSystemException(f, o, HostFiles.errorText(-result));
        }
    }

    private static int check(int result, Path file) throws IOException {
        if (result < 0) {
            throw failure(result, file, null);
        }
        return result;
    }

    private static boolean follows(LinkOption... options) {
        return !Arrays.asList(options).contains(LinkOption.NOFOLLOW_LINKS);
    }

    /** The stat record of a file (mode, size, modification), or -errno in info[0] when it fails. */
    private static int stat(Path path, long[] info, LinkOption... options) {
        return HostFiles.stat(path.toString(), info, follows(options));
    }

    private static int typeOf(Path path, LinkOption... options) {
        long[] info = new long[3];
        return stat(path, info, options) == 0 ? (int) info[0] & HostFiles.TYPE_MASK : 0;
    }

    public static boolean exists(Path path, LinkOption... options) {
        return stat(path, new long[3], options) == 0;
    }

    public static boolean notExists(Path path, LinkOption... options) {
        return stat(path, new long[3], options) == -HostFiles.ENOENT;
    }

    public static boolean isDirectory(Path path, LinkOption... options) {
        return typeOf(path, options) == HostFiles.DIRECTORY;
    }

    public static boolean isRegularFile(Path path, LinkOption... options) {
        return typeOf(path, options) == HostFiles.REGULAR;
    }

    public static boolean isSymbolicLink(Path path) {
        return typeOf(path, LinkOption.NOFOLLOW_LINKS) == HostFiles.SYMBOLIC_LINK;
    }

    public static boolean isReadable(Path path) {
        return HostFiles.access(path.toString(), 4) == 0;
    }

    public static boolean isWritable(Path path) {
        return HostFiles.access(path.toString(), 2) == 0;
    }

    public static boolean isExecutable(Path path) {
        return HostFiles.access(path.toString(), 1) == 0;
    }

    public static boolean isHidden(Path path) {
        Path name = path.getFileName();
        return name != null && name.toString().startsWith(".");
    }

    public static boolean isSameFile(Path path, Path path2) throws IOException {
        return path.equals(path2) || path.toRealPath().equals(path2.toRealPath());
    }

    private static long attribute(Path path, int index, LinkOption... options) throws IOException {
        long[] info = new long[3];
        check(stat(path, info, options), path);
        return info[index];
    }

    public static long size(Path path) throws IOException {
        return attribute(path, 1);
    }

    public static FileTime getLastModifiedTime(Path path, LinkOption... options) throws IOException {
        return FileTime.fromMillis(attribute(path, 2, options));
    }

    public static Path setLastModifiedTime(Path path, FileTime time) throws IOException {
        check(HostFiles.setLastModified(path.toString(), time.toMillis()), path);
        return path;
    }

    /** The flags of HostFiles.open for the options of a stream that writes. */
    private static int writeFlags(OpenOption... options) {
        List<OpenOption> list = Arrays.asList(options.length == 0 ? DEFAULT_WRITE : options);
        if (list.contains(StandardOpenOption.READ)) {
            throw new IllegalArgumentException("READ not allowed");
        }
        if (list.contains(StandardOpenOption.DELETE_ON_CLOSE)) {
            throw new UnsupportedOperationException("DELETE_ON_CLOSE");
        }
        boolean append = list.contains(StandardOpenOption.APPEND);
        boolean truncate = list.contains(StandardOpenOption.TRUNCATE_EXISTING);
        if (append && truncate) {
            throw new IllegalArgumentException("APPEND + TRUNCATE_EXISTING not allowed");
        }
        int flags = HostFiles.WRITE | (append ? HostFiles.APPEND : 0) | (truncate ? HostFiles.TRUNCATE : 0);
        if (list.contains(StandardOpenOption.CREATE_NEW)) {
            flags |= HostFiles.EXCLUSIVE;
        } else if (list.contains(StandardOpenOption.CREATE)) {
            flags |= HostFiles.CREATE;
        }
        return flags;
    }

    public static InputStream newInputStream(Path path, OpenOption... options) throws IOException {
        for (OpenOption option : options) {
            if (option == StandardOpenOption.APPEND || option == StandardOpenOption.WRITE) {
                throw new UnsupportedOperationException("'" + option + "' not allowed");
            }
        }
        int fd = check(HostFiles.open(path.toString(), HostFiles.READ), path);
        return new FileInputStream(HostFiles.descriptor(fd));
    }

    public static OutputStream newOutputStream(Path path, OpenOption... options) throws IOException {
        int fd = check(HostFiles.open(path.toString(), writeFlags(options)), path);
        return new FileOutputStream(HostFiles.descriptor(fd));
    }

    public static BufferedReader newBufferedReader(Path path, Charset cs) throws IOException {
        return new BufferedReader(new InputStreamReader(newInputStream(path), cs.newDecoder()));
    }

    public static BufferedReader newBufferedReader(Path path) throws IOException {
        return newBufferedReader(path, StandardCharsets.UTF_8);
    }

    public static BufferedWriter newBufferedWriter(Path path, Charset cs, OpenOption... options) throws IOException {
        return new BufferedWriter(new OutputStreamWriter(newOutputStream(path, options), cs.newEncoder()));
    }

    public static BufferedWriter newBufferedWriter(Path path, OpenOption... options) throws IOException {
        return newBufferedWriter(path, StandardCharsets.UTF_8, options);
    }

    public static byte[] readAllBytes(Path path) throws IOException {
        try (InputStream in = newInputStream(path)) {
            return in.readAllBytes();
        }
    }

    public static String readString(Path path, Charset cs) throws IOException {
        return cs.newDecoder().decode(java.nio.ByteBuffer.wrap(readAllBytes(path))).toString();
    }

    public static String readString(Path path) throws IOException {
        return readString(path, StandardCharsets.UTF_8);
    }

    public static List<String> readAllLines(Path path, Charset cs) throws IOException {
        try (BufferedReader reader = newBufferedReader(path, cs)) {
            List<String> lines = new ArrayList<String>();
            for (String line; (line = reader.readLine()) != null;) {
                lines.add(line);
            }
            return lines;
        }
    }

    /** The file's lines, read as the stream takes them; closing the stream closes the file. */
    public static Stream<String> lines(Path path, Charset cs) throws IOException {
        final BufferedReader reader = newBufferedReader(path, cs);
        return reader.lines().onClose(closing(reader));
    }

    public static Stream<String> lines(Path path) throws IOException {
        return lines(path, StandardCharsets.UTF_8);
    }

    /** The entries of the directory, in its own order. */
    public static Stream<Path> list(Path dir) throws IOException {
        DirectoryStream<Path> entries = newDirectoryStream(dir);
        return pathStream(entries.iterator()).onClose(closing(entries));
    }

    /** The paths of the file tree at start, depth first, each directory before its entries. */
    public static Stream<Path> walk(Path start, int maxDepth, FileVisitOption... options) throws IOException {
        if (maxDepth < 0) {
            throw new IllegalArgumentException("'maxDepth' is negative");
        }
        FileTreeIterator paths = new FileTreeIterator(start, maxDepth,
                Arrays.asList(options).contains(FileVisitOption.FOLLOW_LINKS));
        return pathStream(paths).onClose(closing(paths));
    }

    public static Stream<Path> walk(Path start, FileVisitOption... options) throws IOException {
        return walk(start, Integer.MAX_VALUE, options);
    }

    private static Stream<Path> pathStream(Iterator<Path> paths) {
        return StreamSupport.stream(Spliterators.spliteratorUnknownSize(paths, Spliterator.DISTINCT), false);
    }

    /** A close handler for a stream: closes what it reads, an IOException made unchecked. */
    private static Runnable closing(final java.io.Closeable resource) {
        return new Runnable() {
            public void run() {
                try {
                    resource.close();
                } catch (IOException e) {
                    throw new java.io.UncheckedIOException(e);
                }
            }
        };
    }

    public static List<String> readAllLines(Path path) throws IOException {
        return readAllLines(path, StandardCharsets.UTF_8);
    }

    public static Path write(Path path, byte[] bytes, OpenOption... options) throws IOException {
        try (OutputStream out = newOutputStream(path, options)) {
            out.write(bytes);
        }
        return path;
    }

    public static Path write(Path path, Iterable<? extends CharSequence> lines, Charset cs, OpenOption... options)
            throws IOException {
        try (BufferedWriter writer = newBufferedWriter(path, cs, options)) {
            for (CharSequence line : lines) {
                writer.append(line);
                writer.newLine();
            }
        }
        return path;
    }

    public static Path write(Path path, Iterable<? extends CharSequence> lines, OpenOption... options)
            throws IOException {
        return write(path, lines, StandardCharsets.UTF_8, options);
    }

    public static Path writeString(Path path, CharSequence csq, Charset cs, OpenOption... options) throws IOException {
        java.nio.ByteBuffer encoded = cs.newEncoder().encode(java.nio.CharBuffer.wrap(csq));
        byte[] bytes = new byte[encoded.remaining()];
        encoded.get(bytes);
        return write(path, bytes, options);
    }

    public static Path writeString(Path path, CharSequence csq, OpenOption... options) throws IOException {
        return writeString(path, csq, StandardCharsets.UTF_8, options);
    }

    public static Path createFile(Path path, FileAttribute<?>... attrs) throws IOException {
        HostFiles.close(check(HostFiles.open(path.toString(), HostFiles.WRITE | HostFiles.EXCLUSIVE), path));
        return path;
    }

    public static Path createDirectory(Path dir, FileAttribute<?>... attrs) throws IOException {
        check(HostFiles.mkdir(dir.toString()), dir);
        return dir;
    }

    /** Creates the directory and every missing parent; an existing directory is fine. */
    public static Path createDirectories(Path dir, FileAttribute<?>... attrs) throws IOException {
        if (isDirectory(dir)) {
            return dir;
        }
        Path parent = dir.toAbsolutePath().getParent();
        if (parent != null && !isDirectory(parent)) {
            createDirectories(parent);
        }
        int result = HostFiles.mkdir(dir.toString());
        if (result < 0 && !(result == -HostFiles.EEXIST && isDirectory(dir))) {
            throw failure(result, dir, null);
        }
        return dir;
    }

    private static synchronized String tempName(String prefix, String suffix) {
        if (tempNames == null) {
            tempNames = new Random();
        }
        return (prefix == null ? "" : prefix) + Long.toUnsignedString(tempNames.nextLong()) + (suffix == null ? "" : suffix);
    }

    private static Path tempDirectory() {
        return Paths.get(System.getProperty("java.io.tmpdir"));
    }

    public static Path createTempFile(Path dir, String prefix, String suffix, FileAttribute<?>... attrs) throws IOException {
        for (;;) {
            Path file = dir.resolve(tempName(prefix, suffix == null ? ".tmp" : suffix));
            int fd = HostFiles.open(file.toString(), HostFiles.WRITE | HostFiles.EXCLUSIVE);
            if (fd >= 0) {
                HostFiles.close(fd);
                return file;
            }
            if (fd != -HostFiles.EEXIST) {
                throw failure(fd, file, null);
            }
        }
    }

    public static Path createTempFile(String prefix, String suffix, FileAttribute<?>... attrs) throws IOException {
        return createTempFile(tempDirectory(), prefix, suffix, attrs);
    }

    public static Path createTempDirectory(Path dir, String prefix, FileAttribute<?>... attrs) throws IOException {
        for (;;) {
            Path made = dir.resolve(tempName(prefix, null));
            int result = HostFiles.mkdir(made.toString());
            if (result == 0) {
                return made;
            }
            if (result != -HostFiles.EEXIST) {
                throw failure(result, made, null);
            }
        }
    }

    public static Path createTempDirectory(String prefix, FileAttribute<?>... attrs) throws IOException {
        return createTempDirectory(tempDirectory(), prefix, attrs);
    }

    public static void delete(Path path) throws IOException {
        int result = HostFiles.remove(path.toString());
        if (result == -HostFiles.ENOTEMPTY || (result == -HostFiles.EEXIST && isDirectory(path))) {
            throw new DirectoryNotEmptyException(path.toString());
        }
        check(result, path);
    }

    public static boolean deleteIfExists(Path path) throws IOException {
        if (notExists(path, LinkOption.NOFOLLOW_LINKS)) {
            return false;
        }
        delete(path);
        return true;
    }

    private static boolean replaces(CopyOption... options) {
        return Arrays.asList(options).contains(StandardCopyOption.REPLACE_EXISTING);
    }

    /** Makes room for target: refused when it exists, unless it may be replaced. */
    private static void clearTarget(Path target, CopyOption... options) throws IOException {
        if (exists(target, LinkOption.NOFOLLOW_LINKS)) {
            if (!replaces(options)) {
                throw new FileAlreadyExistsException(target.toString());
            }
            delete(target);
        }
    }

    public static Path copy(Path source, Path target, CopyOption... options) throws IOException {
        long[] info = new long[3];
        check(stat(source, info), source);
        if (exists(target) && isSameFile(source, target)) {
            return target;
        }
        clearTarget(target, options);
        if (((int) info[0] & HostFiles.TYPE_MASK) == HostFiles.DIRECTORY) {
            createDirectory(target);
        } else {
            try (InputStream in = newInputStream(source);
                 OutputStream out = newOutputStream(target, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE)) {
                in.transferTo(out);
            }
        }
        if (Arrays.asList(options).contains(StandardCopyOption.COPY_ATTRIBUTES)) {
            HostFiles.setLastModified(target.toString(), info[2]);
        }
        return target;
    }

    public static long copy(InputStream in, Path target, CopyOption... options) throws IOException {
        clearTarget(target, options);
        try (OutputStream out = newOutputStream(target, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE)) {
            return in.transferTo(out);
        }
    }

    public static long copy(Path source, OutputStream out) throws IOException {
        try (InputStream in = newInputStream(source)) {
            return in.transferTo(out);
        }
    }

    public static Path move(Path source, Path target, CopyOption... options) throws IOException {
        check(stat(source, new long[3], LinkOption.NOFOLLOW_LINKS), source);
        if (exists(target) && isSameFile(source, target)) {
            return target;
        }
        clearTarget(target, options);
        int result = HostFiles.rename(source.toString(), target.toString());
        if (result == -18) {   // EXDEV: another file system
            copy(source, target, StandardCopyOption.COPY_ATTRIBUTES);
            delete(source);
            return target;
        }
        if (result < 0) {
            throw failure(result, source, target);
        }
        return target;
    }

    /** The entries whose file names match the glob ("*.txt", "{a,b}*", "[!x]?"). */
    public static DirectoryStream<Path> newDirectoryStream(Path dir, String glob) throws IOException {
        final java.util.regex.Pattern names = java.util.regex.Pattern.compile(globToRegex(glob));
        return newDirectoryStream(dir, new DirectoryStream.Filter<Path>() {
            public boolean accept(Path entry) {
                return names.matcher(entry.getFileName().toString()).matches();
            }
        });
    }

    /** A regular expression for a glob: * ? [...] {a,b} and \ escapes, '/' matched only by **. */
    private static String globToRegex(String glob) {
        StringBuilder re = new StringBuilder();
        boolean inGroup = false;
        for (int i = 0; i < glob.length(); i++) {
            char c = glob.charAt(i);
            if (c == '*') {
                boolean twice = i + 1 < glob.length() && glob.charAt(i + 1) == '*';
                re.append(twice ? ".*" : "[^/]*");
                i += twice ? 1 : 0;
            } else if (c == '?') {
                re.append("[^/]");
            } else if (c == '[') {
                int end = glob.indexOf(']', i + 2);
                if (end < 0) {
                    throw new java.util.regex.PatternSyntaxException("Missing ']'", glob, i);
                }
                String set = glob.substring(i + 1, end).replace("\\", "\\\\");
                re.append('[').append(set.startsWith("!") ? "^" + set.substring(1) : set).append(']');
                i = end;
            } else if (c == '{' && !inGroup) {
                re.append("(?:");
                inGroup = true;
            } else if (c == '}' && inGroup) {
                re.append(')');
                inGroup = false;
            } else if (c == ',' && inGroup) {
                re.append('|');
            } else if (c == '\\' && i + 1 < glob.length()) {
                re.append(java.util.regex.Pattern.quote(String.valueOf(glob.charAt(++i))));
            } else {
                re.append(java.util.regex.Pattern.quote(String.valueOf(c)));
            }
        }
        if (inGroup) {
            throw new java.util.regex.PatternSyntaxException("Missing '}'", glob, glob.length());
        }
        return re.toString();
    }

    public static DirectoryStream<Path> newDirectoryStream(Path dir) throws IOException {
        return newDirectoryStream(dir, new DirectoryStream.Filter<Path>() {
            public boolean accept(Path entry) {
                return true;
            }
        });
    }

    /** The entries of the directory that the filter accepts, iterated once. */
    public static DirectoryStream<Path> newDirectoryStream(final Path dir, final DirectoryStream.Filter<? super Path> filter)
            throws IOException {
        long[] info = new long[3];
        check(stat(dir, info), dir);
        if (((int) info[0] & HostFiles.TYPE_MASK) != HostFiles.DIRECTORY) {
            throw new NotDirectoryException(dir.toString());
        }
        String[] names = HostFiles.list(dir.toString());
        if (names == null) {
            throw new AccessDeniedException(dir.toString());
        }
        final List<Path> entries = new ArrayList<Path>();
        for (String name : names) {
            Path entry = dir.resolve(name);
            if (filter.accept(entry)) {
                entries.add(entry);
            }
        }
        return new DirectoryStream<Path>() {
            private boolean iterated;
            private boolean closed;

            public Iterator<Path> iterator() {
                if (closed) {
                    throw new IllegalStateException("Directory stream is closed");
                }
                if (iterated) {
                    throw new IllegalStateException("Iterator already obtained");
                }
                iterated = true;
                final Iterator<Path> i = entries.iterator();
                return new Iterator<Path>() {
                    public boolean hasNext() {
                        return !closed && i.hasNext();
                    }

                    public Path next() {
                        if (!hasNext()) {
                            throw new NoSuchElementException();
                        }
                        return i.next();
                    }
                };
            }

            public void close() {
                closed = true;
            }
        };
    }
}
