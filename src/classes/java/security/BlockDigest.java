package java.security;

/**
 * The digests that pad a message into fixed blocks and fold each block into their state; subclasses
 * give the state and the folding step.
 */
abstract class BlockDigest extends MessageDigest implements Cloneable {
    private final int digestLength;
    private final boolean bigEndian;
    private final int lengthBytes;
    private byte[] block;
    private int filled;
    private long count;

    BlockDigest(String algorithm, int blockSize, int digestLength, boolean bigEndian) {
        super(algorithm);
        this.digestLength = digestLength;
        this.bigEndian = bigEndian;
        this.lengthBytes = blockSize / 8;
        this.block = new byte[blockSize];
    }

    static MessageDigest named(String algorithm) {
        switch (algorithm.toUpperCase(java.util.Locale.ROOT)) {
        case "MD5":
            return new Md5(algorithm);
        case "SHA":
        case "SHA1":
        case "SHA-1":
            return new Sha1(algorithm);
        case "SHA-224":
            return new Sha256(algorithm, true);
        case "SHA-256":
            return new Sha256(algorithm, false);
        case "SHA-384":
            return new Sha512(algorithm, true);
        case "SHA-512":
            return new Sha512(algorithm, false);
        default:
            return null;
        }
    }

    /** Folds the block at {@code offset} into the state. */
    abstract void compress(byte[] buf, int offset);

    /** Writes the state as the digest's bytes. */
    abstract void output(byte[] digest);

    abstract void initState();

    protected int engineGetDigestLength() {
        return digestLength;
    }

    protected void engineUpdate(byte input) {
        block[filled++] = input;
        count++;
        if (filled == block.length) {
            compress(block, 0);
            filled = 0;
        }
    }

    protected void engineUpdate(byte[] input, int offset, int len) {
        count += len;
        if (filled > 0) {
            int n = Math.min(len, block.length - filled);
            System.arraycopy(input, offset, block, filled, n);
            filled += n;
            offset += n;
            len -= n;
            if (filled < block.length) {
                return;
            }
            compress(block, 0);
            filled = 0;
        }
        for (; len >= block.length; offset += block.length, len -= block.length) {
            compress(input, offset);
        }
        System.arraycopy(input, offset, block, 0, len);
        filled = len;
    }

    protected byte[] engineDigest() {
        long bits = count << 3;
        block[filled++] = (byte) 0x80;
        if (filled > block.length - lengthBytes) {
            java.util.Arrays.fill(block, filled, block.length, (byte) 0);
            compress(block, 0);
            filled = 0;
        }
        java.util.Arrays.fill(block, filled, block.length, (byte) 0);
        for (int i = 0; i < 8; i++) {
            int at = bigEndian ? block.length - 1 - i : block.length - lengthBytes + i;
            block[at] = (byte) (bits >>> (8 * i));
        }
        compress(block, 0);
        byte[] digest = new byte[digestLength];
        output(digest);
        engineReset();
        return digest;
    }

    protected void engineReset() {
        filled = 0;
        count = 0;
        initState();
    }

    public Object clone() throws CloneNotSupportedException {
        BlockDigest copy = (BlockDigest) super.clone();
        copy.block = block.clone();
        return copy;
    }

    static int intAt(byte[] buf, int offset, boolean bigEndian) {
        if (bigEndian) {
            return (buf[offset] << 24) | ((buf[offset + 1] & 0xff) << 16) | ((buf[offset + 2] & 0xff) << 8)
                    | (buf[offset + 3] & 0xff);
        }
        return (buf[offset] & 0xff) | ((buf[offset + 1] & 0xff) << 8) | ((buf[offset + 2] & 0xff) << 16)
                | (buf[offset + 3] << 24);
    }

    /** Writes the first {@code length} bytes of the big-endian words. */
    static void putBigEndian(int[] words, byte[] out, int length) {
        for (int i = 0; i < length; i++) {
            out[i] = (byte) (words[i >> 2] >>> (24 - 8 * (i & 3)));
        }
    }
}
