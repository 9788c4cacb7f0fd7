package java.lang;

/** A class, interface, array type or primitive type of the running program: its class handle. */
public final class Class<T> implements java.io.Serializable {
    private Class() {
    }

    public native String getName();

    public native Class<? super T> getSuperclass();

    public native Class<?> getComponentType();

    public native boolean isArray();

    public native boolean isInterface();

    public native boolean isPrimitive();

    public native boolean isInstance(Object obj);

    public native boolean isAssignableFrom(Class<?> cls);

    public native boolean desiredAssertionStatus();

    private static native Class<?> forName0(String name) throws ClassNotFoundException;

    private native Object[] getEnumConstants0();

    static native Class<?> getPrimitiveClass(String name);

    public static Class<?> forName(String className) throws ClassNotFoundException {
        if (className == null) {
            throw new NullPointerException();
        }
        return forName0(className);
    }

    /** The name in the source: nested classes without their outer classes, anonymous ones empty. */
    public String getSimpleName() {
        if (isArray()) {
            return getComponentType().getSimpleName() + "[]";
        }
        String name = getName();
        int dollar = name.lastIndexOf('$');
        if (dollar < 0) {
            return name.substring(name.lastIndexOf('.') + 1);
        }
        int start = dollar + 1;
        while (start < name.length() && Character.isDigit(name.charAt(start))) {
            start++;
        }
        return name.substring(start);
    }

    public String getTypeName() {
        return isArray() ? getComponentType().getTypeName() + "[]" : getName();
    }

    public boolean isEnum() {
        Class<?> s = getSuperclass();
        return s == Enum.class && this != Enum.class;
    }

    @SuppressWarnings("unchecked")
    public T[] getEnumConstants() {
        return isEnum() ? (T[]) getEnumConstants0() : null;
    }

    @SuppressWarnings("unchecked")
    public T cast(Object obj) {
        if (obj != null && !isInstance(obj)) {
            throw new ClassCastException("Cannot cast " + obj.getClass().getName() + " to "
                    + getName());
        }
        return (T) obj;
    }

    public String toString() {
        if (isPrimitive()) {
            return getName();
        }
        return (isInterface() ? "interface " : "class ") + getName();
    }
}
