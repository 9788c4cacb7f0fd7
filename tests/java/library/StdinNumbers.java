// Reads a small report from standard input with a Scanner: a title line, then numbers of
// several kinds mixed with words, across lines; sums them by kind and echoes the words.
import java.util.ArrayList;
import java.util.List;
import java.util.Scanner;

public class StdinNumbers {
    public static void main(String[] args) {
        Scanner in = new Scanner(System.in);
        System.out.println("title: [" + in.nextLine() + "]");
        int count = in.nextInt();
        long intSum = 0;
        for (int i = 0; i < count; i++) {
            intSum += in.nextInt();
        }
        System.out.println(count + " ints, sum " + intSum);
        System.out.println("rest of the line: [" + in.nextLine() + "]");
        double doubleSum = 0;
        long longSum = 0;
        List<String> words = new ArrayList<String>();
        while (in.hasNext()) {
            if (in.hasNextInt()) {
                longSum += in.nextInt();
            } else if (in.hasNextLong()) {
                longSum += in.nextLong();
            } else if (in.hasNextDouble()) {
                doubleSum += in.nextDouble();
            } else if (in.hasNextBoolean()) {
                words.add("bool:" + in.nextBoolean());
            } else {
                words.add(in.next());
            }
        }
        System.out.println("longs " + longSum + ", doubles " + doubleSum);
        System.out.println("words " + words);
        System.out.println("more: " + in.hasNextLine() + " " + in.hasNext());
        try {
            in.next();
        } catch (java.util.NoSuchElementException e) {
            System.out.println("at the end: " + e.getClass().getName());
        }
    }
}
