package java.lang.ref;

/**
 * A reference whose referent is never returned: it only tells, through its queue, that the
 * referent has become unreachable. The collector clears it when it queues it.
 */
public class PhantomReference<T> extends Reference<T> {
    public PhantomReference(T referent, ReferenceQueue<? super T> q) {
        super(referent, q);
    }

    public T get() {
        return null;
    }
}
