package java.lang.reflect;

import cjvm.internal.Annotations;
import cjvm.internal.ClassAttributes;
import java.lang.annotation.Annotation;

/**
 * A field of a class or interface, which reflection can read and write: primitive values are
 * boxed, and widened as the language widens them.
 */
public final class Field extends AccessibleObject implements Member {
    private final Class<?> clazz;
    private final int slot;
    private final String name;
    private final Class<?> type;
    private final int modifiers;
    /** The letter of the field's primitive type, 0 for a reference type. */
    private final char kind;

    Field(Class<?> clazz, int slot, String name, String descriptor, int modifiers) {
        this.clazz = clazz;
        this.slot = slot;
        this.name = name;
        this.modifiers = modifiers;
        this.type = ClassAttributes.classOf(descriptor, clazz);
        this.kind = Boxes.kindOf(type);
    }

    public Class<?> getDeclaringClass() {
        return clazz;
    }

    public String getName() {
        return name;
    }

    public int getModifiers() {
        return modifiers;
    }

    public boolean isEnumConstant() {
        return (modifiers & Modifier.ENUM) != 0;
    }

    public boolean isSynthetic() {
        return (modifiers & Modifier.SYNTHETIC) != 0;
    }

    public Class<?> getType() {
        return type;
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        return Annotations.find(getDeclaredAnnotations(), annotationClass);
    }

    public Annotation[] getDeclaredAnnotations() {
        return Annotations.of(clazz, ClassAttributes.FIELD, slot);
    }

    /** "static final int java.lang.Integer.MAX_VALUE" and the like, for messages. */
    private String description() {
        String mods = Modifier.toString(modifiers & (Modifier.STATIC | Modifier.FINAL));
        return (mods.isEmpty() ? "" : mods + " ") + type.getName() + " field " + clazz.getName() + "." + name;
    }

    /** Checks access and the object; the object the native takes (null for a static field). */
    private Object target(Object obj) throws IllegalAccessException {
        boolean isStatic = (modifiers & Modifier.STATIC) != 0;
        if (!isStatic && obj == null) {
            throw Executable.nullObject();
        }
        if (!override) {
            checkAccess(callerClass(), clazz, isStatic ? null : obj.getClass(), modifiers);
        }
        if (!isStatic && !clazz.isInstance(obj)) {
            throw new IllegalArgumentException("Can not set " + description() + " to " + obj.getClass().getName());
        }
        return isStatic ? null : obj;
    }

    public Object get(Object obj) throws IllegalAccessException {
        return get0(clazz, slot, target(obj));
    }

    /** The value widened to a primitive kind, or IllegalArgumentException. */
    private Object getAs(Object obj, char wanted) throws IllegalAccessException {
        Object value = get0(clazz, slot, target(obj));
        if (wanted == kind) {
            return value;
        }
        value = Boxes.widened(value, wanted);
        if (value == null) {
            throw new IllegalArgumentException("Attempt to get " + type.getName() + " field \"" + clazz.getName() + "."
                    + name + "\" with illegal data type conversion to " + Boxes.nameOf(wanted));
        }
        return value;
    }

    public boolean getBoolean(Object obj) throws IllegalAccessException {
        return (Boolean) getAs(obj, 'Z');
    }

    public byte getByte(Object obj) throws IllegalAccessException {
        return (Byte) getAs(obj, 'B');
    }

    public char getChar(Object obj) throws IllegalAccessException {
        return (Character) getAs(obj, 'C');
    }

    public short getShort(Object obj) throws IllegalAccessException {
        return (Short) getAs(obj, 'S');
    }

    public int getInt(Object obj) throws IllegalAccessException {
        return (Integer) getAs(obj, 'I');
    }

    public long getLong(Object obj) throws IllegalAccessException {
        return (Long) getAs(obj, 'J');
    }

    public float getFloat(Object obj) throws IllegalAccessException {
        return (Float) getAs(obj, 'F');
    }

    public double getDouble(Object obj) throws IllegalAccessException {
        return (Double) getAs(obj, 'D');
    }

    /**
     * Stores value, converted to the field's type; what describes the value in messages is its
     * class name, or "(int)5" for a primitive given by setInt and the like.
     */
    private void store(Object obj, Object value, String what) throws IllegalAccessException {
        Object target = target(obj);
        boolean isStatic = (modifiers & Modifier.STATIC) != 0;
        if (Modifier.isFinal(modifiers) && (isStatic || !override)) {
            throw new IllegalAccessException("Can not set " + description() + " to " + what);
        }
        Object stored = value;
        if (type.isPrimitive()) {
            stored = Boxes.widened(value, Boxes.kindOf(type));
        } else if (value != null && !type.isInstance(value)) {
            stored = null;
        }
        if (stored == null && (value != null || type.isPrimitive())) {
            throw new IllegalArgumentException("Can not set " + description() + " to " + what);
        }
        set0(clazz, slot, target, stored);
    }

    public void set(Object obj, Object value) throws IllegalAccessException {
        store(obj, value, value == null ? "null value" : value.getClass().getName());
    }

    public void setBoolean(Object obj, boolean z) throws IllegalAccessException {
        store(obj, z, "(boolean)" + z);
    }

    public void setByte(Object obj, byte b) throws IllegalAccessException {
        store(obj, b, "(byte)" + b);
    }

    public void setChar(Object obj, char c) throws IllegalAccessException {
        store(obj, c, "(char)" + c);
    }

    public void setShort(Object obj, short s) throws IllegalAccessException {
        store(obj, s, "(short)" + s);
    }

    public void setInt(Object obj, int i) throws IllegalAccessException {
        store(obj, i, "(int)" + i);
    }

    public void setLong(Object obj, long l) throws IllegalAccessException {
        store(obj, l, "(long)" + l);
    }

    public void setFloat(Object obj, float f) throws IllegalAccessException {
        store(obj, f, "(float)" + f);
    }

    public void setDouble(Object obj, double d) throws IllegalAccessException {
        store(obj, d, "(double)" + d);
    }

    private static native Object get0(Class<?> clazz, int slot, Object obj);

    private static native void set0(Class<?> clazz, int slot, Object obj, Object value);

    public boolean equals(Object obj) {
        return obj instanceof Field && ((Field) obj).clazz == clazz && ((Field) obj).name.equals(name)
                && ((Field) obj).type == type;
    }

    public int hashCode() {
        return clazz.getName().hashCode() ^ name.hashCode();
    }

    public String toString() {
        int mod = modifiers & Modifier.fieldModifiers();
        return (mod == 0 ? "" : Modifier.toString(mod) + " ") + type.getTypeName() + " " + clazz.getTypeName() + "." + name;
    }
}
