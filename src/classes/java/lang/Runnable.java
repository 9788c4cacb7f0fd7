package java.lang;

/** A task to run, typically by a thread. */
public interface Runnable {
    void run();
}
