import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Enumeration;
import java.util.HashSet;
import java.util.Iterator;
import java.util.LinkedList;
import java.util.List;
import java.util.ListIterator;
import java.util.NoSuchElementException;
import java.util.Stack;
import java.util.TreeSet;
import java.util.Vector;

// The empty iterators of Collections and disjoint over lists and sets of each size; a Vector (and
// a Stack) truncated and padded by setSize; a string walked by code points with offsetByCodePoints.
public class EmptyIteratorsAndSizes {
    public static void main(String[] args) {
        Iterator<String> none = Collections.emptyIterator();
        ListIterator<String> noneBack = Collections.emptyListIterator();
        Enumeration<String> noElements = Collections.emptyEnumeration();
        System.out.println(none.hasNext() + " " + noneBack.hasPrevious() + " " + noneBack.nextIndex() + " "
                + noElements.hasMoreElements());
        try {
            none.next();
        } catch (NoSuchElementException e) {
            System.out.println("next of the empty iterator: NoSuchElementException");
        }
        try {
            none.remove();
        } catch (IllegalStateException | UnsupportedOperationException e) {
            System.out.println("remove of the empty iterator: " + e.getClass().getSimpleName());
        }

        List<Integer> small = Arrays.asList(1, 2, 3);
        List<Integer> large = new ArrayList<>();
        for (int i = 3; i < 40; i += 3) {
            large.add(i);
        }
        Object[][] pairs = {
            {small, large}, {large, small}, {small, new HashSet<>(Arrays.asList(4, 5))},
            {new TreeSet<>(large), Arrays.asList(7, 8)}, {new LinkedList<Integer>(), large},
            {Collections.emptyList(), Collections.emptySet()}, {Arrays.asList(9, 10), new TreeSet<>(large)},
        };
        for (Object[] pair : pairs) {
            System.out.println("disjoint " + pair[0] + " " + pair[1] + ": "
                    + Collections.disjoint((List<?>) asList(pair[0]), asList(pair[1])) + " "
                    + Collections.disjoint((java.util.Collection<?>) pair[0], (java.util.Collection<?>) pair[1]));
        }

        Vector<String> v = new Vector<>(Arrays.asList("a", "b", "c", "d"));
        v.setSize(2);
        System.out.println(v + " " + v.size());
        v.setSize(5);
        System.out.println(v + " " + v.size() + " " + v.get(4));
        v.set(4, "e");
        v.setSize(12);
        System.out.println(v + " " + v.lastElement() + " " + v.capacity());
        Stack<Integer> stack = new Stack<>();
        stack.push(1);
        stack.push(2);
        stack.setSize(4);
        stack.push(5);
        System.out.println(stack + " " + stack.search(5) + " " + stack.search(null));
        try {
            v.setSize(-1);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("setSize(-1): " + e.getMessage());
        }

        String s = "a\uD83D\uDE00b\uD834\uDD1Ec";
        for (int offset = -1; offset <= 6; offset++) {
            try {
                System.out.println("from 1 by " + offset + ": " + s.offsetByCodePoints(1, offset));
            } catch (IndexOutOfBoundsException e) {
                System.out.println("from 1 by " + offset + ": IndexOutOfBoundsException");
            }
        }
        System.out.println(s.offsetByCodePoints(0, s.codePointCount(0, s.length())) == s.length());
    }

    static List<Object> asList(Object c) {
        return new ArrayList<>((java.util.Collection<?>) c);
    }
}
