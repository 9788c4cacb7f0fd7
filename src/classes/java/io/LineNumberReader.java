package java.io;

/**
 * A buffered reader that counts lines: each terminator ("\n", "\r" or "\r\n") read, and the end of
 * a stream whose last char is no terminator. read() gives every terminator as '\n'.
 */
public class LineNumberReader extends BufferedReader {
    private static final int NOTHING = 0;
    private static final int TERMINATOR = 1;
    private static final int OTHER = 2;
    private static final int END = 3;

    private int lineNumber;
    /** What the last char read was: NOTHING yet, a TERMINATOR, some OTHER char, or the END. */
    private int previous = NOTHING;
    /** A '\r' was the last char read: a '\n' right after it is part of the same terminator. */
    private boolean pendingCR;
    private int markedLineNumber;
    private int markedPrevious;
    private boolean markedPendingCR;

    public LineNumberReader(Reader in) {
        super(in);
    }

    public LineNumberReader(Reader in, int sz) {
        super(in, sz);
    }

    public void setLineNumber(int lineNumber) {
        synchronized (lock) {
            this.lineNumber = lineNumber;
        }
    }

    public int getLineNumber() {
        synchronized (lock) {
            return lineNumber;
        }
    }

    public int read() throws IOException {
        synchronized (lock) {
            int c = super.read();
            if (pendingCR) {
                pendingCR = false;
                if (c == '\n') {
                    c = super.read();
                }
            }
            if (c == '\r' || c == '\n') {
                pendingCR = c == '\r';
                lineNumber++;
                previous = TERMINATOR;
                return '\n';
            }
            if (c < 0) {
                reachedEnd();
            } else {
                previous = OTHER;
            }
            return c;
        }
    }

    private void reachedEnd() {
        if (previous == OTHER) {
            lineNumber++;
        }
        previous = END;
    }

    /** Reads chars as they are, terminators too, counting the lines they end. */
    public int read(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            int n = super.read(cbuf, off, len);
            if (n < 0) {
                reachedEnd();
            }
            for (int i = off; i < off + n; i++) {
                char c = cbuf[i];
                boolean continuesCRLF = pendingCR && c == '\n';
                pendingCR = c == '\r';
                if (c == '\r' || c == '\n') {
                    lineNumber += continuesCRLF ? 0 : 1;
                    previous = TERMINATOR;
                } else {
                    previous = OTHER;
                }
            }
            return n;
        }
    }

    public String readLine() throws IOException {
        synchronized (lock) {
            if (pendingCR) {
                skipLF = true;
                pendingCR = false;
            }
            String line = super.readLine();
            if (line != null) {
                lineNumber++;
                previous = TERMINATOR;
            } else {
                reachedEnd();
            }
            return line;
        }
    }

    public long skip(long n) throws IOException {
        if (n < 0) {
            throw new IllegalArgumentException("skip() value is negative");
        }
        synchronized (lock) {
            char[] chunk = new char[(int) Math.min(n, 8192)];
            long left = n;
            while (left > 0) {
                int got = read(chunk, 0, (int) Math.min(left, chunk.length));
                if (got < 0) {
                    break;
                }
                left -= got;
            }
            return n - left;
        }
    }

    public void mark(int readAheadLimit) throws IOException {
        synchronized (lock) {
            super.mark(readAheadLimit);
            markedLineNumber = lineNumber;
            markedPrevious = previous;
            markedPendingCR = pendingCR;
        }
    }

    public void reset() throws IOException {
        synchronized (lock) {
            super.reset();
            lineNumber = markedLineNumber;
            previous = markedPrevious;
            pendingCR = markedPendingCR;
        }
    }
}
