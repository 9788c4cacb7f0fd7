package java.util.stream;

import java.util.ArrayList;
import java.util.Comparator;
import java.util.Iterator;
import java.util.Objects;
import java.util.Optional;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.BinaryOperator;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.IntFunction;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;
import java.util.function.UnaryOperator;

/** A stage of a stream of objects, and the sources of such streams. */
@SuppressWarnings("unchecked")
class ReferencePipeline<T> extends Pipeline implements Stream<T> {
    ReferencePipeline(Source source) {
        super(source, Shape.REFERENCE);
    }

    ReferencePipeline(Pipeline upstream, Stage stage) {
        super(upstream, stage, Shape.REFERENCE);
    }

    // ---- sources

    static <T> Stream<T> ofArray(Object[] values, int from, int to) {
        Spliterator<?> elements = Spliterators.spliterator(values, from, to,
                Spliterator.ORDERED | Spliterator.IMMUTABLE);
        return new ReferencePipeline<T>(Source.of(elements, Shape.REFERENCE));
    }

    /** seed, then f of each element before, while hasNext (when given) holds. */
    static <T> Stream<T> iterate(final T seed, final Predicate<? super T> hasNext, final UnaryOperator<T> f) {
        Objects.requireNonNull(f);
        return new ReferencePipeline<T>(new Source() {
            private boolean started;
            private boolean finished;
            private T current;

            boolean next(Sink sink) {
                if (finished) {
                    return false;
                }
                T t = started ? f.apply(current) : seed;
                started = true;
                if (hasNext != null && !hasNext.test(t)) {
                    finished = true;
                    current = null;
                    return false;
                }
                current = t;
                sink.accept(t);
                return true;
            }
        });
    }

    static <T> Stream<T> generate(final Supplier<? extends T> s) {
        Objects.requireNonNull(s);
        return new ReferencePipeline<T>(new Source() {
            boolean next(Sink sink) {
                sink.accept(s.get());
                return true;
            }
        });
    }

    static <T> Stream<T> concat(Stream<? extends T> a, Stream<? extends T> b) {
        Objects.requireNonNull(a);
        Objects.requireNonNull(b);
        Source both = Source.concat(sourceOf(a, Shape.REFERENCE), sourceOf(b, Shape.REFERENCE));
        return new ReferencePipeline<T>(both).onClose(closing(closer(a), closer(b)));
    }

    static Runnable closer(final BaseStream<?, ?> s) {
        return new Runnable() {
            public void run() {
                s.close();
            }
        };
    }

    /** The elements of a Builder, a list until it is built. */
    static final class ListBuilder<T> implements Stream.Builder<T> {
        private ArrayList<T> elements = new ArrayList<T>();

        public void accept(T t) {
            if (elements == null) {
                throw new IllegalStateException();
            }
            elements.add(t);
        }

        public Stream<T> build() {
            if (elements == null) {
                throw new IllegalStateException();
            }
            Object[] all = elements.toArray();
            elements = null;
            return ofArray(all, 0, all.length);
        }
    }

    // ---- the mode and close handlers

    public Stream<T> sequential() {
        setParallel(false);
        return this;
    }

    public Stream<T> parallel() {
        setParallel(true);
        return this;
    }

    public Stream<T> unordered() {
        return this;
    }

    public Stream<T> onClose(Runnable closeHandler) {
        addCloseAction(closeHandler);
        return this;
    }

    // ---- intermediate operations

    public Stream<T> filter(final Predicate<? super T> predicate) {
        Objects.requireNonNull(predicate);
        return new ReferencePipeline<T>(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(Object t) {
                        if (predicate.test((T) t)) {
                            downstream.accept(t);
                        }
                    }
                };
            }
        });
    }

    public <R> Stream<R> map(final Function<? super T, ? extends R> mapper) {
        Objects.requireNonNull(mapper);
        return new ReferencePipeline<R>(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(Object t) {
                        downstream.accept(mapper.apply((T) t));
                    }
                };
            }
        });
    }

    public IntStream mapToInt(final ToIntFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new IntPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(Object t) {
                        downstream.accept(mapper.applyAsInt((T) t));
                    }
                };
            }
        });
    }

    public LongStream mapToLong(final ToLongFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new LongPipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(Object t) {
                        downstream.accept(mapper.applyAsLong((T) t));
                    }
                };
            }
        });
    }

    public DoubleStream mapToDouble(final ToDoubleFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new DoublePipeline(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(Object t) {
                        downstream.accept(mapper.applyAsDouble((T) t));
                    }
                };
            }
        });
    }

    /** The stage of a flatMap to streams of the shape. */
    private Stage flatMapping(final Function<? super T, ? extends BaseStream<?, ?>> mapper, final Shape shape) {
        Objects.requireNonNull(mapper);
        return new Stage(0) {
            Sink wrap(Sink downstream) {
                return new FlatMapping(downstream, shape) {
                    public void accept(Object t) {
                        pushAll(mapper.apply((T) t));
                    }
                };
            }
        };
    }

    public <R> Stream<R> flatMap(Function<? super T, ? extends Stream<? extends R>> mapper) {
        return new ReferencePipeline<R>(this, flatMapping(mapper, Shape.REFERENCE));
    }

    public IntStream flatMapToInt(Function<? super T, ? extends IntStream> mapper) {
        return new IntPipeline(this, flatMapping(mapper, Shape.INT));
    }

    public LongStream flatMapToLong(Function<? super T, ? extends LongStream> mapper) {
        return new LongPipeline(this, flatMapping(mapper, Shape.LONG));
    }

    public DoubleStream flatMapToDouble(Function<? super T, ? extends DoubleStream> mapper) {
        return new DoublePipeline(this, flatMapping(mapper, Shape.DOUBLE));
    }

    public <R> Stream<R> mapMulti(final BiConsumer<? super T, ? super Consumer<R>> mapper) {
        Objects.requireNonNull(mapper);
        return new ReferencePipeline<R>(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(Object t) {
                        mapper.accept((T) t, (Consumer<R>) (Consumer<?>) downstream);
                    }
                };
            }
        });
    }

    public Stream<T> distinct() {
        return new ReferencePipeline<T>(this, distinctStage());
    }

    public Stream<T> sorted() {
        return sorted(null);
    }

    public Stream<T> sorted(final Comparator<? super T> comparator) {
        return new ReferencePipeline<T>(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Barrier(downstream) {
                    private final ArrayList<T> elements = new ArrayList<T>();

                    public void accept(Object t) {
                        elements.add((T) t);
                    }

                    void handOn() {
                        elements.sort(comparator);
                        pushAll(elements, downstream);
                    }
                };
            }
        });
    }

    public Stream<T> peek(final Consumer<? super T> action) {
        Objects.requireNonNull(action);
        return new ReferencePipeline<T>(this, new Stage(KEEPS_SIZE) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    public void accept(Object t) {
                        action.accept((T) t);
                        downstream.accept(t);
                    }
                };
            }
        });
    }

    public Stream<T> limit(long maxSize) {
        return new ReferencePipeline<T>(this, limitStage(maxSize));
    }

    public Stream<T> skip(long n) {
        return new ReferencePipeline<T>(this, skipStage(n));
    }

    public Stream<T> takeWhile(final Predicate<? super T> predicate) {
        Objects.requireNonNull(predicate);
        return new ReferencePipeline<T>(this, new Stage(SHORT_CIRCUIT) {
            Sink wrap(Sink downstream) {
                return new While(downstream, true) {
                    public void accept(Object t) {
                        if (holds(predicate.test((T) t))) {
                            downstream.accept(t);
                        }
                    }
                };
            }
        });
    }

    public Stream<T> dropWhile(final Predicate<? super T> predicate) {
        Objects.requireNonNull(predicate);
        return new ReferencePipeline<T>(this, new Stage(0) {
            Sink wrap(Sink downstream) {
                return new While(downstream, false) {
                    public void accept(Object t) {
                        if (!holds(predicate.test((T) t))) {
                            downstream.accept(t);
                        }
                    }
                };
            }
        });
    }

    // ---- terminal operations

    public void forEach(final Consumer<? super T> action) {
        Objects.requireNonNull(action);
        evaluate(new Sink() {
            public void accept(Object t) {
                action.accept((T) t);
            }
        }, false);
    }

    public void forEachOrdered(Consumer<? super T> action) {
        forEach(action);
    }

    public Object[] toArray() {
        return collectToList().toArray();
    }

    public <A> A[] toArray(IntFunction<A[]> generator) {
        ArrayList<T> all = collectToList();
        A[] array = generator.apply(all.size());
        if (array.length != all.size()) {
            throw new IllegalStateException("Begin size " + all.size() + " is not equal to fixed size "
                    + array.length);
        }
        for (int i = 0; i < array.length; i++) {
            ((Object[]) array)[i] = all.get(i);
        }
        return array;
    }

    private ArrayList<T> collectToList() {
        return collect(new Supplier<ArrayList<T>>() {
            public ArrayList<T> get() {
                return new ArrayList<T>();
            }
        }, new BiConsumer<ArrayList<T>, T>() {
            public void accept(ArrayList<T> list, T t) {
                list.add(t);
            }
        }, null);
    }

    public T reduce(final T identity, final BinaryOperator<T> accumulator) {
        return reduce(identity, accumulator, null);
    }

    public Optional<T> reduce(final BinaryOperator<T> accumulator) {
        Objects.requireNonNull(accumulator);
        Object result = evaluate(new Sink() {
            Object result = NONE;

            public void accept(Object t) {
                result = result == NONE ? t : accumulator.apply((T) result, (T) t);
            }
        }, false).result;
        return result == NONE ? Optional.<T>empty() : Optional.of((T) result);
    }

    public <U> U reduce(final U identity, final BiFunction<U, ? super T, U> accumulator,
            BinaryOperator<U> combiner) {
        Objects.requireNonNull(accumulator);
        return evaluate(new Sink() {
            U result = identity;

            public void accept(Object t) {
                result = accumulator.apply(result, (T) t);
            }
        }, false).result;
    }

    public <R> R collect(Supplier<R> supplier, final BiConsumer<R, ? super T> accumulator, BiConsumer<R, R> combiner) {
        final R container = supplier.get();
        Objects.requireNonNull(accumulator);
        evaluate(new Sink() {
            public void accept(Object t) {
                accumulator.accept(container, (T) t);
            }
        }, false);
        return container;
    }

    public <R, A> R collect(Collector<? super T, A, R> collector) {
        A container = collect(collector.supplier(), collector.accumulator(), null);
        return collector.characteristics().contains(Collector.Characteristics.IDENTITY_FINISH) ? (R) container
                : collector.finisher().apply(container);
    }

    public Optional<T> min(Comparator<? super T> comparator) {
        return reduce(BinaryOperator.<T>minBy(comparator));
    }

    public Optional<T> max(Comparator<? super T> comparator) {
        return reduce(BinaryOperator.<T>maxBy(comparator));
    }

    public long count() {
        return countElements();
    }

    private boolean matches(final Predicate<? super T> predicate, int kind) {
        Objects.requireNonNull(predicate);
        return matches(new Match(kind) {
            public void accept(Object t) {
                seen(predicate.test((T) t));
            }
        });
    }

    public boolean anyMatch(Predicate<? super T> predicate) {
        return matches(predicate, ANY);
    }

    public boolean allMatch(Predicate<? super T> predicate) {
        return matches(predicate, ALL);
    }

    public boolean noneMatch(Predicate<? super T> predicate) {
        return matches(predicate, NONE_OF);
    }

    public Optional<T> findFirst() {
        Object first = firstElement();
        return first == NONE ? Optional.<T>empty() : Optional.of((T) first);
    }

    public Optional<T> findAny() {
        return findFirst();
    }

    public Iterator<T> iterator() {
        final Puller elements = puller();
        return new Iterator<T>() {
            public boolean hasNext() {
                return elements.advance();
            }

            public T next() {
                return (T) elements.take();
            }
        };
    }

    public Spliterator<T> spliterator() {
        long size = exactSize();
        Iterator<T> elements = iterator();
        return size < 0 ? Spliterators.spliteratorUnknownSize(elements, Spliterator.ORDERED)
                : Spliterators.spliterator(elements, size, Spliterator.ORDERED);
    }
}
