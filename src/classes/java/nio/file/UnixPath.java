package java.nio.file;

import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

/** A path of this system: names separated by '/', kept without repeated or trailing slashes. */
final class UnixPath implements Path {
    private final String path;
    private String[] names;   // made when first needed

    private UnixPath(String path) {
        this.path = path;
    }

    static UnixPath of(String input) {
        int nul = input.indexOf('\0');
        if (nul >= 0) {
            throw new InvalidPathException(input, "Nul character not allowed", nul);
        }
        return new UnixPath(cjvm.internal.HostFiles.normalize(input));
    }

    private String[] names() {
        if (names == null) {
            String body = path.startsWith("/") ? path.substring(1) : path;
            names = body.isEmpty() ? (path.isEmpty() ? new String[] {""} : new String[0]) : body.split("/");
        }
        return names;
    }

    private static UnixPath joined(String[] parts, int from, int to, boolean absolute) {
        StringBuilder sb = new StringBuilder(absolute ? "/" : "");
        for (int i = from; i < to; i++) {
            sb.append(i > from ? "/" : "").append(parts[i]);
        }
        return new UnixPath(sb.toString());
    }

    private static UnixPath cast(Path other) {
        if (other == null) {
            throw new NullPointerException();
        }
        if (!(other instanceof UnixPath)) {
            throw new ProviderMismatchException();
        }
        return (UnixPath) other;
    }

    public boolean isAbsolute() {
        return path.startsWith("/");
    }

    public Path getRoot() {
        return isAbsolute() ? new UnixPath("/") : null;
    }

    public Path getFileName() {
        if (path.equals("/")) {
            return null;
        }
        if (path.isEmpty()) {
            return this;
        }
        return new UnixPath(path.substring(path.lastIndexOf('/') + 1));
    }

    public Path getParent() {
        int n = names().length;
        if (n == 0 || (n == 1 && !isAbsolute())) {
            return null;
        }
        return n == 1 ? getRoot() : joined(names(), 0, n - 1, isAbsolute());
    }

    public int getNameCount() {
        return names().length;
    }

    public Path getName(int index) {
        if (index < 0 || index >= names().length) {
            throw new IllegalArgumentException();
        }
        return new UnixPath(names()[index]);
    }

    public Path subpath(int beginIndex, int endIndex) {
        if (beginIndex < 0 || beginIndex >= names().length || endIndex > names().length || beginIndex >= endIndex) {
            throw new IllegalArgumentException();
        }
        return joined(names(), beginIndex, endIndex, false);
    }

    public boolean startsWith(Path other) {
        UnixPath o = cast(other);
        if (o.isAbsolute() != isAbsolute() || o.names().length > names().length) {
            return false;
        }
        if (o.path.isEmpty()) {
            return path.isEmpty();
        }
        for (int i = 0; i < o.names().length; i++) {
            if (!o.names()[i].equals(names()[i])) {
                return false;
            }
        }
        return true;
    }

    public boolean startsWith(String other) {
        return startsWith(of(other));
    }

    public boolean endsWith(Path other) {
        UnixPath o = cast(other);
        int n = names().length;
        int m = o.names().length;
        if (m > n || (o.isAbsolute() && !path.equals(o.path)) || (o.path.isEmpty() && !path.isEmpty())) {
            return false;
        }
        for (int i = 0; i < m; i++) {
            if (!o.names()[m - 1 - i].equals(names()[n - 1 - i])) {
                return false;
            }
        }
        return true;
    }

    public boolean endsWith(String other) {
        return endsWith(of(other));
    }

    /** Without "." names, and without a name followed by "..". */
    public Path normalize() {
        List<String> kept = new ArrayList<String>();
        for (String name : names()) {
            if (name.equals(".")) {
                continue;
            }
            if (name.equals("..") && !kept.isEmpty() && !kept.get(kept.size() - 1).equals("..")) {
                kept.remove(kept.size() - 1);
            } else if (!(name.equals("..") && isAbsolute())) {
                kept.add(name);
            }
        }
        return joined(kept.toArray(new String[kept.size()]), 0, kept.size(), isAbsolute());
    }

    public Path resolve(Path other) {
        UnixPath o = cast(other);
        if (o.isAbsolute()) {
            return o;
        }
        if (o.path.isEmpty()) {
            return this;
        }
        if (path.isEmpty()) {
            return o;
        }
        return new UnixPath(path.equals("/") ? "/" + o.path : path + "/" + o.path);
    }

    public Path resolve(String other) {
        return resolve(of(other));
    }

    public Path resolveSibling(Path other) {
        Path parent = getParent();
        return parent == null ? cast(other) : parent.resolve(other);
    }

    public Path resolveSibling(String other) {
        return resolveSibling(of(other));
    }

    /** The path that leads from this one to other: ".." names, then other's remaining names. */
    public Path relativize(Path other) {
        UnixPath o = cast(other);
        if (o.isAbsolute() != isAbsolute()) {
            throw new IllegalArgumentException("'other' is different type of Path");
        }
        if (path.equals(o.path)) {
            return new UnixPath("");
        }
        String[] a = path.isEmpty() ? new String[0] : names();
        String[] b = o.path.isEmpty() ? new String[0] : o.names();
        int common = 0;
        while (common < a.length && common < b.length && a[common].equals(b[common])) {
            common++;
        }
        StringBuilder sb = new StringBuilder();
        for (int i = common; i < a.length; i++) {
            sb.append(sb.length() > 0 ? "/" : "").append("..");
        }
        for (int i = common; i < b.length; i++) {
            sb.append(sb.length() > 0 ? "/" : "").append(b[i]);
        }
        return new UnixPath(sb.toString());
    }

    public Path toAbsolutePath() {
        return isAbsolute() ? this : of(System.getProperty("user.dir")).resolve(this);
    }

    public Path toRealPath(LinkOption... options) throws IOException {
        String real = cjvm.internal.HostFiles.realPath(toAbsolutePath().toString());
        if (real == null) {
            throw new NoSuchFileException(path);
        }
        return new UnixPath(real);
    }

    public File toFile() {
        return new File(path);
    }

    public Iterator<Path> iterator() {
        List<Path> parts = new ArrayList<Path>();
        for (int i = 0; i < getNameCount(); i++) {
            parts.add(getName(i));
        }
        return parts.iterator();
    }

    public int compareTo(Path other) {
        return path.compareTo(cast(other).path);
    }

    public boolean equals(Object other) {
        return other instanceof UnixPath && ((UnixPath) other).path.equals(path);
    }

    public int hashCode() {
        return path.hashCode();
    }

    public String toString() {
        return path;
    }
}
