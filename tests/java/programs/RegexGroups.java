// Regular expressions with groups, alternation, anchors, counted and lazy repetition, through
// matches, split, replaceAll and replaceFirst.
import java.util.Arrays;

public class RegexGroups {
    public static void main(String[] args) {
        String[][] matchCases = {
            {"abcabc", "(abc)+"}, {"abcab", "(abc)+"}, {"cat", "cat|dog"}, {"dog", "cat|dog"}, {"cow", "cat|dog"},
            {"2024-12-22", "\\d{4}-\\d{2}-\\d{2}"}, {"2024-1-22", "\\d{4}-\\d{2}-\\d{2}"}, {"aaa", "a{2,3}"},
            {"aaaa", "a{2,3}"}, {"a", "a{2,}"}, {"aaaaaa", "a{2,}"}, {"", "(a|b)*"}, {"abba", "(a|b)*"},
            {"x.y", "[a-z]\\.[a-z]"}, {"hello world", "(?:\\w+\\s?)+"}, {"ab", "a(|b)"}, {"abc", "a.*?c"},
            {"foo123", "[a-z]+(\\d+)?"}, {"user@example.com", "[\\w.]+@[\\w.]+\\.(com|org)"},
            {"A1", "^[A-Z]\\d$"}, {"((", "\\(+"}, {"abab", "(ab){2}"}, {"aab", "(a|aa)b"},
        };
        for (String[] c : matchCases) {
            System.out.print(c[0].matches(c[1]) + " ");
        }
        System.out.println();
        String[][] splitCases = {
            {"a1b22c333d", "\\d+"}, {"one, two;three  four", "[,;]\\s*|\\s+"}, {"a--b---c", "-{2,}"},
            {"key=value&x=y", "[=&]"},
        };
        for (String[] c : splitCases) {
            try {
                System.out.print(Arrays.toString(c[0].split(c[1])) + " ");
            } catch (UnsupportedOperationException e) {
                System.out.print("unsupported ");
            }
        }
        System.out.println();
        System.out.println("a1b2c3".replaceAll("[0-9]", "#") + " " + "hello   world  x".replaceAll("\\s+", " ")
                + " " + "aaa".replaceAll("a*?", "-") + " " + "abcabc".replaceFirst("(b|c)+", "X")
                + " " + "x".replaceAll("^", ">") + " " + "tail".replaceAll("$", "<") + " "
                + "<b>bold</b> <i>it</i>".replaceAll("<.+?>", ""));
        System.out.println("the cat scattered cats".replaceAll("\\bcat\\b", "dog") + " "
                + "ab cd".replaceAll("\\B", "-") + " " + "x".matches("\\bx\\b"));
        try {
            "x".matches("a**");
        } catch (IllegalArgumentException e) {
            System.out.println("bad pattern rejected");
        }
    }
}
