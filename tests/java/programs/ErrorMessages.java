// The exceptions the library throws for bad arguments, with the JDK's classes and messages.
import java.util.*;

public class ErrorMessages {
    static void probe(int k) throws Exception {
        switch (k) {
            case 0: "abc".charAt(5); break;
            case 1: "abc".charAt(-1); break;
            case 2: "abc".substring(2, 1); break;
            case 3: "abc".substring(4); break;
            case 4: new StringBuilder("ab").charAt(3); break;
            case 5: new StringBuilder("ab").delete(3, 4); break;
            case 6: new StringBuilder("ab").insert(3, "x"); break;
            case 7: new StringBuilder("ab").setLength(-1); break;
            case 8: new StringBuilder("ab").deleteCharAt(2); break;
            case 9: Integer.parseInt(null); break;
            case 10: Long.parseLong(null); break;
            case 11: Long.parseLong(""); break;
            case 12: Integer.parseInt("1", 99); break;
            case 13: Double.parseDouble("abc"); break;
            case 14: Float.parseFloat(""); break;
            case 15: Byte.parseByte("200"); break;
            case 16: new ArrayList<Integer>().get(0); break;
            case 17: new ArrayList<Integer>().set(-1, 1); break;
            case 18: new ArrayList<Integer>().add(2, 1); break;
            case 19: new ArrayList<Integer>().remove(0); break;
            case 20: new LinkedList<Integer>().get(1); break;
            case 21: new LinkedList<Integer>().removeFirst(); break;
            case 22: new ArrayList<Integer>().iterator().next(); break;
            case 23: new HashMap<Integer, Integer>().keySet().iterator().next(); break;
            case 24: Collections.max(new ArrayList<Integer>()); break;
            case 25: Arrays.asList(1, 2).add(3); break;
            case 26: Arrays.copyOf(new int[1], -1); break;
            case 27: Arrays.fill(new int[2], 1, 3, 0); break;
            case 28: new Vector<Integer>().get(2); break;
            case 29: new Vector<Integer>().elementAt(2); break;
            case 30: new Stack<Integer>().pop(); break;
            case 31: new ArrayDeque<Integer>().removeFirst(); break;
            case 32: new PriorityQueue<Integer>().remove(); break;
            case 33: new TreeMap<Integer, Integer>().firstKey(); break;
            case 34: "a".repeat(-1); break;
            case 35: Class.forName("no.Such"); break;
            case 36: Thread t = new Thread(); t.start(); t.join(); t.start(); break;
            case 37: new Hashtable<String, String>().put("a", null); break;
            case 38: new Random().nextInt(0); break;
            case 39: new ArrayList<Integer>().subList(0, 1); break;
            case 40: new String(new char[2], 1, 2); break;
            case 41: "abc".getChars(0, 4, new char[4], 0); break;
            case 42: new RuntimeException("x", null).initCause(null); break;
            case 43: Exception e = new Exception(); e.addSuppressed(e); break;
            case 44: new Object().wait(); break;
            case 45: Integer.valueOf("12x"); break;
            case 46: Long.valueOf("99999999999999999999"); break;
            case 47: Integer.parseInt("-"); break;
            case 48: Integer.parseInt("7fffffff0", 16); break;
            case 49: Short.parseShort("40000"); break;
            case 50: new ArrayList<Integer>(-1); break;
            case 51: new HashMap<Integer, Integer>(-1); break;
            case 52: Collections.emptyList().add(null); break;
            case 53: new LinkedList<Integer>().listIterator(2); break;
            case 54: Objects.requireNonNull(null, "must not be null"); break;
            case 55: Objects.checkIndex(4, 4); break;
            case 56: new ArrayList<Integer>().listIterator().previous(); break;
            case 57: Integer.decode(""); break;
            case 58: Character.toChars(-1); break;
            default: throw new IllegalStateException("end");
        }
    }

    public static void main(String[] args) {
        for (int k = 0; k <= 58; k++) {
            try {
                probe(k);
                System.out.println(k + " no exception");
            } catch (IllegalMonitorStateException e) {
                System.out.println(k + " " + e.getClass().getName());
            } catch (Exception e) {
                System.out.println(k + " " + e);
            }
        }
    }
}
