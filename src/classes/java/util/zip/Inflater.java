package java.util.zip;

/**
 * Decompresses deflate data, zlib-wrapped or raw (nowrap), through a zlib stream. Input is given
 * with setInput and consumed as inflate produces output; what is left after the end of the
 * compressed data stays for getRemaining.
 */
public class Inflater {
    private static final byte[] NO_INPUT = new byte[0];

    private final ZStreamRef stream;
    private byte[] input = NO_INPUT;
    private int inputPos;
    private int inputLimit;
    private boolean finished;
    private boolean needDict;
    private long bytesRead;
    private long bytesWritten;

    public Inflater(boolean nowrap) {
        stream = new ZStreamRef(this, true, init(nowrap));
    }

    public Inflater() {
        this(false);
    }

    public synchronized void setInput(byte[] input, int off, int len) {
        ZipBytes.checkArrayRange(input, off, len);
        this.input = input;
        inputPos = off;
        inputLimit = off + len;
    }

    public void setInput(byte[] input) {
        setInput(input, 0, input.length);
    }

    public synchronized void setDictionary(byte[] dictionary, int off, int len) {
        ZipBytes.checkArrayRange(dictionary, off, len);
        setDictionary0(stream.address(), dictionary, off, len);
        needDict = false;
    }

    public void setDictionary(byte[] dictionary) {
        setDictionary(dictionary, 0, dictionary.length);
    }

    public synchronized int getRemaining() {
        return inputLimit - inputPos;
    }

    public synchronized boolean needsInput() {
        return inputLimit <= inputPos;
    }

    public synchronized boolean needsDictionary() {
        return needDict;
    }

    public synchronized boolean finished() {
        return finished;
    }

    public synchronized int inflate(byte[] output, int off, int len) throws DataFormatException {
        ZipBytes.checkArrayRange(output, off, len);
        long result = inflate0(stream.address(), input, inputPos, inputLimit - inputPos, output, off, len);
        int written = (int) (result & 0x7fffffff);
        int read = (int) (result >>> 31 & 0x7fffffff);
        inputPos += read;
        bytesRead += read;
        bytesWritten += written;
        finished |= (result & 1L << 62) != 0;
        needDict = result < 0;
        return written;
    }

    public int inflate(byte[] output) throws DataFormatException {
        return inflate(output, 0, output.length);
    }

    public synchronized int getAdler() {
        return adler0(stream.address());
    }

    public int getTotalIn() {
        return (int) getBytesRead();
    }

    public synchronized long getBytesRead() {
        stream.address();
        return bytesRead;
    }

    public int getTotalOut() {
        return (int) getBytesWritten();
    }

    public synchronized long getBytesWritten() {
        stream.address();
        return bytesWritten;
    }

    public synchronized void reset() {
        reset0(stream.address());
        input = NO_INPUT;
        inputPos = inputLimit = 0;
        finished = needDict = false;
        bytesRead = bytesWritten = 0;
    }

    public synchronized void end() {
        stream.end();
        input = NO_INPUT;
        inputPos = inputLimit = 0;
    }

    private static native long init(boolean nowrap);

    /** Bytes written in bits 0-30, read in 31-61, finished in 62, the dictionary wanted in 63. */
    private static native long inflate0(long stream, byte[] in, int inOff, int inLen, byte[] out, int outOff,
                                        int outLen) throws DataFormatException;

    private static native void setDictionary0(long stream, byte[] b, int off, int len);

    private static native int adler0(long stream);

    private static native void reset0(long stream);

    static native void end0(long stream);
}
