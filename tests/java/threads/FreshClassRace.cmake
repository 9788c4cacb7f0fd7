# Writes FreshClassRace.java (to OUT). Eight threads are released together, round after round,
# into a method none of them has run, which uses a class none of them has used through every kind
# of reference that compiled code resolves by patching itself on first use: new and constructors,
# static, virtual and interface calls, static and instance fields of one and two words, casts and
# instance tests, reference arrays of one and two dimensions. Each round's classes are fresh, so
# every round races the threads through new compilations and a new set of patched instructions.
# Every thread must compute the same value in every round, and nothing may be thrown.
# usage: cmake -DOUT=file -P FreshClassRace.cmake
set(ROUNDS 100)   # fresh classes, one pair a round
set(USES 4)       # copies of the uses in a round's method: each copy has patched instructions of its own
set(STAGGER 300)  # the unit by which the threads' starts in a round differ

set(java "// Written by FreshClassRace.cmake.
public class FreshClassRace {
    static final int THREADS = 8;
    static final int ROUNDS = ${ROUNDS};

    interface Shape { int sides(); }

    static abstract class Base {
        int base = 3;
        abstract int own();
        int twice() { return own() * 2 + base; }
    }
")

math(EXPR last "${ROUNDS} - 1")
foreach(i RANGE ${last})
  set(uses "")
  foreach(copy RANGE 1 ${USES})
    string(APPEND uses "            {
                Target${i} t = new Target${i}();
                Target${i} u = new Target${i}(x);
                Shape shape = t;
                Base base = t;
                r += Target${i}.stat(x) + t.sides() + shape.sides() + t.virt(x) + base.twice() + t.own() + u.f
                        + t.callPriv();
                r += (int) Target${i}.lstat(x) + (int) Target${i}.dstat(x) + (int) t.h + (int) Target${i}.ds;
                t.f = t.f + 1;
                t.g = t.g + 1;
                t.h = t.h * 2;
                Target${i}.s = Target${i}.s + 0;
                Target${i}.ls = Target${i}.ls + 0;
                Target${i}.ds = Target${i}.ds + 0;
                r += ((String) t.o).length() + (t.o instanceof String ? 1 : 0) + (base instanceof Target${i} ? 1 : 0);
                Object back = base;
                r += ((Target${i}) back).f + base.base;
                Target${i}[] row = new Target${i}[2];
                row[0] = t;
                Object[] objects = row;
                Target${i}[][] grid = new Target${i}[2][3];
                r += row.length + grid[1].length + (objects instanceof Target${i}[] ? 1 : 0);
            }
")
  endforeach()
  math(EXPR f "${i} % 7")
  math(EXPR k "${i} % 5")
  string(APPEND java "
    static class Target${i} extends Base implements Shape {
        static int s = ${i};
        static long ls = ${i}L * 3;
        static double ds = ${i}.5;
        int f = ${f};
        long g = ${i}L;
        double h = 1.25;
        Object o = \"v${i}\";
        Target${i}() { }
        Target${i}(int x) { f = x; }
        public int sides() { return f + ${k}; }
        int own() { return f + s; }
        int virt(int x) { return x * f + (int) g; }
        private int priv() { return 11; }
        int callPriv() { return priv(); }
        static int stat(int x) { return x + s + (int) ls; }
        static long lstat(long x) { return x * 2; }
        static double dstat(double x) { return x / 2; }
    }

    static class Driver${i} {
        static int go(int x) {
            int r = 0;
${uses}            return r;
        }
    }
")
endforeach()

string(APPEND java "
    static int round(int k, int x) {
        switch (k) {
")
foreach(i RANGE ${last})
  string(APPEND java "            case ${i}: return Driver${i}.go(x);\n")
endforeach()
string(APPEND java "            default: throw new IllegalArgumentException(\"round \" + k);
        }
    }

    static volatile int sink;

    // Threads arriving one after another at a patched instruction meet each other's rewriting of it:
    // each thread starts a round a little apart from the others, by an amount that varies.
    static void stagger(int id, int k) {
        int steps = (id * 7 + k * 13) % 16 * ${STAGGER};
        int s = 0;
        for (int i = 0; i < steps; i++) s += i;
        sink = s;
    }

    static volatile int released;
    static volatile int arrived;

    static synchronized void arrive() { arrived++; }

    public static void main(String[] args) throws InterruptedException {
        final int[][] results = new int[THREADS][ROUNDS];
        final Throwable[] thrown = new Throwable[THREADS];
        Thread[] threads = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            final int id = t;
            threads[t] = new Thread() {
                public void run() {
                    try {
                        for (int k = 0; k < ROUNDS; k++) {
                            arrive();
                            for (int spins = 0; released <= k; spins++) if (spins > 100000) Thread.yield();
                            stagger(id, k);
                            results[id][k] = round(k, 5);
                        }
                    } catch (Throwable e) {
                        thrown[id] = e;
                    }
                }
            };
            threads[t].start();
        }
        for (int k = 0; k < ROUNDS; k++) {
            while (arrived < (k + 1) * THREADS) Thread.yield();
            released = k + 1;
        }
        for (Thread t : threads) t.join();
        int differing = 0;
        long sum = 0;
        for (int t = 0; t < THREADS; t++) {
            if (thrown[t] != null) System.out.println(\"thread \" + t + \" threw \" + thrown[t]);
            for (int k = 0; k < ROUNDS; k++) {
                if (results[t][k] != results[0][k]) differing++;
                sum += results[t][k];
            }
        }
        System.out.println(\"rounds \" + ROUNDS + \", differing results \" + differing + \", sum \" + sum);
    }
}
")
file(WRITE ${OUT} "${java}")
