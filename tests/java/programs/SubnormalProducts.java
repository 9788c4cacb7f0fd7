// Double products and quotients whose exact value lies below the normal doubles: each must be
// rounded once, to the nearest subnormal, although the x87 registers hold a wider exponent (the
// cases below come out one unit too far when rounded first to 53 bits and then again to the
// subnormal). With them the special values of multiplication and division, and a product deep
// in an expression whose other operands fill the x87 stack.
public class SubnormalProducts {
    static double mul(double a, double b) { return a * b; }
    static double div(double a, double b) { return a / b; }

    static void show(String what, double v) {
        System.out.println(what + " " + v + " " + Long.toHexString(Double.doubleToLongBits(v)));
    }

    // Eight products wait on the x87 stack while the innermost one is computed.
    static double deep(double a, double b) {
        return (a * b) + ((a * 3) + ((a * 5) + ((a * 7) + ((a * 9) + ((a * 11) + ((a * 13)
                + ((a * 15) + ((b / a) * (b * b)))))))));
    }

    public static void main(String[] args) {
        double[] divisors = {1.5158902233569355e+308, 1.5852965854488567e+308, 1.228834563131571e+308,
                             1.2318895945011267e+308};
        for (double d : divisors) show("1 / " + d, div(1.0, d));
        double[][] factors = {{5.48083128515099e-163, 4.839639764580231e-148},
                              {4.036543953854467e-163, 3.403542105792765e-148},
                              {4.1981826115629986e-163, 4.442809384769221e-148},
                              {4.385828419690624e-163, 3.860009595456218e-148}};
        for (double[] f : factors) show(f[0] + " * " + f[1], mul(f[0], f[1]));
        double[] specials = {0.0, -0.0, 1.0, -2.5, Double.MIN_VALUE, Double.MIN_NORMAL, Double.MAX_VALUE,
                             Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NaN, 0.75, 1e-300};
        for (double a : specials) {
            for (double b : specials) {
                show(a + " * " + b, mul(a, b));
                show(a + " / " + b, div(a, b));
            }
        }
        show("deep", deep(1.5, 2.5));
        show("deep tiny", deep(1e-160, 3e-160));
    }
}
