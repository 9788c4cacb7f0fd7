package java.util.stream;

import java.util.Objects;
import java.util.Spliterator;
import java.util.function.Supplier;

/** Streams over spliterators: how collections and other sources of elements become streams. */
public final class StreamSupport {
    private StreamSupport() {
    }

    public static <T> Stream<T> stream(Spliterator<T> spliterator, boolean parallel) {
        Stream<T> s = new ReferencePipeline<T>(source(spliterator, Pipeline.Shape.REFERENCE));
        return parallel ? s.parallel() : s;
    }

    public static IntStream intStream(Spliterator.OfInt spliterator, boolean parallel) {
        IntStream s = new IntPipeline(source(spliterator, Pipeline.Shape.INT));
        return parallel ? s.parallel() : s;
    }

    public static LongStream longStream(Spliterator.OfLong spliterator, boolean parallel) {
        LongStream s = new LongPipeline(source(spliterator, Pipeline.Shape.LONG));
        return parallel ? s.parallel() : s;
    }

    public static DoubleStream doubleStream(Spliterator.OfDouble spliterator, boolean parallel) {
        DoubleStream s = new DoublePipeline(source(spliterator, Pipeline.Shape.DOUBLE));
        return parallel ? s.parallel() : s;
    }

    // The spliterator the supplier gives, taken when a terminal operation runs.

    public static <T> Stream<T> stream(Supplier<? extends Spliterator<T>> supplier, int characteristics,
            boolean parallel) {
        Stream<T> s = new ReferencePipeline<T>(late(supplier, Pipeline.Shape.REFERENCE));
        return parallel ? s.parallel() : s;
    }

    public static IntStream intStream(Supplier<? extends Spliterator.OfInt> supplier, int characteristics,
            boolean parallel) {
        IntStream s = new IntPipeline(late(supplier, Pipeline.Shape.INT));
        return parallel ? s.parallel() : s;
    }

    public static LongStream longStream(Supplier<? extends Spliterator.OfLong> supplier, int characteristics,
            boolean parallel) {
        LongStream s = new LongPipeline(late(supplier, Pipeline.Shape.LONG));
        return parallel ? s.parallel() : s;
    }

    public static DoubleStream doubleStream(Supplier<? extends Spliterator.OfDouble> supplier, int characteristics,
            boolean parallel) {
        DoubleStream s = new DoublePipeline(late(supplier, Pipeline.Shape.DOUBLE));
        return parallel ? s.parallel() : s;
    }

    private static Source late(final Supplier<? extends Spliterator<?>> supplier, final Pipeline.Shape shape) {
        Objects.requireNonNull(supplier);
        return new Source() {
            private Source source;

            private Source source() {
                if (source == null) {
                    source = Source.of(supplier.get(), shape);
                }
                return source;
            }

            boolean next(Sink sink) {
                return source().next(sink);
            }

            void all(Sink sink) {
                source().all(sink);
            }
        };
    }

    private static Source source(Spliterator<?> spliterator, Pipeline.Shape shape) {
        return Source.of(Objects.requireNonNull(spliterator), shape);
    }
}
