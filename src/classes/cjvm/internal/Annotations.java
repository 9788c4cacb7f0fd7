package cjvm.internal;

import java.lang.annotation.Annotation;
import java.lang.annotation.IncompleteAnnotationException;
import java.lang.annotation.Inherited;
import java.lang.reflect.Array;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.Arrays;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * Annotations present at run time: read from the RuntimeVisibleAnnotations,
 * RuntimeVisibleParameterAnnotations and AnnotationDefault attributes, and made as proxies of the
 * annotation types whose handler answers the members, equals, hashCode and toString as java's
 * annotations do. An annotation whose type cannot be loaded is left out.
 */
public final class Annotations {
    private static final Annotation[] NONE = new Annotation[0];

    private Annotations() {
    }

    public static <T extends Annotation> T find(Annotation[] all, Class<T> type) {
        if (type == null) {
            throw new NullPointerException();
        }
        for (Annotation a : all) {
            if (a.annotationType() == type) {
                return type.cast(a);
            }
        }
        return null;
    }

    /** The annotations of a class, or of its field or method at slot (kind as in ClassAttributes). */
    public static Annotation[] of(Class<?> c, int kind, int slot) {
        byte[] bytes = ClassAttributes.attribute(c, kind, slot, "RuntimeVisibleAnnotations");
        return bytes == null ? NONE : list(new ClassAttributes.Reader(bytes), c);
    }

    /** The annotations of each parameter of the method at slot. */
    public static Annotation[][] ofParameters(Class<?> c, int slot, int count) {
        Annotation[][] result = new Annotation[count][];
        byte[] bytes = ClassAttributes.attribute(c, ClassAttributes.METHOD, slot, "RuntimeVisibleParameterAnnotations");
        ClassAttributes.Reader in = bytes == null ? null : new ClassAttributes.Reader(bytes);
        int listed = in == null ? 0 : in.u1();
        // javac leaves out the synthetic leading parameters of some constructors: they come first
        for (int i = 0; i < count; i++) {
            result[i] = i >= count - listed ? list(in, c) : NONE;
        }
        return result;
    }

    /** A class's annotations and the inherited ones of its superclasses, those first. */
    public static Annotation[] withInherited(Class<?> c, Annotation[] declared) {
        Map<Class<?>, Annotation> all = new LinkedHashMap<Class<?>, Annotation>();
        Class<?> superclass = c.getSuperclass();
        if (superclass != null) {
            for (Annotation a : superclass.getAnnotations()) {
                if (a.annotationType().isAnnotationPresent(Inherited.class)) {
                    all.put(a.annotationType(), a);
                }
            }
        }
        for (Annotation a : declared) {
            all.put(a.annotationType(), a);
        }
        return all.values().toArray(new Annotation[all.size()]);
    }

    /** The default of an annotation type's member, or null. */
    public static Object defaultValue(Method member, Class<?> c, int slot) {
        byte[] bytes = ClassAttributes.attribute(c, ClassAttributes.METHOD, slot, "AnnotationDefault");
        return bytes == null ? null : value(new ClassAttributes.Reader(bytes), c, member.getReturnType());
    }

    private static Annotation[] list(ClassAttributes.Reader in, Class<?> context) {
        int n = in.u2();
        Annotation[] found = new Annotation[n];
        int kept = 0;
        for (int i = 0; i < n; i++) {
            Annotation a = annotation(in, context);
            if (a != null) {
                found[kept++] = a;
            }
        }
        return Arrays.copyOf(found, kept);
    }

    /** One annotation; null (its bytes read) when its type is not an annotation type that loads. */
    @SuppressWarnings("unchecked")
    private static Annotation annotation(ClassAttributes.Reader in, Class<?> context) {
        String descriptor = (String) ClassAttributes.constant(context, in.u2());
        Class<?> type;
        try {
            type = ClassAttributes.classOf(descriptor, context);
        } catch (NoClassDefFoundError e) {
            type = null;
        }
        Map<String, Class<?>> memberTypes = new HashMap<String, Class<?>>();
        if (type != null && type.isAnnotation()) {
            for (Method m : type.getDeclaredMethods()) {
                memberTypes.put(m.getName(), m.getReturnType());
            }
        }
        Map<String, Object> values = new LinkedHashMap<String, Object>();
        if (type != null && type.isAnnotation()) {
            values.putAll(defaults((Class<? extends Annotation>) type));
        }
        for (int pairs = in.u2(); pairs > 0; pairs--) {
            String name = (String) ClassAttributes.constant(context, in.u2());
            Object v = value(in, context, memberTypes.get(name));
            if (memberTypes.containsKey(name)) {
                values.put(name, v);
            }
        }
        if (type == null || !type.isAnnotation()) {
            return null;
        }
        return make((Class<? extends Annotation>) type, values);
    }

    /** The defaults of an annotation type's members, by name. */
    private static Map<String, Object> defaults(Class<? extends Annotation> type) {
        Map<String, Object> defaults = new HashMap<String, Object>();
        for (Method m : type.getDeclaredMethods()) {
            Object d = m.getDefaultValue();
            if (d != null) {
                defaults.put(m.getName(), d);
            }
        }
        return defaults;
    }

    /** An element value, of the member's type (null when the member is not known). */
    private static Object value(ClassAttributes.Reader in, Class<?> context, Class<?> type) {
        int tag = in.u1();
        switch (tag) {
            case 'B':
                return (byte) intConstant(in, context);
            case 'C':
                return (char) intConstant(in, context);
            case 'S':
                return (short) intConstant(in, context);
            case 'Z':
                return intConstant(in, context) != 0;
            case 'I':
            case 'J':
            case 'F':
            case 'D':
            case 's':
                return ClassAttributes.constant(context, in.u2());
            case 'e': {
                String enumType = (String) ClassAttributes.constant(context, in.u2());
                String constant = (String) ClassAttributes.constant(context, in.u2());
                return enumConstant(ClassAttributes.classOf(enumType, context), constant);
            }
            case 'c':
                return ClassAttributes.classOf((String) ClassAttributes.constant(context, in.u2()), context);
            case '@':
                return annotation(in, context);
            case '[': {
                int n = in.u2();
                Class<?> component = type != null && type.isArray() ? type.getComponentType() : Object.class;
                Object array = Array.newInstance(component, n);
                for (int i = 0; i < n; i++) {
                    Array.set(array, i, value(in, context, component));
                }
                return array;
            }
            default:
                throw new java.lang.annotation.AnnotationFormatError("Invalid member-value tag in annotation: " + (char) tag);
        }
    }

    private static int intConstant(ClassAttributes.Reader in, Class<?> context) {
        return (Integer) ClassAttributes.constant(context, in.u2());
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private static Object enumConstant(Class<?> type, String name) {
        return Enum.valueOf((Class) type, name);
    }

    /** An annotation of the type with these member values, as a proxy. */
    public static Annotation make(Class<? extends Annotation> type, Map<String, Object> values) {
        return (Annotation) Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new Handler(type, values));
    }

    /** Answers an annotation proxy's calls from its member values. */
    private static final class Handler implements InvocationHandler, java.io.Serializable {
        private final Class<? extends Annotation> type;
        private final Map<String, Object> values;

        Handler(Class<? extends Annotation> type, Map<String, Object> values) {
            this.type = type;
            this.values = values;
        }

        public Object invoke(Object proxy, Method method, Object[] args) {
            String member = method.getName();
            int arity = method.getParameterCount();
            if (member.equals("equals") && arity == 1) {
                return equalsTo(args[0]);
            }
            if (arity != 0) {
                throw new AssertionError("Too many parameters for an annotation method");
            }
            switch (member) {
                case "toString":
                    return text();
                case "hashCode":
                    return hash();
                case "annotationType":
                    return type;
                default:
                    if (!values.containsKey(member)) {
                        throw new IncompleteAnnotationException(type, member);
                    }
                    Object v = values.get(member);
                    return v.getClass().isArray() && Array.getLength(v) > 0 ? cloneArray(v) : v;
            }
        }

        private static Object cloneArray(Object array) {
            int n = Array.getLength(array);
            Object copy = Array.newInstance(array.getClass().getComponentType(), n);
            System.arraycopy(array, 0, copy, 0, n);
            return copy;
        }

        private String text() {
            StringBuilder sb = new StringBuilder("@").append(type.getName()).append('(');
            if (values.size() == 1 && values.containsKey("value")) {
                sb.append(source(values.get("value")));
            } else {
                boolean first = true;
                for (Map.Entry<String, Object> e : values.entrySet()) {
                    sb.append(first ? "" : ", ").append(e.getKey()).append('=').append(source(e.getValue()));
                    first = false;
                }
            }
            return sb.append(')').toString();
        }

        private int hash() {
            int h = 0;
            for (Map.Entry<String, Object> e : values.entrySet()) {
                h += (127 * e.getKey().hashCode()) ^ valueHash(e.getValue());
            }
            return h;
        }

        private boolean equalsTo(Object o) {
            if (o == null || !type.isInstance(o)) {
                return false;
            }
            for (Method m : type.getDeclaredMethods()) {
                if (m.getParameterCount() != 0 || !values.containsKey(m.getName())) {
                    continue;
                }
                try {
                    m.setAccessible(true);
                    if (!valueEquals(values.get(m.getName()), m.invoke(o))) {
                        return false;
                    }
                } catch (ReflectiveOperationException e) {
                    return false;
                }
            }
            return true;
        }
    }

    private static int valueHash(Object v) {
        if (!v.getClass().isArray()) {
            return v.hashCode();
        }
        int h = 1;
        for (int i = 0; i < Array.getLength(v); i++) {
            h = 31 * h + Array.get(v, i).hashCode();
        }
        return h;
    }

    private static boolean valueEquals(Object a, Object b) {
        if (a.getClass().isArray() && b != null && b.getClass().isArray()) {
            int n = Array.getLength(a);
            if (n != Array.getLength(b)) {
                return false;
            }
            for (int i = 0; i < n; i++) {
                if (!Array.get(a, i).equals(Array.get(b, i))) {
                    return false;
                }
            }
            return true;
        }
        return a.equals(b);
    }

    /** A member value as source text, as java's annotations print it. */
    private static String source(Object v) {
        if (v.getClass().isArray()) {
            StringBuilder sb = new StringBuilder("{");
            for (int i = 0; i < Array.getLength(v); i++) {
                sb.append(i == 0 ? "" : ", ").append(source(Array.get(v, i)));
            }
            return sb.append('}').toString();
        }
        if (v instanceof Class) {
            Class<?> c = (Class<?>) v;
            int dims = 0;
            while (c.isArray()) {
                c = c.getComponentType();
                dims++;
            }
            StringBuilder sb = new StringBuilder(c.getName());
            for (int i = 0; i < dims; i++) {
                sb.append("[]");
            }
            return sb.append(".class").toString();
        }
        if (v instanceof String) {
            StringBuilder sb = new StringBuilder("\"");
            for (char ch : ((String) v).toCharArray()) {
                sb.append(quote(ch));
            }
            return sb.append('"').toString();
        }
        if (v instanceof Character) {
            return "'" + quote((Character) v) + "'";
        }
        if (v instanceof Enum) {
            return ((Enum<?>) v).name();
        }
        if (v instanceof Byte) {
            String hex = Integer.toHexString((Byte) v & 0xff);
            return "(byte)0x" + (hex.length() < 2 ? "0" : "") + hex;
        }
        if (v instanceof Long) {
            return v + "L";
        }
        if (v instanceof Float) {
            float f = (Float) v;
            return Float.isNaN(f) ? "0.0f/0.0f" : Float.isInfinite(f) ? (f > 0 ? "1.0f/0.0f" : "-1.0f/0.0f") : f + "f";
        }
        if (v instanceof Double) {
            double d = (Double) v;
            return Double.isNaN(d) ? "0.0/0.0" : Double.isInfinite(d) ? (d > 0 ? "1.0/0.0" : "-1.0/0.0") : String.valueOf(d);
        }
        return String.valueOf(v);
    }

    private static String quote(char ch) {
        switch (ch) {
            case '\b':
                return "\\b";
            case '\f':
                return "\\f";
            case '\n':
                return "\\n";
            case '\r':
                return "\\r";
            case '\t':
                return "\\t";
            case '\'':
                return "\\'";
            case '"':
                return "\\\"";
            case '\\':
                return "\\\\";
            default:
                if (ch >= ' ' && ch <= '~') {
                    return String.valueOf(ch);
                }
                String hex = Integer.toHexString(ch);
                return "\\u" + "0000".substring(hex.length()) + hex;
        }
    }
}
