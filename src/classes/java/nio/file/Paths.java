package java.nio.file;

/** Makes paths from texts. */
public final class Paths {
    private Paths() {
    }

    /** The path of first and then more, joined by "/". */
    public static Path get(String first, String... more) {
        StringBuilder sb = new StringBuilder(first);
        for (String segment : more) {
            if (!segment.isEmpty()) {
                if (sb.length() > 0) {
                    sb.append('/');
                }
                sb.append(segment);
            }
        }
        return UnixPath.of(sb.toString());
    }
}
