package java.util.stream;

import java.util.Arrays;
import java.util.LongSummaryStatistics;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.OptionalDouble;
import java.util.OptionalLong;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiConsumer;
import java.util.function.LongBinaryOperator;
import java.util.function.LongConsumer;
import java.util.function.LongFunction;
import java.util.function.LongPredicate;
import java.util.function.LongSupplier;
import java.util.function.LongToDoubleFunction;
import java.util.function.LongToIntFunction;
import java.util.function.LongUnaryOperator;
import java.util.function.ObjLongConsumer;
import java.util.function.Supplier;

/** A stage of a stream of longs, and the sources of such streams. */
class LongPipeline extends Pipeline implements LongStream {
    LongPipeline(Source source) {
        super(source, Shape.LONG);
    }

    LongPipeline(Pipeline upstream, Stage stage) {
        super(upstream, stage, Shape.LONG);
    }

    // ---- sources

    static LongStream ofArray(long[] values, int from, int to) {
        Spliterator<?> elements = Spliterators.spliterator(values, from, to,
                Spliterator.ORDERED | Spliterator.IMMUTABLE);
        return new LongPipeline(Source.of(elements, Shape.LONG));
    }

    /** first to last, both included (none when last is below first). */
    static LongStream rangeClosed(final long first, final long last) {
        return new LongPipeline(new Source() {
            private long next = first;
            private boolean done = first > last;

            boolean next(Sink sink) {
                if (done) {
                    return false;
                }
                done = next == last;
                sink.accept(next++);
                return true;
            }

            void all(Sink sink) {
                if (done) {
                    return;
                }
                done = true;
                for (long i = next; i < last; i++) {
                    sink.accept(i);
                }
                sink.accept(last);
            }

            long exactSize() {
                long size = last - next + 1;
                return done ? 0 : size > 0 ? size : -1;
            }
        });
    }

    static LongStream iterate(final long seed, final LongPredicate hasNext, final LongUnaryOperator f) {
        Objects.requireNonNull(f);
        return new LongPipeline(new Source() {
            private boolean started;
            private boolean finished;
            private long current;

            boolean next(Sink sink) {
                if (finished) {
                    return false;
                }
                long t = started ? f.applyAsLong(current) : seed;
                started = true;
                if (hasNext != null && !hasNext.test(t)) {
                    finished = true;
                    return false;
                }
                current = t;
                sink.accept(t);
                return true;
            }
        });
    }

    static LongStream generate(final LongSupplier s) {
        Objects.requireNonNull(s);
        return new LongPipeline(new Source() {
            boolean next(Sink sink) {
                sink.accept(s.getAsLong());
                return true;
            }
        });
    }

    static LongStream concat(LongStream a, LongStream b) {
        Objects.requireNonNull(a);
        Objects.requireNonNull(b);
        Source both = Source.concat(sourceOf(a, Shape.LONG), sourceOf(b, Shape.LONG));
        return new LongPipeline(both).onClose(closing(ReferencePipeline.closer(a), ReferencePipeline.closer(b)));
    }

    /** A growing array of longs: the elements of toArray, sorted and a builder. */
    static final class Longs extends Sink {
        long[] values = new long[16];
        int size;

        public void accept(long value) {
            if (size == values.length) {
                values = Arrays.copyOf(values, size * 2);
            }
            values[size++] = value;
        }

        long[] toArray() {
            return Arrays.copyOf(values, size);
        }

        /** Hands the longs to sink, as long as it wants them. */
        void handOn(Sink sink) {
            for (int i = 0; i < size && !sink.cancellationRequested(); i++) {
                sink.accept(values[i]);
            }
        }
    }

    static final class ArrayBuilder implements LongStream.Builder {
        private Longs elements = new Longs();

        public void accept(long t) {
            if (elements == null) {
                throw new IllegalStateException();
            }
            elements.accept(t);
        }

        public LongStream build() {
            if (elements == null) {
                throw new IllegalStateException();
            }
            long[] all = elements.toArray();
            elements = null;
            return ofArray(all, 0, all.length);
        }
    }

    // ---- the mode and close handlers

    public LongStream sequential() {
        setParallel(false);
        return this;
    }

    public LongStream parallel() {
        setParallel(true);
        return this;
    }

    public LongStream unordered() {
        return this;
    }

    public LongStream onClose(Runnable closeHandler) {
        addCloseAction(closeHandler);
        return this;
    }

    // ---- intermediate operations

    public LongStream filter(final LongPredicate predicate) {
        Objects.requireNonNull(predicate);
        return new LongPipeline(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(long value) {
                        if (predicate.test(value)) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        });
    }

    public LongStream map(final LongUnaryOperator mapper) {
        Objects.requireNonNull(mapper);
        return new LongPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(long value) {
                        downstream.accept(mapper.applyAsLong(value));
                    }
                };
            }
        });
    }

    public <U> Stream<U> mapToObj(final LongFunction<? extends U> mapper) {
        Objects.requireNonNull(mapper);
        return new ReferencePipeline<U>(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(long value) {
                        downstream.accept(mapper.apply(value));
                    }
                };
            }
        });
    }

    public IntStream mapToInt(final LongToIntFunction mapper) {
        Objects.requireNonNull(mapper);
        return new IntPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(long value) {
                        downstream.accept(mapper.applyAsInt(value));
                    }
                };
            }
        });
    }

    public DoubleStream mapToDouble(final LongToDoubleFunction mapper) {
        Objects.requireNonNull(mapper);
        return new DoublePipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(long value) {
                        downstream.accept(mapper.applyAsDouble(value));
                    }
                };
            }
        });
    }

    public LongStream flatMap(final LongFunction<? extends LongStream> mapper) {
        Objects.requireNonNull(mapper);
        return new LongPipeline(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new FlatMapping(downstream, Shape.LONG) {
                    public void accept(long value) {
                        pushAll(mapper.apply(value));
                    }
                };
            }
        });
    }

    public LongStream distinct() {
        return new LongPipeline(this, distinctStage());
    }

    public LongStream sorted() {
        return new LongPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Barrier(downstream) {
                    private final Longs elements = new Longs();

                    public void accept(long value) {
                        elements.accept(value);
                    }

                    void handOn() {
                        Arrays.sort(elements.values, 0, elements.size);
                        elements.handOn(downstream);
                    }
                };
            }
        });
    }

    public LongStream peek(final LongConsumer action) {
        Objects.requireNonNull(action);
        return new LongPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(long value) {
                        action.accept(value);
                        downstream.accept(value);
                    }
                };
            }
        });
    }

    public LongStream limit(long maxSize) {
        return new LongPipeline(this, limitStage(maxSize));
    }

    public LongStream skip(long n) {
        return new LongPipeline(this, skipStage(n));
    }

    public LongStream takeWhile(final LongPredicate predicate) {
        Objects.requireNonNull(predicate);
        return new LongPipeline(this, new Stage(SHORT_CIRCUIT) {
            Sink wrap(Sink downstream) {
                return new While(downstream, true) {
                    public void accept(long value) {
                        if (holds(predicate.test(value))) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        });
    }

    public LongStream dropWhile(final LongPredicate predicate) {
        Objects.requireNonNull(predicate);
        return new LongPipeline(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new While(downstream, false) {
                    public void accept(long value) {
                        if (!holds(predicate.test(value))) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        });
    }

    public DoubleStream asDoubleStream() {
        return new DoublePipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(long value) {
                        downstream.accept((double) value);
                    }
                };
            }
        });
    }

    public Stream<Long> boxed() {
        return new ReferencePipeline<Long>(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(long value) {
                        downstream.accept((Object) Long.valueOf(value));
                    }
                };
            }
        });
    }

    // ---- terminal operations

    public void forEach(final LongConsumer action) {
        Objects.requireNonNull(action);
        evaluate(new Sink() {
            public void accept(long value) {
                action.accept(value);
            }
        }, false);
    }

    public void forEachOrdered(LongConsumer action) {
        forEach(action);
    }

    public long[] toArray() {
        return evaluate(new Longs(), false).toArray();
    }

    public long reduce(final long identity, final LongBinaryOperator op) {
        Objects.requireNonNull(op);
        return evaluate(new Sink() {
            long result = identity;

            public void accept(long value) {
                result = op.applyAsLong(result, value);
            }
        }, false).result;
    }

    public OptionalLong reduce(final LongBinaryOperator op) {
        Objects.requireNonNull(op);
        class Reduction extends Sink {
            boolean any;
            long result;

            public void accept(long value) {
                result = any ? op.applyAsLong(result, value) : value;
                any = true;
            }
        }
        Reduction reduced = evaluate(new Reduction(), false);
        return reduced.any ? OptionalLong.of(reduced.result) : OptionalLong.empty();
    }

    public <R> R collect(Supplier<R> supplier, final ObjLongConsumer<R> accumulator, BiConsumer<R, R> combiner) {
        final R container = supplier.get();
        Objects.requireNonNull(accumulator);
        evaluate(new Sink() {
            public void accept(long value) {
                accumulator.accept(container, value);
            }
        }, false);
        return container;
    }

    public long sum() {
        return evaluate(new Sink() {
            long sum;

            public void accept(long value) {
                sum += value;
            }
        }, false).sum;
    }

    public OptionalLong min() {
        return reduce(new LongBinaryOperator() {
            public long applyAsLong(long a, long b) {
                return Math.min(a, b);
            }
        });
    }

    public OptionalLong max() {
        return reduce(new LongBinaryOperator() {
            public long applyAsLong(long a, long b) {
                return Math.max(a, b);
            }
        });
    }

    public long count() {
        return countElements();
    }

    public OptionalDouble average() {
        LongSummaryStatistics s = summaryStatistics();
        return s.getCount() > 0 ? OptionalDouble.of(s.getAverage()) : OptionalDouble.empty();
    }

    public LongSummaryStatistics summaryStatistics() {
        final LongSummaryStatistics s = new LongSummaryStatistics();
        forEach(s);
        return s;
    }

    private boolean matches(final LongPredicate predicate, int kind) {
        Objects.requireNonNull(predicate);
        return matches(new Match(kind) {
            public void accept(long value) {
                seen(predicate.test(value));
            }
        });
    }

    public boolean anyMatch(LongPredicate predicate) {
        return matches(predicate, ANY);
    }

    public boolean allMatch(LongPredicate predicate) {
        return matches(predicate, ALL);
    }

    public boolean noneMatch(LongPredicate predicate) {
        return matches(predicate, NONE_OF);
    }

    public OptionalLong findFirst() {
        Object first = firstElement();
        return first == NONE ? OptionalLong.empty() : OptionalLong.of((Long) first);
    }

    public OptionalLong findAny() {
        return findFirst();
    }

    public PrimitiveIterator.OfLong iterator() {
        final Puller elements = puller();
        return new PrimitiveIterator.OfLong() {
            public boolean hasNext() {
                return elements.advance();
            }

            public long nextLong() {
                return (Long) elements.take();
            }
        };
    }

    public Spliterator.OfLong spliterator() {
        final long size = exactSize();
        final PrimitiveIterator.OfLong elements = iterator();
        return new Spliterator.OfLong() {
            public boolean tryAdvance(LongConsumer action) {
                if (!elements.hasNext()) {
                    return false;
                }
                action.accept(elements.nextLong());
                return true;
            }

            public Spliterator.OfLong trySplit() {
                return null;
            }

            public long estimateSize() {
                return size < 0 ? Long.MAX_VALUE : size;
            }

            public int characteristics() {
                return size < 0 ? Spliterator.ORDERED : Spliterator.ORDERED | Spliterator.SIZED;
            }
        };
    }
}
