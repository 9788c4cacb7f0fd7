// The compiler's lines on standard output take their place among the program's own lines, also
// when the output is a file or a pipe: under "details" the line for the initialiser of Later
// (which is never compiled) comes out when Later is first used, between the lines around it.
public class CompilerLinesInOrder {
    static class Later {
        static final String TEXT = "Later" + " is initialised".length();
    }

    public static void main(String[] args) {
        System.out.println("before Later is used");
        System.out.println(Later.TEXT);
        System.out.println("after Later is used");
    }
}
