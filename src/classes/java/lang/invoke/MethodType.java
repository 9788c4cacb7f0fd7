package java.lang.invoke;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The type of a method handle: its return type and its parameter types. */
public final class MethodType implements java.io.Serializable {
    private static final Class<?>[] NO_TYPES = new Class<?>[0];

    private final Class<?> rtype;
    private final Class<?>[] ptypes;

    private MethodType(Class<?> rtype, Class<?>[] ptypes) {
        if (rtype == null) {
            throw new NullPointerException();
        }
        for (Class<?> p : ptypes) {
            if (p == null) {
                throw new NullPointerException();
            }
            if (p == void.class) {
                throw new IllegalArgumentException("parameter type cannot be void");
            }
        }
        this.rtype = rtype;
        this.ptypes = ptypes;
    }

    public static MethodType methodType(Class<?> rtype, Class<?>[] ptypes) {
        return new MethodType(rtype, ptypes.clone());
    }

    public static MethodType methodType(Class<?> rtype, List<Class<?>> ptypes) {
        return new MethodType(rtype, ptypes.toArray(NO_TYPES));
    }

    public static MethodType methodType(Class<?> rtype, Class<?> ptype0, Class<?>... ptypes) {
        Class<?>[] all = new Class<?>[ptypes.length + 1];
        all[0] = ptype0;
        System.arraycopy(ptypes, 0, all, 1, ptypes.length);
        return new MethodType(rtype, all);
    }

    public static MethodType methodType(Class<?> rtype) {
        return new MethodType(rtype, NO_TYPES);
    }

    public static MethodType methodType(Class<?> rtype, Class<?> ptype0) {
        return new MethodType(rtype, new Class<?>[] {ptype0});
    }

    public static MethodType methodType(Class<?> rtype, MethodType ptypes) {
        return new MethodType(rtype, ptypes.ptypes);
    }

    public static MethodType genericMethodType(int objectArgCount, boolean finalArray) {
        if (objectArgCount < 0 || objectArgCount > 255) {
            throw new IllegalArgumentException("bad parameter count " + objectArgCount);
        }
        Class<?>[] all = new Class<?>[objectArgCount + (finalArray ? 1 : 0)];
        Arrays.fill(all, Object.class);
        if (finalArray) {
            all[objectArgCount] = Object[].class;
        }
        return new MethodType(Object.class, all);
    }

    public static MethodType genericMethodType(int objectArgCount) {
        return genericMethodType(objectArgCount, false);
    }

    public MethodType changeParameterType(int num, Class<?> nptype) {
        Class<?>[] all = ptypes.clone();
        all[num] = nptype;
        return new MethodType(rtype, all);
    }

    public MethodType insertParameterTypes(int num, Class<?>... ptypesToInsert) {
        if (num < 0 || num > ptypes.length) {
            throw new IndexOutOfBoundsException(Integer.toString(num));
        }
        Class<?>[] all = new Class<?>[ptypes.length + ptypesToInsert.length];
        System.arraycopy(ptypes, 0, all, 0, num);
        System.arraycopy(ptypesToInsert, 0, all, num, ptypesToInsert.length);
        System.arraycopy(ptypes, num, all, num + ptypesToInsert.length, ptypes.length - num);
        return new MethodType(rtype, all);
    }

    public MethodType appendParameterTypes(Class<?>... ptypesToInsert) {
        return insertParameterTypes(ptypes.length, ptypesToInsert);
    }

    public MethodType insertParameterTypes(int num, List<Class<?>> ptypesToInsert) {
        return insertParameterTypes(num, ptypesToInsert.toArray(NO_TYPES));
    }

    public MethodType appendParameterTypes(List<Class<?>> ptypesToInsert) {
        return insertParameterTypes(ptypes.length, ptypesToInsert);
    }

    public MethodType dropParameterTypes(int start, int end) {
        if (start < 0 || start > end || end > ptypes.length) {
            throw new IndexOutOfBoundsException("start=" + start + " end=" + end);
        }
        Class<?>[] all = new Class<?>[ptypes.length - (end - start)];
        System.arraycopy(ptypes, 0, all, 0, start);
        System.arraycopy(ptypes, end, all, start, ptypes.length - end);
        return new MethodType(rtype, all);
    }

    public MethodType changeReturnType(Class<?> nrtype) {
        return new MethodType(nrtype, ptypes);
    }

    public boolean hasPrimitives() {
        if (rtype.isPrimitive()) {
            return true;
        }
        for (Class<?> p : ptypes) {
            if (p.isPrimitive()) {
                return true;
            }
        }
        return false;
    }

    public boolean hasWrappers() {
        return !unwrap().equals(this);
    }

    /** Reference types become Object; primitive types stay. */
    public MethodType erase() {
        Class<?>[] all = new Class<?>[ptypes.length];
        for (int i = 0; i < all.length; i++) {
            all[i] = ptypes[i].isPrimitive() ? ptypes[i] : Object.class;
        }
        return new MethodType(rtype.isPrimitive() ? rtype : Object.class, all);
    }

    public MethodType generic() {
        return genericMethodType(ptypes.length);
    }

    public MethodType wrap() {
        Class<?>[] all = new Class<?>[ptypes.length];
        for (int i = 0; i < all.length; i++) {
            all[i] = wrapper(ptypes[i]);
        }
        return new MethodType(wrapper(rtype), all);
    }

    public MethodType unwrap() {
        Class<?>[] all = new Class<?>[ptypes.length];
        for (int i = 0; i < all.length; i++) {
            all[i] = primitive(ptypes[i]);
        }
        return new MethodType(primitive(rtype), all);
    }

    public Class<?> parameterType(int num) {
        return ptypes[num];
    }

    public int parameterCount() {
        return ptypes.length;
    }

    public Class<?> returnType() {
        return rtype;
    }

    public List<Class<?>> parameterList() {
        return Collections.unmodifiableList(new ArrayList<Class<?>>(Arrays.asList(ptypes)));
    }

    public Class<?> lastParameterType() {
        return ptypes.length == 0 ? void.class : ptypes[ptypes.length - 1];
    }

    public Class<?>[] parameterArray() {
        return ptypes.clone();
    }

    @Override
    public boolean equals(Object x) {
        if (!(x instanceof MethodType)) {
            return false;
        }
        MethodType other = (MethodType) x;
        return rtype == other.rtype && Arrays.equals(ptypes, other.ptypes);
    }

    @Override
    public int hashCode() {
        int hashCode = 31 + rtype.hashCode();
        for (Class<?> p : ptypes) {
            hashCode = 31 * hashCode + p.hashCode();
        }
        return hashCode;
    }

    /** "(int,String)void": the simple names of the parameter types, then of the return type. */
    @Override
    public String toString() {
        StringBuilder b = new StringBuilder("(");
        for (int i = 0; i < ptypes.length; i++) {
            if (i > 0) {
                b.append(',');
            }
            b.append(ptypes[i].getSimpleName());
        }
        return b.append(')').append(rtype.getSimpleName()).toString();
    }

    public String toMethodDescriptorString() {
        StringBuilder b = new StringBuilder("(");
        for (Class<?> p : ptypes) {
            b.append(descriptor(p));
        }
        return b.append(')').append(descriptor(rtype)).toString();
    }

    public String descriptorString() {
        return toMethodDescriptorString();
    }

    private static final Class<?>[] PRIMITIVES = {boolean.class, byte.class, short.class, char.class, int.class,
        long.class, float.class, double.class, void.class};
    private static final Class<?>[] WRAPPERS = {Boolean.class, Byte.class, Short.class, Character.class,
        Integer.class, Long.class, Float.class, Double.class, Void.class};
    private static final String LETTERS = "ZBSCIJFDV";

    private static Class<?> wrapper(Class<?> c) {
        for (int i = 0; i < PRIMITIVES.length; i++) {
            if (PRIMITIVES[i] == c) {
                return WRAPPERS[i];
            }
        }
        return c;
    }

    private static Class<?> primitive(Class<?> c) {
        for (int i = 0; i < WRAPPERS.length; i++) {
            if (WRAPPERS[i] == c) {
                return PRIMITIVES[i];
            }
        }
        return c;
    }

    private static String descriptor(Class<?> c) {
        for (int i = 0; i < PRIMITIVES.length; i++) {
            if (PRIMITIVES[i] == c) {
                return LETTERS.substring(i, i + 1);
            }
        }
        String name = c.getName().replace('.', '/');
        return c.isArray() ? name : "L" + name + ";";
    }
}
