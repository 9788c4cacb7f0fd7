// System.exit ends the program at once with its status; finally blocks do not run.
public class Exit {
    public static void main(String[] args) {
        System.out.println("exiting");
        try {
            System.exit(3);
        } finally {
            System.out.println("not printed");
        }
    }
}
