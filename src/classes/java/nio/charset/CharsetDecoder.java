package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;

/** Turns bytes of a charset into chars, a buffer at a time. */
public abstract class CharsetDecoder extends Coder<ByteBuffer, CharBuffer> {
    private String replacement = "\uFFFD";

    protected CharsetDecoder(Charset cs, float averageCharsPerByte, float maxCharsPerByte) {
        super(cs, averageCharsPerByte, maxCharsPerByte);
    }

    protected abstract CoderResult decodeLoop(ByteBuffer in, CharBuffer out);

    protected CoderResult implFlush(CharBuffer out) {
        return CoderResult.UNDERFLOW;
    }

    protected void implReset() {
    }

    final CoderResult loop(ByteBuffer in, CharBuffer out) {
        return decodeLoop(in, out);
    }

    final int replacementLength() {
        return replacement.length();
    }

    final void putReplacement(CharBuffer out) {
        out.put(replacement);
    }

    final CharBuffer outputBuffer(int size, CharBuffer full) {
        CharBuffer b = CharBuffer.allocate(size);
        return full == null ? b : b.put(full);
    }

    final CoderResult flushTo(CharBuffer out) {
        return implFlush(out);
    }

    final void resetCoder() {
        implReset();
    }

    public final Charset charset() {
        return charsetOf();
    }

    public final String replacement() {
        return replacement;
    }

    public final CharsetDecoder replaceWith(String newReplacement) {
        if (newReplacement == null) {
            throw new IllegalArgumentException("Null replacement");
        }
        if (newReplacement.isEmpty() || newReplacement.length() > maxCharsPerByte()) {
            throw new IllegalArgumentException("Replacement too long");
        }
        replacement = newReplacement;
        return this;
    }

    public CodingErrorAction malformedInputAction() {
        return malformedAction();
    }

    public final CharsetDecoder onMalformedInput(CodingErrorAction newAction) {
        setMalformedAction(newAction);
        return this;
    }

    public CodingErrorAction unmappableCharacterAction() {
        return unmappableAction();
    }

    public final CharsetDecoder onUnmappableCharacter(CodingErrorAction newAction) {
        setUnmappableAction(newAction);
        return this;
    }

    public final float averageCharsPerByte() {
        return average();
    }

    public final float maxCharsPerByte() {
        return maximum();
    }

    public final CoderResult decode(ByteBuffer in, CharBuffer out, boolean endOfInput) {
        return code(in, out, endOfInput);
    }

    public final CoderResult flush(CharBuffer out) {
        return implFlush(out);
    }

    public final CharsetDecoder reset() {
        implReset();
        return this;
    }

    public final CharBuffer decode(ByteBuffer in) throws CharacterCodingException {
        return codeAll(in);
    }

    public boolean isAutoDetecting() {
        return false;
    }
}
