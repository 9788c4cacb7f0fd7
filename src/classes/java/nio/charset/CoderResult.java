package java.nio.charset;

import java.nio.BufferOverflowException;
import java.nio.BufferUnderflowException;

/** Why a coding step stopped: input used up, output full, or an error over some input units. */
public class CoderResult {
    private static final int UNDERFLOW_KIND = 0;
    private static final int OVERFLOW_KIND = 1;
    private static final int MALFORMED_KIND = 2;
    private static final int UNMAPPABLE_KIND = 3;

    public static final CoderResult UNDERFLOW = new CoderResult(UNDERFLOW_KIND, 0);
    public static final CoderResult OVERFLOW = new CoderResult(OVERFLOW_KIND, 0);

    private static final CoderResult[] MALFORMED = cached(MALFORMED_KIND);
    private static final CoderResult[] UNMAPPABLE = cached(UNMAPPABLE_KIND);

    private final int kind;
    private final int length;

    private CoderResult(int kind, int length) {
        this.kind = kind;
        this.length = length;
    }

    private static CoderResult[] cached(int kind) {
        CoderResult[] results = new CoderResult[5];
        for (int i = 1; i < results.length; i++) {
            results[i] = new CoderResult(kind, i);
        }
        return results;
    }

    private static CoderResult of(CoderResult[] cache, int kind, int length) {
        if (length <= 0) {
            throw new IllegalArgumentException("Non-positive length");
        }
        return length < cache.length ? cache[length] : new CoderResult(kind, length);
    }

    public static CoderResult malformedForLength(int length) {
        return of(MALFORMED, MALFORMED_KIND, length);
    }

    public static CoderResult unmappableForLength(int length) {
        return of(UNMAPPABLE, UNMAPPABLE_KIND, length);
    }

    public boolean isUnderflow() {
        return kind == UNDERFLOW_KIND;
    }

    public boolean isOverflow() {
        return kind == OVERFLOW_KIND;
    }

    public boolean isError() {
        return kind >= MALFORMED_KIND;
    }

    public boolean isMalformed() {
        return kind == MALFORMED_KIND;
    }

    public boolean isUnmappable() {
        return kind == UNMAPPABLE_KIND;
    }

    public int length() {
        if (!isError()) {
            throw new UnsupportedOperationException();
        }
        return length;
    }

    public void throwException() throws CharacterCodingException {
        switch (kind) {
            case UNDERFLOW_KIND:
                throw new BufferUnderflowException();
            case OVERFLOW_KIND:
                throw new BufferOverflowException();
            case MALFORMED_KIND:
                throw new MalformedInputException(length);
            default:
                throw new UnmappableCharacterException(length);
        }
    }

    public String toString() {
        String[] names = {"UNDERFLOW", "OVERFLOW", "MALFORMED", "UNMAPPABLE"};
        return isError() ? names[kind] + "[" + length + "]" : names[kind];
    }
}
