// Processor faults in small compiled methods: a null array's length raises
// NullPointerException, caught by the method's own handler, by an interpreted caller, or by the
// caller of a synchronized method whose monitor must be free again afterwards.
public class FaultsInCompiledCode {
    static int lengthOrMinusOne(int[] a) {
        try {
            return a.length;
        } catch (NullPointerException e) {
            return -1;
        }
    }

    static int lengthOrCaught(int[] a) {
        int n = 0;
        try {
            n = a.length;
        } catch (RuntimeException e) {
            n = -2;
        }
        return n;
    }

    static int length(int[] a) {
        return a.length;
    }

    static synchronized int lockedLength(int[] a) {
        return a.length;
    }

    static Object sameException(Object[] a) {
        try {
            return a.length;
        } catch (NullPointerException e) {
            return e;
        }
    }

    public static void main(String[] args) throws Exception {
        int[] three = new int[3];
        int sum = 0;
        for (int i = 0; i < 1000; i++) {
            sum += lengthOrMinusOne(i % 3 == 0 ? null : three);
            sum += lengthOrCaught(i % 5 == 0 ? null : three);
        }
        System.out.println("sum " + sum);
        for (int i = 0; i < 3; i++) {
            try {
                System.out.println("length " + length(i == 1 ? null : three));
            } catch (NullPointerException e) {
                System.out.println("caught " + e.getClass().getName());
                StackTraceElement top = e.getStackTrace()[0];
                System.out.println("thrown in " + top.getMethodName());
            }
        }
        Object e = sameException(null);
        System.out.println("handler got " + e.getClass().getName());
        for (int i = 0; i < 100; i++) {
            try {
                lockedLength(null);
            } catch (NullPointerException x) {
                sum++;
            }
        }
        Thread other = new Thread(new Runnable() {
            public void run() {
                synchronized (FaultsInCompiledCode.class) {
                    System.out.println("other thread entered the monitor");
                }
            }
        });
        other.start();
        other.join();
        System.out.println("sum " + sum);
    }
}
