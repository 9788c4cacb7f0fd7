// Recursion: mutual, deep, with long and double results, and a recursive data structure.
public class Recursion {
    static int fib(int n) {
        return n < 2 ? n : fib(n - 1) + fib(n - 2);
    }

    static long factorial(int n) {
        return n <= 1 ? 1 : n * factorial(n - 1);
    }

    static int ackermann(int m, int n) {
        if (m == 0) {
            return n + 1;
        }
        if (n == 0) {
            return ackermann(m - 1, 1);
        }
        return ackermann(m - 1, ackermann(m, n - 1));
    }

    static boolean isEven(int n) {
        return n == 0 || isOdd(n - 1);
    }

    static boolean isOdd(int n) {
        return n != 0 && isEven(n - 1);
    }

    static double power(double x, int n) {
        if (n == 0) {
            return 1;
        }
        double half = power(x, n / 2);
        return n % 2 == 0 ? half * half : half * half * x;
    }

    static int hanoi(int n, char from, char to, char via, StringBuilder moves) {
        if (n == 0) {
            return 0;
        }
        int count = hanoi(n - 1, from, via, to, moves);
        if (moves.length() < 60) {
            moves.append(from).append(to).append(' ');
        }
        return count + 1 + hanoi(n - 1, via, to, from, moves);
    }

    static class Node {
        final int value;
        Node left;
        Node right;

        Node(int value) {
            this.value = value;
        }

        void insert(int v) {
            if (v < value) {
                if (left == null) {
                    left = new Node(v);
                } else {
                    left.insert(v);
                }
            } else if (right == null) {
                right = new Node(v);
            } else {
                right.insert(v);
            }
        }

        int height() {
            return 1 + Math.max(left == null ? 0 : left.height(), right == null ? 0 : right.height());
        }

        void inOrder(StringBuilder sb) {
            if (left != null) {
                left.inOrder(sb);
            }
            sb.append(value).append(' ');
            if (right != null) {
                right.inOrder(sb);
            }
        }
    }

    static int depth(int n) {
        return n == 0 ? 0 : 1 + depth(n - 1);
    }

    public static void main(String[] args) {
        System.out.println(fib(25) + " " + factorial(20) + " " + factorial(21) + " " + ackermann(2, 3)
                + " " + isEven(1001) + " " + power(1.0001, 10000) + " " + power(2, 62));
        StringBuilder moves = new StringBuilder();
        System.out.println(hanoi(12, 'A', 'C', 'B', moves) + " " + moves);
        Node root = new Node(500);
        int x = 17;
        for (int i = 0; i < 200; i++) {
            x = (x * 1103515245 + 12345) & 0x7fffffff;
            root.insert(x % 1000);
        }
        StringBuilder sb = new StringBuilder();
        root.inOrder(sb);
        System.out.println(root.height() + " " + sb.substring(0, 80));
        System.out.println(depth(5000));
    }
}
