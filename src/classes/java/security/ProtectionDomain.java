package java.security;

/**
 * The code source and the permissions of a set of classes, as a class loader gives them when it
 * defines a class. No security manager is ever installed, so the permissions are not checked.
 */
public class ProtectionDomain {
    private final CodeSource codeSource;
    private final PermissionCollection permissions;
    private final ClassLoader classLoader;
    private final Principal[] principals;

    public ProtectionDomain(CodeSource codeSource, PermissionCollection permissions) {
        this(codeSource, permissions, null, null);
    }

    public ProtectionDomain(CodeSource codeSource, PermissionCollection permissions, ClassLoader classLoader,
                            Principal[] principals) {
        this.codeSource = codeSource;
        this.permissions = permissions;
        this.classLoader = classLoader;
        this.principals = principals == null ? new Principal[0] : principals.clone();
        if (permissions != null) {
            permissions.setReadOnly();
        }
    }

    public final CodeSource getCodeSource() {
        return codeSource;
    }

    public final ClassLoader getClassLoader() {
        return classLoader;
    }

    public final Principal[] getPrincipals() {
        return principals.clone();
    }

    public final PermissionCollection getPermissions() {
        return permissions;
    }

    public boolean implies(Permission permission) {
        return permissions != null && permissions.implies(permission);
    }

    public String toString() {
        return "ProtectionDomain  " + codeSource + "\n " + classLoader + "\n <no principals>\n "
                + (permissions == null ? "null" : permissions.toString()) + "\n";
    }
}
