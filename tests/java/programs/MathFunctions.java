// The transcendental functions of Math and StrictMath, whose results the JDK defines to the
// last bit (the fdlibm algorithms), at ordinary and special arguments.
public class MathFunctions {
    public static void main(String[] args) {
        double[] xs = {0.5, 1.0, 2.0, 10.0, -3.25, 100.0, 1e-10, 0.0, -0.0, 700.0, Math.PI / 4,
            Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY};
        for (double x : xs) {
            System.out.println(x + ": sin " + Math.sin(x) + " cos " + Math.cos(x) + " tan " + Math.tan(x)
                    + " exp " + Math.exp(x) + " log " + Math.log(Math.abs(x)) + " log10 " + Math.log10(Math.abs(x))
                    + " sqrt " + Math.sqrt(Math.abs(x)) + " cbrt " + Math.cbrt(x) + " pow " + Math.pow(x, 3)
                    + " " + Math.pow(2, x) + " atan2 " + Math.atan2(x, 2) + " hypot " + Math.hypot(x, 3));
            System.out.println(x + ": asin " + Math.asin(x / 200) + " acos " + Math.acos(x / 200) + " atan "
                    + Math.atan(x) + " sinh " + Math.sinh(x / 10) + " cosh " + Math.cosh(x / 10) + " tanh "
                    + Math.tanh(x) + " expm1 " + Math.expm1(x / 10) + " log1p " + Math.log1p(Math.abs(x))
                    + " rem " + Math.IEEEremainder(x, 3) + " strict " + StrictMath.sin(x) + " " + StrictMath.exp(x));
        }
        System.out.println(Math.toRadians(180) + " " + Math.toDegrees(Math.PI) + " " + Math.E + " " + Math.PI);
    }
}
