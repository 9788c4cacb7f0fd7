// Links the class named by the argument and prints what happened: "loaded", or the error's class
// and the first line of its message.
public class Probe {
  public static void main(String[] args) {
    try {
      Class.forName(args[0]);
      System.out.println("loaded");
    } catch (Throwable e) {
      String m = String.valueOf(e.getMessage());
      int nl = m.indexOf('\n');
      System.out.println(e.getClass().getName() + ": " + (nl < 0 ? m : m.substring(0, nl)));
    }
  }
}
