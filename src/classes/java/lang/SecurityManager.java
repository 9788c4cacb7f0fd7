package java.lang;

/**
 * The security manager of older programs. None is ever installed (System.getSecurityManager
 * answers null), so its checks allow everything.
 */
public class SecurityManager {
    public SecurityManager() {
    }

    public Object getSecurityContext() {
        return null;
    }

    public void checkPermission(java.security.Permission perm) {
    }

    public void checkPermission(java.security.Permission perm, Object context) {
    }

    public void checkExit(int status) {
    }

    public void checkRead(String file) {
    }

    public void checkRead(String file, Object context) {
    }

    public void checkRead(java.io.FileDescriptor fd) {
    }

    public void checkWrite(java.io.FileDescriptor fd) {
    }

    public void checkWrite(String file) {
    }

    public void checkPropertyAccess(String key) {
    }

    public void checkPropertiesAccess() {
    }
}
