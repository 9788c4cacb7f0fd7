package java.util.stream;

import java.util.Spliterator;
import java.util.function.DoubleConsumer;
import java.util.function.IntConsumer;
import java.util.function.LongConsumer;

/**
 * Where a pipeline's elements come from: one at a time (next), for pipelines that may stop early
 * and for iterators, or all at once (all).
 */
abstract class Source {
    /** Hands the next element to the sink; false when there is none. */
    abstract boolean next(Sink sink);

    /** Hands every remaining element to the sink. */
    void all(Sink sink) {
        while (next(sink)) {
            // each call hands on one element
        }
    }

    /** How many elements there are, or -1 when that is not known without traversing them. */
    long exactSize() {
        return -1;
    }

    /** The elements of a spliterator, handed on in the shape of the stream it is the source of. */
    static Source of(final Spliterator<?> spliterator, final Pipeline.Shape shape) {
        return new Source() {
            boolean next(Sink sink) {
                switch (shape) {
                    case INT:
                        return ((Spliterator.OfInt) spliterator).tryAdvance((IntConsumer) sink);
                    case LONG:
                        return ((Spliterator.OfLong) spliterator).tryAdvance((LongConsumer) sink);
                    case DOUBLE:
                        return ((Spliterator.OfDouble) spliterator).tryAdvance((DoubleConsumer) sink);
                    default:
                        return spliterator.tryAdvance(sink);
                }
            }

            void all(Sink sink) {
                switch (shape) {
                    case INT:
                        ((Spliterator.OfInt) spliterator).forEachRemaining((IntConsumer) sink);
                        break;
                    case LONG:
                        ((Spliterator.OfLong) spliterator).forEachRemaining((LongConsumer) sink);
                        break;
                    case DOUBLE:
                        ((Spliterator.OfDouble) spliterator).forEachRemaining((DoubleConsumer) sink);
                        break;
                    default:
                        spliterator.forEachRemaining(sink);
                }
            }

            long exactSize() {
                return spliterator.getExactSizeIfKnown();
            }
        };
    }

    /** The elements of one source, then those of another. */
    static Source concat(final Source first, final Source second) {
        long a = first.exactSize();
        long b = second.exactSize();
        final long size = a < 0 || b < 0 || a + b < 0 ? -1 : a + b;
        return new Source() {
            private boolean firstDone;

            boolean next(Sink sink) {
                if (!firstDone && first.next(sink)) {
                    return true;
                }
                firstDone = true;
                return second.next(sink);
            }

            long exactSize() {
                return size;
            }
        };
    }
}
