// StringTokenizer, LinkedHashSet, EnumSet, EnumMap and IdentityHashMap: contents and
// iteration order after additions, removals, clones and copies; Scanner with pattern
// delimiters, findInLine and skip; a Timer running one-shot and repeating tasks.
import java.util.ArrayList;
import java.util.Collections;
import java.util.EnumMap;
import java.util.EnumSet;
import java.util.HashSet;
import java.util.IdentityHashMap;
import java.util.Iterator;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.Scanner;
import java.util.Set;
import java.util.StringTokenizer;
import java.util.Timer;
import java.util.TimerTask;
import java.util.concurrent.CountDownLatch;
import java.util.regex.Pattern;

public class TokensEnumsAndIdentities {
    enum Day { MON, TUE, WED, THU, FRI, SAT, SUN }

    /** More constants than one word of bits holds. */
    enum Big {
        B00, B01, B02, B03, B04, B05, B06, B07, B08, B09, B10, B11, B12, B13, B14, B15, B16, B17, B18, B19,
        B20, B21, B22, B23, B24, B25, B26, B27, B28, B29, B30, B31, B32, B33, B34, B35, B36, B37, B38, B39,
        B40, B41, B42, B43, B44, B45, B46, B47, B48, B49, B50, B51, B52, B53, B54, B55, B56, B57, B58, B59,
        B60, B61, B62, B63, B64, B65, B66, B67, B68, B69
    }

    static void tokenizers() {
        String[][] cases = {{"the quick  brown\tfox\n", null}, {"a,b;;c,", ",;"}, {"", " "}, {",,,", ","}};
        for (String[] c : cases) {
            for (boolean returnDelims : new boolean[] {false, true}) {
                StringTokenizer st = c[1] == null ? new StringTokenizer(c[0]) : new StringTokenizer(c[0], c[1], returnDelims);
                List<String> tokens = new ArrayList<String>();
                int counted = st.countTokens();
                while (st.hasMoreElements()) {
                    tokens.add("<" + st.nextElement() + ">");
                }
                System.out.println(counted + " " + tokens);
                if (c[1] == null) {
                    break;
                }
            }
        }
        StringTokenizer st = new StringTokenizer("key=value;next=2", "=");
        System.out.println(st.nextToken() + " | " + st.nextToken(";") + " | " + st.nextToken("=;") + " | " + st.nextToken());
        try {
            st.nextToken();
        } catch (NoSuchElementException e) {
            System.out.println("end: " + e.getClass().getSimpleName());
        }
    }

    static void linkedHashSets() {
        LinkedHashSet<String> set = new LinkedHashSet<String>();
        for (String s : "pear apple fig apple kiwi banana fig date".split(" ")) {
            set.add(s);
        }
        set.remove("kiwi");
        set.add("kiwi");
        set.add("pear");
        System.out.println(set + " " + set.size() + " " + set.contains("fig"));
        @SuppressWarnings("unchecked")
        LinkedHashSet<String> clone = (LinkedHashSet<String>) set.clone();
        clone.remove("apple");
        System.out.println(clone + " " + set.equals(new HashSet<String>(set)) + " " + set.hashCode());
        for (Iterator<String> it = set.iterator(); it.hasNext();) {
            if (it.next().length() < 5) {
                it.remove();
            }
        }
        System.out.println(set + " " + new LinkedHashSet<Integer>(java.util.Arrays.asList(5, 3, 5, 1, 3)));
    }

    static void enumSets() {
        EnumSet<Day> weekend = EnumSet.of(Day.SUN, Day.SAT);
        EnumSet<Day> weekdays = EnumSet.complementOf(weekend);
        System.out.println(weekend + " " + weekdays + " " + EnumSet.range(Day.TUE, Day.THU) + " "
                + EnumSet.noneOf(Day.class) + " " + EnumSet.allOf(Day.class).size());
        EnumSet<Day> some = EnumSet.copyOf(java.util.Arrays.asList(Day.FRI, Day.MON, Day.FRI));
        some.addAll(weekend);
        some.remove(Day.SAT);
        System.out.println(some + " " + some.contains(Day.MON) + " " + some.contains(Day.SAT) + " "
                + some.containsAll(EnumSet.of(Day.MON, Day.SUN)) + " " + some.equals(EnumSet.of(Day.MON, Day.FRI, Day.SUN))
                + " " + (some.hashCode() == new HashSet<Day>(some).hashCode()) + " " + some.equals(new HashSet<Day>(some)));
        some.retainAll(weekdays);
        EnumSet<Day> copy = some.clone();
        copy.add(Day.WED);
        System.out.println(some + " " + copy);
        EnumSet<Big> big = EnumSet.of(Big.B01, Big.B63, Big.B64, Big.B69);
        EnumSet<Big> bigComplement = EnumSet.complementOf(big);
        System.out.println(big + " " + bigComplement.size() + " " + bigComplement.contains(Big.B64) + " "
                + EnumSet.range(Big.B62, Big.B66));
        for (Iterator<Big> it = big.iterator(); it.hasNext();) {
            if (it.next().ordinal() > 60) {
                it.remove();
            }
        }
        System.out.println(big);
        try {
            EnumSet.range(Day.FRI, Day.MON);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            EnumSet.copyOf(new ArrayList<Day>());
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }

    static void enumMaps() {
        EnumMap<Day, Integer> hours = new EnumMap<Day, Integer>(Day.class);
        hours.put(Day.FRI, 6);
        hours.put(Day.MON, 8);
        hours.put(Day.WED, null);
        hours.put(Day.MON, 9);
        System.out.println(hours + " " + hours.size() + " " + hours.containsKey(Day.WED) + " "
                + hours.containsValue(null) + " " + hours.get(Day.TUE) + " " + hours.keySet() + " " + hours.values());
        for (Map.Entry<Day, Integer> e : hours.entrySet()) {
            if (e.getValue() != null) {
                e.setValue(e.getValue() * 10);
            }
        }
        hours.remove(Day.WED);
        EnumMap<Day, Integer> copy = new EnumMap<Day, Integer>(hours);
        copy.put(Day.SUN, 1);
        System.out.println(hours + " " + copy + " " + hours.equals(new java.util.HashMap<Day, Integer>(hours)) + " "
                + (hours.hashCode() == new java.util.HashMap<Day, Integer>(hours).hashCode()) + " "
                + copy.entrySet().iterator().next());
        try {
            new EnumMap<Day, Integer>(new java.util.HashMap<Day, Integer>());
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            @SuppressWarnings({"unchecked", "rawtypes"})
            Map<Object, Integer> raw = (Map) hours;
            raw.put("MON", 1);
        } catch (ClassCastException e) {
            System.out.println("wrong key type: " + e.getClass().getSimpleName());
        }
    }

    static void identityMaps() {
        IdentityHashMap<String, Integer> map = new IdentityHashMap<String, Integer>();
        String a1 = new String("a");
        String a2 = new String("a");
        map.put(a1, 1);
        map.put(a2, 2);
        map.put(null, 0);
        System.out.println(map.size() + " " + map.get(a1) + " " + map.get(a2) + " " + map.get("a") + " "
                + map.get(null) + " " + map.containsKey(new String("a")) + " " + map.containsValue(2));
        List<String> many = new ArrayList<String>();
        for (int i = 0; i < 200; i++) {
            many.add(Integer.toString(i % 50));
            map.put(many.get(i), i);
        }
        for (int i = 0; i < 200; i += 3) {
            map.remove(many.get(i));
        }
        int sum = 0;
        for (Map.Entry<String, Integer> e : map.entrySet()) {
            sum += e.getValue();
        }
        boolean allThere = true;
        for (int i = 0; i < 200; i++) {
            Integer got = map.get(many.get(i));
            allThere &= i % 3 == 0 ? got == null : got == i;
        }
        System.out.println(map.size() + " " + sum + " " + allThere + " " + map.remove(a1) + " " + map.size());
        Map<Integer, String> small = new IdentityHashMap<Integer, String>();
        small.put(1, "one");
        System.out.println(small + " " + small.equals(Collections.singletonMap(1, "one")));
    }

    static void scanners() {
        Scanner s = new Scanner("alpha, beta,gamma ,, delta");
        s.useDelimiter("\\s*,\\s*");
        List<String> items = new ArrayList<String>();
        while (s.hasNext()) {
            items.add("<" + s.next() + ">");
        }
        System.out.println(items + " " + s.delimiter());
        s = new Scanner("id=42 name=box size=7x9\nnext line");
        System.out.println(s.findInLine("id=(\\d+)") + " " + s.match().group(1) + " " + s.findInLine("size=(\\d+)x(\\d+)")
                + " " + s.match().group(2) + " " + s.findInLine("none") + " [" + s.nextLine() + "] " + s.next());
        s = new Scanner("  123abc 7f 101");
        s.skip("\\s*\\d+");
        System.out.println(s.hasNext("[a-c]+") + " " + s.next(Pattern.compile("[a-c]+")) + " " + s.nextInt(16) + " "
                + s.hasNextByte(2) + " " + s.nextByte(2));
        // a source that gives a few chars at a time, longer than the scanner keeps consumed input
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < 3000; i++) {
            text.append(i % 7 == 0 ? "\r\n" : i % 5 == 0 ? "\n" : " ").append(i % 3 == 0 ? "w" + i : Integer.toString(i * 37));
        }
        s = new Scanner(new Trickle(text.toString()));
        long sum = 0;
        int words = 0;
        int lines = 0;
        while (s.hasNextLine()) {
            Scanner line = new Scanner(s.nextLine());
            lines++;
            while (line.hasNext()) {
                if (line.hasNextInt()) {
                    sum += line.nextInt();
                } else {
                    words += line.next().length();
                }
            }
            if (s.hasNextInt()) {
                sum -= s.nextInt();
            }
        }
        System.out.println("trickled: " + lines + " lines, " + words + " word chars, sum " + sum);
        try {
            new Scanner("abc").skip("\\d");
        } catch (NoSuchElementException e) {
            System.out.println("skip: " + e.getClass().getSimpleName());
        }
    }

    /** Gives one to three chars of a text at each read. */
    static final class Trickle implements Readable {
        private final String text;
        private int at;

        Trickle(String text) {
            this.text = text;
        }

        public int read(java.nio.CharBuffer cb) {
            if (at == text.length()) {
                return -1;
            }
            int n = Math.min(Math.min(1 + at % 3, text.length() - at), cb.remaining());
            cb.put(text, at, at + n);
            at += n;
            return n;
        }
    }

    static void timers() throws InterruptedException {
        final Timer timer = new Timer("ticker", true);
        final CountDownLatch repeats = new CountDownLatch(3);
        final List<String> events = Collections.synchronizedList(new ArrayList<String>());
        TimerTask once = new TimerTask() {
            public void run() {
                events.add("once");
            }
        };
        TimerTask repeating = new TimerTask() {
            public void run() {
                events.add("tick");
                repeats.countDown();
                if (repeats.getCount() == 0) {
                    cancel();
                }
            }
        };
        timer.schedule(once, 0);
        timer.schedule(repeating, 5, 5);
        // a timer whose thread waits for its first task while a later one is cancelled and purged
        Timer idle = new Timer(true);
        TimerTask first = new TimerTask() {
            public void run() {
                events.add("first");
            }
        };
        TimerTask never = new TimerTask() {
            public void run() {
                events.add("never");
            }
        };
        idle.schedule(first, 60000);
        idle.schedule(never, 120000);
        System.out.println("cancel pending " + never.cancel() + " again " + never.cancel() + " purged " + idle.purge()
                + " " + idle.purge());
        idle.cancel();
        repeats.await();
        try {
            timer.schedule(once, 10);
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }
        try {
            timer.schedule(new TimerTask() {
                public void run() {
                }
            }, -1);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        timer.cancel();
        try {
            timer.schedule(new TimerTask() {
                public void run() {
                }
            }, 10);
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }
        synchronized (events) {
            System.out.println(events);
        }
    }

    public static void main(String[] args) throws Exception {
        tokenizers();
        linkedHashSets();
        enumSets();
        enumMaps();
        identityMaps();
        scanners();
        timers();
    }
}
