package java.nio.file;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.ArrayDeque;
import java.util.Iterator;
import java.util.NoSuchElementException;

/**
 * The paths of a file tree, depth first: the start, then the entries of each directory in its
 * own order, a directory's entries right after it, down to a greatest depth. A directory's
 * entries are read when the directory is handed out; a failure to read them then is an
 * UncheckedIOException.
 */
final class FileTreeIterator implements Iterator<Path>, java.io.Closeable {
    private final int maxDepth;
    private final LinkOption[] linkOptions;
    private final ArrayDeque<DirectoryStream<Path>> streams = new ArrayDeque<DirectoryStream<Path>>();
    private final ArrayDeque<Iterator<Path>> open = new ArrayDeque<Iterator<Path>>();   // innermost first
    private Path pending;

    FileTreeIterator(Path start, int maxDepth, boolean followLinks) throws IOException {
        this.maxDepth = maxDepth;
        this.linkOptions = followLinks ? new LinkOption[0] : new LinkOption[] {LinkOption.NOFOLLOW_LINKS};
        Files.getLastModifiedTime(start, linkOptions);   // the start must exist
        pending = start;
    }

    public boolean hasNext() {
        while (pending == null && !open.isEmpty()) {
            if (open.peek().hasNext()) {
                pending = open.peek().next();
            } else {
                open.pop();
                closeQuietly(streams.pop());
            }
        }
        return pending != null;
    }

    public Path next() {
        if (!hasNext()) {
            throw new NoSuchElementException();
        }
        Path path = pending;
        pending = null;
        // The path lies as deep as the directories open above it.
        if (open.size() < maxDepth && Files.isDirectory(path, linkOptions)) {
            try {
                DirectoryStream<Path> entries = Files.newDirectoryStream(path);
                streams.push(entries);
                open.push(entries.iterator());
            } catch (IOException e) {
                throw new UncheckedIOException(e);
            }
        }
        return path;
    }

    public void close() {
        while (!streams.isEmpty()) {
            closeQuietly(streams.pop());
        }
        open.clear();
    }

    private static void closeQuietly(DirectoryStream<Path> stream) {
        try {
            stream.close();
        } catch (IOException e) {
            // a directory stream holds no resource whose release can fail
        }
    }
}
