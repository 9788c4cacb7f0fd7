package java.lang;

/**
 * The box of char and the character classification the library needs: ASCII, Latin-1 and
 * Latin Extended-A exactly; the decimal digits of the common scripts, the basic Greek and
 * Cyrillic letters and cases, and letter ranges of other scripts approximately; surrogate pairs.
 */
public final class Character implements java.io.Serializable, Comparable<Character> {
    public static final int MIN_RADIX = 2;
    public static final int MAX_RADIX = 36;
    public static final char MIN_VALUE = '\u0000';
    public static final char MAX_VALUE = '\uFFFF';
    public static final char MIN_HIGH_SURROGATE = '\uD800';
    public static final char MAX_HIGH_SURROGATE = '\uDBFF';
    public static final char MIN_LOW_SURROGATE = '\uDC00';
    public static final char MAX_LOW_SURROGATE = '\uDFFF';
    public static final char MIN_SURROGATE = MIN_HIGH_SURROGATE;
    public static final char MAX_SURROGATE = MAX_LOW_SURROGATE;
    public static final int MIN_SUPPLEMENTARY_CODE_POINT = 0x010000;
    public static final int MIN_CODE_POINT = 0x000000;
    public static final int MAX_CODE_POINT = 0X10FFFF;
    public static final int SIZE = 16;
    public static final int BYTES = 2;
    @SuppressWarnings("unchecked")
    public static final Class<Character> TYPE = (Class<Character>) Class.getPrimitiveClass("char");

    /** The zero of every run of ten decimal digits that isDigit and digit know. */
    private static final int[] DIGIT_ZEROS = {
        0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66,
        0x0CE6, 0x0D66, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0xFF10,
    };

    /** Ranges (first, last) of letters above Latin-1: Latin extensions, Greek, Cyrillic, kana, CJK, Hangul. */
    private static final int[] LETTER_RANGES = {
        0x0100, 0x02C1, 0x02C6, 0x02D1, 0x02E0, 0x02E4, 0x02EC, 0x02EC, 0x02EE, 0x02EE, 0x0386, 0x0386, 0x0388, 0x03FF, 0x0400, 0x0481, 0x048A, 0x052F,
        0x05D0, 0x05EA, 0x0620, 0x064A, 0x3041, 0x3096, 0x30A1, 0x30FA, 0x4E00, 0x9FFF,
        0xAC00, 0xD7A3, 0xFF21, 0xFF3A, 0xFF41, 0xFF5A,
    };

    /** Lowercase letters above Latin-1 that have no uppercase form here (kra, IPA, modifiers). */
    private static final int[] CASELESS_LOWER_RANGES = {
        0x0138, 0x0138, 0x0149, 0x0149, 0x0250, 0x02B8, 0x02C0, 0x02C1, 0x02E0, 0x02E4,
    };

    /** Currency symbols and connector punctuation, which may start an identifier. */
    private static final int[] IDENTIFIER_SYMBOL_RANGES = {
        0x00A2, 0x00A5, 0x058F, 0x058F, 0x060B, 0x060B, 0x09F2, 0x09F3, 0x0E3F, 0x0E3F,
        0x17DB, 0x17DB, 0x203F, 0x2040, 0x2054, 0x2054, 0x20A0, 0x20C0, 0xFE33, 0xFE34,
        0xFE4D, 0xFE4F, 0xFF04, 0xFF04, 0xFF3F, 0xFF3F,
    };

    /** Format characters, which identifiers may contain and ignore. */
    private static final int[] IDENTIFIER_IGNORABLE_RANGES = {
        0x0000, 0x0008, 0x000E, 0x001B, 0x007F, 0x009F, 0x00AD, 0x00AD, 0x0600, 0x0605,
        0x200B, 0x200F, 0x202A, 0x202E, 0x2060, 0x2064, 0xFEFF, 0xFEFF,
    };

    private static final Character[] CACHE = new Character[128];

    private final char value;

    public Character(char value) {
        this.value = value;
    }

    public static Character valueOf(char c) {
        if (c < 128) {
            Character cached = CACHE[c];
            if (cached == null) {
                cached = new Character(c);
                CACHE[c] = cached;
            }
            return cached;
        }
        return new Character(c);
    }

    public char charValue() {
        return value;
    }

    public int hashCode() {
        return value;
    }

    public static int hashCode(char value) {
        return value;
    }

    public boolean equals(Object obj) {
        return obj instanceof Character && ((Character) obj).value == value;
    }

    public String toString() {
        return String.valueOf(value);
    }

    public static String toString(char c) {
        return String.valueOf(c);
    }

    public int compareTo(Character other) {
        return compare(value, other.value);
    }

    public static int compare(char x, char y) {
        return x - y;
    }

    private static int digitValue(int cp) {
        if (cp < 0x80) {
            return cp >= '0' && cp <= '9' ? cp - '0' : -1;
        }
        for (int zero : DIGIT_ZEROS) {
            if (cp >= zero && cp <= zero + 9) {
                return cp - zero;
            }
        }
        return -1;
    }

    private static boolean inRanges(int[] ranges, int cp) {
        for (int i = 0; i < ranges.length; i += 2) {
            if (cp >= ranges[i] && cp <= ranges[i + 1]) {
                return true;
            }
        }
        return false;
    }

    public static boolean isDigit(char c) {
        return isDigit((int) c);
    }

    public static boolean isDigit(int cp) {
        return digitValue(cp) >= 0;
    }

    public static boolean isLetter(char c) {
        return isLetter((int) c);
    }

    public static boolean isLetter(int cp) {
        if (cp < 0x100) {
            return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp == 0xAA || cp == 0xB5
                    || cp == 0xBA || (cp >= 0xC0 && cp != 0xD7 && cp != 0xF7);
        }
        return inRanges(LETTER_RANGES, cp);
    }

    public static boolean isLetterOrDigit(char c) {
        return isLetterOrDigit((int) c);
    }

    public static boolean isLetterOrDigit(int cp) {
        return isLetter(cp) || isDigit(cp);
    }

    public static boolean isAlphabetic(int cp) {
        return isLetter(cp);
    }

    public static boolean isJavaIdentifierStart(char c) {
        return isJavaIdentifierStart((int) c);
    }

    public static boolean isJavaIdentifierStart(int cp) {
        return isLetter(cp) || cp == '$' || cp == '_' || inRanges(IDENTIFIER_SYMBOL_RANGES, cp);
    }

    public static boolean isJavaIdentifierPart(char c) {
        return isJavaIdentifierPart((int) c);
    }

    public static boolean isJavaIdentifierPart(int cp) {
        return isJavaIdentifierStart(cp) || isDigit(cp) || inRanges(IDENTIFIER_IGNORABLE_RANGES, cp);
    }

    public static boolean isUpperCase(char c) {
        return isUpperCase((int) c);
    }

    public static boolean isUpperCase(int cp) {
        return isLetter(cp) && toLowerCase(cp) != cp;
    }

    public static boolean isLowerCase(char c) {
        return isLowerCase((int) c);
    }

    public static boolean isLowerCase(int cp) {
        return cp == 0xAA || cp == 0xBA || cp == 0xDF || inRanges(CASELESS_LOWER_RANGES, cp)
                || (isLetter(cp) && toUpperCase(cp) != cp);
    }

    public static boolean isTitleCase(char c) {
        return isTitleCase((int) c);
    }

    /** The letters of Unicode's titlecase category, Lt. */
    public static boolean isTitleCase(int cp) {
        return cp == 0x01C5 || cp == 0x01C8 || cp == 0x01CB || cp == 0x01F2 || (cp >= 0x1F88 && cp <= 0x1F8F)
                || (cp >= 0x1F98 && cp <= 0x1F9F) || (cp >= 0x1FA8 && cp <= 0x1FAF) || cp == 0x1FBC
                || cp == 0x1FCC || cp == 0x1FFC;
    }

    public static char toUpperCase(char c) {
        return (char) toUpperCase((int) c);
    }

    public static int toUpperCase(int cp) {
        if ((cp >= 'a' && cp <= 'z') || (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
                || (cp >= 0x3B1 && cp <= 0x3CB && cp != 0x3C2) || (cp >= 0x430 && cp <= 0x44F)) {
            return cp - 32;
        }
        if (cp == 0xB5) {
            return 0x39C;
        }
        if (cp == 0xFF) {
            return 0x178;
        }
        if (cp == 0x3C2) {
            return 0x3A3;
        }
        if (cp == 0x131) {
            return 'I';
        }
        if (cp == 0x17F) {
            return 'S';
        }
        if (cp >= 0x450 && cp <= 0x45F) {
            return cp - 80;
        }
        if (cp >= 0x100 && cp <= 0x17F && cp != 0x131 && cp != 0x138 && cp != 0x149
                && cp != 0x17F && isLatinExtendedLower(cp)) {
            return cp - 1;
        }
        return cp;
    }

    public static char toLowerCase(char c) {
        return (char) toLowerCase((int) c);
    }

    public static int toLowerCase(int cp) {
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
                || (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) || (cp >= 0x410 && cp <= 0x42F)) {
            return cp + 32;
        }
        if (cp >= 0x400 && cp <= 0x40F) {
            return cp + 80;
        }
        if (cp == 0x178) {
            return 0xFF;
        }
        if (cp == 0x130) {
            return 'i';
        }
        if (cp >= 0x100 && cp <= 0x17E && cp != 0x130 && cp != 0x138 && cp != 0x149
                && cp != 0x178 && !isLatinExtendedLower(cp)) {
            return cp + 1;
        }
        return cp;
    }

    /** In Latin Extended-A upper and lower case alternate; the parity flips at U+0139 and U+017A. */
    private static boolean isLatinExtendedLower(int cp) {
        boolean odd = (cp & 1) == 1;
        return (cp >= 0x139 && cp <= 0x148) || cp >= 0x179 ? !odd : odd;
    }

    public static boolean isWhitespace(char c) {
        return isWhitespace((int) c);
    }

    public static boolean isWhitespace(int cp) {
        if (cp < 0x100) {
            return (cp >= 0x09 && cp <= 0x0D) || (cp >= 0x1C && cp <= 0x20);
        }
        return isSpaceChar(cp) && cp != 0x2007 && cp != 0x202F;
    }

    public static boolean isSpaceChar(char c) {
        return isSpaceChar((int) c);
    }

    public static boolean isSpaceChar(int cp) {
        return cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A)
                || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
    }

    public static boolean isISOControl(char c) {
        return isISOControl((int) c);
    }

    public static boolean isISOControl(int cp) {
        return (cp >= 0 && cp <= 0x1F) || (cp >= 0x7F && cp <= 0x9F);
    }

    public static int digit(char c, int radix) {
        return digit((int) c, radix);
    }

    public static int digit(int cp, int radix) {
        if (radix < MIN_RADIX || radix > MAX_RADIX) {
            return -1;
        }
        int d = digitValue(cp);
        if (d < 0) {
            if (cp >= 'a' && cp <= 'z') {
                d = cp - 'a' + 10;
            } else if (cp >= 'A' && cp <= 'Z') {
                d = cp - 'A' + 10;
            } else if (cp >= 0xFF21 && cp <= 0xFF3A) {
                d = cp - 0xFF21 + 10;
            } else if (cp >= 0xFF41 && cp <= 0xFF5A) {
                d = cp - 0xFF41 + 10;
            }
        }
        return d >= 0 && d < radix ? d : -1;
    }

    public static int getNumericValue(char c) {
        return getNumericValue((int) c);
    }

    /** Numeric values of the Latin-1 superscripts; the vulgar fractions have none (-2). */
    public static int getNumericValue(int cp) {
        switch (cp) {
            case 0xB2:
                return 2;
            case 0xB3:
                return 3;
            case 0xB9:
                return 1;
            case 0xBC:
            case 0xBD:
            case 0xBE:
                return -2;
            default:
                return digit(cp, MAX_RADIX);
        }
    }

    public static char forDigit(int digit, int radix) {
        if (digit < 0 || digit >= radix || radix < MIN_RADIX || radix > MAX_RADIX) {
            return '\0';
        }
        return (char) (digit < 10 ? '0' + digit : 'a' + digit - 10);
    }

    public static boolean isHighSurrogate(char c) {
        return c >= MIN_HIGH_SURROGATE && c <= MAX_HIGH_SURROGATE;
    }

    public static boolean isLowSurrogate(char c) {
        return c >= MIN_LOW_SURROGATE && c <= MAX_LOW_SURROGATE;
    }

    public static boolean isSurrogate(char c) {
        return c >= MIN_SURROGATE && c <= MAX_SURROGATE;
    }

    public static boolean isSurrogatePair(char high, char low) {
        return isHighSurrogate(high) && isLowSurrogate(low);
    }

    public static boolean isBmpCodePoint(int cp) {
        return cp >>> 16 == 0;
    }

    public static boolean isValidCodePoint(int cp) {
        return cp >= MIN_CODE_POINT && cp <= MAX_CODE_POINT;
    }

    public static boolean isSupplementaryCodePoint(int cp) {
        return cp >= MIN_SUPPLEMENTARY_CODE_POINT && cp <= MAX_CODE_POINT;
    }

    public static int charCount(int cp) {
        return cp >= MIN_SUPPLEMENTARY_CODE_POINT ? 2 : 1;
    }

    public static int toCodePoint(char high, char low) {
        return ((high - MIN_HIGH_SURROGATE) << 10) + (low - MIN_LOW_SURROGATE)
                + MIN_SUPPLEMENTARY_CODE_POINT;
    }

    /** The code point at index: a surrogate pair there counts as one. */
    public static int codePointAt(CharSequence seq, int index) {
        char c = seq.charAt(index);
        if (isHighSurrogate(c) && index + 1 < seq.length() && isLowSurrogate(seq.charAt(index + 1))) {
            return toCodePoint(c, seq.charAt(index + 1));
        }
        return c;
    }

    public static int codePointAt(char[] a, int index) {
        return codePointAt(new ArrayChars(a, 0, a.length), index);
    }

    public static int codePointAt(char[] a, int index, int limit) {
        if (index >= limit || limit < 0 || limit > a.length) {
            throw new IndexOutOfBoundsException();
        }
        return codePointAt(new ArrayChars(a, 0, limit), index);
    }

    /** The code point that ends just before index. */
    public static int codePointBefore(CharSequence seq, int index) {
        char c = seq.charAt(index - 1);
        if (isLowSurrogate(c) && index > 1 && isHighSurrogate(seq.charAt(index - 2))) {
            return toCodePoint(seq.charAt(index - 2), c);
        }
        return c;
    }

    public static int codePointBefore(char[] a, int index) {
        return codePointBefore(new ArrayChars(a, 0, a.length), index);
    }

    public static int codePointBefore(char[] a, int index, int start) {
        if (index <= start || start < 0 || start >= a.length) {
            throw new IndexOutOfBoundsException();
        }
        return codePointBefore(new ArrayChars(a, start, a.length - start), index - start);
    }

    public static int codePointCount(CharSequence seq, int beginIndex, int endIndex) {
        if (beginIndex < 0 || endIndex > seq.length() || beginIndex > endIndex) {
            throw new IndexOutOfBoundsException();
        }
        int n = endIndex - beginIndex;
        for (int i = beginIndex; i + 1 < endIndex; i++) {
            if (isHighSurrogate(seq.charAt(i)) && isLowSurrogate(seq.charAt(i + 1))) {
                n--;
                i++;
            }
        }
        return n;
    }

    public static int codePointCount(char[] a, int offset, int count) {
        if (count > a.length - offset || offset < 0 || count < 0) {
            throw new IndexOutOfBoundsException();
        }
        return codePointCount(new ArrayChars(a, offset, count), 0, count);
    }

    /** The index codePointOffset code points away from index; a surrogate pair is one step. */
    public static int offsetByCodePoints(CharSequence seq, int index, int codePointOffset) {
        int length = seq.length();
        if (index < 0 || index > length) {
            throw new IndexOutOfBoundsException();
        }
        int x = index;
        for (int i = 0; i < codePointOffset; i++) {
            if (x >= length) {
                throw new IndexOutOfBoundsException();
            }
            if (isHighSurrogate(seq.charAt(x++)) && x < length && isLowSurrogate(seq.charAt(x))) {
                x++;
            }
        }
        for (int i = codePointOffset; i < 0; i++) {
            if (x <= 0) {
                throw new IndexOutOfBoundsException();
            }
            if (isLowSurrogate(seq.charAt(--x)) && x > 0 && isHighSurrogate(seq.charAt(x - 1))) {
                x--;
            }
        }
        return x;
    }

    public static int offsetByCodePoints(char[] a, int start, int count, int index, int codePointOffset) {
        if (count > a.length - start || start < 0 || count < 0 || index < start || index > start + count) {
            throw new IndexOutOfBoundsException();
        }
        return start + offsetByCodePoints(new ArrayChars(a, start, count), index - start, codePointOffset);
    }

    /** Chars of an array seen as a sequence; a bad index fails as the array access does. */
    private static final class ArrayChars implements CharSequence {
        private final char[] chars;
        private final int offset;
        private final int length;

        ArrayChars(char[] chars, int offset, int length) {
            this.chars = chars;
            this.offset = offset;
            this.length = length;
        }

        public int length() {
            return length;
        }

        public char charAt(int index) {
            return chars[offset + index];
        }

        public CharSequence subSequence(int start, int end) {
            return toString().subSequence(start, end);
        }

        public String toString() {
            return new String(chars, offset, length);
        }
    }

    public static char highSurrogate(int cp) {
        return (char) ((cp >>> 10) + (MIN_HIGH_SURROGATE - (MIN_SUPPLEMENTARY_CODE_POINT >>> 10)));
    }

    public static char lowSurrogate(int cp) {
        return (char) ((cp & 0x3FF) + MIN_LOW_SURROGATE);
    }

    public static int toChars(int cp, char[] dst, int dstIndex) {
        char[] chars = toChars(cp);
        System.arraycopy(chars, 0, dst, dstIndex, chars.length);
        return chars.length;
    }

    public static String toString(int cp) {
        return String.valueOf(toChars(cp));
    }

    public static char[] toChars(int cp) {
        if (!isValidCodePoint(cp)) {
            throw new IllegalArgumentException("Not a valid Unicode code point: 0x"
                    + Integer.toHexString(cp).toUpperCase());
        }
        if (isBmpCodePoint(cp)) {
            return new char[] {(char) cp};
        }
        return new char[] {highSurrogate(cp), lowSurrogate(cp)};
    }

    public static char reverseBytes(char c) {
        return (char) (((c & 0xFF00) >> 8) | (c << 8));
    }
}
