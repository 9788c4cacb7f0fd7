package java.security;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;

/** Random numbers fit for secrets: every bit comes from the system's /dev/urandom. */
public class SecureRandom extends java.util.Random {
    private static InputStream source;

    public SecureRandom() {
        super(0);
    }

    public SecureRandom(byte[] seed) {
        super(0);
    }

    public static SecureRandom getInstanceStrong() {
        return new SecureRandom();
    }

    public String getAlgorithm() {
        return "NativePRNG";
    }

    public void setSeed(long seed) {
        // the system's generator needs no seed
    }

    public void setSeed(byte[] seed) {
    }

    public byte[] generateSeed(int numBytes) {
        byte[] seed = new byte[numBytes];
        nextBytes(seed);
        return seed;
    }

    public static byte[] getSeed(int numBytes) {
        return new SecureRandom().generateSeed(numBytes);
    }

    public void nextBytes(byte[] bytes) {
        synchronized (SecureRandom.class) {
            try {
                if (source == null) {
                    source = new FileInputStream("/dev/urandom");
                }
                for (int n = 0; n < bytes.length;) {
                    int got = source.read(bytes, n, bytes.length - n);
                    if (got < 0) {
                        throw new IOException("end of /dev/urandom");
                    }
                    n += got;
                }
            } catch (IOException e) {
                throw new ProviderException("the system's random source cannot be read", e);
            }
        }
    }

    protected final int next(int numBits) {
        byte[] b = new byte[4];
        nextBytes(b);
        int v = ((b[0] & 0xff) << 24) | ((b[1] & 0xff) << 16) | ((b[2] & 0xff) << 8) | (b[3] & 0xff);
        return v >>> (32 - numBits);
    }
}
