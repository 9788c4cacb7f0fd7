import java.io.IOException;
import java.io.InputStream;
import java.security.CodeSource;
import java.security.ProtectionDomain;

// Classes a program defines from bytes, as script engines do with the code they generate: a loader
// defines its own copy of a class whose handlers catch exceptions of the class library and of the
// program, which the copy's loader resolves through its parent when the first exception arrives;
// and the protection domains such classes are defined with.
public class DefinedClasses {
    public interface Task {
        String run(int which);
    }

    public static class Failure extends RuntimeException {
        public Failure(String message) {
            super(message);
        }
    }

    /** Defined again by Copier: each exception is caught by the handler of its own type. */
    public static class Catcher implements Task {
        static int[] numbers = {1, 2, 3};

        public String run(int which) {
            StringBuilder trail = new StringBuilder();
            try {
                try {
                    return trail.append(raise(which)).toString();
                } finally {
                    trail.append("finally ");
                }
            } catch (NullPointerException e) {
                return trail + "null pointer";
            } catch (ArithmeticException e) {
                return trail + "arithmetic: " + e.getMessage();
            } catch (Failure e) {
                return trail + "failure: " + e.getMessage();
            } catch (IndexOutOfBoundsException e) {
                return trail + "index: " + e.getMessage();
            } catch (RuntimeException e) {
                return trail + "runtime " + e.getClass().getName() + ": " + e.getMessage();
            }
        }

        static String raise(int which) {
            Object nothing = null;
            switch (which) {
                case 0:
                    return nothing.toString();
                case 1:
                    return "quotient " + (7 / (which - 1));
                case 2:
                    throw new Failure("number " + which);
                case 3:
                    return "element " + numbers[which];
                case 4:
                    throw new IllegalStateException("state " + which);
                case 5:
                    throw new Error("passes through");
                default:
                    return "no exception ";
            }
        }
    }

    /** Defines its own copy of Catcher from the class file on the class path, with a domain. */
    static class Copier extends ClassLoader {
        final ProtectionDomain domain;

        Copier(ProtectionDomain domain) {
            super(DefinedClasses.class.getClassLoader());
            this.domain = domain;
        }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.endsWith("$Catcher")) {
                return super.loadClass(name, resolve);
            }
            Class<?> c = findLoadedClass(name);
            if (c != null) {
                return c;
            }
            try (InputStream in = getParent().getResourceAsStream(name.replace('.', '/') + ".class")) {
                byte[] bytes = in.readAllBytes();
                return domain == null ? defineClass(name, bytes, 0, bytes.length)
                        : defineClass(name, bytes, 0, bytes.length, domain);
            } catch (IOException e) {
                throw new ClassNotFoundException(name, e);
            }
        }
    }

    static void runAll(Task task) {
        for (int which = 0; which <= 6; which++) {
            try {
                System.out.println(which + ": " + task.run(which));
            } catch (Error e) {
                System.out.println(which + ": uncaught " + e.getMessage());
            }
        }
    }

    public static void main(String[] args) throws Exception {
        ProtectionDomain given = new ProtectionDomain(new CodeSource(null, (java.security.cert.Certificate[]) null), null);
        Copier withDomain = new Copier(given);
        Class<?> copy = withDomain.loadClass(Catcher.class.getName());
        System.out.println("a copy: " + (copy != Catcher.class) + ", same name: " + copy.getName().equals(Catcher.class.getName())
                + ", its loader: " + (copy.getClassLoader() == withDomain));
        runAll((Task) copy.getDeclaredConstructor().newInstance());
        runAll(new Catcher());
        System.out.println("the domain given: " + (copy.getProtectionDomain() == given));

        Copier plain = new Copier(null);
        Class<?> second = plain.loadClass(Catcher.class.getName());
        runAll((Task) second.getDeclaredConstructor().newInstance());
        ProtectionDomain byDefault = second.getProtectionDomain();
        System.out.println("the loader's domain: " + (byDefault.getClassLoader() == plain) + " " + byDefault.getCodeSource()
                + " " + byDefault.getPermissions() + " " + (plain.loadClass(Catcher.class.getName()).getProtectionDomain() == byDefault));
    }
}
