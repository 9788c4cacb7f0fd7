package java.lang.reflect;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Classes made at run time that implement interfaces by passing every call to an invocation
 * handler: hashCode, equals and toString of Object first, then each interface's methods.
 */
public class Proxy implements java.io.Serializable {
    private static final Map<List<Object>, Class<?>> proxyClasses = new HashMap<List<Object>, Class<?>>();
    private static int nextNumber;

    protected InvocationHandler h;

    protected Proxy(InvocationHandler h) {
        if (h == null) {
            throw new NullPointerException();
        }
        this.h = h;
    }

    @Deprecated
    public static Class<?> getProxyClass(ClassLoader loader, Class<?>... interfaces) throws IllegalArgumentException {
        return proxyClass(loader, interfaces.clone());
    }

    public static Object newProxyInstance(ClassLoader loader, Class<?>[] interfaces, InvocationHandler h) {
        if (h == null) {
            throw new NullPointerException();
        }
        Class<?> c = proxyClass(loader, interfaces.clone());
        try {
            Constructor<?> cons = c.getConstructor(InvocationHandler.class);
            cons.setAccessible(true);
            return cons.newInstance(h);
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e.toString(), e);
        }
    }

    public static boolean isProxyClass(Class<?> cl) {
        synchronized (proxyClasses) {
            return proxyClasses.containsValue(cl);
        }
    }

    public static InvocationHandler getInvocationHandler(Object proxy) throws IllegalArgumentException {
        if (!isProxyClass(proxy.getClass())) {
            throw new IllegalArgumentException("not a proxy instance");
        }
        return ((Proxy) proxy).h;
    }

    /** The proxy class of the loader and the interfaces, made once. */
    private static Class<?> proxyClass(ClassLoader loader, Class<?>[] interfaces) {
        List<Object> key = new ArrayList<Object>();
        key.add(loader);
        key.addAll(Arrays.asList(interfaces));
        synchronized (proxyClasses) {
            Class<?> known = proxyClasses.get(key);
            if (known == null) {
                known = makeProxyClass(loader, interfaces);
                proxyClasses.put(key, known);
            }
            return known;
        }
    }

    /** The package of the non-public interfaces ("" for the unnamed one), or null when all are public. */
    private static String packageOf(ClassLoader loader, Class<?>[] interfaces) {
        String pkg = null;
        for (int i = 0; i < interfaces.length; i++) {
            Class<?> intf = interfaces[i];
            if (!intf.isInterface()) {
                throw new IllegalArgumentException(intf.getName() + " is not an interface");
            }
            for (int j = 0; j < i; j++) {
                if (interfaces[j] == intf) {
                    throw new IllegalArgumentException("repeated interface: " + intf.getName());
                }
            }
            Class<?> visible = null;
            try {
                visible = Class.forName(intf.getName(), false, loader);
            } catch (ClassNotFoundException e) {
                // not visible
            }
            if (visible != intf) {
                throw new IllegalArgumentException(intf + " is not visible from class loader");
            }
            if (!Modifier.isPublic(intf.getModifiers())) {
                if (pkg != null && !pkg.equals(intf.getPackageName())) {
                    throw new IllegalArgumentException("non-public interfaces from different packages");
                }
                pkg = intf.getPackageName();
            }
        }
        return pkg;
    }

    private static Class<?> makeProxyClass(ClassLoader loader, Class<?>[] interfaces) {
        String pkg = packageOf(loader, interfaces);
        String name = (pkg == null ? "jdk.proxy1." : pkg.isEmpty() ? "" : pkg + ".") + "$Proxy" + nextNumber++;
        List<Method> methods = new ArrayList<Method>();
        List<String> signatures = new ArrayList<String>();
        try {
            for (String objectMethod : new String[] {"hashCode", "equals", "toString"}) {
                Method m = objectMethod.equals("equals") ? Object.class.getMethod(objectMethod, Object.class)
                        : Object.class.getMethod(objectMethod);
                methods.add(m);
                signatures.add(m.getName() + ProxyClassBuilder.descriptorOf(m));
            }
        } catch (NoSuchMethodException e) {
            throw new InternalError(e);
        }
        for (Class<?> intf : interfaces) {
            for (Method m : intf.getMethods()) {
                String signature = m.getName() + ProxyClassBuilder.descriptorOf(m);
                if (!Modifier.isStatic(m.getModifiers()) && !signatures.contains(signature)) {
                    methods.add(m);
                    signatures.add(signature);
                }
            }
        }
        Method[] proxied = methods.toArray(new Method[methods.size()]);
        Class<?>[][] rethrown = new Class<?>[proxied.length][];
        for (int i = 0; i < proxied.length; i++) {
            List<Class<?>> passing = new ArrayList<Class<?>>(Arrays.asList(proxied[i].getExceptionTypes()));
            passing.add(0, RuntimeException.class);
            passing.add(1, Error.class);
            rethrown[i] = passing.toArray(new Class<?>[passing.size()]);
        }
        try {
            byte[] bytes = new ProxyClassBuilder(name.replace('.', '/')).build(interfaces, proxied, rethrown, pkg == null);
            Class<?> c = defineClass0(loader, name, bytes);
            for (int i = 0; i < proxied.length; i++) {
                Field f = c.getDeclaredField("m" + i);
                f.setAccessible(true);
                f.set(null, proxied[i]);
            }
            return c;
        } catch (java.io.IOException | ReflectiveOperationException e) {
            throw new InternalError(e.toString(), e);
        }
    }

    /** Defines the proxy class from its bytes in the loader (null: the class library's). */
    private static native Class<?> defineClass0(ClassLoader loader, String name, byte[] bytes);
}
