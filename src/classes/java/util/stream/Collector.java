package java.util.stream;

import java.util.Set;
import java.util.function.BiConsumer;
import java.util.function.BinaryOperator;
import java.util.function.Function;
import java.util.function.Supplier;

/**
 * A mutable reduction: a container made by the supplier, each element folded in by the
 * accumulator, two containers merged by the combiner, and the result made by the finisher.
 */
public interface Collector<T, A, R> {
    Supplier<A> supplier();

    BiConsumer<A, T> accumulator();

    BinaryOperator<A> combiner();

    Function<A, R> finisher();

    Set<Characteristics> characteristics();

    static <T, R> Collector<T, R, R> of(Supplier<R> supplier, BiConsumer<R, T> accumulator,
            BinaryOperator<R> combiner, Characteristics... characteristics) {
        Characteristics[] all = new Characteristics[characteristics.length + 1];
        System.arraycopy(characteristics, 0, all, 0, characteristics.length);
        all[characteristics.length] = Characteristics.IDENTITY_FINISH;
        return new Collectors.CollectorImpl<T, R, R>(supplier, accumulator, combiner, null, all);
    }

    static <T, A, R> Collector<T, A, R> of(Supplier<A> supplier, BiConsumer<A, T> accumulator,
            BinaryOperator<A> combiner, Function<A, R> finisher, Characteristics... characteristics) {
        return new Collectors.CollectorImpl<T, A, R>(supplier, accumulator, combiner, finisher, characteristics);
    }

    /** What a collector promises of itself. */
    enum Characteristics {
        CONCURRENT, UNORDERED, IDENTITY_FINISH
    }
}
