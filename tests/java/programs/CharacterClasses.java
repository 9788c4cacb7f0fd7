// Character classification and case mapping over ASCII, Latin-1 and Latin Extended-A, and the
// decimal digits of other scripts.
public class CharacterClasses {
    static String flags(char ch) {
        StringBuilder sb = new StringBuilder();
        boolean[] f = {Character.isLetter(ch), Character.isDigit(ch), Character.isLetterOrDigit(ch),
            Character.isWhitespace(ch), Character.isSpaceChar(ch), Character.isUpperCase(ch),
            Character.isLowerCase(ch), Character.isJavaIdentifierStart(ch), Character.isJavaIdentifierPart(ch),
            Character.isISOControl(ch)};
        for (boolean b : f) {
            sb.append(b ? '1' : '0');
        }
        return sb.toString();
    }

    public static void main(String[] args) {
        for (int c = 0; c <= 0x17F; c++) {
            char ch = (char) c;
            System.out.println(Integer.toHexString(c) + " " + flags(ch) + " " + Integer.toHexString(Character.toUpperCase(ch))
                    + " " + Integer.toHexString(Character.toLowerCase(ch)) + " " + Character.digit(ch, 36)
                    + " " + Character.getNumericValue(ch));
        }
        int[] zeros = {0x660, 0x6F0, 0x966, 0x9E6, 0xE50, 0xFF10};
        for (int z : zeros) {
            for (int d = 0; d < 10; d++) {
                System.out.print(Character.digit((char) (z + d), 10) + (Character.isDigit((char) (z + d)) ? "" : "!"));
            }
            System.out.print(' ');
        }
        System.out.println();
        System.out.println("Stra\u00dfe \u0130stanbul \u0131 \u00ff\u0178".toUpperCase() + " " + "\u00c0\u00c9\u00ce\u0100\u0139".toLowerCase()
                + " " + "\u0130X".toLowerCase().length() + " " + "\ufb01ne".toUpperCase() + " " + "MiXeD".equalsIgnoreCase("mIxEd") + " " + "\u00e9".compareToIgnoreCase("\u00c9"));
    }
}
