package java.util.stream;

import java.util.Arrays;
import java.util.DoubleSummaryStatistics;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.OptionalDouble;
import java.util.OptionalDouble;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiConsumer;
import java.util.function.DoubleBinaryOperator;
import java.util.function.DoubleConsumer;
import java.util.function.DoubleFunction;
import java.util.function.DoublePredicate;
import java.util.function.DoubleSupplier;
import java.util.function.DoubleToIntFunction;
import java.util.function.DoubleToLongFunction;
import java.util.function.DoubleUnaryOperator;
import java.util.function.ObjDoubleConsumer;
import java.util.function.Supplier;

/** A stage of a stream of doubles, and the sources of such streams. */
class DoublePipeline extends Pipeline implements DoubleStream {
    DoublePipeline(Source source) {
        super(source, Shape.DOUBLE);
    }

    DoublePipeline(Pipeline upstream, Stage stage) {
        super(upstream, stage, Shape.DOUBLE);
    }

    // ---- sources

    static DoubleStream ofArray(double[] values, int from, int to) {
        Spliterator<?> elements = Spliterators.spliterator(values, from, to,
                Spliterator.ORDERED | Spliterator.IMMUTABLE);
        return new DoublePipeline(Source.of(elements, Shape.DOUBLE));
    }

    /** first to last, both included (none when last is below first). */
    static DoubleStream iterate(final double seed, final DoublePredicate hasNext, final DoubleUnaryOperator f) {
        Objects.requireNonNull(f);
        return new DoublePipeline(new Source() {
            private boolean started;
            private boolean finished;
            private double current;

            boolean next(Sink sink) {
                if (finished) {
                    return false;
                }
                double t = started ? f.applyAsDouble(current) : seed;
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

    static DoubleStream generate(final DoubleSupplier s) {
        Objects.requireNonNull(s);
        return new DoublePipeline(new Source() {
            boolean next(Sink sink) {
                sink.accept(s.getAsDouble());
                return true;
            }
        });
    }

    static DoubleStream concat(DoubleStream a, DoubleStream b) {
        Objects.requireNonNull(a);
        Objects.requireNonNull(b);
        Source both = Source.concat(sourceOf(a, Shape.DOUBLE), sourceOf(b, Shape.DOUBLE));
        return new DoublePipeline(both).onClose(closing(ReferencePipeline.closer(a), ReferencePipeline.closer(b)));
    }

    /** A growing array of doubles: the elements of toArray, sorted and a builder. */
    static final class Doubles extends Sink {
        double[] values = new double[16];
        int size;

        public void accept(double value) {
            if (size == values.length) {
                values = Arrays.copyOf(values, size * 2);
            }
            values[size++] = value;
        }

        double[] toArray() {
            return Arrays.copyOf(values, size);
        }

        /** Hands the doubles to sink, as long as it wants them. */
        void handOn(Sink sink) {
            for (int i = 0; i < size && !sink.cancellationRequested(); i++) {
                sink.accept(values[i]);
            }
        }
    }

    static final class ArrayBuilder implements DoubleStream.Builder {
        private Doubles elements = new Doubles();

        public void accept(double t) {
            if (elements == null) {
                throw new IllegalStateException();
            }
            elements.accept(t);
        }

        public DoubleStream build() {
            if (elements == null) {
                throw new IllegalStateException();
            }
            double[] all = elements.toArray();
            elements = null;
            return ofArray(all, 0, all.length);
        }
    }

    // ---- the mode and close handlers

    public DoubleStream sequential() {
        setParallel(false);
        return this;
    }

    public DoubleStream parallel() {
        setParallel(true);
        return this;
    }

    public DoubleStream unordered() {
        return this;
    }

    public DoubleStream onClose(Runnable closeHandler) {
        addCloseAction(closeHandler);
        return this;
    }

    // ---- intermediate operations

    public DoubleStream filter(final DoublePredicate predicate) {
        Objects.requireNonNull(predicate);
        return new DoublePipeline(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(double value) {
                        if (predicate.test(value)) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        });
    }

    public DoubleStream map(final DoubleUnaryOperator mapper) {
        Objects.requireNonNull(mapper);
        return new DoublePipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(double value) {
                        downstream.accept(mapper.applyAsDouble(value));
                    }
                };
            }
        });
    }

    public <U> Stream<U> mapToObj(final DoubleFunction<? extends U> mapper) {
        Objects.requireNonNull(mapper);
        return new ReferencePipeline<U>(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(double value) {
                        downstream.accept(mapper.apply(value));
                    }
                };
            }
        });
    }

    public LongStream mapToLong(final DoubleToLongFunction mapper) {
        Objects.requireNonNull(mapper);
        return new LongPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(double value) {
                        downstream.accept(mapper.applyAsLong(value));
                    }
                };
            }
        });
    }

    public IntStream mapToInt(final DoubleToIntFunction mapper) {
        Objects.requireNonNull(mapper);
        return new IntPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(double value) {
                        downstream.accept(mapper.applyAsInt(value));
                    }
                };
            }
        });
    }

    public DoubleStream flatMap(final DoubleFunction<? extends DoubleStream> mapper) {
        Objects.requireNonNull(mapper);
        return new DoublePipeline(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new FlatMapping(downstream, Shape.DOUBLE) {
                    public void accept(double value) {
                        pushAll(mapper.apply(value));
                    }
                };
            }
        });
    }

    public DoubleStream distinct() {
        return new DoublePipeline(this, distinctStage());
    }

    public DoubleStream sorted() {
        return new DoublePipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Barrier(downstream) {
                    private final Doubles elements = new Doubles();

                    public void accept(double value) {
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

    public DoubleStream peek(final DoubleConsumer action) {
        Objects.requireNonNull(action);
        return new DoublePipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(double value) {
                        action.accept(value);
                        downstream.accept(value);
                    }
                };
            }
        });
    }

    public DoubleStream limit(long maxSize) {
        return new DoublePipeline(this, limitStage(maxSize));
    }

    public DoubleStream skip(long n) {
        return new DoublePipeline(this, skipStage(n));
    }

    public DoubleStream takeWhile(final DoublePredicate predicate) {
        Objects.requireNonNull(predicate);
        return new DoublePipeline(this, new Stage(SHORT_CIRCUIT) {
            Sink wrap(Sink downstream) {
                return new While(downstream, true) {
                    public void accept(double value) {
                        if (holds(predicate.test(value))) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        });
    }

    public DoubleStream dropWhile(final DoublePredicate predicate) {
        Objects.requireNonNull(predicate);
        return new DoublePipeline(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new While(downstream, false) {
                    public void accept(double value) {
                        if (!holds(predicate.test(value))) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        });
    }

    public Stream<Double> boxed() {
        return new ReferencePipeline<Double>(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(double value) {
                        downstream.accept((Object) Double.valueOf(value));
                    }
                };
            }
        });
    }

    // ---- terminal operations

    public void forEach(final DoubleConsumer action) {
        Objects.requireNonNull(action);
        evaluate(new Sink() {
            public void accept(double value) {
                action.accept(value);
            }
        }, false);
    }

    public void forEachOrdered(DoubleConsumer action) {
        forEach(action);
    }

    public double[] toArray() {
        return evaluate(new Doubles(), false).toArray();
    }

    public double reduce(final double identity, final DoubleBinaryOperator op) {
        Objects.requireNonNull(op);
        return evaluate(new Sink() {
            double result = identity;

            public void accept(double value) {
                result = op.applyAsDouble(result, value);
            }
        }, false).result;
    }

    public OptionalDouble reduce(final DoubleBinaryOperator op) {
        Objects.requireNonNull(op);
        class Reduction extends Sink {
            boolean any;
            double result;

            public void accept(double value) {
                result = any ? op.applyAsDouble(result, value) : value;
                any = true;
            }
        }
        Reduction reduced = evaluate(new Reduction(), false);
        return reduced.any ? OptionalDouble.of(reduced.result) : OptionalDouble.empty();
    }

    public <R> R collect(Supplier<R> supplier, final ObjDoubleConsumer<R> accumulator, BiConsumer<R, R> combiner) {
        final R container = supplier.get();
        Objects.requireNonNull(accumulator);
        evaluate(new Sink() {
            public void accept(double value) {
                accumulator.accept(container, value);
            }
        }, false);
        return container;
    }

    /** The compensated sum, as summaryStatistics() adds. */
    public double sum() {
        return summaryStatistics().getSum();
    }

    public OptionalDouble min() {
        return reduce(new DoubleBinaryOperator() {
            public double applyAsDouble(double a, double b) {
                return Math.min(a, b);
            }
        });
    }

    public OptionalDouble max() {
        return reduce(new DoubleBinaryOperator() {
            public double applyAsDouble(double a, double b) {
                return Math.max(a, b);
            }
        });
    }

    public long count() {
        return countElements();
    }

    public OptionalDouble average() {
        DoubleSummaryStatistics s = summaryStatistics();
        return s.getCount() > 0 ? OptionalDouble.of(s.getAverage()) : OptionalDouble.empty();
    }

    public DoubleSummaryStatistics summaryStatistics() {
        final DoubleSummaryStatistics s = new DoubleSummaryStatistics();
        forEach(s);
        return s;
    }

    private boolean matches(final DoublePredicate predicate, int kind) {
        Objects.requireNonNull(predicate);
        return matches(new Match(kind) {
            public void accept(double value) {
                seen(predicate.test(value));
            }
        });
    }

    public boolean anyMatch(DoublePredicate predicate) {
        return matches(predicate, ANY);
    }

    public boolean allMatch(DoublePredicate predicate) {
        return matches(predicate, ALL);
    }

    public boolean noneMatch(DoublePredicate predicate) {
        return matches(predicate, NONE_OF);
    }

    public OptionalDouble findFirst() {
        Object first = firstElement();
        return first == NONE ? OptionalDouble.empty() : OptionalDouble.of((Double) first);
    }

    public OptionalDouble findAny() {
        return findFirst();
    }

    public PrimitiveIterator.OfDouble iterator() {
        final Puller elements = puller();
        return new PrimitiveIterator.OfDouble() {
            public boolean hasNext() {
                return elements.advance();
            }

            public double nextDouble() {
                return (Double) elements.take();
            }
        };
    }

    public Spliterator.OfDouble spliterator() {
        final long size = exactSize();
        final PrimitiveIterator.OfDouble elements = iterator();
        return new Spliterator.OfDouble() {
            public boolean tryAdvance(DoubleConsumer action) {
                if (!elements.hasNext()) {
                    return false;
                }
                action.accept(elements.nextDouble());
                return true;
            }

            public Spliterator.OfDouble trySplit() {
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
