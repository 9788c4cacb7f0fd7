package java.security;

import java.util.Enumeration;

/** A set of permissions; once read-only, adding to it raises SecurityException. */
public abstract class PermissionCollection implements java.io.Serializable {
    private volatile boolean readOnly;

    public abstract void add(Permission permission);

    public abstract boolean implies(Permission permission);

    public abstract Enumeration<Permission> elements();

    public void setReadOnly() {
        readOnly = true;
    }

    public boolean isReadOnly() {
        return readOnly;
    }

    public String toString() {
        StringBuilder sb = new StringBuilder(super.toString()).append(" (\n");
        for (Enumeration<Permission> e = elements(); e.hasMoreElements(); ) {
            sb.append(' ').append(e.nextElement()).append('\n');
        }
        return sb.append(")\n").toString();
    }
}
