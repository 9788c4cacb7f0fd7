package java.util.jar;

/** An error while reading or writing a jar file. */
public class JarException extends java.util.zip.ZipException {
    public JarException() {
        super();
    }

    public JarException(String s) {
        super(s);
    }
}
