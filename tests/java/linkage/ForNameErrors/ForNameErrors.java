// Class.forName passes on every error of loading, linking and initialising the class it finds,
// as java does; only a class that is not there at all is a ClassNotFoundException. The classes
// of p changed after the program was compiled (changed/p): p.Broken extends a class that does not
// exist, p.Sub extends p.Base, which became an interface, p.Circle extends itself, p.FailsInit's
// initialiser throws, and p.NeedsFailed's superclass is p.FailsInit.
public class ForNameErrors {
    static final String[] NAMES = {
        "p.Missing", "p/Base", "", "[I", "[Lp.Missing;", "[Lp.Base;", "p.Base", "p.Broken", "p.Sub",
        "p.Circle", "p.FailsInit", "p.NeedsFailed", "[Lp.Broken;",
    };

    // The error and its message; the cause of an ExceptionInInitializerError, which is what the
    // initialiser threw.
    static String describe(Throwable e) {
        String text = e.getClass().getName() + ": " + e.getMessage();
        return e instanceof ExceptionInInitializerError ? text + " caused by " + e.getCause() : text;
    }

    static void load(String name, boolean initialize, ClassLoader loader) {
        try {
            Class<?> c = loader == ForNameErrors.class.getClassLoader() && initialize
                ? Class.forName(name) : Class.forName(name, initialize, loader);
            System.out.println("  " + name + " -> " + c.getName());
        } catch (ClassNotFoundException | LinkageError e) {
            System.out.println("  " + name + " -> " + describe(e));
        }
    }

    public static void main(String[] args) {
        ClassLoader app = ForNameErrors.class.getClassLoader();
        System.out.println("forName(name, false, app)");
        for (String name : NAMES) load(name, false, app);
        System.out.println("forName(name)");
        for (int round = 0; round < 2; round++)
            for (String name : NAMES) load(name, true, app);
        System.out.println("forName(name, true, null)");
        for (String name : new String[] {"java.lang.String", "p.Base", "java.lang.NoSuch"}) load(name, true, null);
    }
}
