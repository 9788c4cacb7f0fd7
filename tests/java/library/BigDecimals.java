// java.math.BigDecimal: a loan schedule rounded to cents, square roots and e to many digits,
// division in every rounding mode, the text forms on a table of values, and seeded random
// operations summarised by hashes.
import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;
import java.util.Random;

public class BigDecimals {
    public static void main(String[] args) {
        loanSchedule();
        manyDigits();
        roundingModes();
        textForms();
        randomOperations();
        errors();
    }

    /** Monthly payments of a loan, interest rounded half even to cents each month. */
    static void loanSchedule() {
        BigDecimal principal = new BigDecimal("25000.00");
        BigDecimal monthlyRate = new BigDecimal("0.065").divide(new BigDecimal(12), MathContext.DECIMAL64);
        BigDecimal growth = BigDecimal.ONE.add(monthlyRate).pow(24, MathContext.DECIMAL64);
        BigDecimal payment = principal.multiply(monthlyRate).multiply(growth)
                .divide(growth.subtract(BigDecimal.ONE), 2, RoundingMode.HALF_UP);
        System.out.println("rate " + monthlyRate + " payment " + payment);
        BigDecimal balance = principal;
        BigDecimal totalInterest = BigDecimal.ZERO;
        for (int month = 1; month <= 24; month++) {
            BigDecimal interest = balance.multiply(monthlyRate).setScale(2, RoundingMode.HALF_EVEN);
            BigDecimal pay = month == 24 ? balance.add(interest) : payment;
            balance = balance.add(interest).subtract(pay);
            totalInterest = totalInterest.add(interest);
            if (month % 6 == 0 || month == 1) {
                System.out.println(month + " " + interest + " " + pay + " " + balance);
            }
        }
        System.out.println("interest " + totalInterest + " share " + totalInterest.divide(principal, 6, RoundingMode.DOWN)
                + " percent " + totalInterest.multiply(new BigDecimal(100)).divide(principal, new MathContext(4)));
    }

    static void manyDigits() {
        MathContext mc = new MathContext(60, RoundingMode.HALF_EVEN);
        BigDecimal two = BigDecimal.valueOf(2);
        BigDecimal x = BigDecimal.ONE;
        for (int i = 0; i < 8; i++) {
            x = x.add(two.divide(x, mc)).divide(two, mc);
        }
        System.out.println("sqrt(2) newton " + x + " sqrt " + two.sqrt(mc) + " squared " + x.multiply(x, mc));
        BigDecimal e = BigDecimal.ONE;
        BigDecimal term = BigDecimal.ONE;
        for (int n = 1; n < 45; n++) {
            term = term.divide(BigDecimal.valueOf(n), mc);
            e = e.add(term, mc);
        }
        System.out.println("e " + e.round(new MathContext(50)) + " " + e.setScale(20, RoundingMode.FLOOR));
        System.out.println("1/7 " + BigDecimal.ONE.divide(BigDecimal.valueOf(7), MathContext.DECIMAL128)
                + " 2^-30 " + BigDecimal.ONE.divide(new BigDecimal(BigInteger.ONE.shiftLeft(30)))
                + " 0.1 exact " + new BigDecimal(0.1) + " valueOf " + BigDecimal.valueOf(0.1));
    }

    static void roundingModes() {
        String[] values = {"5.5", "2.5", "1.6", "1.1", "1.0", "-1.0", "-1.1", "-1.6", "-2.5", "-5.5", "0.05", "1.005"};
        StringBuilder header = new StringBuilder("value");
        for (RoundingMode mode : RoundingMode.values()) {
            header.append(' ').append(mode);
        }
        System.out.println(header);
        for (String v : values) {
            BigDecimal d = new BigDecimal(v);
            StringBuilder line = new StringBuilder(v);
            for (RoundingMode mode : RoundingMode.values()) {
                try {
                    line.append(' ').append(d.setScale(0, mode)).append('/').append(d.round(new MathContext(1, mode)));
                } catch (ArithmeticException ex) {
                    line.append(" (").append(ex.getMessage()).append(')');
                }
            }
            System.out.println(line);
        }
        BigDecimal ten = BigDecimal.TEN;
        BigDecimal three = BigDecimal.valueOf(3);
        System.out.println(ten.divide(three, 5, RoundingMode.HALF_UP) + " " + ten.negate().divide(three, 0, RoundingMode.CEILING)
                + " " + ten.divide(three, RoundingMode.UP) + " " + ten.divide(three, new MathContext(3, RoundingMode.FLOOR))
                + " " + ten.divideToIntegralValue(three) + " " + ten.remainder(three) + " " + new BigDecimal("7.50").divideToIntegralValue(new BigDecimal("2"))
                + " " + new BigDecimal("-7.5").remainder(new BigDecimal("2")) + " " + ten.setScale(3, BigDecimal.ROUND_HALF_UP));
    }

    static void textForms() {
        String[] values = {"0", "0.00", "0E+3", "0E-10", "-0.000", "1", "-1.5", "123.4500", "1E+3", "1.00E+3", "12345678901234567890.123",
            "0.000001", "0.0000001", "1.23E-7", "-4.5E-10", "123E-10", "1E+4", "1.2345E+5", "5E-324", "1e400", "0E+4", "0E-8"};
        for (String v : values) {
            BigDecimal d = new BigDecimal(v);
            System.out.println(v + ": " + d + " " + d.toPlainString() + " " + d.toEngineeringString() + " scale " + d.scale()
                    + " precision " + d.precision() + " unscaled " + d.unscaledValue() + " strip " + d.stripTrailingZeros()
                    + " double " + d.doubleValue() + " hash " + d.hashCode());
        }
        System.out.println(new BigDecimal("2.0").equals(new BigDecimal("2.00")) + " "
                + new BigDecimal("2.0").compareTo(new BigDecimal("2.00")) + " " + new BigDecimal("1.5").movePointLeft(3)
                + " " + new BigDecimal("1.5").movePointRight(3) + " " + new BigDecimal("1.5").scaleByPowerOfTen(3)
                + " " + BigDecimal.valueOf(12345, -2) + " " + new BigDecimal("99.995").setScale(2, RoundingMode.HALF_EVEN)
                + " " + new BigDecimal(new char[] {'x', '3', '.', '5'}, 1, 3) + " " + new BigDecimal(1e15) + " " + new BigDecimal(-0.0));
    }

    static void randomOperations() {
        Random r = new Random(99);
        long[] hashes = new long[5];
        RoundingMode[] modes = RoundingMode.values();
        for (int i = 0; i < 50; i++) {
            BigDecimal x = new BigDecimal(new BigInteger(r.nextInt(90), r).subtract(BigInteger.ONE.shiftLeft(40)), r.nextInt(24) - 6);
            BigDecimal y = new BigDecimal(new BigInteger(1 + r.nextInt(70), r).add(BigInteger.ONE), r.nextInt(24) - 6);
            MathContext mc = new MathContext(1 + r.nextInt(30), modes[r.nextInt(7)]);
            hashes[0] = mix(hashes[0], x.add(y), x.subtract(y), x.multiply(y), x.add(y, mc), x.multiply(y, mc));
            hashes[1] = mix(hashes[1], x.divide(y, mc), x.divide(y, r.nextInt(20) - 4, mc.getRoundingMode()),
                    x.divideToIntegralValue(y), x.remainder(y));
            hashes[2] = mix(hashes[2], x.round(mc), x.setScale(r.nextInt(12) - 3, mc.getRoundingMode()), x.abs().sqrt(mc),
                    x.pow(r.nextInt(4)), x.pow(r.nextInt(7) - 3, mc));
            hashes[3] = mix(hashes[3], x, x.toPlainString(), x.toEngineeringString(), x.stripTrailingZeros(), x.precision(),
                    x.hashCode(), x.compareTo(y));
            hashes[4] = mix(hashes[4], x.doubleValue(), x.floatValue(), x.longValue(), x.toBigInteger());
        }
        String[] names = {"add/multiply", "divide", "round/pow/sqrt", "text", "conversion"};
        for (int i = 0; i < names.length; i++) {
            System.out.println(names[i] + " " + Long.toHexString(hashes[i]));
        }
    }

    static long mix(long hash, Object... values) {
        for (Object v : values) {
            hash = hash * 1000003 + String.valueOf(v).hashCode();
        }
        return hash;
    }

    static Object errorCase(int i) {
        switch (i) {
            case 0: return BigDecimal.ONE.divide(BigDecimal.valueOf(3));
            case 1: return BigDecimal.ONE.divide(BigDecimal.ZERO);
            case 2: return BigDecimal.ZERO.divide(BigDecimal.ZERO);
            case 3: return new BigDecimal("1.25").setScale(1);
            case 4: return new BigDecimal("1e10").intValueExact();
            case 5: return new BigDecimal("1.5").toBigIntegerExact();
            case 6: return new BigDecimal("1.5").pow(-1);
            case 7: return new BigDecimal(Double.NaN);
            case 8: return new BigDecimal("12a");
            case 9: return new BigDecimal("1.2.3");
            case 10: return new BigDecimal("-");
            case 11: return new BigDecimal("-1").sqrt(MathContext.DECIMAL32);
            case 12: return new MathContext(-1);
            default: return RoundingMode.valueOf(9);
        }
    }

    static void errors() {
        for (int i = 0; i < 14; i++) {
            try {
                System.out.println("no exception: " + errorCase(i));
            } catch (RuntimeException e) {
                System.out.println(e.getClass().getName() + ": " + e.getMessage());
            }
        }
    }
}
