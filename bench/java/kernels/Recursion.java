// Integer kernel: deep and bushy recursion (doubly recursive Fibonacci numbers and the Takeuchi
// function), all static calls. Checksum: the sum of the results.
public class Recursion {
    static int fibonacci(int n) {
        return n < 2 ? n : fibonacci(n - 1) + fibonacci(n - 2);
    }

    static int takeuchi(int x, int y, int z) {
        if (y >= x) {
            return z;
        }
        return takeuchi(takeuchi(x - 1, y, z), takeuchi(y - 1, z, x), takeuchi(z - 1, x, y));
    }

    public static void main(String[] args) {
        long start = System.nanoTime();
        long sum = 0;
        for (int n = 20; n <= 34; n++) {
            sum = sum * 31 + fibonacci(n);
        }
        for (int x = 14; x <= 20; x++) {
            sum = sum * 31 + takeuchi(x, 10, 4);
        }
        BenchReport.print("Recursion", sum, start);
    }
}
