package java.io;

/** Marks a class as serializable; kept for source compatibility, nothing serializes here. */
public interface Serializable {
}
