// Statics used by compiled code for the first time while their class is still being initialised,
// by the thread that runs the initialiser. Another thread that uses them meanwhile waits until the
// initialiser has ended and sees what it stored; and when the initialiser fails, every later use
// raises NoClassDefFoundError, also in the code that ran during the initialisation.
public class InitialiserInProgress {
    static volatile boolean started;
    static int zero = 0;

    static class Slow {
        static int x = 1;
        static {
            Reader.read();
            started = true;
            try {
                Thread.sleep(200);
            } catch (InterruptedException e) {
                throw new RuntimeException(e);
            }
            x = 42;
        }
    }

    static class Reader {
        static int read() { return Slow.x; }
    }

    static class Failing {
        static int x;
        static {
            x = 1;
            User.write();
            User.read();
            new Made();
            x = 1 / zero;
        }
    }

    static class User {
        static void write() { Failing.x = 2; }
        static int read() { return Failing.x; }
    }

    static class Made {
        Made() { Failing.x = 3; }
    }

    public static void main(String[] args) throws Exception {
        Thread initialiser = new Thread() {
            public void run() {
                System.out.println("initialised " + Slow.x);
            }
        };
        initialiser.start();
        while (!started) {
            Thread.yield();
        }
        int seen = Reader.read();
        initialiser.join();
        System.out.println("the other thread reads " + seen);

        try {
            System.out.println(Failing.x);
        } catch (Throwable e) {
            System.out.println("first use: " + e);
        }
        try {
            User.write();
            System.out.println("written");
        } catch (Throwable e) {
            System.out.println("write: " + e);
        }
        try {
            System.out.println(User.read());
        } catch (Throwable e) {
            System.out.println("read: " + e);
        }
        try {
            new Made();
            System.out.println("made");
        } catch (Throwable e) {
            System.out.println("new: " + e);
        }
    }
}
