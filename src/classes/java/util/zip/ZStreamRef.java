package java.util.zip;

import java.lang.ref.PhantomReference;
import java.lang.ref.ReferenceQueue;
import java.util.HashSet;
import java.util.Set;

/**
 * The zlib stream of an Inflater or a Deflater, by its address in C memory. It is ended once: by
 * end(), or after its owner has been collected without end(), when the next stream is made.
 */
final class ZStreamRef extends PhantomReference<Object> {
    private static final ReferenceQueue<Object> abandoned = new ReferenceQueue<Object>();
    /** The streams not yet ended: they keep their references reachable until then. */
    private static final Set<ZStreamRef> open = new HashSet<ZStreamRef>();

    private final boolean inflater;
    private long address;

    ZStreamRef(Object owner, boolean inflater, long address) {
        super(owner, abandoned);
        this.inflater = inflater;
        this.address = address;
        endAbandoned();
        synchronized (open) {
            open.add(this);
        }
    }

    /** The stream's address; NullPointerException once it has been ended. */
    synchronized long address() {
        if (address == 0) {
            throw new NullPointerException((inflater ? "Inflater" : "Deflater") + " has been closed");
        }
        return address;
    }

    synchronized void end() {
        if (address != 0) {
            if (inflater) {
                Inflater.end0(address);
            } else {
                Deflater.end0(address);
            }
            address = 0;
            synchronized (open) {
                open.remove(this);
            }
        }
    }

    private static void endAbandoned() {
        for (Object r; (r = abandoned.poll()) != null; ) {
            ((ZStreamRef) r).end();
        }
    }
}
