// Methods a class only inherits from an interface, called with invokevirtual through the class:
// abstract methods of an abstract class that implements the interface without declaring them,
// default methods reached through abstract and concrete classes and through subinterfaces,
// overridden and not, with every kind of result; both with the classes loaded before the calling
// method is compiled and with classes first loaded by the compiled method itself.
public class InterfaceMethodsThroughClasses {
    interface Shape {
        int sides(int scale);
        long area(long unit);
    }
    interface Named {
        default String name() { return "shape of " + sides() + " sides"; }
        default double weight(double density, int count) { return density * count + sides(); }
        int sides();
    }
    interface Coloured extends Named {
        default int colour() { return 7; }
    }
    static abstract class Polygon implements Shape, Coloured {
        public int sides() { return sides(1); }
    }
    static class Square extends Polygon {
        public int sides(int scale) { return 4 * scale; }
        public long area(long unit) { return unit * unit; }
    }
    static class Triangle extends Polygon {
        public int sides(int scale) { return 3 * scale; }
        public long area(long unit) { return unit * unit / 2 + 0x100000000L; }
        public String name() { return "triangle"; }
        public int colour() { return -1; }
    }
    static class Plain implements Coloured {
        public int sides() { return 0; }
    }
    static class PlainChild extends Plain {
        public double weight(double density, int count) { return -density; }
        int inheritedColour() { return super.colour() + 100; }
    }

    static int sides(Polygon p, int scale) { return p.sides(scale); }
    static long area(Polygon p, long unit) { return p.area(unit); }
    static String name(Polygon p) { return p.name(); }
    static double weight(Polygon p) { return p.weight(0.5, 3); }
    static int colour(Polygon p) { return p.colour(); }
    static String plainName(Plain p) { return p.name(); }
    static double plainWeight(Plain p) { return p.weight(1.25, 2); }
    static int plainColour(Plain p) { return p.colour(); }

    static String sidesOrNull(Polygon p) {
        try {
            return "sides " + p.sides(2);
        } catch (NullPointerException e) {
            return "NullPointerException";
        }
    }

    // Classes of their own, first loaded here: the calls are resolved when they first run.
    interface Later {
        int later(int x);
        default long twice(long x) { return 2 * x + later(1); }
    }
    static abstract class LaterBase implements Later { }
    static class LaterImpl extends LaterBase {
        public int later(int x) { return x + 40; }
    }
    static class LaterPlain implements Later {
        public int later(int x) { return -x; }
    }
    static String firstUse() {
        LaterBase b = new LaterImpl();
        LaterPlain p = new LaterPlain();
        return b.later(2) + " " + b.twice(5) + " " + p.twice(6) + " " + p.later(3);
    }

    public static void main(String[] args) {
        Polygon[] shapes = {new Square(), new Triangle(), new Square()};
        for (int round = 0; round < 3; round++) {
            for (Polygon p : shapes) {
                System.out.println(sides(p, round) + " " + area(p, round + 3) + " " + name(p) + " " + weight(p)
                        + " " + colour(p));
            }
            for (Plain p : new Plain[] {new Plain(), new PlainChild()}) {
                System.out.println(plainName(p) + " " + plainWeight(p) + " " + plainColour(p));
            }
            System.out.println(new PlainChild().inheritedColour());
            System.out.println(sidesOrNull(round == 1 ? null : shapes[round]));
        }
        System.out.println(firstUse());
        System.out.println(firstUse());
    }
}
