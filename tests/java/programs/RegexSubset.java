// String.split, matches, replaceAll and replaceFirst over the regular expressions the library knows.
import java.util.Arrays;
public class RegexSubset { public static void main(String[] a) {
  String[][] cases = {{"a,b,,c,,", ","}, {"a1b22c333", "\\d+"}, {"  one two\tthree  ", "\\s+"}, {"abc", ""}, {"a.b.c", "\\."}, {"x--y-z", "-+"}, {"k=v;k2=v2", "[=;]"}, {"", ","}, {"abc", "x*"}, {"a1b2", "[^0-9]"}, {"hello world", "o"}, {"aaa", "a"}, {"one,two;three", "[,;]\\s*"}, {"AbCd", "[a-z]"}, {"1 + 2", " \\+ "}, {"path/to/file", "/"}};
  for (String[] c : cases) {
    System.out.println(Arrays.toString(c[0].split(c[1])) + " " + Arrays.toString(c[0].split(c[1], 2)) + " " + Arrays.toString(c[0].split(c[1], -1)) + " " + c[0].replaceAll(c[1], "#") + " " + c[0].replaceFirst(c[1], "<\\$>") + " " + c[0].matches(c[1]) + " " + c[0].matches(".*" + c[1] + ".*"));
  }
  System.out.println("abc123".matches("[a-c]+\\d+") + " " + "x".matches("x?y?") + " " + "ab".matches("a.") + " " + "a\nb".matches("a.b"));
}}
