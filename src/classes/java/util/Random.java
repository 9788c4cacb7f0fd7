package java.util;

import java.util.function.DoubleConsumer;
import java.util.function.IntConsumer;
import java.util.function.LongConsumer;
import java.util.stream.DoubleStream;
import java.util.stream.IntStream;
import java.util.stream.LongStream;
import java.util.stream.StreamSupport;

/**
 * The 48-bit linear congruential generator, with the JDK's sequence for every seed: its own
 * draws, and the bounded draws and streams of numbers that every generator has, drawn from
 * nextInt, nextLong, nextFloat and nextDouble in the JDK's ways.
 */
public class Random implements java.io.Serializable {
    private static final long MULTIPLIER = 0x5DEECE66DL;
    private static final long ADDEND = 0xBL;
    private static final long MASK = (1L << 48) - 1;
    private static final double DOUBLE_UNIT = 0x1.0p-53;
    private static long seedUniquifier = 8682522807148012L;

    private long seed;
    private double nextNextGaussian;
    private boolean haveNextNextGaussian;

    public Random() {
        this(nextSeedUniquifier() ^ System.nanoTime());
    }

    private static synchronized long nextSeedUniquifier() {
        seedUniquifier *= 1181783497276652981L;
        return seedUniquifier;
    }

    public Random(long seed) {
        setSeed(seed);
    }

    public synchronized void setSeed(long seed) {
        this.seed = (seed ^ MULTIPLIER) & MASK;
        haveNextNextGaussian = false;
    }

    protected synchronized int next(int bits) {
        seed = (seed * MULTIPLIER + ADDEND) & MASK;
        return (int) (seed >>> (48 - bits));
    }

    public void nextBytes(byte[] bytes) {
        for (int i = 0, len = bytes.length; i < len;) {
            for (int rnd = nextInt(), n = Math.min(len - i, 4); n-- > 0; rnd >>= 8) {
                bytes[i++] = (byte) rnd;
            }
        }
    }

    public int nextInt() {
        return next(32);
    }

    public int nextInt(int bound) {
        if (bound <= 0) {
            throw new IllegalArgumentException("bound must be positive");
        }
        int r = next(31);
        int m = bound - 1;
        if ((bound & m) == 0) {
            return (int) ((bound * (long) r) >> 31);
        }
        for (int u = r; u - (r = u % bound) + m < 0; u = next(31)) {
            continue;
        }
        return r;
    }

    public long nextLong() {
        return ((long) next(32) << 32) + next(32);
    }

    public boolean nextBoolean() {
        return next(1) != 0;
    }

    public float nextFloat() {
        return next(24) / ((float) (1 << 24));
    }

    public double nextDouble() {
        return (((long) next(26) << 27) + next(27)) * DOUBLE_UNIT;
    }

    public synchronized double nextGaussian() {
        if (haveNextNextGaussian) {
            haveNextNextGaussian = false;
            return nextNextGaussian;
        }
        double v1;
        double v2;
        double s;
        do {
            v1 = 2 * nextDouble() - 1;
            v2 = 2 * nextDouble() - 1;
            s = v1 * v1 + v2 * v2;
        } while (s >= 1 || s == 0);
        double multiplier = StrictMath.sqrt(-2 * StrictMath.log(s) / s);
        nextNextGaussian = v2 * multiplier;
        haveNextNextGaussian = true;
        return v1 * multiplier;
    }

    // ---- bounded draws

    private static final String BAD_SIZE = "size must be non-negative";
    private static final String BAD_BOUND = "bound must be positive";
    private static final String BAD_FLOATING_BOUND = "bound must be finite and positive";
    private static final String BAD_RANGE = "bound must be greater than origin";

    private static void check(boolean valid, String message) {
        if (!valid) {
            throw new IllegalArgumentException(message);
        }
    }

    public int nextInt(int origin, int bound) {
        check(origin < bound, BAD_RANGE);
        return boundedNextInt(origin, bound);
    }

    public long nextLong(long bound) {
        check(bound > 0, BAD_BOUND);
        return boundedNextLong(0, bound);
    }

    public long nextLong(long origin, long bound) {
        check(origin < bound, BAD_RANGE);
        return boundedNextLong(origin, bound);
    }

    public double nextDouble(double bound) {
        check(bound > 0.0 && bound < Double.POSITIVE_INFINITY, BAD_FLOATING_BOUND);
        double r = nextDouble() * bound;
        return r < bound ? r : Math.nextDown(bound);
    }

    public double nextDouble(double origin, double bound) {
        check(origin < bound && bound - origin < Double.POSITIVE_INFINITY, BAD_RANGE);
        return boundedNextDouble(origin, bound);
    }

    public float nextFloat(float bound) {
        check(bound > 0.0f && bound < Float.POSITIVE_INFINITY, BAD_FLOATING_BOUND);
        float r = nextFloat() * bound;
        return r < bound ? r : Math.nextDown(bound);
    }

    public float nextFloat(float origin, float bound) {
        check(origin < bound && bound - origin < Float.POSITIVE_INFINITY, BAD_RANGE);
        float r = nextFloat() * (bound - origin) + origin;
        return r < bound ? r : Math.nextDown(bound);
    }

    /**
     * A number in [origin, bound) from nextInt: the low bits for a range of a power of two, else
     * the remainder of 31 bits with draws that would favour small numbers rejected; any nextInt()
     * when origin is not below bound.
     */
    private int boundedNextInt(int origin, int bound) {
        int r = nextInt();
        if (origin >= bound) {
            return r;
        }
        int n = bound - origin;
        int m = n - 1;
        if ((n & m) == 0) {
            return (r & m) + origin;
        }
        if (n > 0) {
            for (int u = r >>> 1; u + m - (r = u % n) < 0; u = nextInt() >>> 1) {
                continue;
            }
            return r + origin;
        }
        while (r < origin || r >= bound) {   // the range is wider than an int's half
            r = nextInt();
        }
        return r;
    }

    /** As boundedNextInt, from nextLong. */
    private long boundedNextLong(long origin, long bound) {
        long r = nextLong();
        if (origin >= bound) {
            return r;
        }
        long n = bound - origin;
        long m = n - 1;
        if ((n & m) == 0) {
            return (r & m) + origin;
        }
        if (n > 0) {
            for (long u = r >>> 1; u + m - (r = u % n) < 0; u = nextLong() >>> 1) {
                continue;
            }
            return r + origin;
        }
        while (r < origin || r >= bound) {
            r = nextLong();
        }
        return r;
    }

    private double boundedNextDouble(double origin, double bound) {
        double r = nextDouble();
        if (origin >= bound) {
            return r;
        }
        r = r * (bound - origin) + origin;
        return r < bound ? r : Math.nextDown(bound);
    }

    // ---- streams of draws: sized (an endless stream has Long.MAX_VALUE elements); an origin not
    // below the bound stands for unbounded draws

    public IntStream ints() {
        return intDraws(Long.MAX_VALUE, Integer.MAX_VALUE, 0);
    }

    public IntStream ints(long streamSize) {
        check(streamSize >= 0, BAD_SIZE);
        return intDraws(streamSize, Integer.MAX_VALUE, 0);
    }

    public IntStream ints(int origin, int bound) {
        check(origin < bound, BAD_RANGE);
        return intDraws(Long.MAX_VALUE, origin, bound);
    }

    public IntStream ints(long streamSize, int origin, int bound) {
        check(streamSize >= 0, BAD_SIZE);
        check(origin < bound, BAD_RANGE);
        return intDraws(streamSize, origin, bound);
    }

    public LongStream longs() {
        return longDraws(Long.MAX_VALUE, Long.MAX_VALUE, 0);
    }

    public LongStream longs(long streamSize) {
        check(streamSize >= 0, BAD_SIZE);
        return longDraws(streamSize, Long.MAX_VALUE, 0);
    }

    public LongStream longs(long origin, long bound) {
        check(origin < bound, BAD_RANGE);
        return longDraws(Long.MAX_VALUE, origin, bound);
    }

    public LongStream longs(long streamSize, long origin, long bound) {
        check(streamSize >= 0, BAD_SIZE);
        check(origin < bound, BAD_RANGE);
        return longDraws(streamSize, origin, bound);
    }

    public DoubleStream doubles() {
        return doubleDraws(Long.MAX_VALUE, Double.MAX_VALUE, 0.0);
    }

    public DoubleStream doubles(long streamSize) {
        check(streamSize >= 0, BAD_SIZE);
        return doubleDraws(streamSize, Double.MAX_VALUE, 0.0);
    }

    public DoubleStream doubles(double origin, double bound) {
        check(origin < bound && bound - origin < Double.POSITIVE_INFINITY, BAD_RANGE);
        return doubleDraws(Long.MAX_VALUE, origin, bound);
    }

    public DoubleStream doubles(long streamSize, double origin, double bound) {
        check(streamSize >= 0, BAD_SIZE);
        check(origin < bound && bound - origin < Double.POSITIVE_INFINITY, BAD_RANGE);
        return doubleDraws(streamSize, origin, bound);
    }

    private IntStream intDraws(long size, final int origin, final int bound) {
        return StreamSupport.intStream(new IntDraws(size) {
            int draw() {
                return boundedNextInt(origin, bound);
            }
        }, false);
    }

    private LongStream longDraws(long size, final long origin, final long bound) {
        return StreamSupport.longStream(new LongDraws(size) {
            long draw() {
                return boundedNextLong(origin, bound);
            }
        }, false);
    }

    private DoubleStream doubleDraws(long size, final double origin, final double bound) {
        return StreamSupport.doubleStream(new DoubleDraws(size) {
            double draw() {
                return boundedNextDouble(origin, bound);
            }
        }, false);
    }

    /** The source of a stream of draws: how many are left. */
    private abstract static class Draws {
        private long remaining;

        Draws(long size) {
            remaining = size;
        }

        /** Whether one more is to be drawn (and it is counted). */
        final boolean take() {
            if (remaining <= 0) {
                return false;
            }
            remaining--;
            return true;
        }

        public long estimateSize() {
            return remaining;
        }

        public int characteristics() {
            return Spliterator.SIZED | Spliterator.SUBSIZED | Spliterator.NONNULL | Spliterator.IMMUTABLE;
        }
    }

    private abstract static class IntDraws extends Draws implements Spliterator.OfInt {
        IntDraws(long size) {
            super(size);
        }

        abstract int draw();

        public boolean tryAdvance(IntConsumer action) {
            Objects.requireNonNull(action);
            if (!take()) {
                return false;
            }
            action.accept(draw());
            return true;
        }

        public Spliterator.OfInt trySplit() {
            return null;
        }
    }

    private abstract static class LongDraws extends Draws implements Spliterator.OfLong {
        LongDraws(long size) {
            super(size);
        }

        abstract long draw();

        public boolean tryAdvance(LongConsumer action) {
            Objects.requireNonNull(action);
            if (!take()) {
                return false;
            }
            action.accept(draw());
            return true;
        }

        public Spliterator.OfLong trySplit() {
            return null;
        }
    }

    private abstract static class DoubleDraws extends Draws implements Spliterator.OfDouble {
        DoubleDraws(long size) {
            super(size);
        }

        abstract double draw();

        public boolean tryAdvance(DoubleConsumer action) {
            Objects.requireNonNull(action);
            if (!take()) {
                return false;
            }
            action.accept(draw());
            return true;
        }

        public Spliterator.OfDouble trySplit() {
            return null;
        }
    }
}
