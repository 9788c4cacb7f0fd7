package java.lang.reflect;

/** A constructor of a class, which reflection can call to make an instance. */
public final class Constructor<T> extends Executable {
    Constructor(Class<T> clazz, int slot, String descriptor, int modifiers) {
        super(clazz, slot, "<init>", descriptor, modifiers);
    }

    @SuppressWarnings("unchecked")
    public Class<T> getDeclaringClass() {
        return (Class<T>) clazz;
    }

    public String getName() {
        return clazz.getName();
    }

    /**
     * Makes an instance with this constructor, the arguments widened to the parameter types;
     * what the constructor throws comes wrapped in InvocationTargetException.
     */
    public T newInstance(Object... initargs)
            throws InstantiationException, IllegalAccessException, IllegalArgumentException, InvocationTargetException {
        if (!override) {
            checkAccess(callerClass(), clazz, clazz, modifiers);
        }
        if (clazz.isEnum()) {
            throw new IllegalArgumentException("Cannot reflectively create enum objects");
        }
        if (Modifier.isAbstract(clazz.getModifiers())) {
            throw new InstantiationException();
        }
        return getDeclaringClass().cast(newInstance0(clazz, slot, converted(initargs)));
    }

    private static native Object newInstance0(Class<?> clazz, int slot, Object[] args) throws InvocationTargetException;

    public boolean equals(Object obj) {
        return obj instanceof Constructor && clazz == ((Constructor<?>) obj).clazz
                && java.util.Arrays.equals(parameterTypes, ((Constructor<?>) obj).parameterTypes);
    }

    public int hashCode() {
        return clazz.getName().hashCode();
    }

    public String toString() {
        return sharedToString(Modifier.constructorModifiers(), false, clazz.getTypeName());
    }
}
