// Objects, inheritance, interfaces, abstract and static methods, and instance and static fields
// of every type.
public class ObjectsAndFields {
    interface Shape {
        double area();

        default String describe() {
            return getClass().getName() + " area " + area();
        }
    }

    interface Named {
        String name();
    }

    abstract static class Base implements Shape, Named {
        static int created;
        protected final String label;

        Base(String label) {
            this.label = label;
            created++;
        }

        public String name() {
            return label;
        }

        abstract int sides();

        public String toString() {
            return name() + "/" + sides();
        }
    }

    static class Square extends Base {
        final double side;

        Square(double side) {
            super("square");
            this.side = side;
        }

        public double area() {
            return side * side;
        }

        int sides() {
            return 4;
        }
    }

    static class Cube extends Square {
        Cube(double side) {
            super(side);
        }

        public double area() {
            return 6 * super.area();
        }

        public String name() {
            return "cube of " + super.name();
        }
    }

    static class Circle extends Base {
        final double r;

        Circle(double r) {
            super("circle");
            this.r = r;
        }

        public double area() {
            return Math.PI * r * r;
        }

        int sides() {
            return 0;
        }

        public boolean equals(Object o) {
            return o instanceof Circle && ((Circle) o).r == r;
        }

        public int hashCode() {
            return (int) r;
        }
    }

    static class AllFields {
        boolean z;
        byte b;
        char c;
        short s;
        int i;
        long l;
        float f;
        double d;
        Object o;
        static boolean sz;
        static byte sb;
        static char sc;
        static short ss;
        static int si;
        static long sl;
        static float sf;
        static double sd;
        static Object so;

        public String toString() {
            return z + " " + b + " " + (int) c + " " + s + " " + i + " " + l + " " + f + " " + d + " " + o;
        }

        static String statics() {
            return sz + " " + sb + " " + (int) sc + " " + ss + " " + si + " " + sl + " " + sf + " " + sd + " " + so;
        }
    }

    static int counter;

    static int next() {
        return ++counter;
    }

    public static void main(String[] args) {
        Shape[] shapes = {new Square(2), new Cube(1.5), new Circle(1)};
        for (Shape sh : shapes) {
            System.out.println(sh + " " + sh.describe() + " " + (sh instanceof Square) + " "
                    + (sh instanceof Named) + " " + ((Named) sh).name());
        }
        System.out.println("created " + Base.created);
        Object o = shapes[1];
        Square sq = (Square) o;
        System.out.println(sq.side + " " + sq.sides() + " " + o.getClass().getSuperclass().getName());
        try {
            Circle bad = (Circle) o;
            System.out.println(bad);
        } catch (ClassCastException e) {
            System.out.println("CCE");
        }
        System.out.println(new Circle(2).equals(new Circle(2)) + " " + new Circle(3).hashCode()
                + " " + Shape.class.isInterface() + " " + Shape.class.isInstance(o) + " "
                + Base.class.isAssignableFrom(Cube.class) + " " + Cube.class.getSimpleName());
        AllFields a = new AllFields();
        System.out.println(a + " | " + AllFields.statics());
        a.z = true;
        a.b = (byte) 0x80;
        a.c = '\uffff';
        a.s = Short.MIN_VALUE;
        a.i = Integer.MIN_VALUE;
        a.l = Long.MIN_VALUE;
        a.f = Float.MAX_VALUE;
        a.d = -Double.MIN_VALUE;
        a.o = "obj";
        AllFields.sz = true;
        AllFields.sb = 127;
        AllFields.sc = 'A';
        AllFields.ss = -1;
        AllFields.si = Integer.MAX_VALUE;
        AllFields.sl = Long.MAX_VALUE;
        AllFields.sf = -0.0f;
        AllFields.sd = Double.NaN;
        AllFields.so = a.o;
        System.out.println(a + " | " + AllFields.statics());
        a.i += 5;
        a.l *= 3;
        a.d /= 2;
        AllFields.sl += 1;
        AllFields.si++;
        a.c++;
        a.b--;
        System.out.println(a + " | " + AllFields.statics());
        int x = next() + next() * next();
        System.out.println(x + " " + counter);
        Object plain = new Object();
        System.out.println(plain.equals(plain) + " " + (plain.hashCode() == System.identityHashCode(plain))
                + " " + plain.getClass().getName() + " " + (plain.toString().startsWith("java.lang.Object@")));
        Runnable r = new Runnable() {
            public void run() {
                System.out.println("anonymous run " + counter);
            }
        };
        r.run();
        System.out.println(r.getClass().getName() + " " + int.class.getName() + " " + int[].class
                + " " + String.class + " " + Runnable.class);
    }
}
