package java.util.zip;

import java.nio.ByteBuffer;

/** A running checksum of a stream of bytes. */
public interface Checksum {
    void update(int b);

    default void update(byte[] b) {
        update(b, 0, b.length);
    }

    void update(byte[] b, int off, int len);

    default void update(ByteBuffer buffer) {
        if (buffer.hasArray()) {
            int position = buffer.position();
            update(buffer.array(), buffer.arrayOffset() + position, buffer.remaining());
            buffer.position(buffer.limit());
            return;
        }
        while (buffer.hasRemaining()) {
            update(buffer.get());
        }
    }

    long getValue();

    void reset();
}
