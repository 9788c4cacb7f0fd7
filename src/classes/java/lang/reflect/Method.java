package java.lang.reflect;

import cjvm.internal.Annotations;

/** A method of a class or interface, which reflection can call. */
public final class Method extends Executable {
    Method(Class<?> clazz, int slot, String name, String descriptor, int modifiers) {
        super(clazz, slot, name, descriptor, modifiers);
    }

    public String getName() {
        return name;
    }

    public Class<?> getReturnType() {
        return returnType;
    }

    public boolean isBridge() {
        return (modifiers & Modifier.BRIDGE) != 0;
    }

    /** A public, non-abstract, non-static method of an interface. */
    public boolean isDefault() {
        return (modifiers & (Modifier.ABSTRACT | Modifier.PUBLIC | Modifier.STATIC)) == Modifier.PUBLIC
                && clazz.isInterface();
    }

    /** The default value of an annotation type's member, or null. */
    public Object getDefaultValue() {
        return Annotations.defaultValue(this, clazz, slot);
    }

    /**
     * Calls the method: on obj, dispatched as a virtual call (obj is ignored for a static
     * method), with the arguments widened to the parameter types; what it throws comes wrapped in
     * InvocationTargetException, and a primitive result boxed.
     */
    public Object invoke(Object obj, Object... args)
            throws IllegalAccessException, IllegalArgumentException, InvocationTargetException {
        boolean isStatic = Modifier.isStatic(modifiers);
        if (!isStatic && obj == null) {
            throw nullObject();
        }
        if (!override) {
            checkAccess(callerClass(), clazz, isStatic ? null : obj.getClass(), modifiers);
        }
        if (!isStatic && !clazz.isInstance(obj)) {
            throw new IllegalArgumentException("object is not an instance of declaring class");
        }
        return invoke0(clazz, slot, obj, converted(args));
    }

    private static native Object invoke0(Class<?> clazz, int slot, Object obj, Object[] args)
            throws InvocationTargetException;

    public boolean equals(Object obj) {
        if (!(obj instanceof Method)) {
            return false;
        }
        Method other = (Method) obj;
        return clazz == other.clazz && name.equals(other.name) && returnType == other.returnType
                && java.util.Arrays.equals(parameterTypes, other.parameterTypes);
    }

    public int hashCode() {
        return clazz.getName().hashCode() ^ name.hashCode();
    }

    public String toString() {
        return sharedToString(Modifier.methodModifiers(), isDefault(),
                returnType.getTypeName() + " " + clazz.getTypeName() + "." + name);
    }
}
