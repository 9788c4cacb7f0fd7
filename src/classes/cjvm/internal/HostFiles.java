package cjvm.internal;

import java.io.FileDescriptor;
import java.io.FileNotFoundException;
import java.io.IOException;

/**
 * The operating system's files, for the class library's streams and files. The natives report a
 * failure as a negative errno (or null) and never throw; each caller raises what its API raises,
 * with errorText for the system's words.
 */
public final class HostFiles {
    /** Flags of open. */
    public static final int READ = 1;
    public static final int WRITE = 2;
    public static final int APPEND = 4;
    public static final int CREATE = 8;
    public static final int TRUNCATE = 16;
    public static final int EXCLUSIVE = 32;

    /** The errno values callers tell apart. */
    public static final int ENOENT = 2;
    public static final int EACCES = 13;
    public static final int EEXIST = 17;
    public static final int ENOTDIR = 20;
    public static final int EISDIR = 21;
    public static final int ENOTEMPTY = 39;

    /** Mode bits of stat. */
    public static final int TYPE_MASK = 0170000;
    public static final int DIRECTORY = 0040000;
    public static final int REGULAR = 0100000;
    public static final int SYMBOLIC_LINK = 0120000;

    private static DescriptorFactory descriptors;

    private HostFiles() {
    }

    /** Makes the FileDescriptor of an open descriptor number; java.io gives it. */
    public interface DescriptorFactory {
        FileDescriptor descriptorOf(int fd);
    }

    /** Taken once, from java.io.FileDescriptor as it is initialized. */
    public static synchronized void setDescriptorFactory(DescriptorFactory factory) {
        if (descriptors == null) {
            descriptors = factory;
        }
    }

    /** A FileDescriptor for a number that open returned, to build java.io streams on. */
    public static FileDescriptor descriptor(int fd) {
        FileDescriptor.in.valid();   // initializes FileDescriptor, which gives the factory
        return descriptors.descriptorOf(fd);
    }

    /** A file descriptor, or -errno. */
    public static native int open(String path, int flags);

    /** Bytes read, 0 at the end of the file, or -errno. */
    public static native int read(int fd, byte[] b, int off, int len);

    /** Writes all the bytes: 0 or -errno. */
    public static native int write(int fd, byte[] b, int off, int len);

    public static native int close(int fd);

    /** whence 0 from the start, 1 from the position, 2 from the end: the new position or -errno. */
    public static native long seek(int fd, long offset, int whence);

    public static native long size(int fd);

    public static native int truncate(int fd, long length);

    public static native int sync(int fd);

    public static native int available(int fd);

    /** info: mode bits, size, last modification (ms); 0 or -errno. */
    public static native int stat(String path, long[] info, boolean followLinks);

    /** mode 4 read, 2 write, 1 execute, 0 existence: 0 or -errno. */
    public static native int access(String path, int mode);

    /** The names in a directory, or null. */
    public static native String[] list(String path);

    public static native int mkdir(String path);

    /** Removes a file or an empty directory. */
    public static native int remove(String path);

    public static native int rename(String from, String to);

    public static native int setLastModified(String path, long millis);

    public static native int chmod(String path, int mode);

    /** The path with every link, "." and ".." resolved, or null when it does not exist. */
    public static native String realPath(String path);

    /** The system's text for an errno ("No such file or directory"). */
    public static native String errorText(int errno);

    /** A path text with repeated slashes collapsed and a trailing one dropped (the root stays "/"). */
    public static String normalize(String path) {
        StringBuilder sb = new StringBuilder(path.length());
        char previous = 0;
        for (int i = 0; i < path.length(); i++) {
            char c = path.charAt(i);
            if (c != '/' || previous != '/') {
                sb.append(c);
            }
            previous = c;
        }
        if (sb.length() > 1 && sb.charAt(sb.length() - 1) == '/') {
            sb.setLength(sb.length() - 1);
        }
        return sb.toString();
    }

    /** The mode bits of the file, or 0 when it cannot be seen. */
    public static int mode(String path) {
        long[] info = new long[3];
        return stat(path, info, true) == 0 ? (int) info[0] : 0;
    }

    /** A file stream's failure to open the file, as "path (reason)". */
    public static FileNotFoundException notFound(String path, int result) {
        return new FileNotFoundException(path + " (" + errorText(-result) + ")");
    }

    /** Checks the result of a native: an IOException with the system's words when it failed. */
    public static long check(long result) throws IOException {
        if (result < 0) {
            throw new IOException(errorText((int) -result));
        }
        return result;
    }
}
