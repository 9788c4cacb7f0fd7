package java.util.regex;

/** A pattern that breaks the syntax: what is wrong, the pattern, and where (-1 when nowhere in particular). */
public class PatternSyntaxException extends IllegalArgumentException {
    private final String desc;
    private final String pattern;
    private final int index;

    public PatternSyntaxException(String desc, String regex, int index) {
        this.desc = desc;
        this.pattern = regex;
        this.index = index;
    }

    public int getIndex() {
        return index;
    }

    public String getDescription() {
        return desc;
    }

    public String getPattern() {
        return pattern;
    }

    /** The description, the index, the pattern and a caret under the index, on lines of their own. */
    public String getMessage() {
        StringBuilder sb = new StringBuilder(desc);
        if (index >= 0) {
            sb.append(" near index ").append(index);
        }
        String newline = System.lineSeparator();
        sb.append(newline).append(pattern);
        if (index >= 0 && pattern != null && index < pattern.length()) {
            sb.append(newline);
            for (int i = 0; i < index; i++) {
                sb.append(' ');
            }
            sb.append('^');
        }
        return sb.toString();
    }
}
