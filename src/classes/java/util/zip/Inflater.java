package java.util.zip;

/**
 * Decompresses deflate data, zlib-wrapped or raw (nowrap), through a zlib stream. Input is given
 * with setInput and consumed as inflate produces output; what is left after the end of the
 * compressed data stays for getRemaining.
 */
public class Inflater {

    private final ZipResource stream;
    private final ZlibProgress progress = new ZlibProgress();
    private boolean finished;
    private boolean needDict;

    public Inflater(boolean nowrap) {
        stream = new ZipResource(this, ZipResource.INFLATER, init(nowrap));
    }

    public Inflater() {
        this(false);
    }

    public synchronized void setInput(byte[] input, int off, int len) {
        progress.setInput(input, off, len);
    }

    public void setInput(byte[] input) {
        setInput(input, 0, input.length);
    }

    public synchronized void setDictionary(byte[] dictionary, int off, int len) {
        ZipBytes.checkArrayRange(dictionary, off, len);
        setDictionary0(stream.handle(), dictionary, off, len);
        needDict = false;
    }

    public void setDictionary(byte[] dictionary) {
        setDictionary(dictionary, 0, dictionary.length);
    }

    public synchronized int getRemaining() {
        return progress.remaining();
    }

    public synchronized boolean needsInput() {
        return progress.remaining() <= 0;
    }

    public synchronized boolean needsDictionary() {
        return needDict;
    }

    public synchronized boolean finished() {
        return finished;
    }

    public synchronized int inflate(byte[] output, int off, int len) throws DataFormatException {
        ZipBytes.checkArrayRange(output, off, len);
        long result = inflate0(stream.handle(), progress.input, progress.pos, progress.remaining(), output, off, len);
        int written = progress.advance(result);
        finished |= (result & 1L << 62) != 0;
        needDict = result < 0;
        return written;
    }

    public int inflate(byte[] output) throws DataFormatException {
        return inflate(output, 0, output.length);
    }

    public synchronized int getAdler() {
        return adler0(stream.handle());
    }

    public int getTotalIn() {
        return (int) getBytesRead();
    }

    public synchronized long getBytesRead() {
        stream.handle();
        return progress.bytesRead;
    }

    public int getTotalOut() {
        return (int) getBytesWritten();
    }

    public synchronized long getBytesWritten() {
        stream.handle();
        return progress.bytesWritten;
    }

    public synchronized void reset() {
        reset0(stream.handle());
        progress.reset();
        finished = needDict = false;
    }

    public synchronized void end() {
        stream.release();
        progress.clearInput();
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
