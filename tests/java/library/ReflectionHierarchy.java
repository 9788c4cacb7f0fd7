// Reflection over a small class hierarchy: members listed (sorted by name, as java's order is
// not fixed), methods invoked with boxing and widening, fields of every primitive type read and
// written, constructors, arrays of any element type, modifiers and nesting, and the errors
// reflection raises.
import java.lang.reflect.*;
import java.util.*;

public class ReflectionHierarchy {
    interface Shape {
        double area();

        default String describe() {
            return getClass().getSimpleName() + " of area " + area();
        }
    }

    abstract static class Base implements Shape {
        protected String name = "base";
        public static int created;

        Base() {
            created++;
        }

        public String getName() {
            return name;
        }

        public abstract double area();

        private String secret() {
            return "secret of " + name;
        }

        static String kind() {
            return "base kind";
        }
    }

    public static class Rect extends Base {
        public boolean z;
        public byte b;
        public char c;
        public short s;
        public int i;
        public long j;
        public float f;
        public double d;
        public Object o;
        private final int fixed = 1;
        double w = 1;
        double h = 1;

        public Rect() {
            name = "rect";
        }

        public Rect(double w, double h) {
            this();
            this.w = w;
            this.h = h;
        }

        private Rect(String why) {
            throw new IllegalStateException("refused: " + why);
        }

        public double area() {
            return w * h;
        }

        public long scale(int factor, long offset) {
            return (long) (area() * factor) + offset;
        }

        public static String join(String sep, Object... parts) {
            StringBuilder sb = new StringBuilder();
            for (Object p : parts) {
                sb.append(sb.length() > 0 ? sep : "").append(p);
            }
            return sb.toString();
        }

        public void fail(int code) throws java.io.IOException {
            throw new java.io.IOException("failed with " + code);
        }

        public char next(char c) {
            return (char) (c + 1);
        }

        public boolean not(boolean v) {
            return !v;
        }
    }

    public static final class Square extends Rect {
        public Square(double side) {
            super(side, side);
            name = "square";
        }

        public double area() {
            return super.area();
        }
    }

    static <T> List<String> names(T[] members) {
        List<String> list = new ArrayList<String>();
        for (T m : members) {
            list.add(m.toString());
        }
        Collections.sort(list);
        return list;
    }

    public static void main(String[] args) throws Exception {
        Class<?> rect = Rect.class;
        System.out.println(rect.getName() + " | " + rect.getSimpleName() + " | " + rect.getCanonicalName() + " | "
                + rect.getSuperclass().getSimpleName() + " | " + Arrays.toString(Base.class.getInterfaces()) + " | "
                + Modifier.toString(rect.getModifiers()) + " | " + Modifier.toString(Base.class.getModifiers()) + " | "
                + Modifier.toString(Square.class.getModifiers()) + " | " + Modifier.toString(Shape.class.getModifiers()));
        System.out.println("declaring " + rect.getDeclaringClass().getSimpleName() + ", enclosing "
                + rect.getEnclosingClass().getSimpleName() + ", member " + rect.isMemberClass() + ", local "
                + rect.isLocalClass() + ", anonymous " + rect.isAnonymousClass() + ", interface " + Shape.class.isInterface());
        System.out.println("declared methods " + names(rect.getDeclaredMethods()));
        System.out.println("declared fields " + names(rect.getDeclaredFields()));
        System.out.println("constructors " + names(rect.getDeclaredConstructors()) + " public " + rect.getConstructors().length);
        List<String> publicMethods = new ArrayList<String>();
        for (Method m : Square.class.getMethods()) {
            if (m.getDeclaringClass() != Object.class) {
                publicMethods.add(m.getDeclaringClass().getSimpleName() + "." + m.getName());
            }
        }
        Collections.sort(publicMethods);
        System.out.println("public methods of Square " + publicMethods);
        List<String> publicFields = new ArrayList<String>();
        for (Field f : Square.class.getFields()) {
            publicFields.add(f.getName());
        }
        Collections.sort(publicFields);
        System.out.println("public fields of Square " + publicFields);

        Object sq = Square.class.getConstructor(double.class).newInstance(3.0);
        Method area = Shape.class.getMethod("area");
        System.out.println("area via interface " + area.invoke(sq) + ", describe " + Shape.class.getMethod("describe").invoke(sq)
                + ", getName " + rect.getMethod("getName").invoke(sq) + ", created " + Base.created);
        Method scale = rect.getMethod("scale", int.class, long.class);
        System.out.println("scale " + scale.invoke(sq, 2, 5L) + " widened " + scale.invoke(sq, (byte) 3, 7) + " char " + scale.invoke(sq, 'a', 'b'));
        System.out.println("join " + rect.getMethod("join", String.class, Object[].class).invoke(null, "-", new Object[] {1, 'x', 2.5}));
        System.out.println("next " + rect.getMethod("next", char.class).invoke(sq, 'y') + ", not " + rect.getMethod("not", boolean.class).invoke(sq, true));
        Method secret = Base.class.getDeclaredMethod("secret");
        secret.setAccessible(true);
        System.out.println(secret.invoke(sq) + ", kind " + Base.class.getDeclaredMethod("kind").invoke(null));
        try {
            rect.getMethod("fail", int.class).invoke(sq, 42);
        } catch (InvocationTargetException e) {
            System.out.println("InvocationTargetException caused by " + e.getCause() + " / " + e.getTargetException().getMessage());
        }
        try {
            Constructor<?> refusing = rect.getDeclaredConstructor(String.class);
            refusing.setAccessible(true);
            refusing.newInstance("no");
        } catch (InvocationTargetException e) {
            System.out.println("constructor threw " + e.getCause());
        }

        Rect r = (Rect) rect.getConstructor(double.class, double.class).newInstance(2, 4);
        String[] fields = {"z", "b", "c", "s", "i", "j", "f", "d", "o"};
        Object[] values = {true, (byte) -7, 'q', (short) 300, 123456, 1L << 40, 1.25f, Math.E, "object"};
        for (int k = 0; k < fields.length; k++) {
            Field f = rect.getField(fields[k]);
            Object before = f.get(r);
            f.set(r, values[k]);
            System.out.println(f + ": " + before + " -> " + f.get(r) + " (" + f.get(r).getClass().getSimpleName() + ")");
        }
        rect.getField("z").setBoolean(r, false);
        rect.getField("b").setByte(r, (byte) 9);
        rect.getField("c").setChar(r, 'Z');
        rect.getField("s").setShort(r, (short) -2);
        rect.getField("i").setInt(r, -5);
        rect.getField("j").setLong(r, -6);
        rect.getField("f").setFloat(r, 0.5f);
        rect.getField("d").setDouble(r, -0.25);
        System.out.println("typed: " + r.z + " " + r.b + " " + r.c + " " + r.s + " " + r.i + " " + r.j + " " + r.f + " " + r.d);
        rect.getField("d").setInt(r, 7);
        rect.getField("j").setChar(r, 'A');
        rect.getField("f").setLong(r, 3L);
        System.out.println("widened on set: " + r.d + " " + r.j + " " + r.f + "; widened on get: "
                + rect.getField("b").getInt(r) + " " + rect.getField("c").getLong(r) + " " + rect.getField("s").getDouble(r)
                + " " + rect.getField("i").getFloat(r));
        Field counter = Base.class.getField("created");
        counter.setInt(null, 100);
        System.out.println("static " + counter.getInt(null) + " " + Base.created + " " + Modifier.isStatic(counter.getModifiers()));

        String[] failing = {"i narrow", "b from int", "z from int", "o on null receiver", "fixed", "private w", "wrong receiver",
            "null for int", "getBoolean of int"};
        for (String what : failing) {
            try {
                switch (what) {
                    case "i narrow": rect.getField("i").setLong(r, 1L); break;
                    case "b from int": rect.getField("b").set(r, 5); break;
                    case "z from int": rect.getField("z").set(r, 1); break;
                    case "o on null receiver": rect.getField("o").get(null); break;
                    case "fixed": rect.getDeclaredField("fixed").setInt(r, 2); break;
                    case "private w": rect.getDeclaredField("w").get(r); break;
                    case "wrong receiver": rect.getField("i").get("text"); break;
                    case "null for int": rect.getField("i").set(r, null); break;
                    default: rect.getField("i").getBoolean(r); break;
                }
                System.out.println(what + ": allowed");
            } catch (Exception e) {
                System.out.println(what + ": " + e);
            }
        }
        Object[][] calls = {{"wrong count", new Object[] {1}}, {"wrong type", new Object[] {"x", 2L}},
            {"null for primitive", new Object[] {null, 2L}}};
        for (Object[] call : calls) {
            try {
                scale.invoke(sq, (Object[]) call[1]);
            } catch (IllegalArgumentException e) {
                System.out.println(call[0] + ": " + e);
            }
        }
        try {
            scale.invoke("not a rect", 1, 2L);
        } catch (IllegalArgumentException e) {
            System.out.println("receiver: " + e.getMessage());
        }
        for (String name : new String[] {"nope", "area"}) {
            try {
                System.out.println(rect.getMethod(name, int.class));
            } catch (NoSuchMethodException e) {
                System.out.println("NoSuchMethodException " + e.getMessage());
            }
        }
        try {
            rect.getField("w");
        } catch (NoSuchFieldException e) {
            System.out.println("NoSuchFieldException " + e.getMessage());
        }
        try {
            Base.class.getDeclaredConstructor().newInstance();
        } catch (InstantiationException e) {
            System.out.println("abstract: " + e.getClass().getName());
        }

        Object ints = Array.newInstance(int.class, 3);
        Array.setInt(ints, 0, 5);
        Array.set(ints, 1, (short) 6);
        Array.setChar(ints, 2, 'A');
        Object points = Array.newInstance(Rect.class, 2);
        Array.set(points, 0, r);
        Object grid = Array.newInstance(double.class, 2, 3);
        Array.setDouble(Array.get(grid, 1), 2, 1.5);
        System.out.println(Arrays.toString((int[]) ints) + " " + Array.getLength(points) + " " + points.getClass().getSimpleName()
                + " " + ((Rect[]) points)[0].getName() + " " + Arrays.deepToString((double[][]) grid) + " "
                + grid.getClass().getName() + " " + Array.getLong(ints, 2) + " " + Array.get(new boolean[] {true}, 0));
        List<Rect> list = new ArrayList<Rect>(Arrays.asList(r, new Rect()));
        Rect[] asArray = list.toArray(new Rect[0]);
        System.out.println("toArray " + asArray.length + " " + asArray.getClass().getComponentType().getSimpleName());
        for (Object[] bad : new Object[][] {{ints, 5}, {"text", 0}, {points, "string"}}) {
            try {
                if (bad[1] instanceof Integer) {
                    Array.get(bad[0], (Integer) bad[1]);
                } else {
                    Array.set(bad[0], 0, bad[1]);
                }
            } catch (RuntimeException e) {
                System.out.println("array: " + e);
            }
        }

        System.out.println(int[].class.getName() + " " + int[][].class.getSimpleName() + " " + Rect[].class.getCanonicalName()
                + " " + int.class.isPrimitive() + " " + int[].class.getComponentType() + " " + Modifier.toString(int[].class.getModifiers())
                + " " + Object[].class.getSuperclass() + " " + Arrays.toString(int[].class.getInterfaces()) + " "
                + Shape.class.isAssignableFrom(Square.class) + " " + Square.class.isAssignableFrom(Rect.class) + " "
                + Number.class.isAssignableFrom(Integer.class) + " " + Object.class.isAssignableFrom(int.class));
        Object anonymous = new Shape() {
            public double area() {
                return 0;
            }
        };
        class Local {
        }
        System.out.println("[" + anonymous.getClass().getSimpleName() + "] " + anonymous.getClass().isAnonymousClass() + " "
                + anonymous.getClass().getCanonicalName() + " " + Local.class.getSimpleName() + " " + Local.class.isLocalClass()
                + " " + Local.class.getEnclosingMethod().getName() + " " + Local.class.getEnclosingClass().getSimpleName());
        System.out.println(Class.forName("ReflectionHierarchy$Square").getSimpleName() + " "
                + Class.forName("[Ljava.lang.String;").getSimpleName() + " " + Class.forName("java.util.ArrayList", false,
                ReflectionHierarchy.class.getClassLoader()).getPackage().getName() + " " + (String.class.getClassLoader() == null)
                + " " + (ReflectionHierarchy.class.getClassLoader() == ClassLoader.getSystemClassLoader()) + " "
                + Rect.class.getPackageName().isEmpty() + " " + Thread.class.getPackageName());
        try {
            Class.forName("NoSuchClassAnywhere");
        } catch (ClassNotFoundException e) {
            System.out.println("ClassNotFoundException " + e.getMessage());
        }
        List<String> declared = new ArrayList<String>();
        for (Class<?> c : ReflectionHierarchy.class.getDeclaredClasses()) {
            declared.add(c.getSimpleName());
        }
        Collections.sort(declared);
        System.out.println("nested " + declared + " cast " + Rect.class.cast(sq).getName() + " " + Rect.class.isInstance(sq));
        try {
            Square.class.cast(r);
        } catch (ClassCastException e) {
            System.out.println(e.getMessage());
        }
    }
}
