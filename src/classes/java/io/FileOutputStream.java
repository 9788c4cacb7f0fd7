package java.io;

/** An output stream writing straight to a file descriptor of the process. */
public class FileOutputStream extends OutputStream {
    private final int fd;

    public FileOutputStream(FileDescriptor fdObj) {
        fd = fdObj.fd;
    }

    private static native void writeBytes(int fd, byte[] b, int off, int len);

    public void write(int b) {
        writeBytes(fd, new byte[] {(byte) b}, 0, 1);
    }

    public void write(byte[] b, int off, int len) {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        writeBytes(fd, b, off, len);
    }
}
