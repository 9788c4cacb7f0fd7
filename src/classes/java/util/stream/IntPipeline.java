package java.util.stream;

import java.util.Arrays;
import java.util.IntSummaryStatistics;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.OptionalDouble;
import java.util.OptionalInt;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiConsumer;
import java.util.function.IntBinaryOperator;
import java.util.function.IntConsumer;
import java.util.function.IntFunction;
import java.util.function.IntPredicate;
import java.util.function.IntSupplier;
import java.util.function.IntToDoubleFunction;
import java.util.function.IntToLongFunction;
import java.util.function.IntUnaryOperator;
import java.util.function.ObjIntConsumer;
import java.util.function.Supplier;

/** A stage of a stream of ints, and the sources of such streams. */
class IntPipeline extends Pipeline implements IntStream {
    IntPipeline(Source source) {
        super(source, Shape.INT);
    }

    IntPipeline(Pipeline upstream, Stage stage) {
        super(upstream, stage, Shape.INT);
    }

    // ---- sources

    static IntStream ofArray(int[] values, int from, int to) {
        Spliterator<?> elements = Spliterators.spliterator(values, from, to,
                Spliterator.ORDERED | Spliterator.IMMUTABLE);
        return new IntPipeline(Source.of(elements, Shape.INT));
    }

    /** first to last, both included (none when last is below first). */
    static IntStream rangeClosed(final int first, final int last) {
        return new IntPipeline(new Source() {
            private int next = first;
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
                for (int i = next; i < last; i++) {
                    sink.accept(i);
                }
                sink.accept(last);
            }

            long exactSize() {
                return done ? 0 : (long) last - next + 1;
            }
        });
    }

    static IntStream iterate(final int seed, final IntPredicate hasNext, final IntUnaryOperator f) {
        Objects.requireNonNull(f);
        return new IntPipeline(new Source() {
            private boolean started;
            private boolean finished;
            private int current;

            boolean next(Sink sink) {
                if (finished) {
                    return false;
                }
                int t = started ? f.applyAsInt(current) : seed;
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

    static IntStream generate(final IntSupplier s) {
        Objects.requireNonNull(s);
        return new IntPipeline(new Source() {
            boolean next(Sink sink) {
                sink.accept(s.getAsInt());
                return true;
            }
        });
    }

    static IntStream concat(IntStream a, IntStream b) {
        Objects.requireNonNull(a);
        Objects.requireNonNull(b);
        Source both = Source.concat(sourceOf(a, Shape.INT), sourceOf(b, Shape.INT));
        return new IntPipeline(both).onClose(closing(ReferencePipeline.closer(a), ReferencePipeline.closer(b)));
    }

    /** A growing array of ints: the elements of toArray, sorted and a builder. */
    static final class Ints extends Sink {
        int[] values = new int[16];
        int size;

        public void accept(int value) {
            if (size == values.length) {
                values = Arrays.copyOf(values, size * 2);
            }
            values[size++] = value;
        }

        int[] toArray() {
            return Arrays.copyOf(values, size);
        }

        /** Hands the ints to sink, as long as it wants them. */
        void handOn(Sink sink) {
            for (int i = 0; i < size && !sink.cancellationRequested(); i++) {
                sink.accept(values[i]);
            }
        }
    }

    static final class ArrayBuilder implements IntStream.Builder {
        private Ints elements = new Ints();

        public void accept(int t) {
            if (elements == null) {
                throw new IllegalStateException();
            }
            elements.accept(t);
        }

        public IntStream build() {
            if (elements == null) {
                throw new IllegalStateException();
            }
            int[] all = elements.toArray();
            elements = null;
            return ofArray(all, 0, all.length);
        }
    }

    // ---- the mode and close handlers

    public IntStream sequential() {
        setParallel(false);
        return this;
    }

    public IntStream parallel() {
        setParallel(true);
        return this;
    }

    public IntStream unordered() {
        return this;
    }

    public IntStream onClose(Runnable closeHandler) {
        addCloseAction(closeHandler);
        return this;
    }

    // ---- intermediate operations

    public IntStream filter(final IntPredicate predicate) {
        Objects.requireNonNull(predicate);
        return new IntPipeline(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(int value) {
                        if (predicate.test(value)) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        });
    }

    public IntStream map(final IntUnaryOperator mapper) {
        Objects.requireNonNull(mapper);
        return new IntPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(int value) {
                        downstream.accept(mapper.applyAsInt(value));
                    }
                };
            }
        });
    }

    public <U> Stream<U> mapToObj(final IntFunction<? extends U> mapper) {
        Objects.requireNonNull(mapper);
        return new ReferencePipeline<U>(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(int value) {
                        downstream.accept(mapper.apply(value));
                    }
                };
            }
        });
    }

    public LongStream mapToLong(final IntToLongFunction mapper) {
        Objects.requireNonNull(mapper);
        return new LongPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(int value) {
                        downstream.accept(mapper.applyAsLong(value));
                    }
                };
            }
        });
    }

    public DoubleStream mapToDouble(final IntToDoubleFunction mapper) {
        Objects.requireNonNull(mapper);
        return new DoublePipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(int value) {
                        downstream.accept(mapper.applyAsDouble(value));
                    }
                };
            }
        });
    }

    public IntStream flatMap(final IntFunction<? extends IntStream> mapper) {
        Objects.requireNonNull(mapper);
        return new IntPipeline(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new FlatMapping(downstream, Shape.INT) {
                    public void accept(int value) {
                        pushAll(mapper.apply(value));
                    }
                };
            }
        });
    }

    public IntStream distinct() {
        return new IntPipeline(this, distinctStage());
    }

    public IntStream sorted() {
        return new IntPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Barrier(downstream) {
                    private final Ints elements = new Ints();

                    public void accept(int value) {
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

    public IntStream peek(final IntConsumer action) {
        Objects.requireNonNull(action);
        return new IntPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(int value) {
                        action.accept(value);
                        downstream.accept(value);
                    }
                };
            }
        });
    }

    public IntStream limit(long maxSize) {
        return new IntPipeline(this, limitStage(maxSize));
    }

    public IntStream skip(long n) {
        return new IntPipeline(this, skipStage(n));
    }

    public IntStream takeWhile(final IntPredicate predicate) {
        Objects.requireNonNull(predicate);
        return new IntPipeline(this, new Stage(SHORT_CIRCUIT) {
            Sink wrap(Sink downstream) {
                return new While(downstream, true) {
                    public void accept(int value) {
                        if (holds(predicate.test(value))) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        });
    }

    public IntStream dropWhile(final IntPredicate predicate) {
        Objects.requireNonNull(predicate);
        return new IntPipeline(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new While(downstream, false) {
                    public void accept(int value) {
                        if (!holds(predicate.test(value))) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        });
    }

    public LongStream asLongStream() {
        return new LongPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(int value) {
                        downstream.accept((long) value);
                    }
                };
            }
        });
    }

    public DoubleStream asDoubleStream() {
        return new DoublePipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(int value) {
                        downstream.accept((double) value);
                    }
                };
            }
        });
    }

    public Stream<Integer> boxed() {
        return new ReferencePipeline<Integer>(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(int value) {
                        downstream.accept((Object) Integer.valueOf(value));
                    }
                };
            }
        });
    }

    // ---- terminal operations

    public void forEach(final IntConsumer action) {
        Objects.requireNonNull(action);
        evaluate(new Sink() {
            public void accept(int value) {
                action.accept(value);
            }
        }, false);
    }

    public void forEachOrdered(IntConsumer action) {
        forEach(action);
    }

    public int[] toArray() {
        return evaluate(new Ints(), false).toArray();
    }

    public int reduce(final int identity, final IntBinaryOperator op) {
        Objects.requireNonNull(op);
        return evaluate(new Sink() {
            int result = identity;

            public void accept(int value) {
                result = op.applyAsInt(result, value);
            }
        }, false).result;
    }

    public OptionalInt reduce(final IntBinaryOperator op) {
        Objects.requireNonNull(op);
        class Reduction extends Sink {
            boolean any;
            int result;

            public void accept(int value) {
                result = any ? op.applyAsInt(result, value) : value;
                any = true;
            }
        }
        Reduction reduced = evaluate(new Reduction(), false);
        return reduced.any ? OptionalInt.of(reduced.result) : OptionalInt.empty();
    }

    public <R> R collect(Supplier<R> supplier, final ObjIntConsumer<R> accumulator, BiConsumer<R, R> combiner) {
        final R container = supplier.get();
        Objects.requireNonNull(accumulator);
        evaluate(new Sink() {
            public void accept(int value) {
                accumulator.accept(container, value);
            }
        }, false);
        return container;
    }

    public int sum() {
        return evaluate(new Sink() {
            int sum;

            public void accept(int value) {
                sum += value;
            }
        }, false).sum;
    }

    public OptionalInt min() {
        return reduce(new IntBinaryOperator() {
            public int applyAsInt(int a, int b) {
                return Math.min(a, b);
            }
        });
    }

    public OptionalInt max() {
        return reduce(new IntBinaryOperator() {
            public int applyAsInt(int a, int b) {
                return Math.max(a, b);
            }
        });
    }

    public long count() {
        return countElements();
    }

    public OptionalDouble average() {
        IntSummaryStatistics s = summaryStatistics();
        return s.getCount() > 0 ? OptionalDouble.of(s.getAverage()) : OptionalDouble.empty();
    }

    public IntSummaryStatistics summaryStatistics() {
        final IntSummaryStatistics s = new IntSummaryStatistics();
        forEach(s);
        return s;
    }

    private boolean matches(final IntPredicate predicate, int kind) {
        Objects.requireNonNull(predicate);
        return matches(new Match(kind) {
            public void accept(int value) {
                seen(predicate.test(value));
            }
        });
    }

    public boolean anyMatch(IntPredicate predicate) {
        return matches(predicate, ANY);
    }

    public boolean allMatch(IntPredicate predicate) {
        return matches(predicate, ALL);
    }

    public boolean noneMatch(IntPredicate predicate) {
        return matches(predicate, NONE_OF);
    }

    public OptionalInt findFirst() {
        Object first = firstElement();
        return first == NONE ? OptionalInt.empty() : OptionalInt.of((Integer) first);
    }

    public OptionalInt findAny() {
        return findFirst();
    }

    public PrimitiveIterator.OfInt iterator() {
        final Puller elements = puller();
        return new PrimitiveIterator.OfInt() {
            public boolean hasNext() {
                return elements.advance();
            }

            public int nextInt() {
                return (Integer) elements.take();
            }
        };
    }

    public Spliterator.OfInt spliterator() {
        final long size = exactSize();
        final PrimitiveIterator.OfInt elements = iterator();
        return new Spliterator.OfInt() {
            public boolean tryAdvance(IntConsumer action) {
                if (!elements.hasNext()) {
                    return false;
                }
                action.accept(elements.nextInt());
                return true;
            }

            public Spliterator.OfInt trySplit() {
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
