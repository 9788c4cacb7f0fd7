package java.util;

import java.util.function.Consumer;
import java.util.function.DoubleConsumer;
import java.util.function.IntConsumer;
import java.util.function.LongConsumer;

/** Spliterators over iterators and collections, and iterators over spliterators. */
public final class Spliterators {
    private Spliterators() {
    }

    public static <T> Spliterator<T> emptySpliterator() {
        return new IteratorSpliterator<T>(null, Collections.<T>emptyList().iterator(), 0, Spliterator.SIZED);
    }

    // ---- arrays

    /** Checks a range of an array as the array spliterators take it. */
    private static void checkFromToBounds(int length, int origin, int fence) {
        if (origin > fence) {
            throw new ArrayIndexOutOfBoundsException("origin(" + origin + ") > fence(" + fence + ")");
        }
        if (origin < 0) {
            throw new ArrayIndexOutOfBoundsException(origin);
        }
        if (fence > length) {
            throw new ArrayIndexOutOfBoundsException(fence);
        }
    }

    public static <T> Spliterator<T> spliterator(Object[] array, int additionalCharacteristics) {
        return spliterator(array, 0, array.length, additionalCharacteristics);
    }

    public static <T> Spliterator<T> spliterator(Object[] array, int fromIndex, int toIndex,
            int additionalCharacteristics) {
        checkFromToBounds(array.length, fromIndex, toIndex);
        return new ObjectArraySpliterator<T>(array, fromIndex, toIndex, additionalCharacteristics);
    }

    public static Spliterator.OfInt spliterator(int[] array, int additionalCharacteristics) {
        return spliterator(array, 0, array.length, additionalCharacteristics);
    }

    public static Spliterator.OfInt spliterator(int[] array, int fromIndex, int toIndex, int additionalCharacteristics) {
        checkFromToBounds(array.length, fromIndex, toIndex);
        return new IntArraySpliterator(array, fromIndex, toIndex, additionalCharacteristics);
    }

    public static Spliterator.OfLong spliterator(long[] array, int additionalCharacteristics) {
        return spliterator(array, 0, array.length, additionalCharacteristics);
    }

    public static Spliterator.OfLong spliterator(long[] array, int fromIndex, int toIndex,
            int additionalCharacteristics) {
        checkFromToBounds(array.length, fromIndex, toIndex);
        return new LongArraySpliterator(array, fromIndex, toIndex, additionalCharacteristics);
    }

    public static Spliterator.OfDouble spliterator(double[] array, int additionalCharacteristics) {
        return spliterator(array, 0, array.length, additionalCharacteristics);
    }

    public static Spliterator.OfDouble spliterator(double[] array, int fromIndex, int toIndex,
            int additionalCharacteristics) {
        checkFromToBounds(array.length, fromIndex, toIndex);
        return new DoubleArraySpliterator(array, fromIndex, toIndex, additionalCharacteristics);
    }

    /** What the spliterators of every element type over a range of an array share: the range. */
    private abstract static class ArrayRange {
        int index;            // the next element
        final int fence;      // one past the last
        final int characteristics;

        ArrayRange(int origin, int fence, int additionalCharacteristics) {
            this.index = origin;
            this.fence = fence;
            this.characteristics = additionalCharacteristics | Spliterator.SIZED | Spliterator.SUBSIZED;
        }

        /** The first half of what remains, which this range gives up; -1 when too little remains. */
        final int splitOff() {
            int lo = index;
            int mid = (lo + fence) >>> 1;
            if (lo >= mid) {
                return -1;
            }
            index = mid;
            return lo;
        }

        public final long estimateSize() {
            return fence - index;
        }

        public final int characteristics() {
            return characteristics;
        }
    }

    private static final class ObjectArraySpliterator<T> extends ArrayRange implements Spliterator<T> {
        private final Object[] array;

        ObjectArraySpliterator(Object[] array, int origin, int fence, int additionalCharacteristics) {
            super(origin, fence, additionalCharacteristics);
            this.array = array;
        }

        @SuppressWarnings("unchecked")
        public boolean tryAdvance(Consumer<? super T> action) {
            Objects.requireNonNull(action);
            if (index >= fence) {
                return false;
            }
            action.accept((T) array[index++]);
            return true;
        }

        @SuppressWarnings("unchecked")
        public void forEachRemaining(Consumer<? super T> action) {
            Objects.requireNonNull(action);
            int end = fence;
            for (int i = index; i < end; i++) {
                index = i + 1;
                action.accept((T) array[i]);
            }
        }

        public Spliterator<T> trySplit() {
            int lo = splitOff();
            return lo < 0 ? null : new ObjectArraySpliterator<T>(array, lo, index, characteristics);
        }
    }

    private static final class IntArraySpliterator extends ArrayRange implements Spliterator.OfInt {
        private final int[] array;

        IntArraySpliterator(int[] array, int origin, int fence, int additionalCharacteristics) {
            super(origin, fence, additionalCharacteristics);
            this.array = array;
        }

        public boolean tryAdvance(IntConsumer action) {
            Objects.requireNonNull(action);
            if (index >= fence) {
                return false;
            }
            action.accept(array[index++]);
            return true;
        }

        public void forEachRemaining(IntConsumer action) {
            Objects.requireNonNull(action);
            int end = fence;
            for (int i = index; i < end; i++) {
                index = i + 1;
                action.accept(array[i]);
            }
        }

        public Spliterator.OfInt trySplit() {
            int lo = splitOff();
            return lo < 0 ? null : new IntArraySpliterator(array, lo, index, characteristics);
        }
    }

    private static final class LongArraySpliterator extends ArrayRange implements Spliterator.OfLong {
        private final long[] array;

        LongArraySpliterator(long[] array, int origin, int fence, int additionalCharacteristics) {
            super(origin, fence, additionalCharacteristics);
            this.array = array;
        }

        public boolean tryAdvance(LongConsumer action) {
            Objects.requireNonNull(action);
            if (index >= fence) {
                return false;
            }
            action.accept(array[index++]);
            return true;
        }

        public void forEachRemaining(LongConsumer action) {
            Objects.requireNonNull(action);
            int end = fence;
            for (int i = index; i < end; i++) {
                index = i + 1;
                action.accept(array[i]);
            }
        }

        public Spliterator.OfLong trySplit() {
            int lo = splitOff();
            return lo < 0 ? null : new LongArraySpliterator(array, lo, index, characteristics);
        }
    }

    private static final class DoubleArraySpliterator extends ArrayRange implements Spliterator.OfDouble {
        private final double[] array;

        DoubleArraySpliterator(double[] array, int origin, int fence, int additionalCharacteristics) {
            super(origin, fence, additionalCharacteristics);
            this.array = array;
        }

        public boolean tryAdvance(DoubleConsumer action) {
            Objects.requireNonNull(action);
            if (index >= fence) {
                return false;
            }
            action.accept(array[index++]);
            return true;
        }

        public void forEachRemaining(DoubleConsumer action) {
            Objects.requireNonNull(action);
            int end = fence;
            for (int i = index; i < end; i++) {
                index = i + 1;
                action.accept(array[i]);
            }
        }

        public Spliterator.OfDouble trySplit() {
            int lo = splitOff();
            return lo < 0 ? null : new DoubleArraySpliterator(array, lo, index, characteristics);
        }
    }

    // ---- iterators and collections

    /** The collection's elements; its iterator and size are taken when traversal starts. */
    public static <T> Spliterator<T> spliterator(Collection<? extends T> c, int characteristics) {
        return new IteratorSpliterator<T>(Objects.requireNonNull(c), null, -1,
                characteristics | Spliterator.SIZED | Spliterator.SUBSIZED);
    }

    public static <T> Spliterator<T> spliterator(Iterator<? extends T> iterator, long size, int characteristics) {
        return new IteratorSpliterator<T>(null, Objects.requireNonNull(iterator), size,
                characteristics | Spliterator.SIZED | Spliterator.SUBSIZED);
    }

    public static <T> Spliterator<T> spliteratorUnknownSize(Iterator<? extends T> iterator, int characteristics) {
        return new IteratorSpliterator<T>(null, Objects.requireNonNull(iterator), Long.MAX_VALUE,
                characteristics & ~(Spliterator.SIZED | Spliterator.SUBSIZED));
    }

    public static <T> Iterator<T> iterator(final Spliterator<? extends T> spliterator) {
        Objects.requireNonNull(spliterator);
        return new Iterator<T>() {
            private boolean ready;
            private T next;

            public boolean hasNext() {
                if (!ready) {
                    ready = spliterator.tryAdvance(new Consumer<T>() {
                        public void accept(T t) {
                            next = t;
                        }
                    });
                }
                return ready;
            }

            public T next() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                ready = false;
                T t = next;
                next = null;
                return t;
            }
        };
    }

    /** The elements of an iterator, or of a collection's iterator made at the first traversal. */
    private static final class IteratorSpliterator<T> implements Spliterator<T> {
        private final Collection<? extends T> collection;
        private Iterator<? extends T> iterator;
        private long size;
        private final int characteristics;

        IteratorSpliterator(Collection<? extends T> collection, Iterator<? extends T> iterator, long size,
                int characteristics) {
            this.collection = collection;
            this.iterator = iterator;
            this.size = size;
            this.characteristics = characteristics;
        }

        private Iterator<? extends T> started() {
            if (iterator == null) {
                iterator = collection.iterator();
                size = collection.size();
            }
            return iterator;
        }

        public boolean tryAdvance(Consumer<? super T> action) {
            Objects.requireNonNull(action);
            if (!started().hasNext()) {
                return false;
            }
            action.accept(iterator.next());
            return true;
        }

        public void forEachRemaining(Consumer<? super T> action) {
            Objects.requireNonNull(action);
            started().forEachRemaining(action);
        }

        /** Never splits: traversal is sequential. */
        public Spliterator<T> trySplit() {
            return null;
        }

        public long estimateSize() {
            if (iterator == null) {
                return collection.size();
            }
            return size;
        }

        public int characteristics() {
            return characteristics;
        }

        public Comparator<? super T> getComparator() {
            if (hasCharacteristics(Spliterator.SORTED)) {
                return null;
            }
            throw new IllegalStateException();
        }
    }
}
