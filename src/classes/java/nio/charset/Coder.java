package java.nio.charset;

import java.nio.Buffer;

/**
 * What decoders and encoders share: the actions for malformed input and unmappable chars, and
 * the coding step that applies them around a coder's own loop, from an input buffer of one kind
 * into an output buffer of the other.
 */
abstract class Coder<I extends Buffer, O extends Buffer> {
    private final Charset charset;
    private final float average;
    private final float maximum;
    private CodingErrorAction malformedAction = CodingErrorAction.REPORT;
    private CodingErrorAction unmappableAction = CodingErrorAction.REPORT;

    Coder(Charset charset, float average, float maximum) {
        if (average <= 0 || maximum <= 0) {
            throw new IllegalArgumentException("Non-positive units per unit");
        }
        if (average > maximum) {
            throw new IllegalArgumentException("average exceeds maximum");
        }
        this.charset = charset;
        this.average = average;
        this.maximum = maximum;
    }

    /** Codes as much of in as fits out; stops at an error without passing the faulty units. */
    abstract CoderResult loop(I in, O out);

    abstract int replacementLength();

    abstract void putReplacement(O out);

    /** A fresh output buffer of the given size, holding the units of full (flipped) first. */
    abstract O outputBuffer(int size, O full);

    abstract CoderResult flushTo(O out);

    abstract void resetCoder();

    final Charset charsetOf() {
        return charset;
    }

    final float average() {
        return average;
    }

    final float maximum() {
        return maximum;
    }

    final CodingErrorAction malformedAction() {
        return malformedAction;
    }

    final CodingErrorAction unmappableAction() {
        return unmappableAction;
    }

    final void setMalformedAction(CodingErrorAction action) {
        if (action == null) {
            throw new IllegalArgumentException("Null action");
        }
        malformedAction = action;
    }

    final void setUnmappableAction(CodingErrorAction action) {
        if (action == null) {
            throw new IllegalArgumentException("Null action");
        }
        unmappableAction = action;
    }

    /** One coding step: the loop, with errors reported, replaced or skipped as the actions say. */
    final CoderResult code(I in, O out, boolean endOfInput) {
        for (;;) {
            CoderResult cr = loop(in, out);
            if (cr.isOverflow()) {
                return cr;
            }
            if (cr.isUnderflow()) {
                if (!endOfInput || !in.hasRemaining()) {
                    return cr;
                }
                cr = CoderResult.malformedForLength(in.remaining());
            }
            CodingErrorAction action = cr.isMalformed() ? malformedAction : unmappableAction;
            if (action == CodingErrorAction.REPORT) {
                return cr;
            }
            if (action == CodingErrorAction.REPLACE) {
                if (out.remaining() < replacementLength()) {
                    return CoderResult.OVERFLOW;
                }
                putReplacement(out);
            }
            in.position(in.position() + cr.length());
        }
    }

    /** Codes all that remains of in into a new buffer, flipped for reading. */
    final O codeAll(I in) throws CharacterCodingException {
        resetCoder();
        O out = outputBuffer((int) Math.min(Integer.MAX_VALUE - 8, (long) (in.remaining() * average) + 1), null);
        boolean flushing = false;
        for (;;) {
            CoderResult cr = flushing ? flushTo(out) : code(in, out, true);
            if (cr.isUnderflow()) {
                if (flushing) {
                    break;
                }
                flushing = true;
            } else if (cr.isOverflow()) {
                out.flip();
                out = outputBuffer(2 * out.capacity() + 1, out);
            } else {
                cr.throwException();
            }
        }
        out.flip();
        return out;
    }
}
