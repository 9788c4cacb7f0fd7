package java.nio.charset;

import java.nio.CharBuffer;

/** Reading chars as code points for the encoders: surrogate pairs, and the unpaired ones. */
final class Surrogates {
    /** A high surrogate ends the input so far: the pair may be completed by more input. */
    static final int NEED_MORE = -1;
    /** A surrogate without its other half. */
    static final int MALFORMED = -2;

    private Surrogates() {
    }

    /** The code point at in's position (a char or a pair), or NEED_MORE or MALFORMED. */
    static int codePointAt(CharBuffer in) {
        int p = in.position();
        char c = in.get(p);
        if (!Character.isSurrogate(c)) {
            return c;
        }
        if (Character.isLowSurrogate(c)) {
            return MALFORMED;
        }
        if (p + 1 >= in.limit()) {
            return NEED_MORE;
        }
        char d = in.get(p + 1);
        return Character.isLowSurrogate(d) ? Character.toCodePoint(c, d) : MALFORMED;
    }

    /** What an encoder reports for a code point (or NEED_MORE, MALFORMED) it cannot encode. */
    static CoderResult unencodable(int cp) {
        if (cp == NEED_MORE) {
            return CoderResult.UNDERFLOW;
        }
        return cp == MALFORMED ? CoderResult.malformedForLength(1)
                : CoderResult.unmappableForLength(Character.charCount(cp));
    }
}
