package java.util.stream;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.NoSuchElementException;
import java.util.Spliterator;

/**
 * The core of every stream, of objects and of ints, longs and doubles alike: a chain of stages
 * from a source, each made by an intermediate operation, run when a terminal operation builds the
 * chain of their sinks and feeds the source's elements through it. A pipeline that may stop early
 * (a limit, a match) takes its elements one at a time and asks the sinks before each whether they
 * want more; any other takes them all at once. Execution is sequential: parallel() only sets what
 * isParallel() answers. The operations that do not depend on the elements' type are here: limit,
 * skip, distinct, count, the first element, and the pulling of elements for iterators.
 */
abstract class Pipeline {
    /** The type of a stream's elements. */
    enum Shape {
        REFERENCE, INT, LONG, DOUBLE
    }

    /** The element count is that of the stage's input. */
    static final int KEEPS_SIZE = 1;
    /** The stage may want no more elements before the source ends. */
    static final int SHORT_CIRCUIT = 2;

    private static final String USED = "stream has already been operated upon or closed";

    private final Pipeline head;
    private final Pipeline upstream;
    private final Stage stage;           // what this stage does; null at the head
    private final Shape shape;
    private boolean used;                // a stage or a terminal operation was made of this one
    // the head's: the source until a terminal operation takes it, the close handlers, the mode
    private Source source;
    private Runnable closeAction;
    private boolean parallel;

    Pipeline(Source source, Shape shape) {
        this.head = this;
        this.upstream = null;
        this.stage = null;
        this.shape = shape;
        this.source = source;
    }

    Pipeline(Pipeline upstream, Stage stage, Shape shape) {
        upstream.use();
        this.head = upstream.head;
        this.upstream = upstream;
        this.stage = stage;
        this.shape = shape;
    }

    /** An intermediate operation: what it does to the elements it is given. */
    abstract static class Stage {
        final int flags;

        Stage(int flags) {
            this.flags = flags;
        }

        /** The sink that takes this stage's input and hands its output to downstream. */
        abstract Sink wrap(Sink downstream);

        /** How many elements come out when size go in (size is known). */
        long sizeAfter(long size) {
            return (flags & KEEPS_SIZE) != 0 ? size : -1;
        }
    }

    private void use() {
        if (used) {
            throw new IllegalStateException(USED);
        }
        used = true;
    }

    private Source takeSource() {
        Source s = head.source;
        if (s == null) {
            throw new IllegalStateException(USED);
        }
        head.source = null;
        return s;
    }

    /** The number of elements this stage gives, when known without running the pipeline; else -1. */
    final long exactSize() {
        if (stage == null) {
            return source == null ? -1 : source.exactSize();
        }
        long size = upstream.exactSize();
        return size < 0 ? -1 : stage.sizeAfter(size);
    }

    /** The sinks of every stage up to this one, in front of terminal; short is set if any may stop early. */
    private Sink chain(Sink terminal, boolean[] shortCircuit) {
        Sink sink = terminal;
        for (Pipeline p = this; p.stage != null; p = p.upstream) {
            sink = p.stage.wrap(sink);
            shortCircuit[0] |= (p.stage.flags & SHORT_CIRCUIT) != 0;
        }
        return sink;
    }

    /** Runs the pipeline into a terminal operation's sink, and returns that sink. */
    final <S extends Sink> S evaluate(S terminal, boolean terminalShortCircuits) {
        use();
        boolean[] shortCircuit = {terminalShortCircuits};
        Sink sink = chain(terminal, shortCircuit);
        Source s = takeSource();
        sink.begin();
        if (shortCircuit[0]) {
            while (!sink.cancellationRequested() && s.next(sink)) {
                // each call hands on one element
            }
        } else {
            s.all(sink);
        }
        sink.end();
        return terminal;
    }

    /** Hands every element to sink, stopping when it wants no more. */
    static void pushAll(Iterable<?> elements, Sink sink) {
        for (Object e : elements) {
            if (sink.cancellationRequested()) {
                break;
            }
            sink.accept(e);
        }
    }

    // ---- the elements one at a time: iterators, spliterators and the sources made of streams

    /** This stage's elements, pulled from the source as they are asked for. */
    final Puller puller() {
        use();
        Puller p = new Puller(shape);
        p.chain = chain(p, new boolean[1]);
        p.source = takeSource();
        return p;
    }

    /** Takes the elements that the chain of sinks hands it, and gives them out one at a time. */
    static final class Puller extends Sink {
        private final Shape shape;
        private final ArrayList<Object> ready = new ArrayList<Object>();   // primitives boxed
        private int nextReady;
        Sink chain;
        Source source;
        private boolean started;
        private boolean ended;

        Puller(Shape shape) {
            this.shape = shape;
        }

        public void accept(Object t) {
            ready.add(t);
        }

        /** Whether an element is ready, after pulling from the source until one is or it ends. */
        boolean advance() {
            if (!started) {
                started = true;
                chain.begin();
            }
            while (nextReady == ready.size() && !ended) {
                ready.clear();
                nextReady = 0;
                if (chain.cancellationRequested() || !source.next(chain)) {
                    ended = true;
                    chain.end();
                }
            }
            return nextReady < ready.size();
        }

        /** The next element (boxed if primitive). */
        Object take() {
            if (!advance()) {
                throw new NoSuchElementException();
            }
            Object t = ready.get(nextReady);
            ready.set(nextReady++, null);
            return t;
        }

        /** Hands the next element to sink in the shape of the stream. */
        void handOn(Sink sink) {
            Object t = take();
            switch (shape) {
                case INT:
                    sink.accept(((Integer) t).intValue());
                    break;
                case LONG:
                    sink.accept(((Long) t).longValue());
                    break;
                case DOUBLE:
                    sink.accept(((Double) t).doubleValue());
                    break;
                default:
                    sink.accept(t);
            }
        }

        /** The elements still to come as a source, of which size are known to remain (or -1). */
        Source asSource(final long size) {
            return new Source() {
                boolean next(Sink sink) {
                    if (!advance()) {
                        return false;
                    }
                    handOn(sink);
                    return true;
                }

                long exactSize() {
                    return size;
                }
            };
        }
    }

    /** The elements of any stream of the shape as a source. */
    static Source sourceOf(BaseStream<?, ?> stream, Shape shape) {
        if (stream instanceof Pipeline) {
            Pipeline p = (Pipeline) stream;
            long size = p.exactSize();
            return p.puller().asSource(size);
        }
        return Source.of(stream.spliterator(), shape);
    }

    // ---- the head's state: mode and close handlers

    public final boolean isParallel() {
        return head.parallel;
    }

    final void setParallel(boolean parallel) {
        head.parallel = parallel;
    }

    final void addCloseAction(final Runnable action) {
        java.util.Objects.requireNonNull(action);
        if (used) {
            throw new IllegalStateException(USED);
        }
        final Runnable before = head.closeAction;
        head.closeAction = before == null ? action : closing(before, action);
    }

    /** Runs first then second; an exception of either is thrown after both ran, the second's suppressed. */
    static Runnable closing(final Runnable first, final Runnable second) {
        return new Runnable() {
            public void run() {
                try {
                    first.run();
                } catch (Throwable t) {
                    try {
                        second.run();
                    } catch (Throwable u) {
                        t.addSuppressed(u);
                    }
                    throw sneaky(t);
                }
                second.run();
            }
        };
    }

    @SuppressWarnings("unchecked")
    private static <T extends Throwable> RuntimeException sneaky(Throwable t) throws T {
        throw (T) t;
    }

    public void close() {
        used = true;
        head.source = null;
        Runnable action = head.closeAction;
        head.closeAction = null;
        if (action != null) {
            action.run();
        }
    }

    // ---- operations of every shape

    static Stage limitStage(final long maxSize) {
        if (maxSize < 0) {
            throw new IllegalArgumentException(Long.toString(maxSize));
        }
        return new Stage(SHORT_CIRCUIT) {
            long sizeAfter(long size) {
                return Math.min(size, maxSize);
            }

            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    private long left = maxSize;

                    private boolean take() {
                        if (left == 0) {
                            return false;
                        }
                        left--;
                        return true;
                    }

                    public void accept(Object t) {
                        if (take()) {
                            downstream.accept(t);
                        }
                    }

                    public void accept(int value) {
                        if (take()) {
                            downstream.accept(value);
                        }
                    }

                    public void accept(long value) {
                        if (take()) {
                            downstream.accept(value);
                        }
                    }

                    public void accept(double value) {
                        if (take()) {
                            downstream.accept(value);
                        }
                    }

                    boolean cancellationRequested() {
                        return left == 0 || downstream.cancellationRequested();
                    }
                };
            }
        };
    }

    static Stage skipStage(final long n) {
        if (n < 0) {
            throw new IllegalArgumentException(Long.toString(n));
        }
        return new Stage(0) {
            long sizeAfter(long size) {
                return Math.max(0, size - n);
            }

            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    private long toSkip = n;

                    private boolean pass() {
                        if (toSkip == 0) {
                            return true;
                        }
                        toSkip--;
                        return false;
                    }

                    public void accept(Object t) {
                        if (pass()) {
                            downstream.accept(t);
                        }
                    }

                    public void accept(int value) {
                        if (pass()) {
                            downstream.accept(value);
                        }
                    }

                    public void accept(long value) {
                        if (pass()) {
                            downstream.accept(value);
                        }
                    }

                    public void accept(double value) {
                        if (pass()) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        };
    }

    /** Each element the first time it comes (primitives compared boxed, as equals compares them). */
    static Stage distinctStage() {
        return new Stage(0) {
            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    private final HashSet<Object> seen = new HashSet<Object>();

                    public void accept(Object t) {
                        if (seen.add(t)) {
                            downstream.accept(t);
                        }
                    }

                    public void accept(int value) {
                        if (seen.add(value)) {
                            downstream.accept(value);
                        }
                    }

                    public void accept(long value) {
                        if (seen.add(value)) {
                            downstream.accept(value);
                        }
                    }

                    public void accept(double value) {
                        if (seen.add(value)) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        };
    }

    /**
     * The sink of a flatMap: hands on the elements of the stream each element is mapped to, and
     * closes it. While nothing may stop the pipeline early the inner stream runs at once; else its
     * elements are taken one at a time, as long as downstream wants them.
     */
    abstract static class FlatMapping extends Sink.Chained {
        private final Shape shape;
        private boolean mayStop;

        FlatMapping(Sink downstream, Shape shape) {
            super(downstream);
            this.shape = shape;
        }

        boolean cancellationRequested() {
            mayStop = true;
            return downstream.cancellationRequested();
        }

        final void pushAll(BaseStream<?, ?> inner) {
            if (inner == null) {
                return;
            }
            try {
                if (!mayStop && inner instanceof Pipeline) {
                    ((Pipeline) inner).evaluate(new Sink.Chained(downstream) {
                        void begin() {
                        }

                        void end() {
                        }

                        public void accept(Object t) {
                            downstream.accept(t);
                        }

                        public void accept(int value) {
                            downstream.accept(value);
                        }

                        public void accept(long value) {
                            downstream.accept(value);
                        }

                        public void accept(double value) {
                            downstream.accept(value);
                        }
                    }, false);
                } else {
                    Source s = sourceOf(inner, shape);
                    while (!downstream.cancellationRequested() && s.next(downstream)) {
                        // each call hands on one element
                    }
                }
            } finally {
                inner.close();
            }
        }
    }

    /**
     * The sink of a stage that takes every element before it hands any on (sorted): downstream
     * begins when they are handed on, and nothing upstream is stopped early.
     */
    abstract static class Barrier extends Sink.Chained {
        Barrier(Sink downstream) {
            super(downstream);
        }

        void begin() {
        }

        boolean cancellationRequested() {
            return false;
        }

        void end() {
            downstream.begin();
            handOn();
            downstream.end();
        }

        /** Hands the elements taken to downstream, as long as it wants them. */
        abstract void handOn();
    }

    /** The sink of takeWhile (taking) or dropWhile: the predicate counts until it first fails. */
    abstract static class While extends Sink.Chained {
        private final boolean taking;
        private boolean deciding = true;

        While(Sink downstream, boolean taking) {
            super(downstream);
            this.taking = taking;
        }

        /** Whether the element is still in the leading run, given what the predicate said of it. */
        final boolean holds(boolean test) {
            deciding = deciding && test;
            return deciding;
        }

        boolean cancellationRequested() {
            return taking && !deciding || downstream.cancellationRequested();
        }
    }

    static final int ANY = 0;
    static final int ALL = 1;
    static final int NONE_OF = 2;

    /** The sink of anyMatch, allMatch (stops at the first miss) or noneMatch (at the first match). */
    abstract static class Match extends Sink {
        final int kind;
        boolean stopped;

        Match(int kind) {
            this.kind = kind;
        }

        final void seen(boolean matched) {
            if (matched == (kind != ALL)) {
                stopped = true;
            }
        }

        boolean cancellationRequested() {
            return stopped;
        }
    }

    final boolean matches(Match m) {
        evaluate(m, true);
        return m.kind == ANY ? m.stopped : !m.stopped;
    }

    /** The number of elements: without running the pipeline when the source and stages tell it. */
    final long countElements() {
        long size = exactSize();
        if (size >= 0) {
            use();
            takeSource();
            return size;
        }
        return evaluate(new Sink() {
            long n;

            public void accept(Object t) {
                n++;
            }

            public void accept(int value) {
                n++;
            }

            public void accept(long value) {
                n++;
            }

            public void accept(double value) {
                n++;
            }
        }, false).n;
    }

    /** The first element (boxed if primitive), or NONE. */
    final Object firstElement() {
        return evaluate(new Sink() {
            Object first = NONE;

            public void accept(Object t) {
                if (first == NONE) {
                    first = t;
                }
            }

            boolean cancellationRequested() {
                return first != NONE;
            }
        }, true).first;
    }

    static final Object NONE = new Object();
}
