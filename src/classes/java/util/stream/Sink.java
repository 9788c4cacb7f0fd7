package java.util.stream;

import java.util.function.Consumer;
import java.util.function.DoubleConsumer;
import java.util.function.IntConsumer;
import java.util.function.LongConsumer;

/**
 * What a stage of a pipeline hands its elements to: the next stage's sink, or the terminal
 * operation's. Elements arrive between begin() and end(); a sink that wants no more (a limit
 * reached, a match found) says so through cancellationRequested(), which the source checks before
 * each element when the pipeline can stop early. A sink of objects takes primitives boxed.
 */
abstract class Sink implements Consumer<Object>, IntConsumer, LongConsumer, DoubleConsumer {
    void begin() {
    }

    void end() {
    }

    boolean cancellationRequested() {
        return false;
    }

    public void accept(Object t) {
        throw new IllegalStateException("an object reached a sink of primitive values");
    }

    public void accept(int value) {
        accept((Object) Integer.valueOf(value));
    }

    public void accept(long value) {
        accept((Object) Long.valueOf(value));
    }

    public void accept(double value) {
        accept((Object) Double.valueOf(value));
    }

    /** The sink of an intermediate stage, which hands what it makes to the next sink. */
    abstract static class Chained extends Sink {
        final Sink downstream;

        Chained(Sink downstream) {
            this.downstream = downstream;
        }

        void begin() {
            downstream.begin();
        }

        void end() {
            downstream.end();
        }

        boolean cancellationRequested() {
            return downstream.cancellationRequested();
        }
    }
}
