// A thread's life as the program sees it: the states from NEW to TERMINATED (each waited for,
// not timed), interrupts of sleeping, waiting and running threads, joins with and without a
// timeout, thread-local values, daemon threads left running at the end, and handlers for the
// exceptions that end threads.
import java.util.*;
import java.util.concurrent.atomic.AtomicInteger;

public class ThreadLifecycle {
    static final Object monitor = new Object();
    static volatile boolean release;
    static volatile boolean waiterReleased;
    static volatile boolean blockedGotIt;

    static void awaitState(Thread t, Thread.State state) throws InterruptedException {
        while (t.getState() != state) {
            Thread.sleep(1);
        }
        System.out.println(t.getName() + " is " + state);
    }

    public static void main(String[] args) throws Exception {
        Thread self = Thread.currentThread();
        System.out.println(self.getName() + " " + self.getState() + " " + self.isAlive() + " " + self.isDaemon() + " "
                + self.getPriority() + " " + self.getThreadGroup().getName() + " " + self);

        Thread sleeper = new Thread(new Runnable() {
            public void run() {
                try {
                    Thread.sleep(100000);
                    System.out.println("not reached");
                } catch (InterruptedException e) {
                    System.out.println("sleeper interrupted: " + e.getMessage() + ", flag now "
                            + Thread.currentThread().isInterrupted());
                }
            }
        }, "sleeper");
        System.out.println(sleeper.getName() + " is " + sleeper.getState() + " alive " + sleeper.isAlive());
        sleeper.start();
        awaitState(sleeper, Thread.State.TIMED_WAITING);
        sleeper.interrupt();
        sleeper.join();
        System.out.println("sleeper is " + sleeper.getState() + " alive " + sleeper.isAlive());

        Thread blocked;
        Thread waiter = new Thread(new Runnable() {
            public void run() {
                synchronized (monitor) {
                    while (!release) {
                        try {
                            monitor.wait();
                        } catch (InterruptedException e) {
                            System.out.println("waiter interrupted");
                            return;
                        }
                    }
                }
                waiterReleased = true;
            }
        }, "waiter");
        waiter.start();
        awaitState(waiter, Thread.State.WAITING);
        synchronized (monitor) {
            release = true;
            monitor.notifyAll();
            blocked = new Thread(new Runnable() {
                public void run() {
                    synchronized (monitor) {
                        blockedGotIt = true;
                    }
                }
            }, "blocked");
            blocked.start();
            awaitState(blocked, Thread.State.BLOCKED);
        }
        waiter.join();
        blocked.join();
        System.out.println("waiter released " + waiterReleased + ", blocked thread got the monitor " + blockedGotIt);

        Thread spinner = new Thread(new Runnable() {
            public void run() {
                long n = 0;
                while (!Thread.currentThread().isInterrupted()) {
                    n++;
                }
                System.out.println("spinner saw its interrupt: " + Thread.interrupted() + " then " + Thread.interrupted());
            }
        }, "spinner");
        spinner.start();
        awaitState(spinner, Thread.State.RUNNABLE);
        spinner.interrupt();
        spinner.join();

        final Object never = new Object();
        Thread longWait = new Thread(new Runnable() {
            public void run() {
                synchronized (never) {
                    try {
                        never.wait(100000);
                    } catch (InterruptedException e) {
                        System.out.println("long wait interrupted");
                    }
                }
            }
        }, "long-wait");
        longWait.start();
        awaitState(longWait, Thread.State.TIMED_WAITING);
        longWait.join(5);
        System.out.println("join(5) returned while it runs: " + longWait.isAlive());
        longWait.interrupt();
        longWait.join();
        Thread.currentThread().interrupt();
        try {
            Thread.sleep(1, 500);
        } catch (InterruptedException e) {
            System.out.println("sleep with a pending interrupt throws at once; flag " + Thread.currentThread().isInterrupted());
        }
        Thread.sleep(0, 1);
        try {
            Thread.sleep(-1);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }

        final ThreadLocal<Integer> local = new ThreadLocal<Integer>() {
            protected Integer initialValue() {
                return 10;
            }
        };
        local.set(1);
        final AtomicInteger otherSeen = new AtomicInteger();
        Thread other = new Thread(new Runnable() {
            public void run() {
                otherSeen.set(local.get());
                local.set(99);
            }
        });
        other.start();
        other.join();
        System.out.println("thread-local: main " + local.get() + ", other saw " + otherSeen.get());
        local.remove();
        System.out.println("after remove " + local.get());

        final List<String> handled = Collections.synchronizedList(new ArrayList<String>());
        Thread failing = new Thread(new Runnable() {
            public void run() {
                throw new IllegalStateException("boom");
            }
        }, "failing");
        failing.setUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                handled.add(t.getName() + ": " + e);
            }
        });
        failing.start();
        failing.join();
        Thread.setDefaultUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                handled.add("default for " + t.getName() + ": " + e.getMessage());
            }
        });
        Thread defaulted = new Thread(new Runnable() {
            public void run() {
                throw new RuntimeException("to the default");
            }
        }, "defaulted");
        defaulted.start();
        defaulted.join();
        System.out.println(handled + " " + (failing.getUncaughtExceptionHandler() != null));
        Thread.setDefaultUncaughtExceptionHandler(null);

        Thread daemon = new Thread(new Runnable() {
            public void run() {
                synchronized (never) {
                    try {
                        never.wait();
                    } catch (InterruptedException e) {
                        System.out.println("not printed");
                    }
                }
            }
        }, "daemon");
        daemon.setDaemon(true);
        daemon.start();
        awaitState(daemon, Thread.State.WAITING);
        try {
            daemon.setDaemon(false);
        } catch (IllegalThreadStateException e) {
            System.out.println("setDaemon of a live thread: IllegalThreadStateException");
        }
        try {
            sleeper.start();
        } catch (IllegalThreadStateException e) {
            System.out.println("starting twice: IllegalThreadStateException");
        }
        System.out.println("main ends; the daemon is still " + daemon.getState());
    }
}
