package java.security;

/** Signals a failure of a security service, such as the random source. */
public class ProviderException extends RuntimeException {
    public ProviderException() {
    }

    public ProviderException(String s) {
        super(s);
    }

    public ProviderException(String message, Throwable cause) {
        super(message, cause);
    }

    public ProviderException(Throwable cause) {
        super(cause);
    }
}
