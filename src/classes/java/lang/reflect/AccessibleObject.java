package java.lang.reflect;

import java.lang.annotation.Annotation;

/**
 * What fields, methods and constructors share: the flag that suppresses the language's access
 * checks, and those checks, made against the class that called the reflective operation.
 */
public class AccessibleObject implements AnnotatedElement {
    static {
        cjvm.internal.MemberMaker.set(new cjvm.internal.MemberMaker() {
            public Method method(Class<?> c, int slot, String name, String descriptor, int modifiers) {
                return new Method(c, slot, name, descriptor, modifiers);
            }

            public <T> Constructor<T> constructor(Class<T> c, int slot, String descriptor, int modifiers) {
                return new Constructor<T>(c, slot, descriptor, modifiers);
            }

            public Field field(Class<?> c, int slot, String name, String descriptor, int modifiers) {
                return new Field(c, slot, name, descriptor, modifiers);
            }
        });
    }

    boolean override;
    /** The last caller found to have access to a member that is not protected (whose target does not matter). */
    private volatile Class<?> checkedCaller;

    protected AccessibleObject() {
    }

    public static void setAccessible(AccessibleObject[] array, boolean flag) {
        for (AccessibleObject ao : array) {
            ao.setAccessible(flag);
        }
    }

    public void setAccessible(boolean flag) {
        override = flag;
    }

    public final boolean trySetAccessible() {
        override = true;
        return true;
    }

    @Deprecated
    public boolean isAccessible() {
        return override;
    }

    /** Whether the caller may use this member on obj (null for static members and constructors). */
    public final boolean canAccess(Object obj) {
        Member m = (Member) this;
        Class<?> declaring = m.getDeclaringClass();
        boolean instanceMember = !Modifier.isStatic(m.getModifiers()) && !(this instanceof Constructor);
        if (instanceMember ? obj == null || !declaring.isInstance(obj) : obj != null) {
            throw new IllegalArgumentException(instanceMember ? "not an instance of " + declaring.getName()
                    : "non-null object for " + this);
        }
        return override || verifyMemberAccess(callerClass(), declaring, instanceMember ? obj.getClass() : null, m.getModifiers());
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        throw new AssertionError("All subclasses should override this method");
    }

    public Annotation[] getAnnotations() {
        return getDeclaredAnnotations();
    }

    public Annotation[] getDeclaredAnnotations() {
        throw new AssertionError("All subclasses should override this method");
    }

    /** The class whose code called the reflective operation: the nearest frame outside reflection. */
    static native Class<?> callerClass();

    /** Throws IllegalAccessException unless the caller may use a member with these modifiers. */
    final void checkAccess(Class<?> caller, Class<?> memberClass, Class<?> targetClass, int modifiers)
            throws IllegalAccessException {
        if (override || caller == checkedCaller) {
            return;
        }
        if (verifyMemberAccess(caller, memberClass, targetClass, modifiers)) {
            if (!Modifier.isProtected(modifiers)) {
                checkedCaller = caller;
            }
            return;
        }
        throw new IllegalAccessException(caller + moduleOf(caller) + " cannot access a member of " + memberClass
                + moduleOf(memberClass) + " with modifiers \"" + Modifier.toString(modifiers) + "\"");
    }

    /** The class library is the java.base module; programs are in the unnamed module. */
    private static String moduleOf(Class<?> c) {
        return c.getClassLoader() == null ? " (in module java.base)" : "";
    }

    private static boolean samePackage(Class<?> a, Class<?> b) {
        return a.getClassLoader() == b.getClassLoader() && a.getPackageName().equals(b.getPackageName());
    }

    /** The language's access rules for a member of memberClass used on an instance of targetClass. */
    static boolean verifyMemberAccess(Class<?> caller, Class<?> memberClass, Class<?> targetClass, int modifiers) {
        if (caller == memberClass) {
            return true;
        }
        boolean samePackage = samePackage(caller, memberClass);
        if (!Modifier.isPublic(cjvm.internal.ClassAttributes.accessFlags(memberClass)) && !samePackage) {
            return false;
        }
        if (Modifier.isPublic(modifiers)) {
            return true;
        }
        if (Modifier.isPrivate(modifiers)) {
            return caller.isNestmateOf(memberClass);
        }
        boolean allowed = samePackage || (Modifier.isProtected(modifiers) && memberClass.isAssignableFrom(caller));
        if (allowed && Modifier.isProtected(modifiers) && targetClass != null && targetClass != caller && !samePackage) {
            allowed = caller.isAssignableFrom(targetClass);
        }
        return allowed;
    }
}
