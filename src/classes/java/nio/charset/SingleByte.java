package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;

/** A charset of one byte per char, the first chars of Unicode: ISO-8859-1 and US-ASCII. */
final class SingleByte extends Charset {
    private final int highest;   // the last char (and byte) the charset has

    private SingleByte(String name, String[] aliases, int highest) {
        super(name, aliases);
        this.highest = highest;
    }

    static SingleByte latin1() {
        return new SingleByte("ISO-8859-1", new String[] {"ISO8859_1", "ISO8859-1", "ISO_8859-1", "8859_1",
            "latin1", "l1", "iso-ir-100", "csISOLatin1", "IBM819", "cp819", "819", "ISO_8859_1"}, 0xFF);
    }

    static SingleByte ascii() {
        return new SingleByte("US-ASCII", new String[] {"ASCII", "us", "iso646-us", "ascii7", "646",
            "csASCII", "ANSI_X3.4-1968", "cp367", "ibm367", "default", "iso-ir-6"}, 0x7F);
    }

    public boolean contains(Charset cs) {
        return cs instanceof SingleByte && ((SingleByte) cs).highest <= highest;
    }

    public CharsetDecoder newDecoder() {
        return new CharsetDecoder(this, 1.0f, 1.0f) {
            protected CoderResult decodeLoop(ByteBuffer in, CharBuffer out) {
                while (in.hasRemaining()) {
                    int b = in.get(in.position()) & 0xFF;
                    if (b > highest) {
                        return CoderResult.malformedForLength(1);
                    }
                    if (!out.hasRemaining()) {
                        return CoderResult.OVERFLOW;
                    }
                    in.get();
                    out.put((char) b);
                }
                return CoderResult.UNDERFLOW;
            }
        };
    }

    public CharsetEncoder newEncoder() {
        return new CharsetEncoder(this, 1.0f, 1.0f) {
            protected CoderResult encodeLoop(CharBuffer in, ByteBuffer out) {
                while (in.hasRemaining()) {
                    int c = Surrogates.codePointAt(in);
                    if (c < 0 || c > highest) {
                        return Surrogates.unencodable(c);
                    }
                    if (!out.hasRemaining()) {
                        return CoderResult.OVERFLOW;
                    }
                    in.get();
                    out.put((byte) c);
                }
                return CoderResult.UNDERFLOW;
            }

            public boolean canEncode(char c) {
                return c <= highest;
            }
        };
    }
}
