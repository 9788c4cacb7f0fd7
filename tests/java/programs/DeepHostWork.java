// A StackOverflowError caught in the deepest frames of a recursion, and then, right there, work
// that needs the virtual machine's own code: loading and initialising classes never used before,
// running a long method never run before (so that it is compiled there), making an exception with
// a long message, building a long string, calling natives. Each kind of work runs at the bottom of
// a recursion of the main thread and of another thread. Where there is not room enough for the
// work, it must raise StackOverflowError as well, which the frame above catches to try again, so
// every kind of work ends with the same result however deep the recursion went.
public class DeepHostWork {
    interface Work {
        long run();
    }

    // The work runs in the handler of the deepest frame that can do it.
    static long atTheBottom(Work work, int depth) {
        try {
            return atTheBottom(work, depth + 1);
        } catch (StackOverflowError e) {
            return work.run();
        }
    }

    static class Squares {
        static final int[] TABLE = new int[100];
        static {
            for (int i = 0; i < TABLE.length; i++) TABLE[i] = i * i;
        }
    }

    static class Cubes {
        static final long[] TABLE = new long[50];
        static {
            for (int i = 0; i < TABLE.length; i++) TABLE[i] = (long) i * i * i;
        }
    }

    static long sum(int[] a) {
        long s = 0;
        for (int v : a) s += v;
        return s;
    }

    static long sum(long[] a) {
        long s = 0;
        for (long v : a) s += v;
        return s;
    }

    static class LoadSquares implements Work {
        public long run() { return sum(Squares.TABLE); }
    }

    static class LoadCubes implements Work {
        public long run() { return sum(Cubes.TABLE); }
    }

    static class Mixer {
        // Long enough that compiling it takes the compiler a while; run for the first time deep down.
        static long mix(long x, int rounds) {
            long a = x, b = x ^ 0x5DEECE66DL, c = ~x, d = x * 31;
            for (int i = 0; i < rounds; i++) {
                a += b ^ (c >>> 3); b -= c * 7 + (d << 2); c ^= d + a; d += a - (b >>> 5);
                a = (a << 13) | (a >>> 51); b = (b << 7) | (b >>> 57); c = c * 0x9E3779B97F4A7C15L; d ^= d >>> 29;
                switch ((int) (a & 7)) {
                    case 0: a += 1; break;
                    case 1: b += 2; break;
                    case 2: c += 3; break;
                    case 3: d += 4; break;
                    case 4: a ^= b; break;
                    case 5: b ^= c; break;
                    case 6: c ^= d; break;
                    default: d ^= a; break;
                }
                if ((b & 1) == 0) a -= c; else d -= b;
                if (c > d) { long t = c; c = d; d = t; }
            }
            return a + b + c + d;
        }
    }

    static class FirstCall implements Work {
        final long seed;
        FirstCall(long seed) { this.seed = seed; }
        public long run() { return Mixer.mix(seed, 100); }
    }

    static class LongMessage implements Work {
        public long run() {
            StringBuilder text = new StringBuilder();
            for (int i = 0; i < 300; i++) text.append("no room ").append(i).append("; ");
            IllegalStateException e = new IllegalStateException(text.toString());
            try {
                throw e;
            } catch (IllegalStateException caught) {
                return caught.getMessage().length() + caught.getStackTrace().length * 0;
            }
        }
    }

    static class Concatenation implements Work {
        public long run() {
            String s = "";
            for (int i = 0; i < 200; i++) s = s + i + ",";
            return s.length() + s.hashCode();
        }
    }

    static class Natives implements Work {
        public long run() {
            int[] from = new int[64], to = new int[64];
            for (int i = 0; i < from.length; i++) from[i] = i;
            System.arraycopy(from, 0, to, 0, from.length);
            String interned = new String("deep" + to[63]).intern();
            long r = Math.round(Math.sqrt(to[49]) * 1000 + Math.sin(0.5) * 1000);
            return r + interned.length() + (interned == "deep63" ? 1 : 0) + (Thread.currentThread() != null ? 1 : 0);
        }
    }

    static class NamedLater {
        static String name() { return "loaded by name"; }
    }

    static class ByName implements Work {
        public long run() {
            try {
                return Class.forName("DeepHostWork$NamedLater").getName().length();
            } catch (ClassNotFoundException e) {
                return -1;
            }
        }
    }

    static void runAll(String where, Work[] works, String[] names) {
        for (int i = 0; i < works.length; i++)
            System.out.println(where + ": " + names[i] + " " + atTheBottom(works[i], 0));
    }

    public static void main(String[] args) throws InterruptedException {
        final String[] names = {"class initialised", "first call", "long message", "concatenation", "natives", "by name"};
        runAll("main", new Work[] {new LoadSquares(), new FirstCall(1), new LongMessage(), new Concatenation(),
                                   new Natives(), new ByName()}, names);
        Thread other = new Thread() {
            public void run() {
                runAll("other thread", new Work[] {new LoadCubes(), new FirstCall(2), new LongMessage(),
                                                   new Concatenation(), new Natives(), new ByName()}, names);
            }
        };
        other.start();
        other.join();
    }
}
