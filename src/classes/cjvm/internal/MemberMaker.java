package cjvm.internal;

import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;

/**
 * Makes the reflection objects of members for java.lang.Class, whose constructors only
 * java.lang.reflect can call: that package gives its maker when it is initialized.
 */
public abstract class MemberMaker {
    private static MemberMaker maker;

    public static synchronized void set(MemberMaker m) {
        if (maker == null) {
            maker = m;
        }
    }

    public static MemberMaker get() {
        if (maker == null) {
            try {
                Class.forName("java.lang.reflect.AccessibleObject", true, null);   // which gives the maker
            } catch (ClassNotFoundException e) {
                throw new InternalError(e);
            }
        }
        return maker;
    }

    public abstract Method method(Class<?> c, int slot, String name, String descriptor, int modifiers);

    public abstract <T> Constructor<T> constructor(Class<T> c, int slot, String descriptor, int modifiers);

    public abstract Field field(Class<?> c, int slot, String name, String descriptor, int modifiers);
}
