package java.util.zip;

/**
 * The input an Inflater or a Deflater has been given, and the bytes it has read and written,
 * brought up to date from the packed results of its native calls.
 */
final class ZlibProgress {
    private static final byte[] NO_INPUT = new byte[0];

    byte[] input = NO_INPUT;
    int pos;
    int limit;
    long bytesRead;
    long bytesWritten;

    void setInput(byte[] b, int off, int len) {
        ZipBytes.checkArrayRange(b, off, len);
        input = b;
        pos = off;
        limit = off + len;
    }

    int remaining() {
        return limit - pos;
    }

    /** Takes a result of bytes written in bits 0-30 and read in 31-61; answers the bytes written. */
    int advance(long result) {
        int written = (int) (result & 0x7fffffff);
        int read = (int) (result >>> 31 & 0x7fffffff);
        pos += read;
        bytesRead += read;
        bytesWritten += written;
        return written;
    }

    void clearInput() {
        input = NO_INPUT;
        pos = limit = 0;
    }

    void reset() {
        clearInput();
        bytesRead = bytesWritten = 0;
    }
}
