// The bundled example that `make run` runs: a greeting, a little arithmetic and a loop, printed
// by cjvm exactly as java prints them.
public class Hello {
    static long factorial(int n) {
        return n <= 1 ? 1 : n * factorial(n - 1);
    }

    public static void main(String[] args) {
        System.out.println("Hello from cjvm!");
        StringBuilder squares = new StringBuilder();
        for (int i = 1; i <= 5; i++) {
            squares.append(i * i).append(i < 5 ? " " : "");
        }
        System.out.println("squares: " + squares);
        System.out.println("20! = " + factorial(20));
    }
}
