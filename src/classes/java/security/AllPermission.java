package java.security;

/** The permission that implies every other. */
public final class AllPermission extends Permission {
    public AllPermission() {
        super("<all permissions>");
    }

    public AllPermission(String name, String actions) {
        this();
    }

    public boolean implies(Permission permission) {
        return true;
    }

    public String getActions() {
        return "<all actions>";
    }

    public boolean equals(Object other) {
        return other instanceof AllPermission;
    }

    public int hashCode() {
        return 1;
    }
}
