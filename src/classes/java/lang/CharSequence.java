package java.lang;

/** A readable sequence of chars. */
public interface CharSequence {
    int length();

    char charAt(int index);

    CharSequence subSequence(int start, int end);

    String toString();

    default boolean isEmpty() {
        return length() == 0;
    }

    default java.util.stream.IntStream chars() {
        return java.util.stream.StreamSupport.intStream(new CharSpliterator(this, false), false);
    }

    /** The code points: a surrogate pair as one, an unpaired surrogate as itself. */
    default java.util.stream.IntStream codePoints() {
        return java.util.stream.StreamSupport.intStream(new CharSpliterator(this, true), false);
    }
}
