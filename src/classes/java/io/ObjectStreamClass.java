package java.io;

/** The description of a class in the object serialization stream format, which the class library does not write or read. */
public class ObjectStreamClass implements Serializable {
    private final Class<?> cl;

    private ObjectStreamClass(Class<?> cl) {
        this.cl = cl;
    }

    public static ObjectStreamClass lookup(Class<?> cl) {
        return cl != null && Serializable.class.isAssignableFrom(cl) ? new ObjectStreamClass(cl) : null;
    }

    public String getName() {
        return cl.getName();
    }

    public Class<?> forClass() {
        return cl;
    }
}
