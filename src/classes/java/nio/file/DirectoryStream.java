package java.nio.file;

import java.io.Closeable;
import java.io.IOException;

/** The entries of a directory, iterated once. */
public interface DirectoryStream<T> extends Closeable, Iterable<T> {
    /** Chooses the entries a directory stream yields. */
    @FunctionalInterface
    interface Filter<T> {
        boolean accept(T entry) throws IOException;
    }
}
