// Records: the toString, equals and hashCode that javac leaves to ObjectMethods, over components
// of every type (NaN and signed zeros, null, nested records), compact and canonical constructors,
// accessors written out, static members, generic and local records, empty records, records that
// implement interfaces, and records as keys of hash maps and members of sets.
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

public class Records {
    record Point(int x, int y) {
        static final Point ORIGIN = new Point(0, 0);

        Point {
            if (x < -1000) {
                throw new IllegalArgumentException("x too small: " + x);
            }
        }

        Point scale(int k) {
            return new Point(x * k, y * k);
        }

        static Point of(int v) {
            return new Point(v, v);
        }
    }

    record Every(boolean z, byte b, short s, char c, int i, long j, float f, double d, String text, Object any) {
    }

    record Line(Point from, Point to) {
        double length() {
            int dx = to.x() - from.x(), dy = to.y() - from.y();
            return Math.sqrt(dx * dx + dy * dy);
        }
    }

    record Empty() {
    }

    record Box<T>(T value) {
    }

    interface Shape {
        double area();
    }

    record Square(double side) implements Shape {
        public double area() {
            return side * side;
        }
    }

    record Named(String name) {
        public String name() {
            return name == null ? "(none)" : name.toUpperCase();
        }
    }

    record Range(int low, int high) {
        Range(int high) {
            this(0, high);
        }
    }

    static String check(Object a, Object b) {
        return a.equals(b) + " " + (a.hashCode() == b.hashCode());
    }

    public static void main(String[] args) {
        Point p = new Point(3, -4);
        System.out.println(p + " " + p.x() + " " + p.y() + " " + p.hashCode());
        System.out.println(p.equals(new Point(3, -4)) + " " + p.equals(new Point(4, 3)) + " " + p.equals(null) + " "
            + p.equals("Point[x=3, y=-4]") + " " + p.equals(p));
        System.out.println(p.scale(2) + " " + Point.of(7) + " " + Point.ORIGIN);
        try {
            new Point(-2000, 0);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        Every e1 = new Every(true, (byte) -1, (short) 2, 'c', 4, 5L, 6.5f, 7.25, "eight", null);
        Every e2 = new Every(true, (byte) -1, (short) 2, 'c', 4, 5L, 6.5f, 7.25, "eight", null);
        System.out.println(e1);
        System.out.println(e1.hashCode() + " " + check(e1, e2));
        Every nan1 = new Every(false, (byte) 0, (short) 0, '\0', 0, 0L, Float.NaN, Double.NaN, null, "x");
        Every nan2 = new Every(false, (byte) 0, (short) 0, '\0', 0, 0L, Float.NaN, Double.NaN, null, "x");
        System.out.println(nan1.hashCode() + " " + check(nan1, nan2));
        Every zero = new Every(false, (byte) 0, (short) 0, '\0', 0, 0L, 0.0f, 0.0, null, "x");
        Every negativeZero = new Every(false, (byte) 0, (short) 0, '\0', 0, 0L, -0.0f, -0.0, null, "x");
        System.out.println(check(zero, negativeZero) + " " + zero.hashCode() + " " + negativeZero.hashCode());
        Line line = new Line(new Point(0, 0), new Point(3, 4));
        System.out.println(line + " " + line.length() + " " + line.hashCode() + " "
            + line.equals(new Line(Point.ORIGIN, new Point(3, 4))));
        System.out.println(new Empty() + " " + new Empty().hashCode() + " " + new Empty().equals(new Empty()));
        Box<String> box = new Box<>("inside");
        Box<Integer> number = new Box<>(42);
        System.out.println(box + " " + number + " " + new Box<>(null) + " " + box.hashCode() + " " + number.hashCode()
            + " " + new Box<>(null).hashCode() + " " + box.equals(new Box<>("inside")));
        Shape square = new Square(1.5);
        System.out.println(square + " " + square.area() + " " + square.hashCode());
        System.out.println(new Named("ada") + " " + new Named("ada").name() + " " + new Named(null));
        System.out.println(new Range(9) + " " + new Range(2, 5));
        record Local(String tag, List<Integer> items) {
        }
        Local local = new Local("l", List.of(1, 2, 3));
        System.out.println(local + " " + local.hashCode() + " " + local.equals(new Local("l", List.of(1, 2, 3))));
        Map<Point, String> names = new HashMap<>();
        names.put(new Point(1, 1), "one");
        names.put(new Point(2, 2), "two");
        names.put(new Point(1, 1), "uno");
        System.out.println(names.size() + " " + names.get(new Point(1, 1)) + " " + names.get(new Point(2, 2)));
        Set<Box<String>> boxes = new HashSet<>();
        for (String s : new String[] {"a", "b", "a", "c", "b"}) {
            boxes.add(new Box<>(s));
        }
        System.out.println(boxes.size() + " " + boxes.contains(new Box<>("c")));
    }
}
