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

    public static final byte UNASSIGNED = 0;
    public static final byte UPPERCASE_LETTER = 1;
    public static final byte LOWERCASE_LETTER = 2;
    public static final byte TITLECASE_LETTER = 3;
    public static final byte MODIFIER_LETTER = 4;
    public static final byte OTHER_LETTER = 5;
    public static final byte NON_SPACING_MARK = 6;
    public static final byte ENCLOSING_MARK = 7;
    public static final byte COMBINING_SPACING_MARK = 8;
    public static final byte DECIMAL_DIGIT_NUMBER = 9;
    public static final byte LETTER_NUMBER = 10;
    public static final byte OTHER_NUMBER = 11;
    public static final byte SPACE_SEPARATOR = 12;
    public static final byte LINE_SEPARATOR = 13;
    public static final byte PARAGRAPH_SEPARATOR = 14;
    public static final byte CONTROL = 15;
    public static final byte FORMAT = 16;
    public static final byte PRIVATE_USE = 18;
    public static final byte SURROGATE = 19;
    public static final byte DASH_PUNCTUATION = 20;
    public static final byte START_PUNCTUATION = 21;
    public static final byte END_PUNCTUATION = 22;
    public static final byte CONNECTOR_PUNCTUATION = 23;
    public static final byte OTHER_PUNCTUATION = 24;
    public static final byte MATH_SYMBOL = 25;
    public static final byte CURRENCY_SYMBOL = 26;
    public static final byte MODIFIER_SYMBOL = 27;
    public static final byte OTHER_SYMBOL = 28;
    public static final byte INITIAL_QUOTE_PUNCTUATION = 29;
    public static final byte FINAL_QUOTE_PUNCTUATION = 30;

    public static int getType(char c) {
        return getType((int) c);
    }

    /** The general category of a code point, UNASSIGNED for one beyond the code space. */
    public static int getType(int cp) {
        return isValidCodePoint(cp) ? CharacterData.type(cp) : UNASSIGNED;
    }

    /** Whether the general category of cp is one of those in the mask (1 << type each). */
    private static boolean typeIn(int cp, int mask) {
        return (mask >> getType(cp) & 1) != 0;
    }

    private static final int LETTERS = 1 << UPPERCASE_LETTER | 1 << LOWERCASE_LETTER | 1 << TITLECASE_LETTER
            | 1 << MODIFIER_LETTER | 1 << OTHER_LETTER;
    private static final int SEPARATORS = 1 << SPACE_SEPARATOR | 1 << LINE_SEPARATOR | 1 << PARAGRAPH_SEPARATOR;
    private static final int IDENTIFIER_STARTS = LETTERS | 1 << LETTER_NUMBER | 1 << CURRENCY_SYMBOL
            | 1 << CONNECTOR_PUNCTUATION;
    private static final int IDENTIFIER_PARTS = IDENTIFIER_STARTS | 1 << DECIMAL_DIGIT_NUMBER
            | 1 << NON_SPACING_MARK | 1 << COMBINING_SPACING_MARK;

    public static boolean isDefined(char c) {
        return isDefined((int) c);
    }

    public static boolean isDefined(int cp) {
        return getType(cp) != UNASSIGNED;
    }

    public static boolean isDigit(char c) {
        return isDigit((int) c);
    }

    public static boolean isDigit(int cp) {
        return getType(cp) == DECIMAL_DIGIT_NUMBER;
    }

    public static boolean isLetter(char c) {
        return isLetter((int) c);
    }

    public static boolean isLetter(int cp) {
        return typeIn(cp, LETTERS);
    }

    public static boolean isLetterOrDigit(char c) {
        return isLetterOrDigit((int) c);
    }

    public static boolean isLetterOrDigit(int cp) {
        return typeIn(cp, LETTERS | 1 << DECIMAL_DIGIT_NUMBER);
    }

    public static boolean isAlphabetic(int cp) {
        return typeIn(cp, LETTERS | 1 << LETTER_NUMBER) || CharacterData.inRanges(CharacterData.OTHER_ALPHABETIC, cp);
    }

    public static boolean isJavaIdentifierStart(char c) {
        return isJavaIdentifierStart((int) c);
    }

    public static boolean isJavaIdentifierStart(int cp) {
        return typeIn(cp, IDENTIFIER_STARTS);
    }

    public static boolean isJavaIdentifierPart(char c) {
        return isJavaIdentifierPart((int) c);
    }

    public static boolean isJavaIdentifierPart(int cp) {
        return typeIn(cp, IDENTIFIER_PARTS) || isIdentifierIgnorable(cp);
    }

    public static boolean isIdentifierIgnorable(char c) {
        return isIdentifierIgnorable((int) c);
    }

    /** The controls that are not white space, and the format characters. */
    public static boolean isIdentifierIgnorable(int cp) {
        return (cp >= 0 && cp <= 8) || (cp >= 0x0E && cp <= 0x1B) || (cp >= 0x7F && cp <= 0x9F)
                || getType(cp) == FORMAT;
    }

    public static boolean isUpperCase(char c) {
        return isUpperCase((int) c);
    }

    public static boolean isUpperCase(int cp) {
        return getType(cp) == UPPERCASE_LETTER || CharacterData.inRanges(CharacterData.OTHER_UPPERCASE, cp);
    }

    public static boolean isLowerCase(char c) {
        return isLowerCase((int) c);
    }

    public static boolean isLowerCase(int cp) {
        return getType(cp) == LOWERCASE_LETTER || CharacterData.inRanges(CharacterData.OTHER_LOWERCASE, cp);
    }

    public static boolean isTitleCase(char c) {
        return isTitleCase((int) c);
    }

    public static boolean isTitleCase(int cp) {
        return getType(cp) == TITLECASE_LETTER;
    }

    public static char toUpperCase(char c) {
        return (char) toUpperCase((int) c);
    }

    public static int toUpperCase(int cp) {
        if (cp < 0x80) {
            return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
        }
        return cp + CharacterData.valueOf(CharacterData.UPPER_OFFSETS, cp, 0);
    }

    public static char toLowerCase(char c) {
        return (char) toLowerCase((int) c);
    }

    public static int toLowerCase(int cp) {
        if (cp < 0x80) {
            return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
        }
        return cp + CharacterData.valueOf(CharacterData.LOWER_OFFSETS, cp, 0);
    }

    public static boolean isWhitespace(char c) {
        return isWhitespace((int) c);
    }

    /** The separators other than the no-break spaces, and the controls that separate text. */
    public static boolean isWhitespace(int cp) {
        if (cp < 0x100) {
            return (cp >= 0x09 && cp <= 0x0D) || (cp >= 0x1C && cp <= 0x20);
        }
        return typeIn(cp, SEPARATORS) && cp != 0x2007 && cp != 0x202F;
    }

    public static boolean isSpaceChar(char c) {
        return isSpaceChar((int) c);
    }

    public static boolean isSpaceChar(int cp) {
        return typeIn(cp, SEPARATORS);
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

    /** The value of a decimal digit or of a Latin letter (ASCII or fullwidth) as a digit of radix, or -1. */
    public static int digit(int cp, int radix) {
        if (radix < MIN_RADIX || radix > MAX_RADIX) {
            return -1;
        }
        int d = -1;
        if (cp < 0x80) {
            d = cp >= '0' && cp <= '9' ? cp - '0' : cp >= 'a' && cp <= 'z' ? cp - 'a' + 10
                    : cp >= 'A' && cp <= 'Z' ? cp - 'A' + 10 : -1;
        } else if ((cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A)
                || getType(cp) == DECIMAL_DIGIT_NUMBER) {
            d = getNumericValue(cp);
        }
        return d < radix ? d : -1;
    }

    public static int getNumericValue(char c) {
        return getNumericValue((int) c);
    }

    /** -1 for a character without a numeric value, -2 for one whose value is no non-negative int. */
    public static int getNumericValue(int cp) {
        return CharacterData.valueOf(CharacterData.NUMERIC_VALUES, cp, -1);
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
