package java.nio.file;

/** Signals that a directory to delete still holds files. */
public class DirectoryNotEmptyException extends FileSystemException {
    public DirectoryNotEmptyException(String dir) {
        super(dir);
    }
}
