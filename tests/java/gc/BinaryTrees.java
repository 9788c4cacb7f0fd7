// Binary trees of the benchmark game: a long-lived tree while many short-lived ones are built
// and checked. Run at depth 18 under a 64 MB heap, which it fits only when garbage is collected.
public class BinaryTrees {
    static final class TreeNode {
        TreeNode left, right;
        TreeNode(TreeNode l, TreeNode r) { left = l; right = r; }
        int check() { return left == null ? 1 : 1 + left.check() + right.check(); }
    }
    static TreeNode bottomUp(int depth) {
        return depth > 0 ? new TreeNode(bottomUp(depth - 1), bottomUp(depth - 1)) : new TreeNode(null, null);
    }
    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 18;
        int minDepth = 4, maxDepth = Math.max(minDepth + 2, n), stretch = maxDepth + 1;
        System.out.println("stretch tree of depth " + stretch + "\t check: " + bottomUp(stretch).check());
        TreeNode longLived = bottomUp(maxDepth);
        for (int d = minDepth; d <= maxDepth; d += 2) {
            int iterations = 1 << (maxDepth - d + minDepth), check = 0;
            for (int i = 1; i <= iterations; i++) check += bottomUp(d).check();
            System.out.println(iterations + "\t trees of depth " + d + "\t check: " + check);
        }
        System.out.println("long lived tree of depth " + maxDepth + "\t check: " + longLived.check());
    }
}
