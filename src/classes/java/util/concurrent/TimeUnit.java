package java.util.concurrent;

/** Units of time from nanoseconds to days, and conversions between them that saturate. */
public enum TimeUnit {
    NANOSECONDS(1L),
    MICROSECONDS(1000L),
    MILLISECONDS(1000L * 1000),
    SECONDS(1000L * 1000 * 1000),
    MINUTES(1000L * 1000 * 1000 * 60),
    HOURS(1000L * 1000 * 1000 * 60 * 60),
    DAYS(1000L * 1000 * 1000 * 60 * 60 * 24);

    private final long nanos;

    TimeUnit(long nanos) {
        this.nanos = nanos;
    }

    /** d units of nanos each, in units of size target, saturating at the long range. */
    private static long convert(long d, long from, long to) {
        if (from == to) {
            return d;
        }
        if (from < to) {
            return d / (to / from);
        }
        long ratio = from / to;
        long max = Long.MAX_VALUE / ratio;
        if (d > max) {
            return Long.MAX_VALUE;
        }
        if (d < -max) {
            return Long.MIN_VALUE;
        }
        return d * ratio;
    }

    public long convert(long sourceDuration, TimeUnit sourceUnit) {
        return convert(sourceDuration, sourceUnit.nanos, nanos);
    }

    public long toNanos(long duration) {
        return convert(duration, nanos, NANOSECONDS.nanos);
    }

    public long toMicros(long duration) {
        return convert(duration, nanos, MICROSECONDS.nanos);
    }

    public long toMillis(long duration) {
        return convert(duration, nanos, MILLISECONDS.nanos);
    }

    public long toSeconds(long duration) {
        return convert(duration, nanos, SECONDS.nanos);
    }

    public long toMinutes(long duration) {
        return convert(duration, nanos, MINUTES.nanos);
    }

    public long toHours(long duration) {
        return convert(duration, nanos, HOURS.nanos);
    }

    public long toDays(long duration) {
        return convert(duration, nanos, DAYS.nanos);
    }

    public void sleep(long timeout) throws InterruptedException {
        if (timeout > 0) {
            long ns = toNanos(timeout);
            Thread.sleep(ns / 1000000, (int) (ns % 1000000));
        }
    }

    public void timedJoin(Thread thread, long timeout) throws InterruptedException {
        if (timeout > 0) {
            long ns = toNanos(timeout);
            thread.join(ns / 1000000, (int) (ns % 1000000));
        }
    }

    public void timedWait(Object obj, long timeout) throws InterruptedException {
        if (timeout > 0) {
            long ns = toNanos(timeout);
            obj.wait(ns / 1000000, (int) (ns % 1000000));
        }
    }
}
