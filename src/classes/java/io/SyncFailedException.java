package java.io;

/** Signals that a file's data could not be forced to the device. */
public class SyncFailedException extends IOException {
    public SyncFailedException(String desc) {
        super(desc);
    }
}
