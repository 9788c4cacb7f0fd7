package java.security;

/** MD5 (RFC 1321). */
final class Md5 extends BlockDigest {
    private static final int[] SHIFTS = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    /** The integer parts of 2^32 |sin(i + 1)|. */
    private static final int[] SINES = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee,
        0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be,
        0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa,
        0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
        0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c,
        0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05,
        0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039,
        0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1,
        0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
    };

    /** The first state of MD5, and of SHA-1 but for its fifth word. */
    static final int[] START = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

    private int[] state = new int[4];
    private int[] words = new int[16];

    Md5(String algorithm) {
        super(algorithm, 64, 16, false);
        initState();
    }

    void initState() {
        System.arraycopy(START, 0, state, 0, 4);
    }

    void compress(byte[] buf, int offset) {
        for (int i = 0; i < 16; i++) {
            words[i] = intAt(buf, offset + 4 * i, false);
        }
        int a = state[0], b = state[1], c = state[2], d = state[3];
        for (int i = 0; i < 64; i++) {
            int f, g;
            switch (i >> 4) {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                g = (5 * i + 1) & 15;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) & 15;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) & 15;
                break;
            }
            int rotated = Integer.rotateLeft(a + f + SINES[i] + words[g], SHIFTS[((i >> 4) << 2) | (i & 3)]);
            a = d;
            d = c;
            c = b;
            b += rotated;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }

    void output(byte[] digest) {
        for (int i = 0; i < 16; i++) {
            digest[i] = (byte) (state[i >> 2] >>> (8 * (i & 3)));
        }
    }

    public Object clone() throws CloneNotSupportedException {
        Md5 copy = (Md5) super.clone();
        copy.state = state.clone();
        copy.words = new int[16];
        return copy;
    }
}
