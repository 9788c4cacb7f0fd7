// Every property Character answers, for every code point: one line per block of 4096 code points
// with a hash of each property's answers over the block, so that a difference points to the block
// and the property.
public class CharacterDatabase {
    interface Property {
        int of(int cp);
    }

    static int bit(boolean b) {
        return b ? 1 : 0;
    }

    static final String[] NAMES = {
        "type", "letter", "digit", "upper", "lower", "title", "start", "part", "ignorable", "white",
        "space", "alpha", "defined", "toUpper", "toLower", "digit36", "digit10", "numeric",
    };

    static final Property[] PROPERTIES = {
        Character::getType,
        cp -> bit(Character.isLetter(cp)),
        cp -> bit(Character.isDigit(cp)),
        cp -> bit(Character.isUpperCase(cp)),
        cp -> bit(Character.isLowerCase(cp)),
        cp -> bit(Character.isTitleCase(cp)),
        cp -> bit(Character.isJavaIdentifierStart(cp)),
        cp -> bit(Character.isJavaIdentifierPart(cp)),
        cp -> bit(Character.isIdentifierIgnorable(cp)),
        cp -> bit(Character.isWhitespace(cp)),
        cp -> bit(Character.isSpaceChar(cp)),
        cp -> bit(Character.isAlphabetic(cp)),
        cp -> bit(Character.isDefined(cp)),
        Character::toUpperCase,
        Character::toLowerCase,
        cp -> Character.digit(cp, 36),
        cp -> Character.digit(cp, 10),
        Character::getNumericValue,
    };

    public static void main(String[] args) {
        StringBuilder line = new StringBuilder();
        for (int block = 0; block <= Character.MAX_CODE_POINT; block += 0x1000) {
            line.setLength(0);
            line.append(Integer.toHexString(block));
            for (Property p : PROPERTIES) {
                int hash = 0;
                for (int cp = block; cp < block + 0x1000; cp++) {
                    hash = hash * 31 + p.of(cp);
                }
                line.append(' ').append(Integer.toHexString(hash));
            }
            System.out.println(line);
        }
        // The char overloads agree with the int ones over the whole BMP.
        int differ = 0;
        for (int c = 0; c <= Character.MAX_VALUE; c++) {
            char ch = (char) c;
            if (Character.getType(ch) != Character.getType(c) || Character.isLetter(ch) != Character.isLetter(c)
                    || Character.toUpperCase(ch) != (char) Character.toUpperCase(c)
                    || Character.toLowerCase(ch) != (char) Character.toLowerCase(c)
                    || Character.isJavaIdentifierPart(ch) != Character.isJavaIdentifierPart(c)
                    || Character.getNumericValue(ch) != Character.getNumericValue(c)) {
                differ++;
            }
        }
        System.out.println("char overloads that differ: " + differ);
        int[] outside = {-1, Character.MAX_CODE_POINT + 1, Integer.MIN_VALUE, Integer.MAX_VALUE};
        for (int cp : outside) {
            StringBuilder sb = new StringBuilder(Integer.toHexString(cp));
            for (int i = 0; i < PROPERTIES.length; i++) {
                sb.append(' ').append(NAMES[i]).append('=').append(PROPERTIES[i].of(cp));
            }
            System.out.println(sb);
        }
    }
}
