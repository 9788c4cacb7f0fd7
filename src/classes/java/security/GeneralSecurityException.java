package java.security;

/** The superclass of the checked exceptions of security services. */
public class GeneralSecurityException extends Exception {
    public GeneralSecurityException() {
    }

    public GeneralSecurityException(String msg) {
        super(msg);
    }
}
