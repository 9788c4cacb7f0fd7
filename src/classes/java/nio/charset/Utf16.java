package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;

/**
 * UTF-16 in a fixed byte order (UTF-16BE, UTF-16LE), or UTF-16 itself: the encoder writes a
 * big-endian byte-order mark first, the decoder follows a mark at the start and reads
 * big-endian without one.
 */
final class Utf16 extends Charset {
    private static final int BIG = 0;
    private static final int LITTLE = 1;
    private static final int MARKED = 2;
    private static final char BYTE_ORDER_MARK = '\uFEFF';

    private final int form;

    private Utf16(String name, String[] aliases, int form) {
        super(name, aliases);
        this.form = form;
    }

    static Utf16 withMark() {
        return new Utf16("UTF-16", new String[] {"UTF_16", "utf16", "unicode", "UnicodeBig"}, MARKED);
    }

    static Utf16 bigEndian() {
        return new Utf16("UTF-16BE", new String[] {"UTF_16BE", "ISO-10646-UCS-2", "X-UTF-16BE", "UnicodeBigUnmarked"}, BIG);
    }

    static Utf16 littleEndian() {
        return new Utf16("UTF-16LE", new String[] {"UTF_16LE", "X-UTF-16LE", "UnicodeLittleUnmarked"}, LITTLE);
    }

    public boolean contains(Charset cs) {
        return true;
    }

    public CharsetDecoder newDecoder() {
        return new CharsetDecoder(this, 0.5f, 1.0f) {
            private boolean littleEndian = form == LITTLE;
            private boolean started;

            private char unitAt(ByteBuffer in, int p) {
                int a = in.get(p) & 0xFF;
                int b = in.get(p + 1) & 0xFF;
                return (char) (littleEndian ? (b << 8) | a : (a << 8) | b);
            }

            protected CoderResult decodeLoop(ByteBuffer in, CharBuffer out) {
                while (in.remaining() >= 2) {
                    int p = in.position();
                    char c = unitAt(in, p);
                    if (form == MARKED && !started) {
                        started = true;
                        if (c == BYTE_ORDER_MARK || c == '\uFFFE') {
                            littleEndian = c == '\uFFFE';
                            in.position(p + 2);
                            continue;
                        }
                    }
                    started = true;
                    if (Character.isLowSurrogate(c)) {
                        return CoderResult.malformedForLength(2);
                    }
                    if (Character.isHighSurrogate(c)) {
                        if (in.remaining() < 4) {
                            return CoderResult.UNDERFLOW;
                        }
                        char d = unitAt(in, p + 2);
                        if (!Character.isLowSurrogate(d)) {
                            return CoderResult.malformedForLength(2);
                        }
                        if (out.remaining() < 2) {
                            return CoderResult.OVERFLOW;
                        }
                        in.position(p + 4);
                        out.put(c).put(d);
                        continue;
                    }
                    if (!out.hasRemaining()) {
                        return CoderResult.OVERFLOW;
                    }
                    in.position(p + 2);
                    out.put(c);
                }
                return CoderResult.UNDERFLOW;
            }

            protected void implReset() {
                littleEndian = form == LITTLE;
                started = false;
            }
        };
    }

    public CharsetEncoder newEncoder() {
        byte[] replacement = form == LITTLE ? new byte[] {(byte) 0xFD, (byte) 0xFF} : new byte[] {(byte) 0xFF, (byte) 0xFD};
        return new CharsetEncoder(this, 2.0f, form == MARKED ? 4.0f : 2.0f, replacement) {
            private boolean markWritten = form != MARKED;

            private void putUnit(ByteBuffer out, char c) {
                if (form == LITTLE) {
                    out.put((byte) c).put((byte) (c >> 8));
                } else {
                    out.put((byte) (c >> 8)).put((byte) c);
                }
            }

            protected CoderResult encodeLoop(CharBuffer in, ByteBuffer out) {
                if (!markWritten && in.hasRemaining()) {
                    if (out.remaining() < 2) {
                        return CoderResult.OVERFLOW;
                    }
                    putUnit(out, BYTE_ORDER_MARK);
                    markWritten = true;
                }
                while (in.hasRemaining()) {
                    int cp = Surrogates.codePointAt(in);
                    if (cp < 0) {
                        return Surrogates.unencodable(cp);
                    }
                    int units = Character.charCount(cp);
                    if (out.remaining() < 2 * units) {
                        return CoderResult.OVERFLOW;
                    }
                    for (int k = 0; k < units; k++) {
                        putUnit(out, in.get());
                    }
                }
                return CoderResult.UNDERFLOW;
            }

            protected void implReset() {
                markWritten = form != MARKED;
            }
        };
    }
}
