package java.lang;

import java.util.Objects;
import java.util.Spliterator;
import java.util.function.IntConsumer;

/** The chars or the code points of a char sequence, as ints: the source of chars() and codePoints(). */
final class CharSpliterator implements Spliterator.OfInt {
    private final CharSequence text;
    private final boolean codePoints;
    private int index;

    CharSpliterator(CharSequence text, boolean codePoints) {
        this.text = text;
        this.codePoints = codePoints;
    }

    public boolean tryAdvance(IntConsumer action) {
        Objects.requireNonNull(action);
        if (index >= text.length()) {
            return false;
        }
        char c = text.charAt(index++);
        if (codePoints && Character.isHighSurrogate(c) && index < text.length()
                && Character.isLowSurrogate(text.charAt(index))) {
            action.accept(Character.toCodePoint(c, text.charAt(index++)));
        } else {
            action.accept(c);
        }
        return true;
    }

    public Spliterator.OfInt trySplit() {
        return null;
    }

    public long estimateSize() {
        return text.length() - index;
    }

    public int characteristics() {
        return codePoints ? Spliterator.ORDERED : Spliterator.ORDERED | Spliterator.SIZED | Spliterator.SUBSIZED;
    }
}
