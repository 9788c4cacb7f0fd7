package java.io;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.CoderResult;

/**
 * Writes chars encoded as bytes (UTF-8 unless told otherwise) to an output stream. The bytes are
 * kept in a buffer until it is full or the writer is flushed.
 */
public class OutputStreamWriter extends Writer {
    private OutputStream out;
    private final CharsetEncoder encoder;
    private final ByteBuffer bytes = ByteBuffer.allocate(8192);
    private boolean hasLeftover;
    private char leftover;   // a high surrogate whose other half is yet to be written

    public OutputStreamWriter(OutputStream out) {
        this(out, Charset.defaultCharset());
    }

    public OutputStreamWriter(OutputStream out, String charsetName) throws UnsupportedEncodingException {
        this(out, charsetNamed(charsetName));
    }

    public OutputStreamWriter(OutputStream out, Charset cs) {
        this(out, cs.newEncoder().onMalformedInput(CodingErrorAction.REPLACE)
                .onUnmappableCharacter(CodingErrorAction.REPLACE));
    }

    public OutputStreamWriter(OutputStream out, CharsetEncoder enc) {
        super(out);
        if (enc == null) {
            throw new NullPointerException("charset encoder");
        }
        this.out = out;
        this.encoder = enc;
    }

    /** The charset of a name, or UnsupportedEncodingException, as the stream classes look it up. */
    static Charset charsetNamed(String charsetName) throws UnsupportedEncodingException {
        if (charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        try {
            return Charset.forName(charsetName);
        } catch (IllegalArgumentException e) {
            throw new UnsupportedEncodingException(charsetName);
        }
    }

    /** The name getEncoding gives: the charset's name from before java.nio. */
    static String historicalName(Charset cs) {
        String[][] names = {{"UTF-8", "UTF8"}, {"ISO-8859-1", "ISO8859_1"}, {"US-ASCII", "ASCII"},
            {"UTF-16BE", "UnicodeBigUnmarked"}, {"UTF-16LE", "UnicodeLittleUnmarked"}};
        for (String[] n : names) {
            if (n[0].equals(cs.name())) {
                return n[1];
            }
        }
        return cs.name();
    }

    public String getEncoding() {
        return out == null ? null : historicalName(encoder.charset());
    }

    private void ensureOpen() throws IOException {
        if (out == null) {
            throw new IOException("Stream closed");
        }
    }

    public void write(int c) throws IOException {
        write(new char[] {(char) c}, 0, 1);
    }

    public void write(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            java.util.Objects.checkFromIndexSize(off, len, cbuf.length);
            if (len == 0) {
                return;
            }
            CharBuffer chars;
            if (hasLeftover) {
                hasLeftover = false;
                chars = CharBuffer.allocate(len + 1).put(leftover).put(cbuf, off, len);
                chars.flip();
            } else {
                chars = CharBuffer.wrap(cbuf, off, len);
            }
            encode(chars, false);
            if (chars.hasRemaining()) {   // a high surrogate at the end
                hasLeftover = true;
                leftover = chars.get();
            }
        }
    }

    public void write(String str, int off, int len) throws IOException {
        java.util.Objects.checkFromIndexSize(off, len, str.length());
        char[] chars = new char[len];
        str.getChars(off, off + len, chars, 0);
        write(chars, 0, len);
    }

    private void encode(CharBuffer chars, boolean endOfInput) throws IOException {
        for (;;) {
            CoderResult cr = encoder.encode(chars, bytes, endOfInput);
            if (cr.isUnderflow()) {
                return;
            }
            if (cr.isOverflow()) {
                writeBytes();
            } else {
                cr.throwException();
            }
        }
    }

    private void writeBytes() throws IOException {
        if (bytes.position() > 0) {
            out.write(bytes.array(), bytes.arrayOffset(), bytes.position());
            bytes.clear();
        }
    }

    /** Writes the buffered bytes to the stream without flushing the stream. */
    void flushBuffer() throws IOException {
        synchronized (lock) {
            ensureOpen();
            writeBytes();
        }
    }

    public void flush() throws IOException {
        synchronized (lock) {
            flushBuffer();
            out.flush();
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (out == null) {
                return;
            }
            try {
                CharBuffer rest = CharBuffer.allocate(hasLeftover ? 1 : 0);
                if (hasLeftover) {
                    rest.put(leftover).flip();
                    hasLeftover = false;
                }
                encode(rest, true);
                for (CoderResult cr = encoder.flush(bytes); cr.isOverflow(); cr = encoder.flush(bytes)) {
                    writeBytes();
                }
                writeBytes();
                out.flush();
            } finally {
                out.close();
                out = null;
            }
        }
    }
}
