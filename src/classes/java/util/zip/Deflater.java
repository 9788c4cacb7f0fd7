package java.util.zip;

/**
 * Compresses data into deflate data, zlib-wrapped or raw (nowrap), through a zlib stream, at a
 * level and with a strategy that may change between calls; finish() ends the compressed data.
 */
public class Deflater {
    public static final int DEFLATED = 8;
    public static final int NO_COMPRESSION = 0;
    public static final int BEST_SPEED = 1;
    public static final int BEST_COMPRESSION = 9;
    public static final int DEFAULT_COMPRESSION = -1;
    public static final int FILTERED = 1;
    public static final int HUFFMAN_ONLY = 2;
    public static final int DEFAULT_STRATEGY = 0;
    public static final int NO_FLUSH = 0;
    public static final int SYNC_FLUSH = 2;
    public static final int FULL_FLUSH = 3;

    /** zlib's flush value that ends the stream. */
    private static final int FINISH = 4;
    /** The level passed to the native side when the parameters have not changed. */
    private static final int PARAMS_UNCHANGED = -2;

    private final ZipResource stream;
    private final ZlibProgress progress = new ZlibProgress();
    private int level;
    private int strategy = DEFAULT_STRATEGY;
    private boolean paramsChanged;
    private boolean finish;
    private boolean finished;

    public Deflater(int level, boolean nowrap) {
        if ((level < 0 || level > 9) && level != DEFAULT_COMPRESSION) {
            throw new IllegalArgumentException();
        }
        this.level = level;
        stream = new ZipResource(this, ZipResource.DEFLATER, init(level, DEFAULT_STRATEGY, nowrap));
    }

    public Deflater(int level) {
        this(level, false);
    }

    public Deflater() {
        this(DEFAULT_COMPRESSION, false);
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
    }

    public void setDictionary(byte[] dictionary) {
        setDictionary(dictionary, 0, dictionary.length);
    }

    public synchronized void setStrategy(int strategy) {
        if (strategy != DEFAULT_STRATEGY && strategy != FILTERED && strategy != HUFFMAN_ONLY) {
            throw new IllegalArgumentException();
        }
        if (this.strategy != strategy) {
            this.strategy = strategy;
            paramsChanged = true;
        }
    }

    public synchronized void setLevel(int level) {
        if ((level < 0 || level > 9) && level != DEFAULT_COMPRESSION) {
            throw new IllegalArgumentException("invalid compression level");
        }
        if (this.level != level) {
            this.level = level;
            paramsChanged = true;
        }
    }

    public synchronized boolean needsInput() {
        return progress.remaining() <= 0;
    }

    public synchronized void finish() {
        finish = true;
    }

    public synchronized boolean finished() {
        return finished;
    }

    public int deflate(byte[] output, int off, int len) {
        return deflate(output, off, len, NO_FLUSH);
    }

    public int deflate(byte[] output) {
        return deflate(output, 0, output.length, NO_FLUSH);
    }

    public synchronized int deflate(byte[] output, int off, int len, int flush) {
        ZipBytes.checkArrayRange(output, off, len);
        if (flush != NO_FLUSH && flush != SYNC_FLUSH && flush != FULL_FLUSH) {
            throw new IllegalArgumentException();
        }
        long result = deflate0(stream.handle(), progress.input, progress.pos, progress.remaining(), output, off, len,
                finish ? FINISH : flush, paramsChanged ? level : PARAMS_UNCHANGED, strategy);
        int written = progress.advance(result);
        finished |= (result & 1L << 62) != 0;
        if (result < 0) {
            paramsChanged = false;
        }
        return written;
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
        finish = finished = false;
    }

    public synchronized void end() {
        stream.release();
        progress.clearInput();
    }

    private static native long init(int level, int strategy, boolean nowrap);

    /**
     * Bytes written in bits 0-30, read in 31-61, finished in 62, and in 63 that the level and
     * strategy were taken (asked for with a level of -1 or more).
     */
    private static native long deflate0(long stream, byte[] in, int inOff, int inLen, byte[] out, int outOff,
                                        int outLen, int flush, int level, int strategy);

    private static native void setDictionary0(long stream, byte[] b, int off, int len);

    private static native int adler0(long stream);

    private static native void reset0(long stream);

    static native void end0(long stream);
}
