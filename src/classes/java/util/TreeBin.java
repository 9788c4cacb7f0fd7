package java.util;

/**
 * The crowded bins of a large HashMap, kept as the JDK keeps them: a red-black tree over the
 * bin's nodes ordered by hash, then by natural order among comparable keys of one class, then
 * by class name. The tree decides the order of the bin's list (its root first, each new node
 * right after its tree parent), which is the order iteration shows; lookups still walk the list.
 */
final class TreeBin {
    static final int TREEIFY_THRESHOLD = 8;
    static final int UNTREEIFY_THRESHOLD = 6;

    private TreeBin() {
    }

    /** A node of a tree bin: a list node that is also a tree node. */
    static final class TreeNode<K, V> extends HashMap.Node<K, V> {
        TreeNode<K, V> parent;
        TreeNode<K, V> left;
        TreeNode<K, V> right;
        TreeNode<K, V> prev;
        boolean red;

        TreeNode(int hash, K key, V value, HashMap.Node<K, V> next) {
            super(hash, key, value, next);
        }

        TreeNode<K, V> root() {
            TreeNode<K, V> r = this;
            while (r.parent != null) {
                r = r.parent;
            }
            return r;
        }
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private static int compareKeys(Object k, Object pk) {
        if (!(k instanceof Comparable) || pk == null || pk.getClass() != k.getClass()) {
            return 0;
        }
        return ((Comparable) k).compareTo(pk);
    }

    private static int tieBreakOrder(Object a, Object b) {
        int d;
        if (a == null || b == null
                || (d = a.getClass().getName().compareTo(b.getClass().getName())) == 0) {
            d = System.identityHashCode(a) <= System.identityHashCode(b) ? -1 : 1;
        }
        return d;
    }

    /** Which side of p a node of hash h and key k goes to: negative left, positive right. */
    private static int direction(int h, Object k, TreeNode<?, ?> p) {
        if (p.hash > h) {
            return -1;
        }
        if (p.hash < h) {
            return 1;
        }
        int dir = compareKeys(k, p.key);
        return dir != 0 ? dir : tieBreakOrder(k, p.key);
    }

    /** Turns the list bin at index into a tree bin. */
    static <K, V> void treeifyBin(HashMap.Node<K, V>[] tab, int index) {
        TreeNode<K, V> hd = null;
        TreeNode<K, V> tl = null;
        for (HashMap.Node<K, V> e = tab[index]; e != null; e = e.next) {
            TreeNode<K, V> p = new TreeNode<K, V>(e.hash, e.key, e.value, null);
            if (tl == null) {
                hd = p;
            } else {
                p.prev = tl;
                tl.next = p;
            }
            tl = p;
        }
        tab[index] = hd;
        if (hd != null) {
            treeify(tab, hd);
        }
    }

    /** Builds the tree of the list that starts at hd, inserting in list order. */
    @SuppressWarnings("unchecked")
    private static <K, V> void treeify(HashMap.Node<K, V>[] tab, TreeNode<K, V> hd) {
        TreeNode<K, V> root = null;
        for (TreeNode<K, V> x = hd, next; x != null; x = next) {
            next = (TreeNode<K, V>) x.next;
            x.left = null;
            x.right = null;
            if (root == null) {
                x.parent = null;
                x.red = false;
                root = x;
                continue;
            }
            for (TreeNode<K, V> p = root;;) {
                int dir = direction(x.hash, x.key, p);
                TreeNode<K, V> xp = p;
                p = dir <= 0 ? p.left : p.right;
                if (p == null) {
                    x.parent = xp;
                    if (dir <= 0) {
                        xp.left = x;
                    } else {
                        xp.right = x;
                    }
                    root = balanceInsertion(root, x);
                    break;
                }
            }
        }
        moveRootToFront(tab, root);
    }

    /** Adds a node for a key the bin does not hold, right after its tree parent in the list. */
    @SuppressWarnings("unchecked")
    static <K, V> HashMap.Node<K, V> insert(HashMap.Node<K, V>[] tab, TreeNode<K, V> first, int h,
                                           K k, V v) {
        TreeNode<K, V> root = first.root();
        for (TreeNode<K, V> p = root;;) {
            int dir = direction(h, k, p);
            TreeNode<K, V> xp = p;
            p = dir <= 0 ? p.left : p.right;
            if (p == null) {
                HashMap.Node<K, V> xpn = xp.next;
                TreeNode<K, V> x = new TreeNode<K, V>(h, k, v, xpn);
                if (dir <= 0) {
                    xp.left = x;
                } else {
                    xp.right = x;
                }
                xp.next = x;
                x.parent = xp;
                x.prev = xp;
                if (xpn != null) {
                    ((TreeNode<K, V>) xpn).prev = x;
                }
                moveRootToFront(tab, balanceInsertion(root, x));
                return x;
            }
        }
    }

    /** Puts the tree's root at the head of its bin's list. */
    @SuppressWarnings("unchecked")
    private static <K, V> void moveRootToFront(HashMap.Node<K, V>[] tab, TreeNode<K, V> root) {
        int index = (tab.length - 1) & root.hash;
        TreeNode<K, V> first = (TreeNode<K, V>) tab[index];
        if (root == first) {
            return;
        }
        tab[index] = root;
        TreeNode<K, V> rp = root.prev;
        HashMap.Node<K, V> rn = root.next;
        if (rn != null) {
            ((TreeNode<K, V>) rn).prev = rp;
        }
        if (rp != null) {
            rp.next = rn;
        }
        if (first != null) {
            first.prev = root;
        }
        root.next = first;
        root.prev = null;
    }

    /** The bin's list as plain nodes, in the same order. */
    private static <K, V> HashMap.Node<K, V> untreeify(HashMap.Node<K, V> first) {
        HashMap.Node<K, V> hd = null;
        HashMap.Node<K, V> tl = null;
        for (HashMap.Node<K, V> q = first; q != null; q = q.next) {
            HashMap.Node<K, V> p = new HashMap.Node<K, V>(q.hash, q.key, q.value, null);
            if (tl == null) {
                hd = p;
            } else {
                tl.next = p;
            }
            tl = p;
        }
        return hd;
    }

    /**
     * Removes node p from the tree bin at index. A tree that has become small turns back into a
     * list, and the new root moves to the front, unless the removal comes from an iterator
     * (movable false), which must see the list unchanged.
     */
    @SuppressWarnings("unchecked")
    static <K, V> void remove(HashMap.Node<K, V>[] tab, int index, TreeNode<K, V> p, boolean movable) {
        TreeNode<K, V> first = (TreeNode<K, V>) tab[index];
        TreeNode<K, V> root = first;
        TreeNode<K, V> succ = (TreeNode<K, V>) p.next;
        TreeNode<K, V> pred = p.prev;
        if (pred == null) {
            tab[index] = first = succ;
        } else {
            pred.next = succ;
        }
        if (succ != null) {
            succ.prev = pred;
        }
        if (first == null) {
            return;
        }
        if (root.parent != null) {
            root = root.root();
        }
        TreeNode<K, V> rl;
        if (movable && (root.right == null || (rl = root.left) == null || rl.left == null)) {
            tab[index] = untreeify(first);
            return;
        }
        TreeNode<K, V> pl = p.left;
        TreeNode<K, V> pr = p.right;
        TreeNode<K, V> replacement;
        if (pl != null && pr != null) {
            TreeNode<K, V> s = pr;
            while (s.left != null) {
                s = s.left;
            }
            boolean c = s.red;
            s.red = p.red;
            p.red = c;
            TreeNode<K, V> sr = s.right;
            TreeNode<K, V> pp = p.parent;
            if (s == pr) {
                p.parent = s;
                s.right = p;
            } else {
                TreeNode<K, V> sp = s.parent;
                p.parent = sp;
                if (sp != null) {
                    if (s == sp.left) {
                        sp.left = p;
                    } else {
                        sp.right = p;
                    }
                }
                s.right = pr;
                if (pr != null) {
                    pr.parent = s;
                }
            }
            p.left = null;
            p.right = sr;
            if (sr != null) {
                sr.parent = p;
            }
            s.left = pl;
            if (pl != null) {
                pl.parent = s;
            }
            s.parent = pp;
            if (pp == null) {
                root = s;
            } else if (p == pp.left) {
                pp.left = s;
            } else {
                pp.right = s;
            }
            replacement = sr != null ? sr : p;
        } else if (pl != null) {
            replacement = pl;
        } else if (pr != null) {
            replacement = pr;
        } else {
            replacement = p;
        }
        if (replacement != p) {
            TreeNode<K, V> pp = p.parent;
            replacement.parent = pp;
            if (pp == null) {
                root = replacement;
                root.red = false;
            } else if (p == pp.left) {
                pp.left = replacement;
            } else {
                pp.right = replacement;
            }
            p.left = null;
            p.right = null;
            p.parent = null;
        }
        TreeNode<K, V> r = p.red ? root : balanceDeletion(root, replacement);
        if (replacement == p) {
            TreeNode<K, V> pp = p.parent;
            p.parent = null;
            if (pp != null) {
                if (p == pp.left) {
                    pp.left = null;
                } else if (p == pp.right) {
                    pp.right = null;
                }
            }
        }
        if (movable) {
            moveRootToFront(tab, r);
        }
    }

    /**
     * Moves the tree bin that starts at first from index j of an old table into bins j and
     * j + bit of the new one, keeping list order; a small half becomes a list, a half that
     * shares the bin with the other half is rebuilt as a tree.
     */
    @SuppressWarnings("unchecked")
    static <K, V> void split(HashMap.Node<K, V>[] newTab, int j, int bit, TreeNode<K, V> first) {
        TreeNode<K, V> loHead = null;
        TreeNode<K, V> loTail = null;
        TreeNode<K, V> hiHead = null;
        TreeNode<K, V> hiTail = null;
        int lc = 0;
        int hc = 0;
        for (TreeNode<K, V> e = first, next; e != null; e = next) {
            next = (TreeNode<K, V>) e.next;
            e.next = null;
            if ((e.hash & bit) == 0) {
                e.prev = loTail;
                if (loTail == null) {
                    loHead = e;
                } else {
                    loTail.next = e;
                }
                loTail = e;
                lc++;
            } else {
                e.prev = hiTail;
                if (hiTail == null) {
                    hiHead = e;
                } else {
                    hiTail.next = e;
                }
                hiTail = e;
                hc++;
            }
        }
        if (loHead != null) {
            if (lc <= UNTREEIFY_THRESHOLD) {
                newTab[j] = untreeify(loHead);
            } else {
                newTab[j] = loHead;
                if (hiHead != null) {
                    treeify(newTab, loHead);
                }
            }
        }
        if (hiHead != null) {
            if (hc <= UNTREEIFY_THRESHOLD) {
                newTab[j + bit] = untreeify(hiHead);
            } else {
                newTab[j + bit] = hiHead;
                if (loHead != null) {
                    treeify(newTab, hiHead);
                }
            }
        }
    }

    private static <K, V> TreeNode<K, V> rotateLeft(TreeNode<K, V> root, TreeNode<K, V> p) {
        TreeNode<K, V> r = p == null ? null : p.right;
        if (r != null) {
            TreeNode<K, V> rl = r.left;
            p.right = rl;
            if (rl != null) {
                rl.parent = p;
            }
            TreeNode<K, V> pp = p.parent;
            r.parent = pp;
            if (pp == null) {
                root = r;
                root.red = false;
            } else if (pp.left == p) {
                pp.left = r;
            } else {
                pp.right = r;
            }
            r.left = p;
            p.parent = r;
        }
        return root;
    }

    private static <K, V> TreeNode<K, V> rotateRight(TreeNode<K, V> root, TreeNode<K, V> p) {
        TreeNode<K, V> l = p == null ? null : p.left;
        if (l != null) {
            TreeNode<K, V> lr = l.right;
            p.left = lr;
            if (lr != null) {
                lr.parent = p;
            }
            TreeNode<K, V> pp = p.parent;
            l.parent = pp;
            if (pp == null) {
                root = l;
                root.red = false;
            } else if (pp.right == p) {
                pp.right = l;
            } else {
                pp.left = l;
            }
            l.right = p;
            p.parent = l;
        }
        return root;
    }

    private static <K, V> TreeNode<K, V> balanceInsertion(TreeNode<K, V> root, TreeNode<K, V> x) {
        x.red = true;
        for (;;) {
            TreeNode<K, V> xp = x.parent;
            if (xp == null) {
                x.red = false;
                return x;
            }
            TreeNode<K, V> xpp = xp.parent;
            if (!xp.red || xpp == null) {
                return root;
            }
            TreeNode<K, V> xppl = xpp.left;
            if (xp == xppl) {
                TreeNode<K, V> xppr = xpp.right;
                if (xppr != null && xppr.red) {
                    xppr.red = false;
                    xp.red = false;
                    xpp.red = true;
                    x = xpp;
                } else {
                    if (x == xp.right) {
                        x = xp;
                        root = rotateLeft(root, x);
                        xp = x.parent;
                        xpp = xp == null ? null : xp.parent;
                    }
                    if (xp != null) {
                        xp.red = false;
                        if (xpp != null) {
                            xpp.red = true;
                            root = rotateRight(root, xpp);
                        }
                    }
                }
            } else if (xppl != null && xppl.red) {
                xppl.red = false;
                xp.red = false;
                xpp.red = true;
                x = xpp;
            } else {
                if (x == xp.left) {
                    x = xp;
                    root = rotateRight(root, x);
                    xp = x.parent;
                    xpp = xp == null ? null : xp.parent;
                }
                if (xp != null) {
                    xp.red = false;
                    if (xpp != null) {
                        xpp.red = true;
                        root = rotateLeft(root, xpp);
                    }
                }
            }
        }
    }

    private static boolean isRed(TreeNode<?, ?> n) {
        return n != null && n.red;
    }

    private static <K, V> TreeNode<K, V> balanceDeletion(TreeNode<K, V> root, TreeNode<K, V> x) {
        for (;;) {
            if (x == null || x == root) {
                return root;
            }
            TreeNode<K, V> xp = x.parent;
            if (xp == null) {
                x.red = false;
                return x;
            }
            if (x.red) {
                x.red = false;
                return root;
            }
            TreeNode<K, V> xpl = xp.left;
            if (xpl == x) {
                TreeNode<K, V> xpr = xp.right;
                if (isRed(xpr)) {
                    xpr.red = false;
                    xp.red = true;
                    root = rotateLeft(root, xp);
                    xp = x.parent;
                    xpr = xp == null ? null : xp.right;
                }
                if (xpr == null) {
                    x = xp;
                } else {
                    TreeNode<K, V> sl = xpr.left;
                    TreeNode<K, V> sr = xpr.right;
                    if (!isRed(sr) && !isRed(sl)) {
                        xpr.red = true;
                        x = xp;
                    } else {
                        if (!isRed(sr)) {
                            if (sl != null) {
                                sl.red = false;
                            }
                            xpr.red = true;
                            root = rotateRight(root, xpr);
                            xp = x.parent;
                            xpr = xp == null ? null : xp.right;
                        }
                        if (xpr != null) {
                            xpr.red = xp != null && xp.red;
                            sr = xpr.right;
                            if (sr != null) {
                                sr.red = false;
                            }
                        }
                        if (xp != null) {
                            xp.red = false;
                            root = rotateLeft(root, xp);
                        }
                        x = root;
                    }
                }
            } else {
                if (isRed(xpl)) {
                    xpl.red = false;
                    xp.red = true;
                    root = rotateRight(root, xp);
                    xp = x.parent;
                    xpl = xp == null ? null : xp.left;
                }
                if (xpl == null) {
                    x = xp;
                } else {
                    TreeNode<K, V> sl = xpl.left;
                    TreeNode<K, V> sr = xpl.right;
                    if (!isRed(sl) && !isRed(sr)) {
                        xpl.red = true;
                        x = xp;
                    } else {
                        if (!isRed(sl)) {
                            if (sr != null) {
                                sr.red = false;
                            }
                            xpl.red = true;
                            root = rotateLeft(root, xpl);
                            xp = x.parent;
                            xpl = xp == null ? null : xp.left;
                        }
                        if (xpl != null) {
                            xpl.red = xp != null && xp.red;
                            sl = xpl.left;
                            if (sl != null) {
                                sl.red = false;
                            }
                        }
                        if (xp != null) {
                            xp.red = false;
                            root = rotateRight(root, xp);
                        }
                        x = root;
                    }
                }
            }
        }
    }
}
