package java.io;

import java.nio.CharBuffer;
import java.util.Objects;

/** A source of chars. */
public abstract class Reader implements Readable, Closeable {
    private static final int TRANSFER_BUFFER_SIZE = 8192;

    protected Object lock;

    protected Reader() {
        lock = this;
    }

    protected Reader(Object lock) {
        if (lock == null) {
            throw new NullPointerException();
        }
        this.lock = lock;
    }

    /** A reader with no chars, until it is closed. */
    public static Reader nullReader() {
        return new Reader() {
            private volatile boolean closed;

            public int read(char[] cbuf, int off, int len) throws IOException {
                Objects.checkFromIndexSize(off, len, cbuf.length);
                if (closed) {
                    throw new IOException("Stream closed");
                }
                return len == 0 ? 0 : -1;
            }

            public void close() {
                closed = true;
            }
        };
    }

    public int read(CharBuffer target) throws IOException {
        char[] cbuf = new char[target.remaining()];
        int n = read(cbuf, 0, cbuf.length);
        if (n > 0) {
            target.put(cbuf, 0, n);
        }
        return n;
    }

    public int read() throws IOException {
        char[] one = new char[1];
        return read(one, 0, 1) == -1 ? -1 : one[0];
    }

    public int read(char[] cbuf) throws IOException {
        return read(cbuf, 0, cbuf.length);
    }

    public abstract int read(char[] cbuf, int off, int len) throws IOException;

    public long skip(long n) throws IOException {
        if (n < 0L) {
            throw new IllegalArgumentException("skip value is negative");
        }
        char[] buffer = new char[(int) Math.min(n, TRANSFER_BUFFER_SIZE)];
        long remaining = n;
        synchronized (lock) {
            while (remaining > 0) {
                int count = read(buffer, 0, (int) Math.min(remaining, buffer.length));
                if (count == -1) {
                    break;
                }
                remaining -= count;
            }
        }
        return n - remaining;
    }

    public boolean ready() throws IOException {
        return false;
    }

    public boolean markSupported() {
        return false;
    }

    public void mark(int readAheadLimit) throws IOException {
        throw new IOException("mark() not supported");
    }

    public void reset() throws IOException {
        throw new IOException("reset() not supported");
    }

    public abstract void close() throws IOException;

    public long transferTo(Writer out) throws IOException {
        Objects.requireNonNull(out, "out");
        long transferred = 0;
        char[] buffer = new char[TRANSFER_BUFFER_SIZE];
        int n;
        while ((n = read(buffer, 0, buffer.length)) >= 0) {
            out.write(buffer, 0, n);
            transferred += n;
        }
        return transferred;
    }
}
