// Integer kernel: reads and writes of instance fields of every width (int, long, byte, char,
// boolean, reference) and of static fields, on one object and on an array of objects.
public class FieldAccess {
    static final int ROUNDS = 16000000;
    static int staticCount;
    static long staticTotal;

    static final class Record {
        int count;
        long total;
        byte small;
        char letter;
        boolean flag;
        Record link;
    }

    static void update(Record r, int i) {
        r.count += i;
        r.total += r.count;
        r.small = (byte) (r.small + 3);
        r.letter = (char) (r.letter + r.small);
        r.flag = !r.flag;
        if (r.flag) {
            r.link.count ^= r.count;
        }
        staticCount += r.small;
        staticTotal += r.letter;
    }

    public static void main(String[] args) {
        Record[] records = new Record[16];
        for (int i = 0; i < records.length; i++) {
            records[i] = new Record();
        }
        for (int i = 0; i < records.length; i++) {
            records[i].link = records[(i + 5) % records.length];
        }
        long start = System.nanoTime();
        for (int i = 0; i < ROUNDS; i++) {
            update(records[i & 15], i);
        }
        long sum = staticCount * 31L + staticTotal;
        for (Record r : records) {
            sum = sum * 17 + r.count + r.total + r.small + r.letter + (r.flag ? 1 : 0);
        }
        BenchReport.print("FieldAccess", sum, start);
    }
}
