package java.security;

/** SHA-256 and SHA-224, which starts elsewhere and keeps 28 bytes (FIPS 180-4). */
final class Sha256 extends BlockDigest {
    /** The first 32 bits of SHA-512's round constants. */
    private static final int[] ROUNDS = new int[64];

    static {
        for (int i = 0; i < 64; i++) {
            ROUNDS[i] = (int) (Sha512.ROUNDS[i] >>> 32);
        }
    }

    private final boolean short224;
    private int[] state = new int[8];
    private int[] schedule = new int[64];

    Sha256(String algorithm, boolean short224) {
        super(algorithm, 64, short224 ? 28 : 32, true);
        this.short224 = short224;
        initState();
    }

    /** SHA-256 starts from the high halves of SHA-512's start, SHA-224 from the low halves of SHA-384's. */
    void initState() {
        for (int i = 0; i < 8; i++) {
            state[i] = short224 ? (int) Sha512.START_384[i] : (int) (Sha512.START_512[i] >>> 32);
        }
    }

    void compress(byte[] buf, int offset) {
        int[] w = schedule;
        for (int i = 0; i < 16; i++) {
            w[i] = intAt(buf, offset + 4 * i, true);
        }
        for (int i = 16; i < 64; i++) {
            int s0 = Integer.rotateRight(w[i - 15], 7) ^ Integer.rotateRight(w[i - 15], 18) ^ (w[i - 15] >>> 3);
            int s1 = Integer.rotateRight(w[i - 2], 17) ^ Integer.rotateRight(w[i - 2], 19) ^ (w[i - 2] >>> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        int a = state[0], b = state[1], c = state[2], d = state[3];
        int e = state[4], f = state[5], g = state[6], h = state[7];
        for (int i = 0; i < 64; i++) {
            int s1 = Integer.rotateRight(e, 6) ^ Integer.rotateRight(e, 11) ^ Integer.rotateRight(e, 25);
            int t1 = h + s1 + ((e & f) ^ (~e & g)) + ROUNDS[i] + w[i];
            int s0 = Integer.rotateRight(a, 2) ^ Integer.rotateRight(a, 13) ^ Integer.rotateRight(a, 22);
            int t2 = s0 + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }

    void output(byte[] digest) {
        putBigEndian(state, digest, digest.length);
    }

    public Object clone() throws CloneNotSupportedException {
        Sha256 copy = (Sha256) super.clone();
        copy.state = state.clone();
        copy.schedule = new int[64];
        return copy;
    }
}
