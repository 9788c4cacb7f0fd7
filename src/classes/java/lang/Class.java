package java.lang;

import cjvm.internal.Annotations;
import cjvm.internal.ClassAttributes;
import cjvm.internal.MemberMaker;
import java.lang.annotation.Annotation;
import java.lang.reflect.AnnotatedElement;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Type;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * A class, interface, array type or primitive type of the running program: its class handle.
 * Its members are read from the host's records of the class; nesting, annotations and the like
 * from the attributes of its class file.
 */
public final class Class<T> implements java.io.Serializable, AnnotatedElement, Type {
    private static final int ANNOTATION = 0x2000;
    private static final int ENUM = 0x4000;
    private static final int SYNTHETIC = 0x1000;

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

    /** The named class of the loader (null: the class library's), initialized when asked. */
    private static native Class<?> forName1(String name, boolean initialize, ClassLoader loader)
            throws ClassNotFoundException;

    private native Object[] getEnumConstants0();

    static native Class<?> getPrimitiveClass(String name);

    /** Name, descriptor, name, descriptor, ... of the declared methods (or fields), in slot order. */
    private native String[] declaredMembers0(boolean methods);

    private native int[] declaredModifiers0(boolean methods);

    private native Class<?>[] getInterfaces0();

    /** The defining loader: null for the class library's, the system loader for the class path's. */
    private native ClassLoader getClassLoader0();

    private native Class<?> getNestHost0();

    private native boolean isRecord0();

    public static Class<?> forName(String className) throws ClassNotFoundException {
        if (className == null) {
            throw new NullPointerException();
        }
        return forName0(className);
    }

    public static Class<?> forName(String name, boolean initialize, ClassLoader loader) throws ClassNotFoundException {
        if (name == null) {
            throw new NullPointerException();
        }
        return forName1(name, initialize, loader);
    }

    public ClassLoader getClassLoader() {
        return isPrimitive() ? null : getClassLoader0();
    }

    /** The domain of the class library's classes and of primitive types. */
    private static java.security.ProtectionDomain libraryDomain;

    /** The domain the class's loader defined it with (or gives the classes defined without one). */
    public java.security.ProtectionDomain getProtectionDomain() {
        ClassLoader loader = getClassLoader();
        if (loader != null) {
            return loader.domainOf(this);
        }
        synchronized (Class.class) {
            if (libraryDomain == null) {
                libraryDomain = new java.security.ProtectionDomain(null, null);
            }
            return libraryDomain;
        }
    }

    // ---- names

    /** The name in the source: nested classes without their outer classes, anonymous ones empty. */
    public String getSimpleName() {
        if (isArray()) {
            return getComponentType().getSimpleName() + "[]";
        }
        ClassAttributes.InnerClass entry = isPrimitive() ? null : ClassAttributes.entryOf(this);
        if (entry == null) {
            String name = getName();
            return name.substring(name.lastIndexOf('.') + 1);
        }
        return entry.simpleName == null ? "" : entry.simpleName;
    }

    /** The name as the language writes it; null for local and anonymous classes and arrays of them. */
    public String getCanonicalName() {
        if (isArray()) {
            String component = getComponentType().getCanonicalName();
            return component == null ? null : component + "[]";
        }
        if (isPrimitive() || ClassAttributes.entryOf(this) == null) {
            return getName();
        }
        if (isLocalOrAnonymous()) {
            return null;
        }
        Class<?> enclosing = getEnclosingClass();
        String outer = enclosing == null ? null : enclosing.getCanonicalName();
        return outer == null ? null : outer + "." + getSimpleName();
    }

    public String getTypeName() {
        return isArray() ? getComponentType().getTypeName() + "[]" : getName();
    }

    public String getPackageName() {
        if (isArray()) {
            return getComponentType().getPackageName();
        }
        if (isPrimitive()) {
            return "java.lang";
        }
        String name = getName();
        int dot = name.lastIndexOf('.');
        return dot < 0 ? "" : name.substring(0, dot);
    }

    public Package getPackage() {
        return isPrimitive() || isArray() ? null : Package.named(getPackageName());
    }

    public String descriptorString() {
        if (isPrimitive() || isArray()) {
            return isArray() ? "[" + getComponentType().descriptorString() : primitiveDescriptor();
        }
        return "L" + getName().replace('.', '/') + ";";
    }

    private String primitiveDescriptor() {
        String name = getName();
        return name.equals("boolean") ? "Z" : name.equals("long") ? "J" : String.valueOf(Character.toUpperCase(name.charAt(0)));
    }

    public Class<?> componentType() {
        return getComponentType();
    }

    public Class<?> arrayType() {
        return java.lang.reflect.Array.newInstance(this, 0).getClass();
    }

    public String toString() {
        if (isPrimitive()) {
            return getName();
        }
        return (isInterface() ? "interface " : "class ") + getName();
    }

    // ---- kinds and modifiers

    /** The language's modifiers: those InnerClasses gives a nested class, else the class file's. */
    public int getModifiers() {
        if (isPrimitive()) {
            return Modifier.PUBLIC | Modifier.FINAL | Modifier.ABSTRACT;
        }
        if (isArray()) {
            int component = getComponentType().getModifiers();
            return (component & (Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED)) | Modifier.FINAL | Modifier.ABSTRACT;
        }
        ClassAttributes.InnerClass entry = ClassAttributes.entryOf(this);
        int flags = entry != null ? entry.flags : ClassAttributes.accessFlags(this);
        return flags & ~0x20;   // not ACC_SUPER
    }

    public boolean isEnum() {
        Class<?> s = getSuperclass();
        return s == Enum.class && this != Enum.class;
    }

    public boolean isAnnotation() {
        return (getModifiers() & ANNOTATION) != 0;
    }

    public boolean isSynthetic() {
        return (getModifiers() & SYNTHETIC) != 0;
    }

    public boolean isRecord() {
        Class<?> s = getSuperclass();
        return s != null && s.getName().equals("java.lang.Record") && isRecord0();
    }

    private boolean isLocalOrAnonymous() {
        return !isArray() && !isPrimitive() && ClassAttributes.enclosingMethod(this) != null;
    }

    public boolean isAnonymousClass() {
        if (!isLocalOrAnonymous()) {
            return false;
        }
        ClassAttributes.InnerClass entry = ClassAttributes.entryOf(this);
        return entry != null && entry.simpleName == null;
    }

    public boolean isLocalClass() {
        return isLocalOrAnonymous() && !isAnonymousClass();
    }

    public boolean isMemberClass() {
        return !isLocalOrAnonymous() && getDeclaringClass() != null;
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

    @SuppressWarnings("unchecked")
    public <U> Class<? extends U> asSubclass(Class<U> clazz) {
        if (clazz.isAssignableFrom(this)) {
            return (Class<? extends U>) this;
        }
        throw new ClassCastException(toString());
    }

    public Class<?>[] getInterfaces() {
        return getInterfaces0();
    }

    public Class<?> getNestHost() {
        return isPrimitive() || isArray() ? this : getNestHost0();
    }

    public boolean isNestmateOf(Class<?> c) {
        return this == c || (!isPrimitive() && !isArray() && getNestHost() == c.getNestHost());
    }

    // ---- nesting

    /** The class this one is a member of, or null. */
    public Class<?> getDeclaringClass() {
        ClassAttributes.InnerClass entry = isArray() || isPrimitive() ? null : ClassAttributes.entryOf(this);
        return entry == null || entry.outer == null ? null : ClassAttributes.load(entry.outer, this);
    }

    /** The class whose code holds this one's declaration: the declaring class, or that of a local class. */
    public Class<?> getEnclosingClass() {
        String[] enclosing = isArray() || isPrimitive() ? null : ClassAttributes.enclosingMethod(this);
        return enclosing != null ? ClassAttributes.load(enclosing[0], this) : getDeclaringClass();
    }

    public Method getEnclosingMethod() {
        String[] enclosing = isArray() || isPrimitive() ? null : ClassAttributes.enclosingMethod(this);
        if (enclosing == null || enclosing[1] == null || enclosing[1].equals("<init>")) {
            return null;
        }
        Class<?> outer = ClassAttributes.load(enclosing[0], this);
        for (Method m : outer.declaredMethods()) {
            if (m.getName().equals(enclosing[1]) && descriptorOf(m.getParameterTypes(), m.getReturnType()).equals(enclosing[2])) {
                return m;
            }
        }
        throw new InternalError("Enclosing method not found");
    }

    public Constructor<?> getEnclosingConstructor() {
        String[] enclosing = isArray() || isPrimitive() ? null : ClassAttributes.enclosingMethod(this);
        if (enclosing == null || !"<init>".equals(enclosing[1])) {
            return null;
        }
        Class<?> outer = ClassAttributes.load(enclosing[0], this);
        for (Constructor<?> c : outer.declaredConstructors()) {
            if (descriptorOf(c.getParameterTypes(), void.class).equals(enclosing[2])) {
                return c;
            }
        }
        throw new InternalError("Enclosing constructor not found");
    }

    private static String descriptorOf(Class<?>[] parameters, Class<?> result) {
        StringBuilder sb = new StringBuilder("(");
        for (Class<?> p : parameters) {
            sb.append(p.descriptorString());
        }
        return sb.append(')').append(result == void.class ? "V" : result.descriptorString()).toString();
    }

    /** The member classes this class declares. */
    public Class<?>[] getDeclaredClasses() {
        List<Class<?>> members = new ArrayList<Class<?>>();
        if (!isArray() && !isPrimitive()) {
            for (ClassAttributes.InnerClass e : ClassAttributes.innerClasses(this)) {
                if (getName().equals(e.outer)) {
                    members.add(ClassAttributes.load(e.inner, this));
                }
            }
        }
        return members.toArray(new Class<?>[members.size()]);
    }

    /** The public member classes of this class and its superclasses. */
    public Class<?>[] getClasses() {
        List<Class<?>> members = new ArrayList<Class<?>>();
        for (Class<?> c = this; c != null; c = c.getSuperclass()) {
            for (Class<?> m : c.getDeclaredClasses()) {
                if (Modifier.isPublic(m.getModifiers())) {
                    members.add(m);
                }
            }
        }
        return members.toArray(new Class<?>[members.size()]);
    }

    // ---- members

    private Method[] declaredMethods() {
        List<Method> methods = new ArrayList<Method>();
        String[] members = declaredMembers0(true);
        int[] modifiers = declaredModifiers0(true);
        for (int slot = 0; slot < modifiers.length; slot++) {
            String name = members[2 * slot];
            if (!name.startsWith("<")) {
                methods.add(MemberMaker.get().method(this, slot, name, members[2 * slot + 1], modifiers[slot]));
            }
        }
        return methods.toArray(new Method[methods.size()]);
    }

    @SuppressWarnings("unchecked")
    private Constructor<T>[] declaredConstructors() {
        List<Constructor<T>> constructors = new ArrayList<Constructor<T>>();
        String[] members = declaredMembers0(true);
        int[] modifiers = declaredModifiers0(true);
        for (int slot = 0; slot < modifiers.length; slot++) {
            if (members[2 * slot].equals("<init>")) {
                constructors.add(MemberMaker.get().constructor(this, slot, members[2 * slot + 1], modifiers[slot]));
            }
        }
        return constructors.toArray(new Constructor[constructors.size()]);
    }

    private Field[] declaredFields() {
        String[] members = declaredMembers0(false);
        int[] modifiers = declaredModifiers0(false);
        Field[] fields = new Field[modifiers.length];
        for (int slot = 0; slot < fields.length; slot++) {
            fields[slot] = MemberMaker.get().field(this, slot, members[2 * slot], members[2 * slot + 1], modifiers[slot]);
        }
        return fields;
    }

    public Method[] getDeclaredMethods() {
        return declaredMethods();
    }

    public Field[] getDeclaredFields() {
        return declaredFields();
    }

    public Constructor<?>[] getDeclaredConstructors() {
        return declaredConstructors();
    }

    public Constructor<?>[] getConstructors() {
        List<Constructor<?>> list = new ArrayList<Constructor<?>>();
        for (Constructor<?> c : declaredConstructors()) {
            if (Modifier.isPublic(c.getModifiers())) {
                list.add(c);
            }
        }
        return list.toArray(new Constructor<?>[list.size()]);
    }

    private static String parameterKey(Method m) {
        StringBuilder sb = new StringBuilder(m.getName()).append('(');
        for (Class<?> p : m.getParameterTypes()) {
            sb.append(p.getName()).append(';');
        }
        return sb.toString();
    }

    /**
     * The public methods of the class, its superclasses and its superinterfaces: a method that a
     * subclass overrides (same name and parameters) is left out, and so are the static methods
     * of superinterfaces.
     */
    public Method[] getMethods() {
        Map<String, List<Method>> byParameters = new LinkedHashMap<String, List<Method>>();
        collectPublicMethods(byParameters, true);
        List<Method> all = new ArrayList<Method>();
        for (List<Method> same : byParameters.values()) {
            all.addAll(same);
        }
        return all.toArray(new Method[all.size()]);
    }

    private void collectPublicMethods(Map<String, List<Method>> found, boolean withStatics) {
        Map<String, List<Method>> own = new LinkedHashMap<String, List<Method>>();
        for (Method m : declaredMethods()) {
            if (Modifier.isPublic(m.getModifiers()) && (withStatics || !Modifier.isStatic(m.getModifiers()))) {
                String key = parameterKey(m);
                if (!found.containsKey(key)) {
                    if (!own.containsKey(key)) {
                        own.put(key, new ArrayList<Method>());
                    }
                    own.get(key).add(m);
                }
            }
        }
        found.putAll(own);
        Class<?> superclass = isInterface() ? null : getSuperclass();
        if (superclass != null) {
            superclass.collectPublicMethods(found, true);
        }
        for (Class<?> intf : getInterfaces()) {
            intf.collectPublicMethods(found, false);
        }
        if (isArray()) {
            Object.class.collectPublicMethods(found, true);
        }
    }

    /** Of methods with the same parameters, the one whose return type the others' are supertypes of. */
    private static Method mostSpecific(List<Method> candidates) {
        Method best = null;
        for (Method m : candidates) {
            if (best == null || best.getReturnType().isAssignableFrom(m.getReturnType())) {
                best = m;
            }
        }
        return best;
    }

    private static boolean sameTypes(Class<?>[] a, Class<?>[] b) {
        return java.util.Arrays.equals(a, b == null ? new Class<?>[0] : b);
    }

    private NoSuchMethodException noSuchMethod(String name, Class<?>[] parameterTypes) {
        StringBuilder sb = new StringBuilder(getName()).append('.').append(name).append('(');
        if (parameterTypes != null) {
            for (int i = 0; i < parameterTypes.length; i++) {
                sb.append(i == 0 ? "" : ",").append(parameterTypes[i] == null ? "null" : parameterTypes[i].getName());
            }
        }
        return new NoSuchMethodException(sb.append(')').toString());
    }

    /** Of the candidates, the one of the name and parameter types with the most specific result. */
    private Method methodAmong(Method[] candidates, String name, Class<?>[] parameterTypes) throws NoSuchMethodException {
        if (name == null) {
            throw new NullPointerException();
        }
        List<Method> matches = new ArrayList<Method>();
        for (Method m : candidates) {
            if (m.getName().equals(name) && sameTypes(m.getParameterTypes(), parameterTypes)) {
                matches.add(m);
            }
        }
        if (matches.isEmpty()) {
            throw noSuchMethod(name, parameterTypes);
        }
        return mostSpecific(matches);
    }

    public Method getMethod(String name, Class<?>... parameterTypes) throws NoSuchMethodException {
        return methodAmong(getMethods(), name, parameterTypes);
    }

    public Method getDeclaredMethod(String name, Class<?>... parameterTypes) throws NoSuchMethodException {
        return methodAmong(declaredMethods(), name, parameterTypes);
    }

    public Constructor<T> getConstructor(Class<?>... parameterTypes) throws NoSuchMethodException {
        Constructor<T> c = getDeclaredConstructor(parameterTypes);
        if (!Modifier.isPublic(c.getModifiers())) {
            throw noSuchMethod("<init>", parameterTypes);
        }
        return c;
    }

    public Constructor<T> getDeclaredConstructor(Class<?>... parameterTypes) throws NoSuchMethodException {
        for (Constructor<T> c : declaredConstructors()) {
            if (sameTypes(c.getParameterTypes(), parameterTypes)) {
                return c;
            }
        }
        throw noSuchMethod("<init>", parameterTypes);
    }

    /** The public fields of the class, its superinterfaces and its superclasses, in that order. */
    public Field[] getFields() {
        List<Field> fields = new ArrayList<Field>();
        collectPublicFields(fields);
        return fields.toArray(new Field[fields.size()]);
    }

    private void collectPublicFields(List<Field> fields) {
        for (Field f : declaredFields()) {
            if (Modifier.isPublic(f.getModifiers()) && !fields.contains(f)) {
                fields.add(f);
            }
        }
        for (Class<?> intf : getInterfaces()) {
            intf.collectPublicFields(fields);
        }
        Class<?> superclass = isInterface() ? null : getSuperclass();
        if (superclass != null) {
            superclass.collectPublicFields(fields);
        }
    }

    public Field getField(String name) throws NoSuchFieldException {
        if (name == null) {
            throw new NullPointerException();
        }
        for (Field f : getFields()) {
            if (f.getName().equals(name)) {
                return f;
            }
        }
        throw new NoSuchFieldException(name);
    }

    public Field getDeclaredField(String name) throws NoSuchFieldException {
        if (name == null) {
            throw new NullPointerException();
        }
        for (Field f : declaredFields()) {
            if (f.getName().equals(name)) {
                return f;
            }
        }
        throw new NoSuchFieldException(name);
    }

    /**
     * A new instance by the constructor without parameters; what it throws passes unwrapped, as
     * this old method always did.
     */
    @Deprecated
    public T newInstance() throws InstantiationException, IllegalAccessException {
        if (isPrimitive() || isArray() || Modifier.isAbstract(getModifiers()) || this == Class.class) {
            throw new InstantiationException(getName());
        }
        Constructor<T> c;
        try {
            c = getDeclaredConstructor();
        } catch (NoSuchMethodException e) {
            throw (InstantiationException) new InstantiationException(getName()).initCause(e);
        }
        try {
            return c.newInstance();
        } catch (java.lang.reflect.InvocationTargetException e) {
            throw Class.<RuntimeException>sneaky(e.getCause());
        }
    }

    @SuppressWarnings("unchecked")
    private static <E extends Throwable> E sneaky(Throwable t) throws E {
        throw (E) t;
    }

    // ---- annotations

    public <A extends Annotation> A getAnnotation(Class<A> annotationClass) {
        return Annotations.find(getAnnotations(), annotationClass);
    }

    public Annotation[] getAnnotations() {
        return Annotations.withInherited(this, getDeclaredAnnotations());
    }

    public Annotation[] getDeclaredAnnotations() {
        if (isPrimitive() || isArray()) {
            return new Annotation[0];
        }
        return Annotations.of(this, ClassAttributes.CLASS, 0);
    }

    // ---- resources

    /** A name relative to this class's package becomes absolute; a leading '/' is dropped. */
    private String resolveName(String name) {
        if (name.startsWith("/")) {
            return name.substring(1);
        }
        Class<?> c = this;
        while (c.isArray()) {
            c = c.getComponentType();
        }
        String pkg = c.getPackageName();
        return pkg.isEmpty() ? name : pkg.replace('.', '/') + "/" + name;
    }

    public java.net.URL getResource(String name) {
        String resolved = resolveName(name);
        ClassLoader loader = getClassLoader();
        return loader == null ? ClassLoader.getSystemResource(resolved) : loader.getResource(resolved);
    }

    public java.io.InputStream getResourceAsStream(String name) {
        String resolved = resolveName(name);
        ClassLoader loader = getClassLoader();
        return loader == null ? ClassLoader.getSystemResourceAsStream(resolved) : loader.getResourceAsStream(resolved);
    }
}
