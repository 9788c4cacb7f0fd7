// A linked list of a million nodes, and a chain of a million nested arrays, marked through by
// collections while they live: marking must not recurse on the machine stack.
public class DeepList {
    static final int LENGTH = 1000000;

    static final class Node {
        final int value;
        final Node next;

        Node(int value, Node next) {
            this.value = value;
            this.next = next;
        }
    }

    public static void main(String[] args) {
        Node list = null;
        for (int i = 0; i < LENGTH; i++) list = new Node(i, list);
        Object[] chain = null;
        for (int i = 0; i < LENGTH; i++) chain = new Object[] {chain};
        System.gc();
        for (int round = 0; round < 3; round++) {
            Object garbage = null;
            for (int i = 0; i < 100000; i++) garbage = new int[4];
            System.gc();
        }
        long sum = 0;
        int count = 0;
        for (Node n = list; n != null; n = n.next) {
            sum += n.value;
            count++;
        }
        int depth = 0;
        for (Object[] a = chain; a != null; a = (Object[]) a[0]) depth++;
        System.out.println("nodes " + count + " sum " + sum + " chain " + depth);
    }
}
