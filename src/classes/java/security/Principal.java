package java.security;

/** An entity with a name, such as a person or a company, that permissions may be granted to. */
public interface Principal {
    boolean equals(Object another);

    String toString();

    int hashCode();

    String getName();
}
