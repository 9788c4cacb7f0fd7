package java.nio.file.attribute;

/** An attribute given to a file as it is created. */
public interface FileAttribute<T> {
    String name();

    T value();
}
