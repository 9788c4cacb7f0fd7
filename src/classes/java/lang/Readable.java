package java.lang;

/** A source of chars that fills a char buffer. */
public interface Readable {
    int read(java.nio.CharBuffer cb) throws java.io.IOException;
}
