package java.security.cert;

/** A certificate of some type; the class library makes none of its own. */
public abstract class Certificate implements java.io.Serializable {
    private final String type;

    protected Certificate(String type) {
        this.type = type;
    }

    public final String getType() {
        return type;
    }
}
