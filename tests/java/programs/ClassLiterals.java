// Class literals (ldc of a class constant): of classes loaded long before, of classes nothing has
// loaded yet (whose initialisers must not run for the literal), of arrays and interfaces; the
// Class object compared, stored, passed, returned and kept on the stack beneath other work.
public class ClassLiterals {
    static class NotLoaded {
        static { System.out.println("NotLoaded initialised"); }
    }
    static class Compared {
        static { System.out.println("Compared initialised"); }
    }
    static class Stored {}
    static class Passed {}
    static class Beneath {}
    interface Shape {}

    static Class<?> kept;
    Class<?> field;

    static Class<?> literalOfNotLoaded() { return NotLoaded.class; }
    static boolean isCompared(Object o) { return o.getClass() == Compared.class; }
    static String nameOf(Class<?> c) { return c.getName(); }
    static String passed() { return nameOf(Passed.class); }
    static int beneath(int a, int b) {
        // the literal waits on the operand stack while the compare and the branch run
        return (Beneath.class.getName().length() + (a > b ? 1 : 0));
    }

    public static void main(String[] args) {
        System.out.println(ClassLiterals.class.getName());
        System.out.println(String.class.getName() + " " + (String.class == "s".getClass()));
        Class<?> c = literalOfNotLoaded();
        System.out.println("literal taken: " + c.getName());
        System.out.println("same literal: " + (literalOfNotLoaded() == c));
        new NotLoaded();
        System.out.println("instance made");
        System.out.println("compared: " + isCompared("x"));
        System.out.println("compared: " + isCompared(new Compared()));
        kept = Stored.class;
        ClassLiterals o = new ClassLiterals();
        o.field = Stored.class;
        Class<?>[] array = {Stored.class, Shape.class};
        System.out.println(kept.getName() + " " + (o.field == kept) + " " + (array[0] == kept));
        System.out.println(array[1].getName() + " " + array[1].isInterface());
        System.out.println(passed());
        System.out.println(beneath(2, 1) + " " + beneath(1, 2));
        System.out.println(int[].class.getName() + " " + String[][].class.getName() + " " + int[].class.isArray());
        System.out.println(new int[0].getClass() == int[].class);
        System.out.println(Shape[].class.getName());
    }
}
