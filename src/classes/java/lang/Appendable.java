package java.lang;

/** A destination of chars. */
public interface Appendable {
    Appendable append(CharSequence csq);

    Appendable append(CharSequence csq, int start, int end);

    Appendable append(char c);
}
