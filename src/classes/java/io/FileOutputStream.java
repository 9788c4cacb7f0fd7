package java.io;

import cjvm.internal.HostFiles;

/** Writes bytes straight to a file, or to an open file descriptor of the process. */
public class FileOutputStream extends OutputStream {
    private final FileDescriptor fd;

    public FileOutputStream(String name) throws FileNotFoundException {
        this(name == null ? null : new File(name), false);
    }

    public FileOutputStream(String name, boolean append) throws FileNotFoundException {
        this(name == null ? null : new File(name), append);
    }

    public FileOutputStream(File file) throws FileNotFoundException {
        this(file, false);
    }

    public FileOutputStream(File file, boolean append) throws FileNotFoundException {
        String name = file != null ? file.getPath() : null;
        if (name == null) {
            throw new NullPointerException();
        }
        if (file.isInvalid()) {
            throw new FileNotFoundException("Invalid file path");
        }
        int flags = HostFiles.WRITE | HostFiles.CREATE | (append ? HostFiles.APPEND : HostFiles.TRUNCATE);
        int result = HostFiles.open(name, flags);
        if (result < 0) {
            throw HostFiles.notFound(name, result);
        }
        fd = new FileDescriptor(result);
    }

    public FileOutputStream(FileDescriptor fdObj) {
        if (fdObj == null) {
            throw new NullPointerException();
        }
        fd = fdObj;
    }

    public void write(int b) throws IOException {
        write(new byte[] {(byte) b}, 0, 1);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        fd.write(b, off, len);
    }

    public void close() throws IOException {
        fd.close();
    }

    public final FileDescriptor getFD() throws IOException {
        return fd;
    }
}
