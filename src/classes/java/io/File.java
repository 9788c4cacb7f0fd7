package java.io;

import cjvm.internal.HostFiles;
import java.util.ArrayList;
import java.util.Random;

/**
 * A path of the file system, kept normalized (no repeated or trailing slashes). Relative paths
 * are taken from the directory named by the user.dir property.
 */
public class File implements Serializable, Comparable<File> {
    public static final char separatorChar = '/';
    public static final String separator = "/";
    public static final char pathSeparatorChar = ':';
    public static final String pathSeparator = ":";

    private static Random tempNames;

    private final String path;

    public File(String pathname) {
        if (pathname == null) {
            throw new NullPointerException();
        }
        path = HostFiles.normalize(pathname);
    }

    public File(String parent, String child) {
        if (child == null) {
            throw new NullPointerException();
        }
        path = parent == null ? HostFiles.normalize(child) : resolve(parent.isEmpty() ? "/" : HostFiles.normalize(parent), HostFiles.normalize(child));
    }

    public File(File parent, String child) {
        this(parent == null ? null : parent.path, child);
    }

    private static String resolve(String parent, String child) {
        if (child.isEmpty()) {
            return parent;
        }
        if (child.charAt(0) == '/') {
            return parent.equals("/") ? child : parent + child;
        }
        return parent.equals("/") ? "/" + child : parent + "/" + child;
    }

    boolean isInvalid() {
        return path.indexOf('\0') >= 0;
    }

    public String getName() {
        return path.substring(path.lastIndexOf('/') + 1);
    }

    public String getParent() {
        int slash = path.lastIndexOf('/');
        if (slash < 0) {
            return null;
        }
        if (slash == 0) {
            return path.length() > 1 ? "/" : null;
        }
        return path.substring(0, slash);
    }

    public File getParentFile() {
        String parent = getParent();
        return parent == null ? null : new File(parent);
    }

    public String getPath() {
        return path;
    }

    public boolean isAbsolute() {
        return path.startsWith("/");
    }

    public String getAbsolutePath() {
        return isAbsolute() ? path : resolve(System.getProperty("user.dir"), path);
    }

    public File getAbsoluteFile() {
        return new File(getAbsolutePath());
    }

    /** The absolute path with links resolved where the file exists, and "." and ".." removed. */
    public String getCanonicalPath() throws IOException {
        if (isInvalid()) {
            throw new IOException("Invalid file path");
        }
        String absolute = getAbsolutePath();
        String real = HostFiles.realPath(absolute);
        if (real != null) {
            return real;
        }
        // The longest existing prefix is resolved; the rest is taken as it is written.
        String rest = "";
        String prefix = absolute;
        while (real == null) {
            int slash = prefix.lastIndexOf('/');
            rest = prefix.substring(slash) + rest;
            prefix = prefix.substring(0, slash);
            real = HostFiles.realPath(prefix.isEmpty() ? "/" : prefix);
        }
        return collapse(real + rest);
    }

    /** Removes "." and ".." from an absolute path, as written. */
    private static String collapse(String absolute) {
        ArrayList<String> names = new ArrayList<String>();
        for (String name : absolute.split("/")) {
            if (name.isEmpty() || name.equals(".")) {
                continue;
            }
            if (name.equals("..")) {
                if (!names.isEmpty()) {
                    names.remove(names.size() - 1);
                }
            } else {
                names.add(name);
            }
        }
        StringBuilder sb = new StringBuilder();
        for (String name : names) {
            sb.append('/').append(name);
        }
        return sb.length() == 0 ? "/" : sb.toString();
    }

    public File getCanonicalFile() throws IOException {
        return new File(getCanonicalPath());
    }

    public java.nio.file.Path toPath() {
        return java.nio.file.Paths.get(path);
    }

    private int mode() {
        return isInvalid() ? 0 : HostFiles.mode(path);
    }

    public boolean exists() {
        return mode() != 0;
    }

    public boolean isDirectory() {
        return (mode() & HostFiles.TYPE_MASK) == HostFiles.DIRECTORY;
    }

    public boolean isFile() {
        return (mode() & HostFiles.TYPE_MASK) == HostFiles.REGULAR;
    }

    public boolean isHidden() {
        return getName().startsWith(".");
    }

    private boolean allows(int access) {
        return !isInvalid() && HostFiles.access(path, access) == 0;
    }

    public boolean canRead() {
        return allows(4);
    }

    public boolean canWrite() {
        return allows(2);
    }

    public boolean canExecute() {
        return allows(1);
    }

    private long info(int index) {
        long[] info = new long[3];
        return !isInvalid() && HostFiles.stat(path, info, true) == 0 ? info[index] : 0L;
    }

    public long length() {
        return info(1);
    }

    public long lastModified() {
        return info(2);
    }

    public boolean setLastModified(long time) {
        if (time < 0) {
            throw new IllegalArgumentException("Negative time");
        }
        return !isInvalid() && HostFiles.setLastModified(path, time) == 0;
    }

    /** Sets or clears permission bits: for the owner only, or for everyone. */
    private boolean setPermission(int ownerBit, boolean enable, boolean ownerOnly) {
        int mode = mode();
        if (mode == 0) {
            return false;
        }
        int bits = ownerOnly ? ownerBit : ownerBit | (ownerBit >> 3) | (ownerBit >> 6);
        int updated = enable ? mode | bits : mode & ~bits;
        return HostFiles.chmod(path, updated & 07777) == 0;
    }

    public boolean setReadable(boolean readable, boolean ownerOnly) {
        return setPermission(0400, readable, ownerOnly);
    }

    public boolean setReadable(boolean readable) {
        return setReadable(readable, true);
    }

    public boolean setWritable(boolean writable, boolean ownerOnly) {
        return setPermission(0200, writable, ownerOnly);
    }

    public boolean setWritable(boolean writable) {
        return setWritable(writable, true);
    }

    public boolean setExecutable(boolean executable, boolean ownerOnly) {
        return setPermission(0100, executable, ownerOnly);
    }

    public boolean setExecutable(boolean executable) {
        return setExecutable(executable, true);
    }

    public boolean setReadOnly() {
        return setPermission(0200, false, false);
    }

    public boolean createNewFile() throws IOException {
        if (isInvalid()) {
            throw new IOException("Invalid file path");
        }
        int fd = HostFiles.open(path, HostFiles.WRITE | HostFiles.EXCLUSIVE);
        if (fd == -HostFiles.EEXIST) {
            return false;
        }
        HostFiles.check(fd);
        HostFiles.close(fd);
        return true;
    }

    public boolean delete() {
        return !isInvalid() && HostFiles.remove(path) == 0;
    }

    public void deleteOnExit() {
        if (!isInvalid()) {
            DeleteOnExit.add(getAbsolutePath());
        }
    }

    public boolean mkdir() {
        return !isInvalid() && HostFiles.mkdir(path) == 0;
    }

    public boolean mkdirs() {
        if (exists()) {
            return false;
        }
        if (mkdir()) {
            return true;
        }
        File parent = getAbsoluteFile().getParentFile();
        return parent != null && (parent.mkdirs() || parent.exists()) && mkdir();
    }

    public boolean renameTo(File dest) {
        if (dest == null) {
            throw new NullPointerException();
        }
        return !isInvalid() && !dest.isInvalid() && HostFiles.rename(path, dest.path) == 0;
    }

    public String[] list() {
        return isInvalid() ? null : HostFiles.list(path);
    }

    public String[] list(FilenameFilter filter) {
        String[] names = list();
        if (names == null || filter == null) {
            return names;
        }
        ArrayList<String> chosen = new ArrayList<String>();
        for (String name : names) {
            if (filter.accept(this, name)) {
                chosen.add(name);
            }
        }
        return chosen.toArray(new String[chosen.size()]);
    }

    public File[] listFiles() {
        return listFiles((FilenameFilter) null);
    }

    public File[] listFiles(FilenameFilter filter) {
        String[] names = list(filter);
        if (names == null) {
            return null;
        }
        File[] files = new File[names.length];
        for (int i = 0; i < names.length; i++) {
            files[i] = new File(this, names[i]);
        }
        return files;
    }

    public File[] listFiles(FileFilter filter) {
        File[] files = listFiles();
        if (files == null || filter == null) {
            return files;
        }
        ArrayList<File> chosen = new ArrayList<File>();
        for (File f : files) {
            if (filter.accept(f)) {
                chosen.add(f);
            }
        }
        return chosen.toArray(new File[chosen.size()]);
    }

    public static File[] listRoots() {
        return new File[] {new File("/")};
    }

    public static File createTempFile(String prefix, String suffix, File directory) throws IOException {
        if (prefix.length() < 3) {
            throw new IllegalArgumentException("Prefix string \"" + prefix + "\" too short: length must be at least 3");
        }
        String dir = directory != null ? directory.getPath() : System.getProperty("java.io.tmpdir");
        String end = suffix != null ? suffix : ".tmp";
        for (;;) {
            File f = new File(dir, prefix + Long.toUnsignedString(nextTempNumber()) + end);
            if (f.isInvalid()) {
                throw new IOException("Unable to create temporary file");
            }
            int fd = HostFiles.open(f.path, HostFiles.WRITE | HostFiles.EXCLUSIVE);
            if (fd >= 0) {
                HostFiles.close(fd);
                return f;
            }
            if (fd != -HostFiles.EEXIST) {
                throw new IOException(HostFiles.errorText(-fd));
            }
        }
    }

    public static File createTempFile(String prefix, String suffix) throws IOException {
        return createTempFile(prefix, suffix, null);
    }

    private static synchronized long nextTempNumber() {
        if (tempNames == null) {
            tempNames = new Random();
        }
        return tempNames.nextLong();
    }

    public int compareTo(File other) {
        return path.compareTo(other.path);
    }

    public boolean equals(Object obj) {
        return obj instanceof File && ((File) obj).path.equals(path);
    }

    public int hashCode() {
        return path.hashCode() ^ 1234321;
    }

    public String toString() {
        return path;
    }

    /** The files to delete when the virtual machine ends, most recent first. */
    private static final class DeleteOnExit {
        private static ArrayList<String> paths;

        static synchronized void add(String path) {
            if (paths == null) {
                paths = new ArrayList<String>();
                Runtime.getRuntime().addShutdownHook(new Thread() {
                    public void run() {
                        deleteAll();
                    }
                });
            }
            if (!paths.contains(path)) {
                paths.add(path);
            }
        }

        static synchronized void deleteAll() {
            for (int i = paths.size() - 1; i >= 0; i--) {
                HostFiles.remove(paths.get(i));
            }
        }
    }
}
