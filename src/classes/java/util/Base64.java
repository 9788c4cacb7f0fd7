package java.util;

import java.io.FilterOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;

/** Base64 encoders and decoders: the basic and URL-safe alphabets of RFC 4648 and MIME's lines (RFC 2045). */
public class Base64 {
    private static final byte[] BASIC = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
            .getBytes(StandardCharsets.ISO_8859_1);
    private static final byte[] URL_SAFE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"
            .getBytes(StandardCharsets.ISO_8859_1);
    private static final byte[] CRLF = {'\r', '\n'};
    private static final int MIME_LINE = 76;
    private static final int PADDING = -2;
    private static final int NOT_BASE64 = -1;

    private Base64() {
    }

    public static Encoder getEncoder() {
        return Encoder.RFC4648;
    }

    public static Encoder getUrlEncoder() {
        return Encoder.RFC4648_URLSAFE;
    }

    public static Encoder getMimeEncoder() {
        return Encoder.RFC2045;
    }

    public static Encoder getMimeEncoder(int lineLength, byte[] lineSeparator) {
        Objects.requireNonNull(lineSeparator);
        for (byte b : lineSeparator) {
            if (Decoder.RFC4648.sextet(b) != NOT_BASE64) {
                throw new IllegalArgumentException(
                        "Illegal base64 line separator character 0x" + Integer.toString(b, 16));
            }
        }
        lineLength -= lineLength % 4;
        if (lineLength <= 0) {
            return Encoder.RFC4648;
        }
        return new Encoder(BASIC, lineSeparator.clone(), lineLength, true);
    }

    public static Decoder getDecoder() {
        return Decoder.RFC4648;
    }

    public static Decoder getUrlDecoder() {
        return Decoder.RFC4648_URLSAFE;
    }

    public static Decoder getMimeDecoder() {
        return Decoder.RFC2045;
    }

    /** Encodes bytes as Base64 text, three bytes to four characters. */
    public static class Encoder {
        static final Encoder RFC4648 = new Encoder(BASIC, null, -1, true);
        static final Encoder RFC4648_URLSAFE = new Encoder(URL_SAFE, null, -1, true);
        static final Encoder RFC2045 = new Encoder(BASIC, CRLF, MIME_LINE, true);

        private final byte[] alphabet;
        private final byte[] newline;
        private final int linemax;
        private final boolean doPadding;

        private Encoder(byte[] alphabet, byte[] newline, int linemax, boolean doPadding) {
            this.alphabet = alphabet;
            this.newline = newline;
            this.linemax = linemax;
            this.doPadding = doPadding;
        }

        private int outLength(int srclen) {
            long len = doPadding ? 4L * ((srclen + 2L) / 3) : 4L * (srclen / 3) + (srclen % 3 == 0 ? 0 : srclen % 3 + 1);
            if (linemax > 0 && len > 0) {
                len += (len - 1) / linemax * newline.length;
            }
            if (len > Integer.MAX_VALUE - 8) {
                throw new OutOfMemoryError("Encoded size is too large");
            }
            return (int) len;
        }

        public byte[] encode(byte[] src) {
            byte[] dst = new byte[outLength(src.length)];
            encode0(src, 0, src.length, dst, 0);
            return dst;
        }

        public int encode(byte[] src, byte[] dst) {
            if (dst.length < outLength(src.length)) {
                throw new IllegalArgumentException("Output byte array is too small for encoding all input bytes");
            }
            return encode0(src, 0, src.length, dst, 0);
        }

        public String encodeToString(byte[] src) {
            return new String(encode(src), StandardCharsets.ISO_8859_1);
        }

        public ByteBuffer encode(ByteBuffer buffer) {
            byte[] src = new byte[buffer.remaining()];
            buffer.get(src);
            return ByteBuffer.wrap(encode(src));
        }

        public OutputStream wrap(OutputStream os) {
            return new EncodingStream(Objects.requireNonNull(os), this);
        }

        public Encoder withoutPadding() {
            return doPadding ? new Encoder(alphabet, newline, linemax, false) : this;
        }

        /** Encodes src[sp, sl) into dst from dp, breaking lines; answers the bytes written. */
        private int encode0(byte[] src, int sp, int sl, byte[] dst, int dp) {
            int start = dp;
            int lineChars = 0;
            while (sp < sl) {
                if (linemax > 0 && lineChars == linemax) {
                    System.arraycopy(newline, 0, dst, dp, newline.length);
                    dp += newline.length;
                    lineChars = 0;
                }
                int n = Math.min(3, sl - sp);
                dp += encodeUnit(src, sp, n, dst, dp);
                sp += n;
                lineChars += 4;
            }
            return dp - start;
        }

        /** Encodes one unit of 1 to 3 bytes, padded when the encoder pads; answers the bytes written. */
        int encodeUnit(byte[] src, int sp, int n, byte[] dst, int dp) {
            int bits = (src[sp] & 0xff) << 16;
            if (n > 1) {
                bits |= (src[sp + 1] & 0xff) << 8;
            }
            if (n > 2) {
                bits |= src[sp + 2] & 0xff;
            }
            int chars = n + 1;
            for (int i = 0; i < 4; i++) {
                if (i < chars) {
                    dst[dp + i] = alphabet[(bits >>> (18 - 6 * i)) & 0x3f];
                } else if (doPadding) {
                    dst[dp + i] = '=';
                }
            }
            return doPadding ? 4 : chars;
        }
    }

    /** The stream that encodes what it is given into the stream it wraps. */
    private static final class EncodingStream extends FilterOutputStream {
        private final Encoder encoder;
        private final byte[] unit = new byte[3];
        private final byte[] one = new byte[1];
        private final byte[] chars = new byte[4];
        private int pending;
        private int lineChars;
        private boolean closed;

        EncodingStream(OutputStream out, Encoder encoder) {
            super(out);
            this.encoder = encoder;
        }

        public void write(int b) throws IOException {
            one[0] = (byte) b;
            write(one, 0, 1);
        }

        public void write(byte[] b, int off, int len) throws IOException {
            if (closed) {
                throw new IOException("Stream is closed");
            }
            Objects.checkFromIndexSize(off, len, b.length);
            for (int i = off; i < off + len; i++) {
                unit[pending++] = b[i];
                if (pending == 3) {
                    flushUnit();
                }
            }
        }

        private void flushUnit() throws IOException {
            if (encoder.linemax > 0 && lineChars == encoder.linemax) {
                out.write(encoder.newline);
                lineChars = 0;
            }
            out.write(chars, 0, encoder.encodeUnit(unit, 0, pending, chars, 0));
            lineChars += 4;
            pending = 0;
        }

        public void close() throws IOException {
            if (!closed) {
                closed = true;
                if (pending > 0) {
                    flushUnit();
                }
                out.close();
            }
        }
    }

    /** Decodes Base64 text into bytes; the MIME decoder skips characters outside the alphabet. */
    public static class Decoder {
        static final Decoder RFC4648 = new Decoder(BASIC, false);
        static final Decoder RFC4648_URLSAFE = new Decoder(URL_SAFE, false);
        static final Decoder RFC2045 = new Decoder(BASIC, true);

        /** Each byte's value in the alphabet, PADDING for '=', NOT_BASE64 for the rest. */
        private final int[] values = new int[256];
        private final boolean isMIME;

        private Decoder(byte[] alphabet, boolean isMIME) {
            Arrays.fill(values, NOT_BASE64);
            for (int i = 0; i < alphabet.length; i++) {
                values[alphabet[i]] = i;
            }
            values['='] = PADDING;
            this.isMIME = isMIME;
        }

        int sextet(int b) {
            return values[b & 0xff];
        }

        public byte[] decode(byte[] src) {
            byte[] dst = new byte[decodedOutLength(src, 0, src.length)];
            int n = decode0(src, 0, src.length, dst);
            return n == dst.length ? dst : Arrays.copyOf(dst, n);
        }

        public byte[] decode(String src) {
            return decode(src.getBytes(StandardCharsets.ISO_8859_1));
        }

        public int decode(byte[] src, byte[] dst) {
            if (dst.length < decodedOutLength(src, 0, src.length)) {
                throw new IllegalArgumentException("Output byte array is too small for decoding all input bytes");
            }
            return decode0(src, 0, src.length, dst);
        }

        public ByteBuffer decode(ByteBuffer buffer) {
            int position = buffer.position();
            try {
                byte[] src = new byte[buffer.remaining()];
                buffer.get(src);
                return ByteBuffer.wrap(decode(src));
            } catch (IllegalArgumentException e) {
                buffer.position(position);
                throw e;
            }
        }

        public InputStream wrap(InputStream is) {
            return new DecodingStream(Objects.requireNonNull(is), this);
        }

        /** The most bytes src[sp, sl) can decode to. */
        private int decodedOutLength(byte[] src, int sp, int sl) {
            int len = sl - sp;
            if (len == 0) {
                return 0;
            }
            if (len < 2) {
                if (isMIME) {
                    return 0;
                }
                throw new IllegalArgumentException("Input byte[] should at least have 2 bytes for base64 bytes");
            }
            int paddings = 0;
            if (isMIME) {
                int skipped = 0;
                while (sp < sl) {
                    int b = src[sp++] & 0xff;
                    if (b == '=') {
                        len -= sl - sp + 1;
                        break;
                    }
                    if (sextet(b) == NOT_BASE64) {
                        skipped++;
                    }
                }
                len -= skipped;
            } else if (src[sl - 1] == '=') {
                paddings++;
                if (src[sl - 2] == '=') {
                    paddings++;
                }
            }
            if (paddings == 0 && (len & 3) != 0) {
                paddings = 4 - (len & 3);
            }
            return (int) (3 * ((len + 3L) / 4) - paddings);
        }

        private int decode0(byte[] src, int sp, int sl, byte[] dst) {
            int dp = 0;
            int bits = 0;
            int shiftto = 18;
            while (sp < sl) {
                int b = sextet(src[sp++] & 0xff);
                if (b == PADDING) {
                    // "xx=" must be followed by a second '='; "=" and "x=" start no unit
                    if (shiftto == 6 && (sp == sl || src[sp++] != '=') || shiftto == 18) {
                        throw new IllegalArgumentException("Input byte array has wrong 4-byte ending unit");
                    }
                    break;
                }
                if (b == NOT_BASE64) {
                    if (isMIME) {
                        continue;
                    }
                    throw new IllegalArgumentException("Illegal base64 character " + Integer.toString(src[sp - 1], 16));
                }
                bits |= b << shiftto;
                shiftto -= 6;
                if (shiftto < 0) {
                    dst[dp++] = (byte) (bits >> 16);
                    dst[dp++] = (byte) (bits >> 8);
                    dst[dp++] = (byte) bits;
                    shiftto = 18;
                    bits = 0;
                }
            }
            if (shiftto == 12) {
                throw new IllegalArgumentException("Last unit does not have enough valid bits");
            }
            if (shiftto <= 6) {
                dst[dp++] = (byte) (bits >> 16);
            }
            if (shiftto == 0) {
                dst[dp++] = (byte) (bits >> 8);
            }
            while (sp < sl) {
                if (isMIME && sextet(src[sp++] & 0xff) < 0) {
                    continue;
                }
                throw new IllegalArgumentException("Input byte array has incorrect ending byte at " + sp);
            }
            return dp;
        }
    }

    /** The stream that decodes the Base64 text of the stream it wraps. */
    private static final class DecodingStream extends InputStream {
        private final InputStream in;
        private final Decoder decoder;
        private final byte[] decoded = new byte[3];
        private final byte[] one = new byte[1];
        private int available;
        private int next;
        private boolean ended;
        private boolean closed;

        DecodingStream(InputStream in, Decoder decoder) {
            this.in = in;
            this.decoder = decoder;
        }

        public int read() throws IOException {
            return read(one, 0, 1) < 0 ? -1 : one[0] & 0xff;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (closed) {
                throw new IOException("Stream is closed");
            }
            Objects.checkFromIndexSize(off, len, b.length);
            if (len == 0) {
                return 0;
            }
            int n = 0;
            while (n < len) {
                if (next == available && !decodeUnit()) {
                    break;
                }
                b[off + n++] = decoded[next++];
            }
            return n == 0 ? -1 : n;
        }

        /** Reads the next unit of text into {@code decoded}; false at the end of the text. */
        private boolean decodeUnit() throws IOException {
            next = 0;
            available = 0;
            if (ended) {
                return false;
            }
            int bits = 0;
            int count = 0;
            while (count < 4) {
                int c = in.read();
                if (c < 0) {
                    ended = true;
                    if (count == 1) {
                        throw new IOException("Base64 stream has one un-decoded dangling byte.");
                    }
                    break;
                }
                int b = decoder.sextet(c);
                if (b == PADDING) {
                    ended = true;
                    if (count < 2 || count == 2 && in.read() != '=') {
                        throw new IOException("Illegal base64 ending sequence:" + count);
                    }
                    break;
                }
                if (b == NOT_BASE64) {
                    if (decoder.isMIME) {
                        continue;
                    }
                    throw new IOException("Illegal base64 character " + Integer.toString(c, 16));
                }
                bits |= b << (18 - 6 * count++);
            }
            for (int i = 0; i < count - 1; i++) {
                decoded[available++] = (byte) (bits >> (16 - 8 * i));
            }
            return available > 0;
        }

        public int available() throws IOException {
            if (closed) {
                throw new IOException("Stream is closed");
            }
            return in.available() * 3 / 4 + (available - next);
        }

        public void close() throws IOException {
            if (!closed) {
                closed = true;
                in.close();
            }
        }
    }
}
