// Regular expressions generated at random (a fixed seed) from a grammar of literals, classes,
// groups, alternation, every kind of quantifier, anchors, boundaries, look-around, atomic groups
// and back references, with and without flags, each matched over a random input: every match
// find() makes with its groups, matches(), lookingAt(), replaceAll and split, compared with java.
import java.util.Arrays;
import java.util.Random;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

public class RegexRandom {
    static final Random RANDOM = new Random(1);
    static int groups;

    static String atom(int depth) {
        switch (RANDOM.nextInt(depth > 2 ? 6 : 12)) {
            case 0:
            case 1:
            case 2:
                return String.valueOf("abc".charAt(RANDOM.nextInt(3)));
            case 3:
                return "[" + (RANDOM.nextBoolean() ? "^" : "") + "ab" + (RANDOM.nextBoolean() ? "c" : "") + "]";
            case 4:
                return ".";
            case 5:
                return RANDOM.nextBoolean() ? "\\s" : "\\w";
            case 6:
                groups++;
                return "(" + alternation(depth + 1) + ")";
            case 7:
                return "(?:" + alternation(depth + 1) + ")";
            case 8:
                return (RANDOM.nextBoolean() ? "(?=" : "(?!") + alternation(depth + 1) + ")";
            case 9:
                return RANDOM.nextBoolean() ? "(?<=" + (RANDOM.nextBoolean() ? "a" : "b|ca") + ")"
                        : "(?<!" + (RANDOM.nextBoolean() ? "c" : "ab") + ")";
            case 10:
                return groups > 0 ? "\\" + (1 + RANDOM.nextInt(groups)) : "^";
            default:
                return new String[] {"^", "$", "\\b", "\\B", "(?>" + alternation(depth + 1) + ")"}[RANDOM.nextInt(5)];
        }
    }

    static boolean quantifiable(String atom) {
        return !atom.startsWith("(?=") && !atom.startsWith("(?!") && !atom.startsWith("(?<") && !atom.equals("^")
                && !atom.equals("$") && !atom.startsWith("\\b") && !atom.startsWith("\\B");
    }

    static String quantifier() {
        String q = new String[] {"", "", "", "*", "+", "?", "{2}", "{1,2}", "{0,}"}[RANDOM.nextInt(9)];
        if (q.isEmpty()) {
            return q;
        }
        int kind = RANDOM.nextInt(5);
        return q + (kind == 0 ? "?" : kind == 1 ? "+" : "");
    }

    static String sequence(int depth) {
        StringBuilder sb = new StringBuilder();
        for (int n = 1 + RANDOM.nextInt(3); n > 0; n--) {
            String a = atom(depth);
            sb.append(a);
            if (quantifiable(a)) {
                sb.append(quantifier());
            }
        }
        return sb.toString();
    }

    static String alternation(int depth) {
        String s = sequence(depth);
        return RANDOM.nextInt(4) == 0 ? s + "|" + sequence(depth) : s;
    }

    public static void main(String[] args) {
        for (int t = 0; t < 120; t++) {
            groups = 0;
            String regex = alternation(0);
            int flags = RANDOM.nextInt(4) == 0
                    ? Pattern.CASE_INSENSITIVE | (RANDOM.nextBoolean() ? Pattern.MULTILINE : Pattern.DOTALL) : 0;
            StringBuilder input = new StringBuilder();
            for (int n = RANDOM.nextInt(12); n > 0; n--) {
                input.append("abcAB \n".charAt(RANDOM.nextInt(7)));
            }
            System.out.println(describe(regex, flags, input.toString()));
        }
    }

    static String describe(String regex, int flags, String input) {
        StringBuilder out = new StringBuilder(regex).append(" /").append(flags).append(" on '")
                .append(input.replace("\n", "\\n")).append("':");
        try {
            Pattern p = Pattern.compile(regex, flags);
            Matcher m = p.matcher(input);
            for (int count = 0; count < 20 && m.find(); count++) {
                out.append(" [").append(m.start()).append(',').append(m.end());
                for (int g = 1; g <= m.groupCount(); g++) {
                    out.append(' ').append(m.start(g)).append('-').append(m.end(g));
                }
                out.append(']');
            }
            out.append(" m=").append(m.matches()).append(" l=").append(m.lookingAt()).append(" r=")
                    .append(p.matcher(input).replaceAll("<$0>").replace("\n", "\\n")).append(" s=")
                    .append(Arrays.toString(p.split(input)).replace("\n", "\\n"));
        } catch (PatternSyntaxException e) {
            out.append(" error ").append(e.getDescription()).append(" @").append(e.getIndex());
        }
        return out.toString();
    }
}
