// Every primitive conversion, at the values where they saturate, truncate or round.
public class Conversions {
    public static void main(String[] args) {
        double[] ds = {0.0, -0.0, 0.5, -0.5, 1.9, -1.9, 2.5, 1e10, -1e10, 1e20, -1e20,
            Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.MAX_VALUE,
            Double.MIN_VALUE, 3.4028235677973366E38, 1.0000000596046448, 16777217.0, 65535.9};
        for (double d : ds) {
            System.out.println(d + " -> i " + (int) d + " l " + (long) d + " f " + (float) d
                    + " b " + (byte) d + " s " + (short) d + " c " + (int) (char) d);
        }
        float[] fs = {0.0f, -0.0f, 0.5f, -1.5f, 3e9f, -3e9f, 1e19f, -1e19f, Float.NaN,
            Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY, Float.MIN_VALUE, 1.0e-10f};
        for (float f : fs) {
            System.out.println(f + " -> i " + (int) f + " l " + (long) f + " d " + (double) f
                    + " b " + (byte) f + " s " + (short) f + " c " + (int) (char) f);
        }
        long[] ls = {0L, -1L, 255L, 65536L + 65, Integer.MAX_VALUE + 1L, Long.MAX_VALUE,
            Long.MIN_VALUE, 9007199254740993L, 0x123456789ABCDEFL};
        for (long l : ls) {
            System.out.println(l + " -> i " + (int) l + " f " + (float) l + " d " + (double) l
                    + " b " + (byte) l + " s " + (short) l + " c " + (int) (char) l);
        }
        int[] is = {0, -1, 127, 128, 255, 256, 32767, 32768, 65535, 65536, Integer.MAX_VALUE,
            Integer.MIN_VALUE, 16777217, 0x7FFFFFC0};
        for (int i : is) {
            System.out.println(i + " -> l " + (long) i + " f " + (float) i + " d " + (double) i
                    + " b " + (byte) i + " s " + (short) i + " c " + (int) (char) i);
        }
        char c = 'A';
        byte b = (byte) c;
        short s = (short) c;
        System.out.println(c + " " + b + " " + s + " " + (char) (c + 1) + " " + (int) 'z'
                + " " + (char) 0x263A + " " + (c + 0.5) + " " + (char) 97);
        Integer boxed = 1000;
        Long lb = 5L;
        Double db = 2.5;
        int unboxed = boxed;
        System.out.println(unboxed + lb + db + " " + (boxed == 1000) + " "
                + (Integer.valueOf(127) == Integer.valueOf(127)) + " " + boxed.equals(1000)
                + " " + lb.hashCode() + " " + db.hashCode() + " " + Character.valueOf('x'));
        System.out.println(Integer.parseInt("-123") + " " + Long.parseLong("9223372036854775807")
                + " " + Double.parseDouble("1e-5") + " " + Float.parseFloat("3.4028235e38")
                + " " + Integer.parseInt("ff", 16) + " " + Integer.valueOf("77", 8)
                + " " + Short.parseShort("-32768") + " " + Byte.parseByte("7f", 16)
                + " " + Boolean.parseBoolean("TRUE") + " " + Integer.decode("0x10")
                + " " + Long.decode("-#ff"));
        String[] bad = {"", "abc", "2147483648", "12a", "-", "0x10"};
        for (String t : bad) {
            try {
                System.out.println(Integer.parseInt(t));
            } catch (NumberFormatException e) {
                System.out.println("NFE " + e.getMessage());
            }
        }
        try {
            Double.parseDouble("1.5x");
        } catch (NumberFormatException e) {
            System.out.println("NFE " + e.getMessage());
        }
        System.out.println(Integer.toHexString(-1) + " " + Integer.toBinaryString(10) + " "
                + Integer.toOctalString(-8) + " " + Long.toHexString(Long.MIN_VALUE) + " "
                + Integer.toString(-255, 16) + " " + Long.toString(Long.MIN_VALUE, 36) + " "
                + Integer.bitCount(0xF0F0) + " " + Integer.numberOfLeadingZeros(1) + " "
                + Long.numberOfTrailingZeros(64) + " " + Integer.reverse(1) + " "
                + Integer.reverseBytes(0x01020304) + " " + Integer.highestOneBit(100) + " "
                + Integer.rotateLeft(0x80000001, 1) + " " + Long.bitCount(-1L) + " "
                + Integer.toUnsignedString(-1) + " " + Long.toUnsignedString(-1L) + " "
                + Integer.MIN_VALUE + " " + Long.MAX_VALUE + " " + Short.MIN_VALUE + " "
                + Byte.MAX_VALUE + " " + (int) Character.MAX_VALUE);
        System.out.println(Double.doubleToLongBits(1.0) + " " + Float.floatToIntBits(-0.0f) + " "
                + Double.longBitsToDouble(0x4009_21FB_5444_2D18L) + " " + Float.intBitsToFloat(0x3f800001)
                + " " + Double.toHexString(1.0) + " " + Double.toHexString(-0.1) + " "
                + Double.toHexString(Double.MIN_VALUE) + " " + Float.toHexString(1.5f) + " "
                + Double.isNaN(0.0 / 0.0) + " " + Double.isInfinite(-1 / 0.0) + " " + Float.isFinite(1f));
    }
}
