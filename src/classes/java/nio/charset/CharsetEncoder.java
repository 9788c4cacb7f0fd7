package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;

/** Turns chars into bytes of a charset, a buffer at a time. */
public abstract class CharsetEncoder extends Coder<CharBuffer, ByteBuffer> {
    private byte[] replacement;

    protected CharsetEncoder(Charset cs, float averageBytesPerChar, float maxBytesPerChar, byte[] replacement) {
        super(cs, averageBytesPerChar, maxBytesPerChar);
        replaceWith(replacement);
    }

    protected CharsetEncoder(Charset cs, float averageBytesPerChar, float maxBytesPerChar) {
        this(cs, averageBytesPerChar, maxBytesPerChar, new byte[] {(byte) '?'});
    }

    protected abstract CoderResult encodeLoop(CharBuffer in, ByteBuffer out);

    protected CoderResult implFlush(ByteBuffer out) {
        return CoderResult.UNDERFLOW;
    }

    protected void implReset() {
    }

    final CoderResult loop(CharBuffer in, ByteBuffer out) {
        return encodeLoop(in, out);
    }

    final int replacementLength() {
        return replacement.length;
    }

    final void putReplacement(ByteBuffer out) {
        out.put(replacement);
    }

    final ByteBuffer outputBuffer(int size, ByteBuffer full) {
        ByteBuffer b = ByteBuffer.allocate(size);
        return full == null ? b : b.put(full);
    }

    final CoderResult flushTo(ByteBuffer out) {
        return implFlush(out);
    }

    final void resetCoder() {
        implReset();
    }

    public final Charset charset() {
        return charsetOf();
    }

    public final byte[] replacement() {
        return replacement.clone();
    }

    public final CharsetEncoder replaceWith(byte[] newReplacement) {
        if (newReplacement == null) {
            throw new IllegalArgumentException("Null replacement");
        }
        if (newReplacement.length == 0 || newReplacement.length > maxBytesPerChar()) {
            throw new IllegalArgumentException("Illegal replacement");
        }
        replacement = newReplacement.clone();
        return this;
    }

    public boolean isLegalReplacement(byte[] repl) {
        return repl.length > 0 && repl.length <= maxBytesPerChar();
    }

    public CodingErrorAction malformedInputAction() {
        return malformedAction();
    }

    public final CharsetEncoder onMalformedInput(CodingErrorAction newAction) {
        setMalformedAction(newAction);
        return this;
    }

    public CodingErrorAction unmappableCharacterAction() {
        return unmappableAction();
    }

    public final CharsetEncoder onUnmappableCharacter(CodingErrorAction newAction) {
        setUnmappableAction(newAction);
        return this;
    }

    public final float averageBytesPerChar() {
        return average();
    }

    public final float maxBytesPerChar() {
        return maximum();
    }

    public final CoderResult encode(CharBuffer in, ByteBuffer out, boolean endOfInput) {
        return code(in, out, endOfInput);
    }

    public final CoderResult flush(ByteBuffer out) {
        return implFlush(out);
    }

    public final CharsetEncoder reset() {
        implReset();
        return this;
    }

    public final ByteBuffer encode(CharBuffer in) throws CharacterCodingException {
        return codeAll(in);
    }

    public boolean canEncode(char c) {
        return canEncode(CharBuffer.wrap(String.valueOf(c)));
    }

    public boolean canEncode(CharSequence cs) {
        CharsetEncoder probe = charset().newEncoder();
        try {
            probe.encode(CharBuffer.wrap(cs));
            return true;
        } catch (CharacterCodingException e) {
            return false;
        }
    }
}
