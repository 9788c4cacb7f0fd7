package javax.lang.model;

import java.util.Arrays;
import java.util.HashSet;
import java.util.Set;

/** The versions of the Java language, up to the one this platform runs, and its lexical rules. */
public enum SourceVersion {
    RELEASE_0, RELEASE_1, RELEASE_2, RELEASE_3, RELEASE_4, RELEASE_5, RELEASE_6, RELEASE_7, RELEASE_8,
    RELEASE_9, RELEASE_10, RELEASE_11, RELEASE_12, RELEASE_13, RELEASE_14, RELEASE_15, RELEASE_16,
    RELEASE_17;

    /** The keywords and literals of the latest version, which can never be identifiers. */
    private static final Set<String> KEYWORDS = new HashSet<String>(Arrays.asList(
            "abstract", "continue", "for", "new", "switch", "assert", "default", "if", "package",
            "synchronized", "boolean", "do", "goto", "private", "this", "break", "double", "implements",
            "protected", "throw", "byte", "else", "import", "public", "throws", "case", "enum",
            "instanceof", "return", "transient", "catch", "extends", "int", "short", "try", "char",
            "final", "interface", "static", "void", "class", "finally", "long", "strictfp", "volatile",
            "const", "float", "native", "super", "while", "_", "true", "false", "null"));

    public static SourceVersion latest() {
        return RELEASE_17;
    }

    public static SourceVersion latestSupported() {
        return RELEASE_17;
    }

    /** Whether name is a Java identifier or keyword: a start character, then part characters. */
    public static boolean isIdentifier(CharSequence name) {
        String id = name.toString();
        if (id.isEmpty() || !Character.isJavaIdentifierStart(id.codePointAt(0))) {
            return false;
        }
        for (int i = Character.charCount(id.codePointAt(0)); i < id.length(); i += Character.charCount(id.codePointAt(i))) {
            if (!Character.isJavaIdentifierPart(id.codePointAt(i))) {
                return false;
            }
        }
        return true;
    }

    /** Whether name is a qualified name: identifiers that are no keywords, joined by dots. */
    public static boolean isName(CharSequence name) {
        return isName(name, latest());
    }

    public static boolean isName(CharSequence name, SourceVersion version) {
        String text = name.toString() + ".";
        for (int start = 0, dot; (dot = text.indexOf('.', start)) >= 0; start = dot + 1) {
            String part = text.substring(start, dot);
            if (!isIdentifier(part) || isKeyword(part, version)) {
                return false;
            }
        }
        return true;
    }

    public static boolean isKeyword(CharSequence s) {
        return isKeyword(s, latest());
    }

    /** The keywords of a version: assert from 1.4, enum from 5, _ from 9. */
    public static boolean isKeyword(CharSequence s, SourceVersion version) {
        String word = s.toString();
        if (!KEYWORDS.contains(word)) {
            return false;
        }
        switch (word) {
            case "strictfp":
                return version.compareTo(RELEASE_2) >= 0;
            case "assert":
                return version.compareTo(RELEASE_4) >= 0;
            case "enum":
                return version.compareTo(RELEASE_5) >= 0;
            case "_":
                return version.compareTo(RELEASE_9) >= 0;
            default:
                return true;
        }
    }
}
