package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;

/**
 * UTF-8. The decoder takes only well-formed sequences (no overlong forms, surrogates or code
 * points beyond U+10FFFF); each maximal ill-formed part is one malformed unit, and an encoded
 * surrogate is one malformed unit of three bytes.
 */
final class Utf8 extends Charset {
    Utf8() {
        super("UTF-8", new String[] {"UTF8", "unicode-1-1-utf-8"});
    }

    public boolean contains(Charset cs) {
        return true;
    }

    /** The number of continuation bytes a lead byte announces, or -1 for a byte no sequence starts with. */
    private static int continuations(int lead) {
        return lead < 0x80 ? 0 : lead < 0xC2 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : -1;
    }

    /** Whether b may be the second byte after the lead byte (the lead limits its range). */
    private static boolean validSecond(int lead, int b) {
        int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        int high = lead == 0xF4 ? 0x8F : 0xBF;
        return b >= low && b <= high;
    }

    public CharsetDecoder newDecoder() {
        return new CharsetDecoder(this, 1.0f, 1.0f) {
            protected CoderResult decodeLoop(ByteBuffer in, CharBuffer out) {
                while (in.hasRemaining()) {
                    int p = in.position();
                    int lead = in.get(p) & 0xFF;
                    int extra = continuations(lead);
                    if (extra < 0) {
                        return CoderResult.malformedForLength(1);
                    }
                    int cp = lead & (0x7F >> extra);
                    for (int k = 1; k <= extra; k++) {
                        if (p + k >= in.limit()) {
                            return CoderResult.UNDERFLOW;   // the rest of the sequence is yet to come
                        }
                        int b = in.get(p + k) & 0xFF;
                        if (k == 1 ? !validSecond(lead, b) : (b & 0xC0) != 0x80) {
                            return CoderResult.malformedForLength(k);
                        }
                        cp = (cp << 6) | (b & 0x3F);
                    }
                    if (Character.isSurrogate((char) cp) && extra == 2) {
                        return CoderResult.malformedForLength(3);
                    }
                    if (out.remaining() < Character.charCount(cp)) {
                        return CoderResult.OVERFLOW;
                    }
                    in.position(p + extra + 1);
                    if (cp >= 0x10000) {
                        out.put(Character.highSurrogate(cp));
                        out.put(Character.lowSurrogate(cp));
                    } else {
                        out.put((char) cp);
                    }
                }
                return CoderResult.UNDERFLOW;
            }
        };
    }

    public CharsetEncoder newEncoder() {
        return new CharsetEncoder(this, 1.1f, 3.0f) {
            protected CoderResult encodeLoop(CharBuffer in, ByteBuffer out) {
                while (in.hasRemaining()) {
                    int cp = Surrogates.codePointAt(in);
                    if (cp < 0) {
                        return Surrogates.unencodable(cp);
                    }
                    int size = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
                    if (out.remaining() < size) {
                        return CoderResult.OVERFLOW;
                    }
                    in.position(in.position() + Character.charCount(cp));
                    if (size == 1) {
                        out.put((byte) cp);
                        continue;
                    }
                    out.put((byte) ((0xF00 >> size) | (cp >> (6 * (size - 1)))));
                    for (int k = size - 2; k >= 0; k--) {
                        out.put((byte) (0x80 | ((cp >> (6 * k)) & 0x3F)));
                    }
                }
                return CoderResult.UNDERFLOW;
            }
        };
    }
}
