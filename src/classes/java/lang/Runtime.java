package java.lang;

import java.util.ArrayList;

/** The running virtual machine: exit with its shutdown hooks, memory figures and the processor count. */
public class Runtime {
    private static final Runtime currentRuntime = new Runtime();

    /** Registered hooks, in order; null once they have been started. */
    private static ArrayList<Thread> hooks = new ArrayList<Thread>();

    /** Held by the thread that ends the process; a hook that calls exit waits on it for good. */
    private static final Object exitLock = new Object();

    private Runtime() {
    }

    public static Runtime getRuntime() {
        return currentRuntime;
    }

    /** Runs the shutdown hooks (once), then ends the process; a second caller waits for the first. */
    public void exit(int status) {
        synchronized (exitLock) {
            runShutdownHooks();
            System.out.flush();
            System.err.flush();
            halt0(status);
        }
    }

    public void halt(int status) {
        halt0(status);
    }

    public void addShutdownHook(Thread hook) {
        if (hook == null) {
            throw new NullPointerException();
        }
        synchronized (Runtime.class) {
            if (hooks == null) {
                throw new IllegalStateException("Shutdown in progress");
            }
            if (hook.isAlive()) {
                throw new IllegalArgumentException("Hook already running");
            }
            if (hooks.contains(hook)) {
                throw new IllegalArgumentException("Hook previously registered");
            }
            hooks.add(hook);
        }
    }

    public boolean removeShutdownHook(Thread hook) {
        if (hook == null) {
            throw new NullPointerException();
        }
        synchronized (Runtime.class) {
            if (hooks == null) {
                throw new IllegalStateException("Shutdown in progress");
            }
            return hooks.remove(hook);
        }
    }

    /** Starts every hook and waits until all have ended; also called by the host after main. */
    private static void runShutdownHooks() {
        ArrayList<Thread> started;
        synchronized (Runtime.class) {
            started = hooks;
            hooks = null;
        }
        if (started == null) {
            return;
        }
        for (Thread hook : started) {
            hook.start();
        }
        for (Thread hook : started) {
            while (hook.isAlive()) {
                try {
                    hook.join();
                } catch (InterruptedException e) {
                    // shutdown goes on until every hook has finished
                }
            }
        }
    }

    public static Version version() {
        return Version.CURRENT;
    }

    /** A version number of the Java platform: feature, interim, update and patch numbers. */
    public static final class Version implements Comparable<Version> {
        static final Version CURRENT = parse(System.getProperty("java.version"));

        private final int[] numbers;

        private Version(int[] numbers) {
            this.numbers = numbers;
        }

        /** Reads "17", "17.0.2" and the like; any build or pre-release suffix is not kept. */
        public static Version parse(String s) {
            if (s == null) {
                throw new NullPointerException();
            }
            int end = 0;
            while (end < s.length() && (Character.isDigit(s.charAt(end)) || s.charAt(end) == '.')) {
                end++;
            }
            String[] parts = s.substring(0, end).split("\\.");
            if (end == 0 || parts.length == 0 || s.charAt(end - 1) == '.') {
                throw new IllegalArgumentException("Invalid version string: '" + s + "'");
            }
            int[] numbers = new int[parts.length];
            for (int i = 0; i < parts.length; i++) {
                numbers[i] = Integer.parseInt(parts[i]);
            }
            return new Version(numbers);
        }

        private int number(int i) {
            return i < numbers.length ? numbers[i] : 0;
        }

        public int feature() {
            return number(0);
        }

        public int interim() {
            return number(1);
        }

        public int update() {
            return number(2);
        }

        public int patch() {
            return number(3);
        }

        public java.util.List<Integer> version() {
            ArrayList<Integer> list = new ArrayList<Integer>();
            for (int n : numbers) {
                list.add(n);
            }
            return java.util.Collections.unmodifiableList(list);
        }

        public int compareTo(Version other) {
            int n = Math.max(numbers.length, other.numbers.length);
            for (int i = 0; i < n; i++) {
                int c = Integer.compare(number(i), other.number(i));
                if (c != 0) {
                    return c;
                }
            }
            return 0;
        }

        public boolean equals(Object o) {
            return o instanceof Version && java.util.Arrays.equals(numbers, ((Version) o).numbers);
        }

        public int hashCode() {
            return java.util.Arrays.hashCode(numbers);
        }

        public String toString() {
            StringBuilder sb = new StringBuilder();
            for (int i = 0; i < numbers.length; i++) {
                sb.append(i == 0 ? "" : ".").append(numbers[i]);
            }
            return sb.toString();
        }
    }

    private static native void halt0(int status);

    public native int availableProcessors();

    public native long freeMemory();

    public native long totalMemory();

    public native long maxMemory();

    public native void gc();
}
