package java.io;

/** An open file of the process, by its descriptor number (-1 once closed). */
public final class FileDescriptor {
    public static final FileDescriptor in = new FileDescriptor(0);
    public static final FileDescriptor out = new FileDescriptor(1);
    public static final FileDescriptor err = new FileDescriptor(2);

    int fd;

    static {
        cjvm.internal.HostFiles.setDescriptorFactory(new cjvm.internal.HostFiles.DescriptorFactory() {
            public FileDescriptor descriptorOf(int fd) {
                return new FileDescriptor(fd);
            }
        });
    }

    public FileDescriptor() {
        this(-1);
    }

    FileDescriptor(int fd) {
        this.fd = fd;
    }

    public boolean valid() {
        return fd >= 0;
    }

    public void sync() throws SyncFailedException {
        if (fd < 0 || cjvm.internal.HostFiles.sync(fd) < 0) {
            throw new SyncFailedException("sync failed");
        }
    }

    /** The descriptor for reading or writing; IOException once the stream has been closed. */
    int use() throws IOException {
        if (fd < 0) {
            throw new IOException("Stream Closed");
        }
        return fd;
    }

    /** Reads up to len bytes: the count, or -1 at the end of the file. */
    int read(byte[] b, int off, int len) throws IOException {
        java.util.Objects.checkFromIndexSize(off, len, b.length);
        if (len == 0) {
            return 0;
        }
        int n = (int) cjvm.internal.HostFiles.check(cjvm.internal.HostFiles.read(use(), b, off, len));
        return n == 0 ? -1 : n;
    }

    /** Reads one byte, or -1 at the end of the file. */
    int read() throws IOException {
        byte[] one = new byte[1];
        return read(one, 0, 1) == 1 ? one[0] & 0xff : -1;
    }

    void write(byte[] b, int off, int len) throws IOException {
        java.util.Objects.checkFromIndexSize(off, len, b.length);
        cjvm.internal.HostFiles.check(cjvm.internal.HostFiles.write(use(), b, off, len));
    }

    /** Closes the descriptor once; the standard streams' descriptors stay open for the process. */
    synchronized void close() throws IOException {
        int number = fd;
        fd = -1;
        if (number > 2) {
            cjvm.internal.HostFiles.check(cjvm.internal.HostFiles.close(number));
        }
    }
}
