package java.util.stream;

import java.util.AbstractMap;
import java.util.AbstractSet;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Comparator;
import java.util.DoubleSummaryStatistics;
import java.util.HashMap;
import java.util.HashSet;
import java.util.IntSummaryStatistics;
import java.util.Iterator;
import java.util.List;
import java.util.LongSummaryStatistics;
import java.util.Map;
import java.util.Objects;
import java.util.Optional;
import java.util.Set;
import java.util.StringJoiner;
import java.util.TreeSet;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.BinaryOperator;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;

/**
 * The common collectors: into collections and maps, joined text, counts, sums, means, extremes and
 * summaries, groups and partitions, and collectors that adapt other collectors. Each is a Folding:
 * a container made, each element folded in, two containers merged, the container finished.
 */
@SuppressWarnings("unchecked")
public final class Collectors {
    private Collectors() {
    }

    static final Set<Collector.Characteristics> IDENTITY = characteristics(Collector.Characteristics.IDENTITY_FINISH);
    static final Set<Collector.Characteristics> NONE = characteristics();
    static final Set<Collector.Characteristics> UNORDERED_IDENTITY = characteristics(
            Collector.Characteristics.UNORDERED, Collector.Characteristics.IDENTITY_FINISH);
    static final Set<Collector.Characteristics> UNORDERED = characteristics(Collector.Characteristics.UNORDERED);

    /** An unmodifiable set of characteristics, in their declared order. */
    static Set<Collector.Characteristics> characteristics(Collector.Characteristics... all) {
        TreeSet<Collector.Characteristics> set = new TreeSet<Collector.Characteristics>();
        Collections.addAll(set, all);
        return Collections.unmodifiableSet(set);
    }

    /** A collector of four functions, as Collector.of makes it. */
    static final class CollectorImpl<T, A, R> implements Collector<T, A, R> {
        private final Supplier<A> supplier;
        private final BiConsumer<A, T> accumulator;
        private final BinaryOperator<A> combiner;
        private final Function<A, R> finisher;
        private final Set<Characteristics> characteristics;

        CollectorImpl(Supplier<A> supplier, BiConsumer<A, T> accumulator, BinaryOperator<A> combiner,
                Function<A, R> finisher, Characteristics[] characteristics) {
            this.supplier = Objects.requireNonNull(supplier);
            this.accumulator = Objects.requireNonNull(accumulator);
            this.combiner = Objects.requireNonNull(combiner);
            this.finisher = finisher != null ? finisher : (Function<A, R>) Function.identity();
            this.characteristics = Collectors.characteristics(Objects.requireNonNull(characteristics));
        }

        public Supplier<A> supplier() {
            return supplier;
        }

        public BiConsumer<A, T> accumulator() {
            return accumulator;
        }

        public BinaryOperator<A> combiner() {
            return combiner;
        }

        public Function<A, R> finisher() {
            return finisher;
        }

        public Set<Characteristics> characteristics() {
            return characteristics;
        }
    }

    /** A collector written as the four steps of a reduction into a container. */
    abstract static class Folding<T, A, R> implements Collector<T, A, R> {
        private final Set<Characteristics> characteristics;

        Folding(Set<Characteristics> characteristics) {
            this.characteristics = characteristics;
        }

        abstract A container();

        abstract void fold(A container, T t);

        abstract A merge(A a, A b);

        R finish(A container) {
            return (R) container;
        }

        public Supplier<A> supplier() {
            return new Supplier<A>() {
                public A get() {
                    return container();
                }
            };
        }

        public BiConsumer<A, T> accumulator() {
            return new BiConsumer<A, T>() {
                public void accept(A container, T t) {
                    fold(container, t);
                }
            };
        }

        public BinaryOperator<A> combiner() {
            return new BinaryOperator<A>() {
                public A apply(A a, A b) {
                    return merge(a, b);
                }
            };
        }

        public Function<A, R> finisher() {
            return new Function<A, R>() {
                public R apply(A container) {
                    return finish(container);
                }
            };
        }

        public Set<Characteristics> characteristics() {
            return characteristics;
        }
    }

    /** A holder of one value, the container of reductions to a single value. */
    static final class Box<V> {
        V value;
        boolean present;

        Box(V value) {
            this.value = value;
        }
    }

    // ---- collections

    public static <T, C extends Collection<T>> Collector<T, ?, C> toCollection(final Supplier<C> collectionFactory) {
        Objects.requireNonNull(collectionFactory);
        return new Folding<T, C, C>(IDENTITY) {
            C container() {
                return collectionFactory.get();
            }

            void fold(C c, T t) {
                c.add(t);
            }

            C merge(C a, C b) {
                a.addAll(b);
                return a;
            }
        };
    }

    public static <T> Collector<T, ?, List<T>> toList() {
        return toCollection(new Supplier<List<T>>() {
            public List<T> get() {
                return new ArrayList<T>();
            }
        });
    }

    public static <T> Collector<T, ?, Set<T>> toSet() {
        return withCharacteristics(Collectors.<T, Set<T>>toCollection(new Supplier<Set<T>>() {
            public Set<T> get() {
                return new HashSet<T>();
            }
        }), UNORDERED_IDENTITY);
    }

    /** The collector with other characteristics. */
    private static <T, A, R> Collector<T, A, R> withCharacteristics(Collector<T, A, R> c, Set<Collector.Characteristics> ch) {
        return new CollectorImpl<T, A, R>(c.supplier(), c.accumulator(), c.combiner(), c.finisher(),
                ch.toArray(new Collector.Characteristics[0]));
    }

    public static <T> Collector<T, ?, List<T>> toUnmodifiableList() {
        return collectingAndThen(Collectors.<T>toList(), new Function<List<T>, List<T>>() {
            public List<T> apply(List<T> list) {
                return List.copyOf(list);
            }
        });
    }

    public static <T> Collector<T, ?, Set<T>> toUnmodifiableSet() {
        return withCharacteristics(collectingAndThen(Collectors.<T>toSet(), new Function<Set<T>, Set<T>>() {
            public Set<T> apply(Set<T> set) {
                return Set.copyOf(set);
            }
        }), UNORDERED);
    }

    // ---- text

    public static Collector<CharSequence, ?, String> joining() {
        return new Folding<CharSequence, StringBuilder, String>(NONE) {
            StringBuilder container() {
                return new StringBuilder();
            }

            void fold(StringBuilder sb, CharSequence s) {
                sb.append(s);
            }

            StringBuilder merge(StringBuilder a, StringBuilder b) {
                return a.append(b);
            }

            String finish(StringBuilder sb) {
                return sb.toString();
            }
        };
    }

    public static Collector<CharSequence, ?, String> joining(CharSequence delimiter) {
        return joining(delimiter, "", "");
    }

    public static Collector<CharSequence, ?, String> joining(final CharSequence delimiter, final CharSequence prefix,
            final CharSequence suffix) {
        Objects.requireNonNull(delimiter);
        Objects.requireNonNull(prefix);
        Objects.requireNonNull(suffix);
        return new Folding<CharSequence, StringJoiner, String>(NONE) {
            StringJoiner container() {
                return new StringJoiner(delimiter, prefix, suffix);
            }

            void fold(StringJoiner joiner, CharSequence s) {
                joiner.add(s);
            }

            StringJoiner merge(StringJoiner a, StringJoiner b) {
                return a.merge(b);
            }

            String finish(StringJoiner joiner) {
                return joiner.toString();
            }
        };
    }

    // ---- adapters

    public static <T, U, A, R> Collector<T, ?, R> mapping(final Function<? super T, ? extends U> mapper,
            final Collector<? super U, A, R> downstream) {
        Objects.requireNonNull(mapper);
        final BiConsumer<A, ? super U> fold = downstream.accumulator();
        return new CollectorImpl<T, A, R>(downstream.supplier(), new BiConsumer<A, T>() {
            public void accept(A container, T t) {
                ((BiConsumer<A, U>) fold).accept(container, mapper.apply(t));
            }
        }, downstream.combiner(), downstream.finisher(), array(downstream.characteristics()));
    }

    public static <T, U, A, R> Collector<T, ?, R> flatMapping(
            final Function<? super T, ? extends Stream<? extends U>> mapper, final Collector<? super U, A, R> downstream) {
        Objects.requireNonNull(mapper);
        final BiConsumer<A, ? super U> fold = downstream.accumulator();
        return new CollectorImpl<T, A, R>(downstream.supplier(), new BiConsumer<A, T>() {
            public void accept(final A container, T t) {
                Stream<? extends U> s = mapper.apply(t);
                if (s == null) {
                    return;
                }
                try {
                    s.forEach(new java.util.function.Consumer<U>() {
                        public void accept(U u) {
                            ((BiConsumer<A, U>) fold).accept(container, u);
                        }
                    });
                } finally {
                    s.close();
                }
            }
        }, downstream.combiner(), downstream.finisher(), array(downstream.characteristics()));
    }

    public static <T, A, R> Collector<T, ?, R> filtering(final Predicate<? super T> predicate,
            final Collector<? super T, A, R> downstream) {
        Objects.requireNonNull(predicate);
        final BiConsumer<A, ? super T> fold = downstream.accumulator();
        return new CollectorImpl<T, A, R>(downstream.supplier(), new BiConsumer<A, T>() {
            public void accept(A container, T t) {
                if (predicate.test(t)) {
                    ((BiConsumer<A, T>) fold).accept(container, t);
                }
            }
        }, downstream.combiner(), downstream.finisher(), array(downstream.characteristics()));
    }

    public static <T, A, R, RR> Collector<T, A, RR> collectingAndThen(Collector<T, A, R> downstream,
            final Function<R, RR> finisher) {
        Objects.requireNonNull(finisher);
        final Function<A, R> first = downstream.finisher();
        Set<Collector.Characteristics> ch = new HashSet<Collector.Characteristics>(downstream.characteristics());
        ch.remove(Collector.Characteristics.IDENTITY_FINISH);
        return new CollectorImpl<T, A, RR>(downstream.supplier(), downstream.accumulator(), downstream.combiner(),
                new Function<A, RR>() {
                    public RR apply(A container) {
                        return finisher.apply(first.apply(container));
                    }
                }, ch.toArray(new Collector.Characteristics[0]));
    }

    private static Collector.Characteristics[] array(Set<Collector.Characteristics> ch) {
        return ch.toArray(new Collector.Characteristics[0]);
    }

    // ---- counts, sums, means, extremes and summaries

    public static <T> Collector<T, ?, Long> counting() {
        return summingLong(new ToLongFunction<T>() {
            public long applyAsLong(T t) {
                return 1L;
            }
        });
    }

    public static <T> Collector<T, ?, Optional<T>> minBy(Comparator<? super T> comparator) {
        return reducing(BinaryOperator.<T>minBy(comparator));
    }

    public static <T> Collector<T, ?, Optional<T>> maxBy(Comparator<? super T> comparator) {
        return reducing(BinaryOperator.<T>maxBy(comparator));
    }

    public static <T> Collector<T, ?, Integer> summingInt(final ToIntFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new Folding<T, int[], Integer>(NONE) {
            int[] container() {
                return new int[1];
            }

            void fold(int[] sum, T t) {
                sum[0] += mapper.applyAsInt(t);
            }

            int[] merge(int[] a, int[] b) {
                a[0] += b[0];
                return a;
            }

            Integer finish(int[] sum) {
                return sum[0];
            }
        };
    }

    public static <T> Collector<T, ?, Long> summingLong(final ToLongFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new Folding<T, long[], Long>(NONE) {
            long[] container() {
                return new long[1];
            }

            void fold(long[] sum, T t) {
                sum[0] += mapper.applyAsLong(t);
            }

            long[] merge(long[] a, long[] b) {
                a[0] += b[0];
                return a;
            }

            Long finish(long[] sum) {
                return sum[0];
            }
        };
    }

    public static <T> Collector<T, ?, Double> summingDouble(ToDoubleFunction<? super T> mapper) {
        return collectingAndThen(summarizingDouble(mapper), new Function<DoubleSummaryStatistics, Double>() {
            public Double apply(DoubleSummaryStatistics s) {
                return s.getSum();
            }
        });
    }

    public static <T> Collector<T, ?, Double> averagingInt(ToIntFunction<? super T> mapper) {
        return collectingAndThen(summarizingInt(mapper), new Function<IntSummaryStatistics, Double>() {
            public Double apply(IntSummaryStatistics s) {
                return s.getAverage();
            }
        });
    }

    public static <T> Collector<T, ?, Double> averagingLong(ToLongFunction<? super T> mapper) {
        return collectingAndThen(summarizingLong(mapper), new Function<LongSummaryStatistics, Double>() {
            public Double apply(LongSummaryStatistics s) {
                return s.getAverage();
            }
        });
    }

    public static <T> Collector<T, ?, Double> averagingDouble(ToDoubleFunction<? super T> mapper) {
        return collectingAndThen(summarizingDouble(mapper), new Function<DoubleSummaryStatistics, Double>() {
            public Double apply(DoubleSummaryStatistics s) {
                return s.getAverage();
            }
        });
    }

    public static <T> Collector<T, ?, IntSummaryStatistics> summarizingInt(final ToIntFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new Folding<T, IntSummaryStatistics, IntSummaryStatistics>(IDENTITY) {
            IntSummaryStatistics container() {
                return new IntSummaryStatistics();
            }

            void fold(IntSummaryStatistics s, T t) {
                s.accept(mapper.applyAsInt(t));
            }

            IntSummaryStatistics merge(IntSummaryStatistics a, IntSummaryStatistics b) {
                a.combine(b);
                return a;
            }
        };
    }

    public static <T> Collector<T, ?, LongSummaryStatistics> summarizingLong(final ToLongFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new Folding<T, LongSummaryStatistics, LongSummaryStatistics>(IDENTITY) {
            LongSummaryStatistics container() {
                return new LongSummaryStatistics();
            }

            void fold(LongSummaryStatistics s, T t) {
                s.accept(mapper.applyAsLong(t));
            }

            LongSummaryStatistics merge(LongSummaryStatistics a, LongSummaryStatistics b) {
                a.combine(b);
                return a;
            }
        };
    }

    public static <T> Collector<T, ?, DoubleSummaryStatistics> summarizingDouble(
            final ToDoubleFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new Folding<T, DoubleSummaryStatistics, DoubleSummaryStatistics>(IDENTITY) {
            DoubleSummaryStatistics container() {
                return new DoubleSummaryStatistics();
            }

            void fold(DoubleSummaryStatistics s, T t) {
                s.accept(mapper.applyAsDouble(t));
            }

            DoubleSummaryStatistics merge(DoubleSummaryStatistics a, DoubleSummaryStatistics b) {
                a.combine(b);
                return a;
            }
        };
    }

    // ---- reductions

    public static <T> Collector<T, ?, T> reducing(T identity, BinaryOperator<T> op) {
        return reducing(identity, Function.<T>identity(), op);
    }

    public static <T, U> Collector<T, ?, U> reducing(final U identity, final Function<? super T, ? extends U> mapper,
            final BinaryOperator<U> op) {
        Objects.requireNonNull(mapper);
        Objects.requireNonNull(op);
        return new Folding<T, Box<U>, U>(NONE) {
            Box<U> container() {
                return new Box<U>(identity);
            }

            void fold(Box<U> box, T t) {
                box.value = op.apply(box.value, mapper.apply(t));
            }

            Box<U> merge(Box<U> a, Box<U> b) {
                a.value = op.apply(a.value, b.value);
                return a;
            }

            U finish(Box<U> box) {
                return box.value;
            }
        };
    }

    public static <T> Collector<T, ?, Optional<T>> reducing(final BinaryOperator<T> op) {
        Objects.requireNonNull(op);
        return new Folding<T, Box<T>, Optional<T>>(NONE) {
            Box<T> container() {
                return new Box<T>(null);
            }

            void fold(Box<T> box, T t) {
                box.value = box.present ? op.apply(box.value, t) : t;
                box.present = true;
            }

            Box<T> merge(Box<T> a, Box<T> b) {
                if (b.present) {
                    fold(a, b.value);
                }
                return a;
            }

            Optional<T> finish(Box<T> box) {
                return Optional.ofNullable(box.value);
            }
        };
    }

    // ---- groups and partitions

    public static <T, K> Collector<T, ?, Map<K, List<T>>> groupingBy(Function<? super T, ? extends K> classifier) {
        return groupingBy(classifier, Collectors.<T>toList());
    }

    public static <T, K, A, D> Collector<T, ?, Map<K, D>> groupingBy(Function<? super T, ? extends K> classifier,
            Collector<? super T, A, D> downstream) {
        return groupingBy(classifier, new Supplier<Map<K, D>>() {
            public Map<K, D> get() {
                return new HashMap<K, D>();
            }
        }, downstream);
    }

    /** Groups in a map of the factory's, each key's elements collected by downstream. */
    public static <T, K, D, A, M extends Map<K, D>> Collector<T, ?, M> groupingBy(
            final Function<? super T, ? extends K> classifier, final Supplier<M> mapFactory,
            final Collector<? super T, A, D> downstream) {
        Objects.requireNonNull(classifier);
        Objects.requireNonNull(mapFactory);
        final Supplier<A> newGroup = downstream.supplier();
        final BiConsumer<A, ? super T> fold = downstream.accumulator();
        final BinaryOperator<A> combine = downstream.combiner();
        final Function<A, D> finish = downstream.finisher();
        final boolean identity = downstream.characteristics().contains(Collector.Characteristics.IDENTITY_FINISH);
        return new Folding<T, Map<K, A>, M>(identity ? IDENTITY : NONE) {
            Map<K, A> container() {
                return (Map<K, A>) mapFactory.get();
            }

            private final Function<K, A> makeGroup = new Function<K, A>() {
                public A apply(K key) {
                    return newGroup.get();
                }
            };

            void fold(Map<K, A> groups, T t) {
                K key = Objects.requireNonNull(classifier.apply(t), "element cannot be mapped to a null key");
                ((BiConsumer<A, T>) fold).accept(groups.computeIfAbsent(key, makeGroup), t);
            }

            Map<K, A> merge(Map<K, A> a, Map<K, A> b) {
                for (Map.Entry<K, A> e : b.entrySet()) {
                    a.merge(e.getKey(), e.getValue(), combine);
                }
                return a;
            }

            M finish(Map<K, A> groups) {
                if (!identity) {
                    for (Map.Entry<K, A> e : groups.entrySet()) {
                        ((Map.Entry<K, Object>) (Map.Entry<K, ?>) e).setValue(finish.apply(e.getValue()));
                    }
                }
                return (M) groups;
            }
        };
    }

    public static <T> Collector<T, ?, Map<Boolean, List<T>>> partitioningBy(Predicate<? super T> predicate) {
        return partitioningBy(predicate, Collectors.<T>toList());
    }

    public static <T, D, A> Collector<T, ?, Map<Boolean, D>> partitioningBy(final Predicate<? super T> predicate,
            final Collector<? super T, A, D> downstream) {
        Objects.requireNonNull(predicate);
        final Supplier<A> newGroup = downstream.supplier();
        final BiConsumer<A, ? super T> fold = downstream.accumulator();
        final BinaryOperator<A> combine = downstream.combiner();
        final Function<A, D> finish = downstream.finisher();
        final boolean identity = downstream.characteristics().contains(Collector.Characteristics.IDENTITY_FINISH);
        return new Folding<T, Partition<A>, Map<Boolean, D>>(identity ? IDENTITY : NONE) {
            Partition<A> container() {
                return new Partition<A>(newGroup.get(), newGroup.get());
            }

            void fold(Partition<A> p, T t) {
                ((BiConsumer<A, T>) fold).accept(predicate.test(t) ? p.forTrue : p.forFalse, t);
            }

            Partition<A> merge(Partition<A> a, Partition<A> b) {
                return new Partition<A>(combine.apply(a.forTrue, b.forTrue), combine.apply(a.forFalse, b.forFalse));
            }

            Map<Boolean, D> finish(Partition<A> p) {
                return identity ? (Map<Boolean, D>) (Map<Boolean, ?>) p
                        : new Partition<D>(finish.apply(p.forTrue), finish.apply(p.forFalse));
            }
        };
    }

    /** The map of a partition: false and true, in that order. */
    static final class Partition<V> extends AbstractMap<Boolean, V> {
        final V forTrue;
        final V forFalse;

        Partition(V forTrue, V forFalse) {
            this.forTrue = forTrue;
            this.forFalse = forFalse;
        }

        public Set<Map.Entry<Boolean, V>> entrySet() {
            return new AbstractSet<Map.Entry<Boolean, V>>() {
                public Iterator<Map.Entry<Boolean, V>> iterator() {
                    return List.of(Map.entry(false, forFalse), Map.entry(true, forTrue)).iterator();
                }

                public int size() {
                    return 2;
                }
            };
        }

        public boolean containsKey(Object key) {
            return key instanceof Boolean;
        }

        public V get(Object key) {
            return key instanceof Boolean ? ((Boolean) key ? forTrue : forFalse) : null;
        }
    }

    // ---- maps

    public static <T, K, U> Collector<T, ?, Map<K, U>> toMap(final Function<? super T, ? extends K> keyMapper,
            final Function<? super T, ? extends U> valueMapper) {
        Objects.requireNonNull(keyMapper);
        Objects.requireNonNull(valueMapper);
        return new Folding<T, Map<K, U>, Map<K, U>>(IDENTITY) {
            Map<K, U> container() {
                return new HashMap<K, U>();
            }

            void fold(Map<K, U> map, T t) {
                put(map, keyMapper.apply(t), Objects.requireNonNull(valueMapper.apply(t)));
            }

            Map<K, U> merge(Map<K, U> a, Map<K, U> b) {
                for (Map.Entry<K, U> e : b.entrySet()) {
                    put(a, e.getKey(), e.getValue());
                }
                return a;
            }
        };
    }

    /** Enters a key that must be new. */
    private static <K, U> void put(Map<K, U> map, K key, U value) {
        U before = map.putIfAbsent(key, value);
        if (before != null) {
            throw new IllegalStateException(String.format("Duplicate key %s (attempted merging values %s and %s)",
                    key, before, value));
        }
    }

    public static <T, K, U> Collector<T, ?, Map<K, U>> toMap(Function<? super T, ? extends K> keyMapper,
            Function<? super T, ? extends U> valueMapper, BinaryOperator<U> mergeFunction) {
        return toMap(keyMapper, valueMapper, mergeFunction, new Supplier<Map<K, U>>() {
            public Map<K, U> get() {
                return new HashMap<K, U>();
            }
        });
    }

    public static <T, K, U, M extends Map<K, U>> Collector<T, ?, M> toMap(
            final Function<? super T, ? extends K> keyMapper, final Function<? super T, ? extends U> valueMapper,
            final BinaryOperator<U> mergeFunction, final Supplier<M> mapFactory) {
        Objects.requireNonNull(keyMapper);
        Objects.requireNonNull(valueMapper);
        Objects.requireNonNull(mergeFunction);
        Objects.requireNonNull(mapFactory);
        return new Folding<T, M, M>(IDENTITY) {
            M container() {
                return mapFactory.get();
            }

            void fold(M map, T t) {
                map.merge(keyMapper.apply(t), valueMapper.apply(t), mergeFunction);
            }

            M merge(M a, M b) {
                for (Map.Entry<K, U> e : b.entrySet()) {
                    a.merge(e.getKey(), e.getValue(), mergeFunction);
                }
                return a;
            }
        };
    }

    public static <T, K, U> Collector<T, ?, Map<K, U>> toUnmodifiableMap(Function<? super T, ? extends K> keyMapper,
            Function<? super T, ? extends U> valueMapper) {
        return collectingAndThen(Collectors.<T, K, U>toMap(keyMapper, valueMapper), Collectors.<K, U>unmodifiable());
    }

    public static <T, K, U> Collector<T, ?, Map<K, U>> toUnmodifiableMap(Function<? super T, ? extends K> keyMapper,
            Function<? super T, ? extends U> valueMapper, BinaryOperator<U> mergeFunction) {
        return collectingAndThen(Collectors.<T, K, U>toMap(keyMapper, valueMapper, mergeFunction),
                Collectors.<K, U>unmodifiable());
    }

    private static <K, U> Function<Map<K, U>, Map<K, U>> unmodifiable() {
        return new Function<Map<K, U>, Map<K, U>>() {
            public Map<K, U> apply(Map<K, U> map) {
                return Map.copyOf(map);
            }
        };
    }

    // ---- two collectors at once

    public static <T, R1, R2, R> Collector<T, ?, R> teeing(Collector<? super T, ?, R1> downstream1,
            Collector<? super T, ?, R2> downstream2, final BiFunction<? super R1, ? super R2, R> merger) {
        Objects.requireNonNull(merger);
        final Collector<T, Object, R1> c1 = (Collector<T, Object, R1>) downstream1;
        final Collector<T, Object, R2> c2 = (Collector<T, Object, R2>) downstream2;
        final Supplier<Object> s1 = c1.supplier();
        final Supplier<Object> s2 = c2.supplier();
        final BiConsumer<Object, T> a1 = c1.accumulator();
        final BiConsumer<Object, T> a2 = c2.accumulator();
        final BinaryOperator<Object> m1 = c1.combiner();
        final BinaryOperator<Object> m2 = c2.combiner();
        final Function<Object, R1> f1 = c1.finisher();
        final Function<Object, R2> f2 = c2.finisher();
        return new Folding<T, Object[], R>(NONE) {
            Object[] container() {
                return new Object[] {s1.get(), s2.get()};
            }

            void fold(Object[] both, T t) {
                a1.accept(both[0], t);
                a2.accept(both[1], t);
            }

            Object[] merge(Object[] a, Object[] b) {
                return new Object[] {m1.apply(a[0], b[0]), m2.apply(a[1], b[1])};
            }

            R finish(Object[] both) {
                return merger.apply(f1.apply(both[0]), f2.apply(both[1]));
            }
        };
    }
}
