// Integer kernel: the binary trees of the benchmark game. A long-lived tree of depth 16 lives while
// trees of depth 4 to 16 are built, checked and dropped, fewer the deeper they are; the heap holds
// the long-lived one and a few short-lived ones at a time. Checksum: the node counts.
public class BinaryTrees {
    static final int MIN_DEPTH = 4;
    static final int MAX_DEPTH = 16;

    static final class Node {
        final Node left;
        final Node right;

        Node(Node left, Node right) {
            this.left = left;
            this.right = right;
        }

        int check() {
            return left == null ? 1 : 1 + left.check() + right.check();
        }
    }

    static Node bottomUp(int depth) {
        return depth > 0 ? new Node(bottomUp(depth - 1), bottomUp(depth - 1)) : new Node(null, null);
    }

    public static void main(String[] args) {
        long start = System.nanoTime();
        long sum = bottomUp(MAX_DEPTH + 1).check();
        Node longLived = bottomUp(MAX_DEPTH);
        for (int depth = MIN_DEPTH; depth <= MAX_DEPTH; depth += 2) {
            int iterations = 1 << (MAX_DEPTH - depth + MIN_DEPTH);
            long check = 0;
            for (int i = 0; i < iterations; i++) check += bottomUp(depth).check();
            sum = sum * 31 + check;
        }
        sum = sum * 31 + longLived.check();
        BenchReport.print("BinaryTrees", sum, start);
    }
}
