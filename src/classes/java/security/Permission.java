package java.security;

/** A named right to do something, as older programs ask security managers about. */
public abstract class Permission implements java.io.Serializable {
    private final String name;

    public Permission(String name) {
        this.name = name;
    }

    public final String getName() {
        return name;
    }

    public abstract String getActions();

    public abstract boolean implies(Permission permission);

    public String toString() {
        String actions = getActions();
        return "(\"" + getClass().getName() + "\" \"" + name + "\"" + (actions == null || actions.isEmpty() ? "" : " \"" + actions + "\"") + ")";
    }
}
