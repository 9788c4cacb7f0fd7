package java.net;

/** Signals a text that is not a URL, or of a protocol this virtual machine has no handler for. */
public class MalformedURLException extends java.io.IOException {
    public MalformedURLException() {
    }

    public MalformedURLException(String msg) {
        super(msg);
    }
}
