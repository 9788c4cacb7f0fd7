package java.util.regex;

/**
 * A set of code points that one position of a pattern accepts: single characters, ranges,
 * the predefined and POSIX classes, Unicode properties and blocks, and their unions,
 * intersections and complements, with case-insensitive forms of characters and ranges.
 */
abstract class CharPredicate {
    abstract boolean is(int cp);

    CharPredicate union(final CharPredicate other) {
        final CharPredicate self = this;
        return new CharPredicate() {
            boolean is(int cp) {
                return self.is(cp) || other.is(cp);
            }
        };
    }

    CharPredicate and(final CharPredicate other) {
        final CharPredicate self = this;
        return new CharPredicate() {
            boolean is(int cp) {
                return self.is(cp) && other.is(cp);
            }
        };
    }

    CharPredicate negate() {
        final CharPredicate self = this;
        return new CharPredicate() {
            boolean is(int cp) {
                return !self.is(cp);
            }
        };
    }

    /** Sorted, disjoint ranges of code points (first, last, first, last, ...). */
    static final class Ranges extends CharPredicate {
        private final int[] bounds;

        Ranges(int[] bounds) {
            this.bounds = bounds;
        }

        boolean is(int cp) {
            int[] b = bounds;
            for (int i = 0; i < b.length; i += 2) {
                if (cp < b[i]) {
                    return false;
                }
                if (cp <= b[i + 1]) {
                    return true;
                }
            }
            return false;
        }
    }

    static CharPredicate single(int c) {
        return new Ranges(new int[] {c, c});
    }

    static CharPredicate range(int first, int last) {
        return new Ranges(new int[] {first, last});
    }

    /** Every code point: the dot in DOTALL mode. */
    static final CharPredicate ALL = new Property(Property.ALL);

    /** A range matched ignoring case: ASCII letters only, or every letter with Unicode case. */
    static CharPredicate caseInsensitiveRange(final int first, final int last, final boolean unicode) {
        return new CharPredicate() {
            boolean is(int cp) {
                if (cp >= first && cp <= last) {
                    return true;
                }
                if (!unicode && cp >= 0x80) {
                    return false;
                }
                int upper = unicode ? Character.toUpperCase(cp) : asciiUpper(cp);
                int lower = unicode ? Character.toLowerCase(cp) : asciiLower(cp);
                return (upper >= first && upper <= last) || (lower >= first && lower <= last)
                        || (unicode && inRange(Character.toLowerCase(upper), first, last));
            }
        };
    }

    private static boolean inRange(int cp, int first, int last) {
        return cp >= first && cp <= last;
    }

    static int asciiUpper(int c) {
        return c >= 'a' && c <= 'z' ? c - 32 : c;
    }

    static int asciiLower(int c) {
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    }

    /** Two code points are equal ignoring case (ASCII only unless unicode). */
    static boolean equalsIgnoringCase(int a, int b, boolean unicode) {
        if (a == b) {
            return true;
        }
        if (!unicode) {
            return a < 0x80 && b < 0x80 && asciiLower(a) == asciiLower(b);
        }
        int ua = Character.toUpperCase(a);
        int ub = Character.toUpperCase(b);
        return ua == ub || Character.toLowerCase(ua) == Character.toLowerCase(ub);
    }

    /**
     * The class a name in \p{...} stands for, or null when there is no such name. Names of
     * properties this library cannot tell apart raise UnsupportedOperationException.
     */
    static CharPredicate forName(String name, boolean unicodeClasses) {
        int kind = Property.kindOf(name, unicodeClasses);
        if (kind >= 0) {
            return new Property(kind);
        }
        CharPredicate block = Block.forName(name);
        if (block != null) {
            return block;
        }
        if (Property.isKnownButUnsupported(name)) {
            throw new UnsupportedOperationException("Character property " + name + " in a regular expression");
        }
        return null;
    }

    /** The class of a backslash letter (d D s S w W h H v V), or null. */
    static CharPredicate forEscape(char c, boolean unicodeClasses) {
        CharPredicate p;
        switch (Character.toLowerCase(c)) {
            case 'd':
                p = new Property(unicodeClasses ? Property.UNICODE_DIGIT : Property.DIGIT);
                break;
            case 's':
                p = new Property(unicodeClasses ? Property.WHITE_SPACE : Property.SPACE);
                break;
            case 'w':
                p = new Property(unicodeClasses ? Property.UNICODE_WORD : Property.WORD);
                break;
            case 'h':
                p = new Property(Property.HORIZONTAL_SPACE);
                break;
            case 'v':
                p = new Property(Property.VERTICAL_SPACE);
                break;
            default:
                return null;
        }
        return Character.isUpperCase(c) ? p.negate() : p;
    }

    /** A class given by the kind of its code points, decided by a switch over Character's tests. */
    static final class Property extends CharPredicate {
        static final int ALL = 0;
        static final int DIGIT = 1;
        static final int SPACE = 2;
        static final int WORD = 3;
        static final int HORIZONTAL_SPACE = 4;
        static final int VERTICAL_SPACE = 5;
        static final int LOWER = 6;
        static final int UPPER = 7;
        static final int ASCII = 8;
        static final int ALPHA = 9;
        static final int ALNUM = 10;
        static final int PUNCT = 11;
        static final int GRAPH = 12;
        static final int PRINT = 13;
        static final int BLANK = 14;
        static final int CNTRL = 15;
        static final int XDIGIT = 16;
        static final int UNICODE_DIGIT = 17;
        static final int WHITE_SPACE = 18;
        static final int UNICODE_WORD = 19;
        static final int LETTER = 20;
        static final int UPPERCASE_LETTER = 21;
        static final int LOWERCASE_LETTER = 22;
        static final int TITLECASE_LETTER = 23;
        static final int JAVA_LOWER = 24;
        static final int JAVA_UPPER = 25;
        static final int JAVA_WHITESPACE = 26;
        static final int JAVA_LETTER = 27;
        static final int JAVA_DIGIT = 28;
        static final int JAVA_LETTER_OR_DIGIT = 29;
        static final int JAVA_ALPHABETIC = 30;
        static final int JAVA_IDENTIFIER_START = 31;
        static final int JAVA_IDENTIFIER_PART = 32;
        static final int JAVA_SPACE_CHAR = 33;
        static final int JAVA_ISO_CONTROL = 34;
        static final int JAVA_TITLE_CASE = 35;
        static final int UNICODE_PUNCTUATION = 36;
        static final int UNICODE_SYMBOL = 37;
        static final int SEPARATOR = 38;
        static final int CONTROL = 39;
        static final int LATIN1 = 40;
        static final int CASED_LETTER = 41;
        static final int LETTER_OR_DIGIT = 42;
        static final int UNICODE_LOWER = 43;
        static final int UNICODE_UPPER = 44;
        static final int UNICODE_ALNUM = 45;
        static final int UNICODE_PUNCT = 46;
        static final int UNICODE_GRAPH = 47;
        static final int UNICODE_PRINT = 48;
        static final int UNICODE_BLANK = 49;
        static final int UNICODE_XDIGIT = 50;

        /** Names and kinds: the POSIX names first (their Unicode kinds follow in POSIX_UNICODE). */
        private static final String[] NAMES = {
            "Lower", "Upper", "ASCII", "Alpha", "Digit", "Alnum", "Punct", "Graph", "Print", "Blank", "Cntrl",
            "XDigit", "Space",
            "L", "IsL", "Lu", "IsLu", "Ll", "IsLl", "Lt", "IsLt", "LC", "LD", "N", "Nd", "IsN", "IsNd", "P", "IsP",
            "S", "IsS", "Z", "Zs", "IsZ", "IsZs", "C", "Cc", "IsC", "IsCc", "L1", "all",
            "IsAlphabetic", "IsLetter", "IsLowercase", "IsUppercase", "IsTitlecase", "IsDigit", "IsWhite_Space",
            "IsWhiteSpace", "IsPunctuation", "IsControl", "IsHex_Digit", "IsHexDigit",
            "javaLowerCase", "javaUpperCase", "javaWhitespace", "javaLetter", "javaDigit", "javaLetterOrDigit",
            "javaAlphabetic", "javaJavaIdentifierStart", "javaJavaIdentifierPart", "javaSpaceChar",
            "javaISOControl", "javaTitleCase",
        };
        private static final int[] KINDS = {
            LOWER, UPPER, ASCII, ALPHA, DIGIT, ALNUM, PUNCT, GRAPH, PRINT, BLANK, CNTRL, XDIGIT, SPACE,
            LETTER, LETTER, UPPERCASE_LETTER, UPPERCASE_LETTER, LOWERCASE_LETTER, LOWERCASE_LETTER,
            TITLECASE_LETTER, TITLECASE_LETTER, CASED_LETTER, LETTER_OR_DIGIT, UNICODE_DIGIT, UNICODE_DIGIT,
            UNICODE_DIGIT, UNICODE_DIGIT, UNICODE_PUNCTUATION, UNICODE_PUNCTUATION, UNICODE_SYMBOL, UNICODE_SYMBOL,
            SEPARATOR, SEPARATOR, SEPARATOR, SEPARATOR, CONTROL, CONTROL, CONTROL, CONTROL, LATIN1, ALL,
            JAVA_ALPHABETIC, LETTER, UNICODE_LOWER, UNICODE_UPPER, TITLECASE_LETTER, UNICODE_DIGIT, WHITE_SPACE,
            WHITE_SPACE, UNICODE_PUNCTUATION, CONTROL, UNICODE_XDIGIT, UNICODE_XDIGIT,
            JAVA_LOWER, JAVA_UPPER, JAVA_WHITESPACE, JAVA_LETTER, JAVA_DIGIT, JAVA_LETTER_OR_DIGIT,
            JAVA_ALPHABETIC, JAVA_IDENTIFIER_START, JAVA_IDENTIFIER_PART, JAVA_SPACE_CHAR, JAVA_ISO_CONTROL,
            JAVA_TITLE_CASE,
        };
        /** The kinds of the POSIX names under UNICODE_CHARACTER_CLASS, in the order of NAMES. */
        private static final int[] POSIX_UNICODE = {
            UNICODE_LOWER, UNICODE_UPPER, ASCII, JAVA_ALPHABETIC, UNICODE_DIGIT, UNICODE_ALNUM, UNICODE_PUNCT,
            UNICODE_GRAPH, UNICODE_PRINT, UNICODE_BLANK, CONTROL, UNICODE_XDIGIT, WHITE_SPACE,
        };
        /** General categories and properties that exist but that Character cannot tell apart here. */
        private static final String[] UNSUPPORTED = {
            "Lm", "Lo", "M", "Mn", "Mc", "Me", "Nl", "No", "Zl", "Zp", "Cf", "Co", "Cs", "Cn", "Pd", "Ps", "Pe",
            "Pc", "Po", "Pi", "Pf", "Sm", "Sc", "Sk", "So", "javaMirrored", "javaIdeographic", "javaDefined",
            "javaIdentifierIgnorable", "javaUnicodeIdentifierStart", "javaUnicodeIdentifierPart", "IsIdeographic",
            "IsAssigned", "IsNoncharacter_Code_Point", "IsJoin_Control", "IsEmoji",
        };

        private final int kind;

        Property(int kind) {
            this.kind = kind;
        }

        static int kindOf(String name, boolean unicodeClasses) {
            String key = name.startsWith("general_category=") ? name.substring(17)
                    : name.startsWith("gc=") ? name.substring(3) : name;
            for (int i = 0; i < NAMES.length; i++) {
                if (NAMES[i].equals(key)) {
                    return unicodeClasses && i < POSIX_UNICODE.length ? POSIX_UNICODE[i] : KINDS[i];
                }
            }
            for (int i = 0; i < NAMES.length; i++) {
                if (key.startsWith("Is") && NAMES[i].equalsIgnoreCase(key)) {
                    return KINDS[i];
                }
            }
            return -1;
        }

        static boolean isKnownButUnsupported(String name) {
            String key = name.startsWith("Is") ? name.substring(2) : name;
            for (String u : UNSUPPORTED) {
                if (u.equals(name) || u.equals(key)) {
                    return true;
                }
            }
            return name.startsWith("Is") || name.startsWith("script=") || name.startsWith("sc=");
        }

        boolean is(int c) {
            switch (kind) {
                case ALL:
                    return true;
                case DIGIT:
                    return c >= '0' && c <= '9';
                case SPACE:
                    return c == ' ' || (c >= '\t' && c <= '\r');
                case WORD:
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
                case HORIZONTAL_SPACE:
                    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x1680 || c == 0x180E
                            || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
                case VERTICAL_SPACE:
                    return (c >= '\n' && c <= '\r') || c == 0x85 || c == 0x2028 || c == 0x2029;
                case LOWER:
                    return c >= 'a' && c <= 'z';
                case UPPER:
                    return c >= 'A' && c <= 'Z';
                case ASCII:
                    return c < 0x80;
                case ALPHA:
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                case ALNUM:
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                case PUNCT:
                    return c < 0x80 && "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~".indexOf(c) >= 0;
                case GRAPH:
                    return c > 0x20 && c < 0x7F;
                case PRINT:
                    return c >= 0x20 && c < 0x7F;
                case BLANK:
                    return c == ' ' || c == '\t';
                case CNTRL:
                    return c < 0x20 || c == 0x7F;
                case XDIGIT:
                    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
                default:
                    return unicodeKind(c);
            }
        }

        private boolean unicodeKind(int c) {
            switch (kind) {
                case UNICODE_DIGIT:
                    return Character.isDigit(c);
                case WHITE_SPACE:
                    return (c >= '\t' && c <= '\r') || c == 0x85 || Character.isSpaceChar(c);
                case UNICODE_WORD:
                    return Character.isLetterOrDigit(c) || c == '_' || c == 0x200C || c == 0x200D;
                case LETTER:
                case JAVA_LETTER:
                    return Character.isLetter(c);
                case UPPERCASE_LETTER:
                    return Character.isLetter(c) && Character.isUpperCase(c);
                case LOWERCASE_LETTER:
                    return Character.isLetter(c) && Character.isLowerCase(c);
                case TITLECASE_LETTER:
                case JAVA_TITLE_CASE:
                    return c <= 0xFFFF && Character.isTitleCase((char) c);
                case CASED_LETTER:
                    return Character.isLetter(c) && (Character.isUpperCase(c) || Character.isLowerCase(c)
                            || (c <= 0xFFFF && Character.isTitleCase((char) c)));
                case LETTER_OR_DIGIT:
                case JAVA_LETTER_OR_DIGIT:
                    return Character.isLetterOrDigit(c);
                case JAVA_LOWER:
                case UNICODE_LOWER:
                    return Character.isLowerCase(c);
                case JAVA_UPPER:
                case UNICODE_UPPER:
                    return Character.isUpperCase(c);
                case JAVA_WHITESPACE:
                    return Character.isWhitespace(c);
                case JAVA_DIGIT:
                    return Character.isDigit(c);
                case JAVA_ALPHABETIC:
                    return Character.isAlphabetic(c);
                case JAVA_IDENTIFIER_START:
                    return Character.isJavaIdentifierStart(c);
                case JAVA_IDENTIFIER_PART:
                    return Character.isJavaIdentifierPart(c);
                case JAVA_SPACE_CHAR:
                case SEPARATOR:
                    return Character.isSpaceChar(c);
                case JAVA_ISO_CONTROL:
                case CONTROL:
                    return Character.isISOControl(c);
                case UNICODE_PUNCTUATION:
                    return isPunctuation(c);
                case UNICODE_SYMBOL:
                    return isSymbol(c);
                case LATIN1:
                    return c <= 0xFF;
                case UNICODE_ALNUM:
                    return Character.isAlphabetic(c) || Character.isDigit(c);
                case UNICODE_PUNCT:
                    return isPunctuation(c);
                case UNICODE_GRAPH:
                    return !Character.isSpaceChar(c) && !Character.isISOControl(c) && !(c >= '\t' && c <= '\r')
                            && c != 0x85;
                case UNICODE_PRINT:
                    return (!Character.isISOControl(c) && !(c >= '\t' && c <= '\r') && c != 0x85
                            && !Character.isSpaceChar(c)) || (Character.isSpaceChar(c) && c != 0x2028 && c != 0x2029);
                case UNICODE_BLANK:
                    return c == '\t' || (Character.isSpaceChar(c) && c != 0x2028 && c != 0x2029);
                case UNICODE_XDIGIT:
                    return Character.isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')
                            || (c >= 0xFF21 && c <= 0xFF26) || (c >= 0xFF41 && c <= 0xFF46);
                default:
                    return false;
            }
        }

        /** Unicode punctuation (categories P*): ASCII and Latin-1 exactly, General Punctuation and CJK marks. */
        private static boolean isPunctuation(int c) {
            if (c < 0x80) {
                return "!\"#%&'()*,-./:;?@[\\]_{}".indexOf(c) >= 0;
            }
            if (c <= 0xFF) {
                return c == 0xA1 || c == 0xA7 || c == 0xAB || c == 0xB6 || c == 0xB7 || c == 0xBB || c == 0xBF;
            }
            return (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E && c != 0x2044 && c != 0x2052)
                    || (c >= 0x3001 && c <= 0x3003) || (c >= 0x3008 && c <= 0x3011) || c == 0x037E || c == 0x0387;
        }

        /** Unicode symbols (categories S*): ASCII and Latin-1 exactly, currency, arrows and math operators. */
        private static boolean isSymbol(int c) {
            if (c < 0x80) {
                return "$+<=>^`|~".indexOf(c) >= 0;
            }
            if (c <= 0xFF) {
                return (c >= 0xA2 && c <= 0xA6) || c == 0xA8 || c == 0xA9 || c == 0xAC || (c >= 0xAE && c <= 0xB1)
                        || c == 0xB4 || c == 0xB8 || c == 0xD7 || c == 0xF7;
            }
            return (c >= 0x20A0 && c <= 0x20C0) || (c >= 0x2190 && c <= 0x23FF) || (c >= 0x2500 && c <= 0x27BF)
                    || c == 0x2044 || c == 0x2052;
        }
    }

    /** A Unicode block: \p{InName}, \p{blk=Name} or \p{block=Name}. */
    static final class Block {
        private static final String[] NAMES = {
            "BasicLatin", "Latin-1Supplement", "LatinExtended-A", "LatinExtended-B", "IPAExtensions",
            "Greek", "GreekandCoptic", "Cyrillic", "Armenian", "Hebrew", "Arabic", "Devanagari", "Thai",
            "GeneralPunctuation", "CurrencySymbols", "Arrows", "MathematicalOperators", "BoxDrawing",
            "CJKSymbolsandPunctuation", "Hiragana", "Katakana", "CJKUnifiedIdeographs", "HangulSyllables",
            "HalfwidthandFullwidthForms",
        };
        private static final int[] RANGES = {
            0x0000, 0x007F, 0x0080, 0x00FF, 0x0100, 0x017F, 0x0180, 0x024F, 0x0250, 0x02AF,
            0x0370, 0x03FF, 0x0370, 0x03FF, 0x0400, 0x04FF, 0x0530, 0x058F, 0x0590, 0x05FF, 0x0600, 0x06FF,
            0x0900, 0x097F, 0x0E00, 0x0E7F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0x2200, 0x22FF,
            0x2500, 0x257F, 0x3000, 0x303F, 0x3040, 0x309F, 0x30A0, 0x30FF, 0x4E00, 0x9FFF, 0xAC00, 0xD7AF,
            0xFF00, 0xFFEF,
        };

        static CharPredicate forName(String name) {
            String key = name.startsWith("In") ? name.substring(2) : name.startsWith("blk=") ? name.substring(4)
                    : name.startsWith("block=") ? name.substring(6) : null;
            if (key == null) {
                return name.equals("IsLatin") || name.equals("script=Latin") || name.equals("sc=Latin")
                        ? latinScript() : null;
            }
            String folded = key.replace(" ", "").replace("_", "");
            for (int i = 0; i < NAMES.length; i++) {
                if (NAMES[i].replace("_", "").equalsIgnoreCase(folded)) {
                    return range(RANGES[2 * i], RANGES[2 * i + 1]);
                }
            }
            if (name.startsWith("In") || name.startsWith("blk=") || name.startsWith("block=")) {
                throw new UnsupportedOperationException("Unicode block " + key + " in a regular expression");
            }
            return null;
        }

        /** Letters of the Latin script: ASCII, Latin-1 and the Latin Extended blocks, ordinals. */
        private static CharPredicate latinScript() {
            return new Ranges(new int[] {'A', 'Z', 'a', 'z', 0xAA, 0xAA, 0xBA, 0xBA, 0xC0, 0xD6, 0xD8, 0xF6,
                0xF8, 0x24F, 0x1E00, 0x1EFF, 0xFF21, 0xFF3A, 0xFF41, 0xFF5A});
        }
    }
}
