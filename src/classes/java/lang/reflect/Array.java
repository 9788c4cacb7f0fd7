package java.lang.reflect;

/** Arrays of any element type, made and accessed by reflection; primitive elements are boxed. */
public final class Array {
    private Array() {
    }

    /** A new array of length elements of the component type. */
    public static Object newInstance(Class<?> componentType, int length) throws NegativeArraySizeException {
        if (componentType == void.class) {
            throw new IllegalArgumentException();
        }
        return newArray0(componentType, length);
    }

    /** A new multi-dimensional array: dimensions.length levels of arrays over the component type. */
    public static Object newInstance(Class<?> componentType, int... dimensions)
            throws IllegalArgumentException, NegativeArraySizeException {
        if (dimensions.length == 0 || componentType == void.class) {
            throw new IllegalArgumentException(dimensions.length == 0 ? "Empty dimensions array" : null);
        }
        return multiNewArray0(componentType, dimensions.clone());
    }

    public static native int getLength(Object array) throws IllegalArgumentException;

    public static Object get(Object array, int index) throws IllegalArgumentException, ArrayIndexOutOfBoundsException {
        return get0(array, index);
    }

    private static Object getAs(Object array, int index, char kind) {
        Object value = Boxes.widened(get0(array, index), kind);
        if (value == null) {
            throw new IllegalArgumentException("argument type mismatch");
        }
        return value;
    }

    public static boolean getBoolean(Object array, int index) {
        return (Boolean) getAs(array, index, 'Z');
    }

    public static byte getByte(Object array, int index) {
        return (Byte) getAs(array, index, 'B');
    }

    public static char getChar(Object array, int index) {
        return (Character) getAs(array, index, 'C');
    }

    public static short getShort(Object array, int index) {
        return (Short) getAs(array, index, 'S');
    }

    public static int getInt(Object array, int index) {
        return (Integer) getAs(array, index, 'I');
    }

    public static long getLong(Object array, int index) {
        return (Long) getAs(array, index, 'J');
    }

    public static float getFloat(Object array, int index) {
        return (Float) getAs(array, index, 'F');
    }

    public static double getDouble(Object array, int index) {
        return (Double) getAs(array, index, 'D');
    }

    /** Stores value, converted to the element type (a primitive widened, a reference checked). */
    public static void set(Object array, int index, Object value) throws IllegalArgumentException, ArrayIndexOutOfBoundsException {
        Class<?> component = array.getClass().getComponentType();
        if (component == null) {
            throw new IllegalArgumentException("Argument is not an array");
        }
        Object stored = value;
        if (component.isPrimitive()) {
            stored = Boxes.widened(value, Boxes.kindOf(component));
            if (stored == null) {
                throw new IllegalArgumentException("argument type mismatch");
            }
        } else if (value != null && !component.isInstance(value)) {
            throw new IllegalArgumentException("array element type mismatch");
        }
        set0(array, index, stored);
    }

    public static void setBoolean(Object array, int index, boolean z) {
        set(array, index, z);
    }

    public static void setByte(Object array, int index, byte b) {
        set(array, index, b);
    }

    public static void setChar(Object array, int index, char c) {
        set(array, index, c);
    }

    public static void setShort(Object array, int index, short s) {
        set(array, index, s);
    }

    public static void setInt(Object array, int index, int i) {
        set(array, index, i);
    }

    public static void setLong(Object array, int index, long l) {
        set(array, index, l);
    }

    public static void setFloat(Object array, int index, float f) {
        set(array, index, f);
    }

    public static void setDouble(Object array, int index, double d) {
        set(array, index, d);
    }

    private static native Object newArray0(Class<?> componentType, int length);

    private static native Object multiNewArray0(Class<?> componentType, int[] dimensions);

    private static native Object get0(Object array, int index);

    private static native void set0(Object array, int index, Object value);
}
