package dep;

/** A class of the library jar that the program's jar names on its Class-Path. */
public class Helper {
    public static String describe() {
        return "helper from " + (Helper.class.getResource("Helper.class").getProtocol()) + ", "
                + new java.util.StringJoiner("+", "[", "]").add("joined").add("in").add("the library");
    }
}
