// Synchronized methods whose bodies are empty still take their monitor: while one thread holds
// it, another thread that calls such a method waits until it is released.
public class EmptySynchronized {
    static volatile boolean touched;

    synchronized void touch() {}

    static synchronized void touchClass() {}

    // Holds the monitor while a second thread runs call; answers whether that thread was still
    // waiting, and had not got past the call, when the holder gave up waiting for it.
    static boolean callWaitsFor(Object monitor, final Runnable call) throws InterruptedException {
        touched = false;
        Thread caller = new Thread(new Runnable() {
            public void run() {
                call.run();
                touched = true;
            }
        });
        boolean waited;
        synchronized (monitor) {
            caller.start();
            caller.join(500);
            waited = caller.isAlive() && !touched;
        }
        caller.join();
        return waited && touched;
    }

    public static void main(String[] args) throws InterruptedException {
        final EmptySynchronized o = new EmptySynchronized();
        System.out.println("instance method waits: " + callWaitsFor(o, new Runnable() {
            public void run() {
                o.touch();
            }
        }));
        System.out.println("static method waits: " + callWaitsFor(EmptySynchronized.class, new Runnable() {
            public void run() {
                touchClass();
            }
        }));
        o.touch();
        touchClass();
        System.out.println("free monitors: " + !Thread.holdsLock(o));
    }
}
