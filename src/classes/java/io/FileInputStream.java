package java.io;

import cjvm.internal.HostFiles;

/** Reads the bytes of a file, or of an open file descriptor of the process. */
public class FileInputStream extends InputStream {
    private final FileDescriptor fd;
    private final String path;

    public FileInputStream(String name) throws FileNotFoundException {
        this(name == null ? null : new File(name));
    }

    public FileInputStream(File file) throws FileNotFoundException {
        String name = file != null ? file.getPath() : null;
        if (name == null) {
            throw new NullPointerException();
        }
        if (file.isInvalid()) {
            throw new FileNotFoundException("Invalid file path");
        }
        int result = HostFiles.open(name, HostFiles.READ);
        if (result < 0) {
            throw HostFiles.notFound(name, result);
        }
        fd = new FileDescriptor(result);
        path = name;
    }

    public FileInputStream(FileDescriptor fdObj) {
        if (fdObj == null) {
            throw new NullPointerException();
        }
        fd = fdObj;
        path = null;
    }

    public int read() throws IOException {
        return fd.read();
    }

    public int read(byte[] b, int off, int len) throws IOException {
        return fd.read(b, off, len);
    }

    public long skip(long n) throws IOException {
        if (n <= 0) {
            return 0;
        }
        int number = fd.use();
        long at = HostFiles.seek(number, 0, 1);
        if (at < 0) {
            return super.skip(n);   // a pipe or terminal: read the bytes instead
        }
        long end = HostFiles.check(HostFiles.size(number));
        long to = Math.min(end, at + n);
        HostFiles.check(HostFiles.seek(number, to, 0));
        return to - at;
    }

    public int available() throws IOException {
        return HostFiles.available(fd.use());
    }

    public void close() throws IOException {
        fd.close();
    }

    public final FileDescriptor getFD() throws IOException {
        return fd;
    }
}
