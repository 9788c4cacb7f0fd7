package java.security;

/** The context privileged actions run in; every context allows everything. */
public final class AccessControlContext {
    AccessControlContext() {
    }

    public void checkPermission(Permission perm) {
    }
}
