import java.util.List;

public class Broken {
    int count;

    static String describe(List<String> items) {
        int total = items.size() + undefinedName;
        String s = total;
        return items.get(0).lenght();
    }

    void unreachable() {
        return;
        count++;
    }

    public static void main(String[] args) {
        Object o = new Missing();
        describe(null, 1);
    }
}
