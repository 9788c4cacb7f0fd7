import java.io.ByteArrayOutputStream;
import java.io.InputStream;

// Classes of two loaders that pass objects of a class named alike must agree on that class: a
// child loader defines its own copies of the Token classes and of the classes that use them.
// Once a call from the child's classes to the parent's describe(Token) has bound the two loaders
// to one Token, the child may not define its own (User); a call of describe2(Token2) with the
// child's own Token2 fails as it is resolved (User2); a class of a child with its own Token may
// not override the parent's show(Token) (Impl).
public class LoaderConstraints {
    public static class Token { }
    public static class Token2 { }

    public static String describe(Token t) { return "described"; }
    public static String describe2(Token2 t) { return "described 2"; }

    public static class Base {
        public String show(Token t) { return "base"; }
    }

    // Defined by the child: each uses the parent's LoaderConstraints with its own Token classes.
    public static class User implements Runnable {
        public void run() { System.out.println("user: " + describe(new Token())); }
    }
    public static class User2 implements Runnable {
        public void run() { System.out.println("user 2: " + describe2(new Token2())); }
    }
    public static class Impl extends Base {
        public String show(Token t) { return "impl"; }
    }
    public static class MakeToken implements Runnable {
        public void run() { System.out.println("own token: " + (new Token() != null)); }
    }
    public static class SameToken implements Runnable {
        public void run() { System.out.println("same token: " + describe(null)); }
    }

    // Defines the nested classes other than the Base and the main class itself from the class
    // path's bytes; asks the parent for every other class.
    static final class Child extends ClassLoader {
        Child() { super(LoaderConstraints.class.getClassLoader()); }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.startsWith("LoaderConstraints$") || name.endsWith("$Base") || name.endsWith("$Child"))
                return super.loadClass(name, resolve);
            synchronized (this) {
                Class<?> c = findLoadedClass(name);
                if (c != null) return c;
                try (InputStream in = getParent().getResourceAsStream(name + ".class")) {
                    ByteArrayOutputStream bytes = new ByteArrayOutputStream();
                    byte[] buffer = new byte[4096];
                    for (int n; (n = in.read(buffer)) > 0; ) bytes.write(buffer, 0, n);
                    byte[] b = bytes.toByteArray();
                    return defineClass(name, b, 0, b.length);
                } catch (java.io.IOException e) {
                    throw new ClassNotFoundException(name, e);
                }
            }
        }
    }

    // The error's class and its message up to where it starts naming loaders by their hash.
    static void report(String what, Throwable e) {
        String m = String.valueOf(e.getMessage());
        int cut = m.indexOf(" @");
        System.out.println(what + ": " + e.getClass().getName() + ": " + (cut < 0 ? m : m.substring(0, cut)));
    }

    static void run(ClassLoader loader, String name) {
        try {
            ((Runnable) Class.forName(name, true, loader).getDeclaredConstructor().newInstance()).run();
        } catch (LinkageError e) {
            report(name, e);
        } catch (ReflectiveOperationException e) {
            report(name, e.getCause() != null ? e.getCause() : e);
        }
    }

    public static void main(String[] args) throws Exception {
        // the parent's Token classes, before the child makes its own
        System.out.println("parent's tokens: " + (new Token() != null) + " " + (new Token2() != null));
        Child child = new Child();
        run(child, "LoaderConstraints$SameToken");
        run(child, "LoaderConstraints$User");
        try {
            Class<?> impl = Class.forName("LoaderConstraints$Impl", true, child);
            System.out.println("impl: " + ((Base) impl.getDeclaredConstructor().newInstance()).show(null));
        } catch (LinkageError e) {
            report("LoaderConstraints$Impl", e);
        }
        run(child, "LoaderConstraints$User2");
        // A fresh child with its own Token: its Impl overrides the parent's show(Token).
        Child fresh = new Child();
        run(fresh, "LoaderConstraints$MakeToken");
        try {
            Class.forName("LoaderConstraints$Impl", true, fresh);
            System.out.println("fresh impl linked");
        } catch (LinkageError e) {
            report("fresh LoaderConstraints$Impl", e);
        }
    }
}
