// Integer kernel: allocation of many small objects and arrays: binary trees built, walked and
// dropped, and short linked lists of boxed values. Checksum: the sums of the walks.
public class Allocation {
    static final int TREES = 170;
    static final int DEPTH = 14;

    static final class Node {
        final Node left;
        final Node right;
        final int value;

        Node(Node left, Node right, int value) {
            this.left = left;
            this.right = right;
            this.value = value;
        }
    }

    static final class Cell {
        final Object item;
        final Cell next;

        Cell(Object item, Cell next) {
            this.item = item;
            this.next = next;
        }
    }

    static Node build(int depth, int value) {
        if (depth == 0) {
            return new Node(null, null, value);
        }
        return new Node(build(depth - 1, 2 * value), build(depth - 1, 2 * value + 1), value);
    }

    static long walk(Node n) {
        return n == null ? 0 : n.value + walk(n.left) - walk(n.right);
    }

    static long listOfArrays(int length) {
        Cell head = null;
        for (int i = 0; i < length; i++) {
            head = new Cell(new int[] {i, i * 3}, head);
        }
        long sum = 0;
        for (Cell c = head; c != null; c = c.next) {
            int[] pair = (int[]) c.item;
            sum += pair[1] - pair[0];
        }
        return sum;
    }

    public static void main(String[] args) {
        long start = System.nanoTime();
        long sum = 0;
        for (int t = 0; t < TREES; t++) {
            sum = sum * 7 + walk(build(DEPTH, t));
            sum += listOfArrays(10000);
        }
        BenchReport.print("Allocation", sum, start);
    }
}
