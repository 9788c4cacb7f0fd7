// The fixture whose mutations run_malformed.py feeds to cjvm: a branch, an exception handler and
// a print that shows when the unmutated class runs; MalformedHelper is loaded only when main
// runs, so its mutations surface while the program runs.
public class Malformed {
  static int branchy(int k) {
    if (k > 7) return 1;
    return 2;
  }

  static int guarded(String s) {
    try {
      return Integer.parseInt(s);
    } catch (NumberFormatException e) {
      return -1;
    }
  }

  public static void main(String[] args) {
    int doubled = MalformedHelper.twice(args.length + 3);
    System.out.println("fixture ran " + branchy(args.length) + " " + guarded("12") + " " + doubled);
  }
}

class MalformedHelper {
  static int twice(int k) {
    if (k > 7) return 1;
    return 2 * k;
  }
}
