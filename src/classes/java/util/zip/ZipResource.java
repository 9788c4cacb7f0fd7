package java.util.zip;

import java.lang.ref.PhantomReference;
import java.lang.ref.ReferenceQueue;
import java.util.HashSet;
import java.util.Set;

/**
 * What an Inflater, a Deflater or a ZipFile holds outside the heap (a zlib stream by its address,
 * an open archive by its number), released once: by end() or close(), or after its owner has been
 * collected without either, when the next one is taken.
 */
final class ZipResource extends PhantomReference<Object> {
    static final int INFLATER = 0;
    static final int DEFLATER = 1;
    static final int ARCHIVE = 2;

    private static final ReferenceQueue<Object> abandoned = new ReferenceQueue<Object>();
    /** The resources not yet released: they keep their references reachable until then. */
    private static final Set<ZipResource> held = new HashSet<ZipResource>();

    private final int kind;
    private long handle;
    private boolean released;

    ZipResource(Object owner, int kind, long handle) {
        super(owner, abandoned);
        this.kind = kind;
        this.handle = handle;
        releaseAbandoned();
        synchronized (held) {
            held.add(this);
        }
    }

    /** The address or number; once released, the exception java raises for its owner. */
    synchronized long handle() {
        if (released) {
            if (kind == ARCHIVE) {
                throw new IllegalStateException("zip file closed");
            }
            throw new NullPointerException((kind == INFLATER ? "Inflater" : "Deflater") + " has been closed");
        }
        return handle;
    }

    synchronized boolean isReleased() {
        return released;
    }

    synchronized void release() {
        if (released) {
            return;
        }
        released = true;
        if (kind == INFLATER) {
            Inflater.end0(handle);
        } else if (kind == DEFLATER) {
            Deflater.end0(handle);
        } else {
            ZipFile.close0((int) handle);
        }
        synchronized (held) {
            held.remove(this);
        }
    }

    private static void releaseAbandoned() {
        for (Object r; (r = abandoned.poll()) != null; ) {
            ((ZipResource) r).release();
        }
    }
}
