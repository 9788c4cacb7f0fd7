// java.util.regex over a table of patterns and inputs: every match find() makes, with its
// groups and bounds, matches() and lookingAt(); replacement, splitting, regions, named groups,
// appendReplacement, quoting, and the errors of bad patterns and replacements.
import java.util.Arrays;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

public class RegexTable {
    static final String[][] FINDS = {
        // classes, escapes, dot
        {"[a-c]+", "xxabcaxbb"}, {"[^a-c\\s]+", "ab de\tfg"}, {"\\d+\\.\\d*", "pi 3.14 e 2. x"},
        {"\\w+", "héllo wörld_1"}, {"\\W+", "a, b;c"}, {"\\s+", "a \t\n\u000bb"}, {"\\S\\D", "1a 22 b3"},
        {"[\\w&&[^\\d]]+", "ab12cd"}, {"[a-z&&[^aeiou]]+", "education"}, {"[a-c[x-z]]+", "abxyq"},
        {"[^a[b]]", "abc"}, {"[]a]+", "]a]b"}, {"[a-]+", "a-b"}, {"[\\[\\]]", "[x]"}, {".", "a\nb\r\nc"},
        {"\\x41\\u0042\\0103\\t", "ABC\t"}, {"\\x{1F600}", "a\ud83d\ude00b"}, {"[\ud83d\ude00-\ud83d\ude4f]", "x\ud83d\ude01"},
        {"\\Q.*\\E+", ".*.*"}, {"\\h+", "a \tb"}, {"\\v", "a\u000bb\nc"}, {"\\R", "a\r\nb\nc\rd"},
        {"\\p{Lower}+", "abCd"}, {"\\p{Upper}\\p{Alpha}*", "xHello"}, {"\\p{Punct}+", "a!?b"}, {"\\p{XDigit}+", "0xBEEF!"},
        {"\\p{L}+", "aé日b1"}, {"\\p{Lu}", "aBÉ"}, {"\\p{IsLatin}+", "aé日"}, {"\\p{InGreek}+", "αβa"},
        {"\\p{javaLowerCase}+", "abC"}, {"\\P{Digit}+", "12ab34"}, {"\\pL+", "ab1"}, {"\\p{Alnum}+", "a1_b2"},
        // quantifiers
        {"a*", "baaab"}, {"a+?", "aaa"}, {"a{2,3}", "aaaaaaa"}, {"a{2,}?", "aaaa"}, {"a?+a", "aa"}, {"a*+a", "aaa"},
        {"(ab)+", "ababab"}, {"(ab)*?c", "ababc"}, {"(a|b)*+b", "abab"}, {"(?:a|ab)(?:c|bcd)(d*)", "abcd"},
        {"x{3}", "xxxxxxx"}, {"<.+>", "<a><b>"}, {"<.+?>", "<a><b>"}, {"(a?){3}", "aa"}, {"(a|)*b", "aab"},
        {"(a*)*b", "aab"}, {"(a*)+", "aa"}, {"(\\d{1,3})(?:,(\\d{3}))*", "1,234,567"},
        // groups, alternation, back references
        {"(\\w+)@(\\w+)\\.com", "mail joe@site.com, ann@web.com"}, {"(?<year>\\d{4})-(?<month>\\d\\d)", "on 2024-06 and 1999-12"},
        {"cat|category", "category"}, {"(a)|(b)", "ab"}, {"((a)(b)?)+", "aba"}, {"(\\w)\\1", "hello moon"},
        {"(?<c>.)\\k<c>", "abbcdd"}, {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\\10", "abcdefghijj"}, {"(x)?\\1", "y"},
        {"(?i)(ab)\\1", "abAB"},
        // anchors and boundaries
        {"^a", "aaa"}, {"a$", "aaa"}, {"^$", ""}, {"$", "a\n"}, {"(?m)^\\w", "ab\ncd\r\nef"}, {"(?m)$", "a\nb\n"},
        {"(?m)^", ""}, {"(?m)^$", "a\n"},
        {"\\bfoo\\b", "foo foobar (foo)"}, {"\\Bo\\B", "foo boo"}, {"\\Gab", "ababxab"}, {"a\\Z", "a\n"},
        {"a\\z", "a\n"}, {"\\Aa", "aa"}, {"(?d)$", "a\r\n"}, {"(?s).+", "a\nb"},
        // look-around and atomic groups
        {"\\w+(?=!)", "hey! you"}, {"\\w+(?!\\w|!)", "hey! you"}, {"(?<=\\$)\\d+", "$12 and 34"},
        {"(?<!\\$)\\b\\d+", "$12 and 34"}, {"(?<=ab|c)d", "abdcd"}, {"(?<=a*)b", "aab"}, {"(?<=x.{0,3})y", "x12y"},
        {"(?>a+)b", "aaab"}, {"(?>a|ab)c", "abc"}, {"(?:(?>(a))x|ab)", "ab"}, {"(?=(\\w+))\\w", "ab"},
        {"(?!(a)b)a", "ac"}, {"(|a)*", "aa"}, {"(a|)*", "aa"}, {"((?=a))*", "aa"}, {"((?<=a))?", "aa"},
        {"((?<=a))+", "aa"}, {"(\\w.*){2}+", "aBba"}, {"(?:a|ab)++c", "abc"},
        // flags
        {"(?i)hello", "HeLLo hello"}, {"(?i)[a-c]+", "AbC"}, {"(?i)é", "É"}, {"(?iu)é", "É"}, {"(?i:a)b", "AbAB"},
        {"a(?i)b|c", "aB C"}, {"(?x) a b # comment\n c", "abc"}, {"(?-i)a", "A"}, {"(?U)\\w+", "héllo"},
    };

    static final int[] FLAGS = {
        Pattern.CASE_INSENSITIVE, Pattern.MULTILINE, Pattern.DOTALL, Pattern.COMMENTS, Pattern.LITERAL,
        Pattern.CASE_INSENSITIVE | Pattern.UNICODE_CASE, Pattern.UNIX_LINES | Pattern.MULTILINE,
    };

    public static void main(String[] args) {
        for (String[] c : FINDS) {
            System.out.println(describe(Pattern.compile(c[0]), c[1]));
        }
        for (int flags : FLAGS) {
            System.out.println(describe(Pattern.compile("^a.b$|A b", flags), "a\nb\nA b\naxb"));
        }
        wholeMatches();
        replacing();
        splitting();
        matcherState();
        errors();
    }

    static String describe(Pattern p, String input) {
        Matcher m = p.matcher(input);
        StringBuilder sb = new StringBuilder(show(p.pattern())).append(" in ").append(show(input)).append(':');
        while (m.find()) {
            sb.append(" [").append(m.start()).append(',').append(m.end()).append(' ').append(show(m.group()));
            for (int g = 1; g <= m.groupCount(); g++) {
                sb.append(" g").append(g).append('=').append(m.group(g) == null ? "null" : show(m.group(g)))
                        .append('@').append(m.start(g));
            }
            sb.append(']');
        }
        return sb.append(" matches=").append(m.matches()).append(" lookingAt=").append(m.lookingAt()).toString();
    }

    static String show(String s) {
        return s.replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t").replace("\u000b", "\\v");
    }

    static void wholeMatches() {
        String[][] cases = {
            {"2024-12-22", "\\d{4}-\\d{2}-\\d{2}"}, {"user@example.com", "[\\w.]+@[\\w.]+\\.(com|org)"},
            {"abcab", "(abc)+"}, {"aaaa", "a{2,3}"}, {"", "(a|b)*"}, {"ab", "a(|b)"}, {"x", "\\bx\\b"},
            {"192.168.0.1", "((25[0-5]|2[0-4]\\d|1?\\d?\\d)\\.){3}(25[0-5]|2[0-4]\\d|1?\\d?\\d)"},
            {"256.1.1.1", "((25[0-5]|2[0-4]\\d|1?\\d?\\d)\\.){3}(25[0-5]|2[0-4]\\d|1?\\d?\\d)"},
            {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "(a+)+b"},
            {"-12.5e+3", "[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?"}, {"\"say \\\"hi\\\"\"", "\"(\\\\.|[^\"\\\\])*\""},
        };
        StringBuilder sb = new StringBuilder();
        for (String[] c : cases) {
            sb.append(c[0].matches(c[1])).append(' ');
        }
        System.out.println(sb.append(Pattern.matches("a*b", "aab")));
    }

    static void replacing() {
        String[][] cases = {
            {"a1b22c333", "\\d+", "#"}, {"hello world", "(\\w+) (\\w+)", "$2 $1"}, {"aaa", "a*?", "-"},
            {"abcabc", "(b|c)+", "X"}, {"x", "^", ">"}, {"tail", "$", "<"}, {"<b>bold</b>", "<.+?>", ""},
            {"2024-06-11", "(?<y>\\d+)-(?<m>\\d+)-(?<d>\\d+)", "${d}/${m}/${y}"}, {"cost: 5", "\\d", "\\$$0"},
            {"abc", "", "-"}, {"a.b.c", "\\.", "\\\\"}, {"ab", "(a)(b)", "$11"}, {"abcdefghijk", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "$11$10"},
        };
        for (String[] c : cases) {
            System.out.println(show(c[0]) + " / " + c[1] + " / " + c[2] + " -> " + c[0].replaceAll(c[1], c[2]) + " | "
                    + c[0].replaceFirst(c[1], c[2]));
        }
        Matcher m = Pattern.compile("(\\d+)").matcher("a1b22c333d");
        StringBuffer sb = new StringBuffer();
        int sum = 0;
        while (m.find()) {
            sum += Integer.parseInt(m.group(1));
            m.appendReplacement(sb, "<" + m.group(1).length() + ">");
        }
        m.appendTail(sb);
        System.out.println(sb + " " + sum + " " + Matcher.quoteReplacement("$1\\x") + " " + Pattern.quote("a\\Eb")
                + " " + "1+1=2".replaceAll(Pattern.quote("1+1"), Matcher.quoteReplacement("$two")));
    }

    static void splitting() {
        String[][] cases = {
            {"a1b22c333d", "\\d+"}, {"one, two;three  four", "[,;]\\s*|\\s+"}, {"a,b,,c,,", ","}, {",a,,b", ","},
            {"abc", ""}, {"", ","}, {"a--b---c", "-{2,}"}, {"boo:and:foo", "o"}, {"x1y2z", "(?=\\d)"},
            {"a b  c", " "}, {"a|b|c", "\\|"}, {"a.b", "."},
        };
        for (String[] c : cases) {
            System.out.println(show(c[0]) + " / " + c[1] + " -> " + Arrays.toString(c[0].split(c[1])) + " "
                    + Arrays.toString(c[0].split(c[1], -1)) + " " + Arrays.toString(c[0].split(c[1], 2)));
        }
    }

    static void matcherState() {
        Matcher m = Pattern.compile("(?<word>[a-z]+)(\\d)?").matcher("ab12 cd xy9");
        System.out.println(m.find() + " " + m.group("word") + " " + m.start("word") + " " + m.end(2) + " " + m);
        System.out.println(m.find(5) + " " + m.group() + " " + m.group(2) + " " + m.start(2) + " " + m.end(2));
        m.region(8, 11);
        System.out.println(m.lookingAt() + " " + m.group() + " " + m.regionStart() + " " + m.regionEnd() + " "
                + m.find());
        Matcher anchored = Pattern.compile("^\\w+$").matcher("one two");
        anchored.region(4, 7);
        System.out.println(anchored.find() + " " + anchored.useAnchoringBounds(false).find(0) + " "
                + Pattern.compile("\\btwo").matcher("onetwo").region(3, 6).find() + " "
                + Pattern.compile("\\btwo").matcher("onetwo").region(3, 6).useTransparentBounds(true).find());
        m.reset("zz");
        System.out.println(m.matches() + " " + m.group(1) + " " + m.groupCount() + " " + m.usePattern(Pattern.compile("z")).reset().find()
                + " " + m.group() + " " + m.toMatchResult().group() + " " + m.toMatchResult().end());
        Matcher counter = Pattern.compile("a|").matcher("baaa");
        int n = 0;
        while (counter.find()) {
            n++;
        }
        System.out.println("matches of a|: " + n + " " + Pattern.compile("x*").matcher("axxb").replaceAll("-")
                + " " + Pattern.compile("o").asPredicate().test("foo") + " " + Pattern.compile("o").asMatchPredicate().test("foo")
                + " " + Pattern.compile("a", Pattern.CASE_INSENSITIVE).flags());
    }

    static void errors() {
        String[] patterns = {
            "a**", "*a", "(a", "a)", "[a", "a{2", "a{,3}", "a{3,2}", "\\q", "[z-a]", "\\k<nm>", "(?z)", "\\p{Foo}",
            "(?<n>a)(?<n>b)", "(?<=(a|bc){1,2})d", "x{", "\\", "\\x4", "\\u12", "\\0", "\\c", "a|*", "a??+",
        };
        for (String p : patterns) {
            try {
                Pattern.compile(p);
                System.out.println(p + " compiled");
            } catch (PatternSyntaxException e) {
                System.out.println(e.getDescription() + " @" + e.getIndex() + " | " + show(e.getMessage()));
            }
        }
        String[] replacements = {"$3", "${y}", "\\", "$", "$x", "${}", "${x"};
        for (String r : replacements) {
            try {
                System.out.println("ab".replaceAll("(a)", r));
            } catch (RuntimeException e) {
                System.out.println(e.getClass().getName() + ": " + e.getMessage());
            }
        }
        Matcher m = Pattern.compile("(a)").matcher("b");
        try {
            m.group();
        } catch (IllegalStateException e) {
            System.out.println("group: " + e.getMessage());
        }
        try {
            m.start();
        } catch (IllegalStateException e) {
            System.out.println("start: " + e.getMessage());
        }
        try {
            m.find(9);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("find: " + e.getMessage());
        }
        try {
            m.region(1, 0);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("region: " + e.getMessage());
        }
        try {
            Pattern.compile("a", 0x10000);
        } catch (IllegalArgumentException e) {
            System.out.println("flags: " + e.getMessage());
        }
    }
}
