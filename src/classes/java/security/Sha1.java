package java.security;

/** SHA-1 (FIPS 180-4). */
final class Sha1 extends BlockDigest {
    private int[] state = new int[5];
    private int[] schedule = new int[80];

    Sha1(String algorithm) {
        super(algorithm, 64, 20, true);
        initState();
    }

    void initState() {
        System.arraycopy(Md5.START, 0, state, 0, 4);
        state[4] = 0xc3d2e1f0;
    }

    void compress(byte[] buf, int offset) {
        int[] w = schedule;
        for (int i = 0; i < 16; i++) {
            w[i] = intAt(buf, offset + 4 * i, true);
        }
        for (int i = 16; i < 80; i++) {
            w[i] = Integer.rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        }
        int a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
        for (int i = 0; i < 80; i++) {
            int f;
            if (i < 20) {
                f = ((b & c) | (~b & d)) + 0x5a827999;
            } else if (i < 40) {
                f = (b ^ c ^ d) + 0x6ed9eba1;
            } else if (i < 60) {
                f = ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdc;
            } else {
                f = (b ^ c ^ d) + 0xca62c1d6;
            }
            int t = Integer.rotateLeft(a, 5) + f + e + w[i];
            e = d;
            d = c;
            c = Integer.rotateLeft(b, 30);
            b = a;
            a = t;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
    }

    void output(byte[] digest) {
        putBigEndian(state, digest, 20);
    }

    public Object clone() throws CloneNotSupportedException {
        Sha1 copy = (Sha1) super.clone();
        copy.state = state.clone();
        copy.schedule = new int[80];
        return copy;
    }
}
