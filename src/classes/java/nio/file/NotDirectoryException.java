package java.nio.file;

/** Signals that a directory was expected. */
public class NotDirectoryException extends FileSystemException {
    public NotDirectoryException(String file) {
        super(file);
    }

}
