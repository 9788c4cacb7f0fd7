package java.io;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.CoderResult;

/**
 * Reads chars decoded from the bytes of an input stream (UTF-8 unless told otherwise), reading
 * the stream a buffer at a time.
 */
public class InputStreamReader extends Reader {
    private InputStream in;
    private final CharsetDecoder decoder;
    private final ByteBuffer bytes = ByteBuffer.allocate(8192);
    private boolean endOfInput;
    private boolean hasLeftover;
    private char leftover;   // the second char of a pair when one char was asked for

    public InputStreamReader(InputStream in) {
        this(in, Charset.defaultCharset());
    }

    public InputStreamReader(InputStream in, String charsetName) throws UnsupportedEncodingException {
        this(in, OutputStreamWriter.charsetNamed(charsetName));
    }

    public InputStreamReader(InputStream in, Charset cs) {
        this(in, cs.newDecoder().onMalformedInput(CodingErrorAction.REPLACE)
                .onUnmappableCharacter(CodingErrorAction.REPLACE));
    }

    public InputStreamReader(InputStream in, CharsetDecoder dec) {
        super(in);
        if (dec == null) {
            throw new NullPointerException("charset decoder");
        }
        this.in = in;
        this.decoder = dec;
        bytes.flip();
    }

    public String getEncoding() {
        return in == null ? null : OutputStreamWriter.historicalName(decoder.charset());
    }

    private void ensureOpen() throws IOException {
        if (in == null) {
            throw new IOException("Stream closed");
        }
    }

    public int read() throws IOException {
        char[] one = new char[1];
        return read(one, 0, 1) == -1 ? -1 : one[0];
    }

    public int read(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            java.util.Objects.checkFromIndexSize(off, len, cbuf.length);
            if (len == 0) {
                return 0;
            }
            if (hasLeftover) {
                hasLeftover = false;
                cbuf[off] = leftover;
                return 1;
            }
            if (len == 1) {   // room for a whole surrogate pair
                char[] two = new char[2];
                int n = decode(CharBuffer.wrap(two));
                if (n == 2) {
                    hasLeftover = true;
                    leftover = two[1];
                }
                if (n > 0) {
                    cbuf[off] = two[0];
                }
                return n < 0 ? -1 : 1;
            }
            return decode(CharBuffer.wrap(cbuf, off, len));
        }
    }

    /** Decodes into out, reading the stream only while nothing has been decoded; -1 at the end. */
    private int decode(CharBuffer out) throws IOException {
        int start = out.position();
        for (;;) {
            CoderResult cr = decoder.decode(bytes, out, endOfInput);
            if (endOfInput && cr.isUnderflow()) {
                decoder.flush(out);
            }
            int n = out.position() - start;
            if (n > 0 || cr.isOverflow()) {
                return n;
            }
            if (cr.isError()) {
                cr.throwException();
            }
            if (endOfInput) {
                return -1;
            }
            fill();
        }
    }

    private void fill() throws IOException {
        bytes.compact();
        int n = in.read(bytes.array(), bytes.arrayOffset() + bytes.position(), bytes.remaining());
        if (n < 0) {
            endOfInput = true;
        } else {
            bytes.position(bytes.position() + n);
        }
        bytes.flip();
    }

    public boolean ready() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return hasLeftover || bytes.hasRemaining() || in.available() > 0;
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (in != null) {
                in.close();
                in = null;
            }
        }
    }
}
