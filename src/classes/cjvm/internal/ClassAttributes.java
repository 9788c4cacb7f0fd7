package cjvm.internal;

import java.util.ArrayList;
import java.util.List;

/**
 * The attributes of class files that reflection reads: an attribute's bytes by name, the
 * constants they refer to, and the nested-class facts of InnerClasses and EnclosingMethod.
 */
public final class ClassAttributes {
    /** The kinds of thing an attribute belongs to. */
    public static final int CLASS = 0;
    public static final int FIELD = 1;
    public static final int METHOD = 2;

    private ClassAttributes() {
    }

    /** The bytes of the named attribute of the class, or of its field or method at slot; null when absent. */
    public static native byte[] attribute(Class<?> c, int kind, int slot, String name);

    /**
     * A constant of the class's pool as reflection needs it: a Utf8 or the name of a Class (slash
     * form) as a String, a NameAndType as "name descriptor", a number as its box.
     */
    public static native Object constant(Class<?> c, int index);

    /** The access flags of the class file (not those InnerClasses gives a nested class). */
    public static native int accessFlags(Class<?> c);

    /** The classes a method's Exceptions attribute names (dotted), empty when it has none. */
    public static native String[] exceptionNames(Class<?> c, int slot);

    /** The class a field descriptor names ("I", "Ljava/lang/String;", "[[D"), loaded as context loads classes. */
    public static Class<?> classOf(String descriptor, Class<?> context) {
        switch (descriptor.charAt(0)) {
            case 'Z':
                return boolean.class;
            case 'B':
                return byte.class;
            case 'C':
                return char.class;
            case 'S':
                return short.class;
            case 'I':
                return int.class;
            case 'J':
                return long.class;
            case 'F':
                return float.class;
            case 'D':
                return double.class;
            case 'V':
                return void.class;
            case 'L':
                return load(descriptor.substring(1, descriptor.length() - 1).replace('/', '.'), context);
            default:
                return load(descriptor.replace('/', '.'), context);
        }
    }

    /** Loads a class as the context class's references to it are resolved. */
    public static Class<?> load(String dottedName, Class<?> context) {
        try {
            return Class.forName(dottedName, false, context.getClassLoader());
        } catch (ClassNotFoundException e) {
            throw new NoClassDefFoundError(dottedName.replace('.', '/'));
        }
    }

    /** The types a method descriptor takes, then the one it returns (last). */
    public static Class<?>[] signatureTypes(String descriptor, Class<?> context) {
        List<Class<?>> types = new ArrayList<Class<?>>();
        int i = 1;
        while (descriptor.charAt(i) != ')') {
            int start = i;
            while (descriptor.charAt(i) == '[') {
                i++;
            }
            i = descriptor.charAt(i) == 'L' ? descriptor.indexOf(';', i) + 1 : i + 1;
            types.add(classOf(descriptor.substring(start, i), context));
        }
        types.add(classOf(descriptor.substring(i + 1), context));
        return types.toArray(new Class<?>[types.size()]);
    }

    /** Reads an attribute's bytes, big-endian. */
    public static final class Reader {
        private final byte[] bytes;
        private int pos;

        public Reader(byte[] bytes) {
            this.bytes = bytes;
        }

        public int u1() {
            return bytes[pos++] & 0xff;
        }

        public int u2() {
            int v = ((bytes[pos] & 0xff) << 8) | (bytes[pos + 1] & 0xff);
            pos += 2;
            return v;
        }

        public int u4() {
            int high = u2();
            return (high << 16) | u2();
        }

        public void skip(int n) {
            pos += n;
        }
    }

    /** An entry of InnerClasses: dotted names (outer null unless a member class), simple name null when anonymous. */
    public static final class InnerClass {
        public final String inner;
        public final String outer;
        public final String simpleName;
        public final int flags;

        InnerClass(String inner, String outer, String simpleName, int flags) {
            this.inner = inner;
            this.outer = outer;
            this.simpleName = simpleName;
            this.flags = flags;
        }
    }

    private static String className(Class<?> c, int index) {
        return index == 0 ? null : ((String) constant(c, index)).replace('/', '.');
    }

    public static List<InnerClass> innerClasses(Class<?> c) {
        List<InnerClass> entries = new ArrayList<InnerClass>();
        byte[] bytes = attribute(c, CLASS, 0, "InnerClasses");
        if (bytes == null) {
            return entries;
        }
        Reader in = new Reader(bytes);
        for (int n = in.u2(); n > 0; n--) {
            String inner = className(c, in.u2());
            String outer = className(c, in.u2());
            int nameIndex = in.u2();
            String simple = nameIndex == 0 ? null : (String) constant(c, nameIndex);
            entries.add(new InnerClass(inner, outer, simple, in.u2()));
        }
        return entries;
    }

    /** The InnerClasses entry of c itself, or null for a top-level class. */
    public static InnerClass entryOf(Class<?> c) {
        for (InnerClass e : innerClasses(c)) {
            if (e.inner.equals(c.getName())) {
                return e;
            }
        }
        return null;
    }

    /** EnclosingMethod: the enclosing class's dotted name, then the method's name and descriptor (null outside a method); null when absent. */
    public static String[] enclosingMethod(Class<?> c) {
        byte[] bytes = attribute(c, CLASS, 0, "EnclosingMethod");
        if (bytes == null) {
            return null;
        }
        Reader in = new Reader(bytes);
        String cls = className(c, in.u2());
        int method = in.u2();
        if (method == 0) {
            return new String[] {cls, null, null};
        }
        String[] nameAndType = ((String) constant(c, method)).split(" ");
        return new String[] {cls, nameAndType[0], nameAndType[1]};
    }
}
