// Class loaders as the host and the compiler see them: classes defined from bytes, one name space
// per loader, delegation to the class library, and clear errors for malformed or misnamed bytes.
public class LoaderWorkout {
    static class BytesLoader extends ClassLoader {
        BytesLoader() { super(null); }
        Class<?> define(String name, byte[] b) { return defineClass(name, b, 0, b.length); }
        Class<?> defineRange(String name, byte[] b, int off, int len) { return defineClass(name, b, off, len); }
    }

    // The smallest class file: public class <name> extends java.lang.Object, nothing in it.
    static byte[] emptyClass(String name) {
        java.util.ArrayList<Byte> out = new java.util.ArrayList<Byte>();
        int[] head = {0xca, 0xfe, 0xba, 0xbe, 0, 0, 0, 52, 0, 5, 7, 0, 2, 1};
        for (int b : head) out.add((byte) b);
        out.add((byte) (name.length() >> 8));
        out.add((byte) name.length());
        for (int i = 0; i < name.length(); i++) out.add((byte) name.charAt(i));
        String object = "java/lang/Object";
        int[] mid = {7, 0, 4, 1, 0, object.length()};
        for (int b : mid) out.add((byte) b);
        for (int i = 0; i < object.length(); i++) out.add((byte) object.charAt(i));
        int[] tail = {0, 0x21, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int b : tail) out.add((byte) b);
        byte[] bytes = new byte[out.size()];
        for (int i = 0; i < bytes.length; i++) bytes[i] = out.get(i);
        return bytes;
    }

    static String attempt(BytesLoader loader, String name, byte[] bytes) {
        try {
            return "defined " + loader.define(name, bytes).getName();
        } catch (LinkageError e) {
            return e.getClass().getName();
        }
    }

    public static void main(String[] args) throws Exception {
        BytesLoader one = new BytesLoader(), two = new BytesLoader();
        byte[] tiny = emptyClass("Tiny");
        Class<?> first = one.define("Tiny", tiny);
        Class<?> second = two.define("Tiny", tiny);
        System.out.println(first.getName() + " " + second.getName() + " same=" + (first == second));
        System.out.println("super " + first.getSuperclass().getName());
        System.out.println("found again " + (one.loadClass("Tiny") == first) + " " + (two.loadClass("Tiny") == second));
        System.out.println("delegates " + (one.loadClass("java.lang.String") == String.class));
        System.out.println("assignable " + Object.class.isAssignableFrom(first) + " " + first.isAssignableFrom(second));
        System.out.println("instance " + first.isInstance("text"));
        try {
            one.loadClass("NoSuchClass");
        } catch (ClassNotFoundException e) {
            System.out.println("missing " + e.getMessage());
        }
        System.out.println("twice: " + attempt(one, "Tiny", tiny));
        System.out.println("misnamed: " + attempt(one, "Other", tiny));
        byte[] bad = tiny.clone();
        bad[0] = 0;
        System.out.println("bad magic: " + attempt(one, "Bad", bad));
        byte[] cut = new byte[tiny.length - 5];
        System.arraycopy(tiny, 0, cut, 0, cut.length);
        System.out.println("truncated: " + attempt(new BytesLoader(), "Tiny", cut));
        try {
            new BytesLoader().define("java.lang.Tiny", emptyClass("java/lang/Tiny"));
        } catch (SecurityException e) {
            System.out.println("refused: " + e.getMessage());
        }
        try {
            new BytesLoader().defineRange("Tiny", tiny, 4, tiny.length);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("bounds refused");
        }
    }
}
