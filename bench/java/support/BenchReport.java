// The one result line every benchmark prints, in the fixed format the runner reads:
// "BENCH <name> checksum=<hex> us=<elapsed microseconds of the timed work>".
public final class BenchReport {
    private BenchReport() {
    }

    public static void print(String name, long checksum, long startNanos) {
        long micros = (System.nanoTime() - startNanos) / 1000;
        System.out.println("BENCH " + name + " checksum=" + Long.toHexString(checksum) + " us=" + micros);
    }
}
