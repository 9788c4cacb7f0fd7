// An exception that leaves main: the launcher prints it on standard error and exits with status 1.
public class Uncaught {
    static void fail(int n) {
        if (n == 0) {
            throw new IllegalStateException("nobody catches this");
        }
        fail(n - 1);
    }

    public static void main(String[] args) {
        System.out.println("before");
        try {
            fail(2);
        } finally {
            System.out.println("finally runs");
        }
        System.out.println("not reached");
    }
}
