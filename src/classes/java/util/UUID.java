package java.util;

import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.SecureRandom;

/** A 128-bit universally unique identifier (RFC 4122): random, name-based or parsed. */
public final class UUID implements java.io.Serializable, Comparable<UUID> {
    private static SecureRandom random;
    private final long mostSigBits;
    private final long leastSigBits;

    public UUID(long mostSigBits, long leastSigBits) {
        this.mostSigBits = mostSigBits;
        this.leastSigBits = leastSigBits;
    }

    /** Marks 16 bytes as a UUID of the given version and of the RFC's variant. */
    private static UUID stamped(byte[] bytes, int version) {
        bytes[6] = (byte) ((bytes[6] & 0x0f) | (version << 4));
        bytes[8] = (byte) ((bytes[8] & 0x3f) | 0x80);
        long most = 0;
        long least = 0;
        for (int i = 0; i < 8; i++) {
            most = (most << 8) | (bytes[i] & 0xff);
            least = (least << 8) | (bytes[i + 8] & 0xff);
        }
        return new UUID(most, least);
    }

    public static UUID randomUUID() {
        synchronized (UUID.class) {
            if (random == null) {
                random = new SecureRandom();
            }
        }
        byte[] bytes = new byte[16];
        random.nextBytes(bytes);
        return stamped(bytes, 4);
    }

    public static UUID nameUUIDFromBytes(byte[] name) {
        try {
            return stamped(MessageDigest.getInstance("MD5").digest(name), 3);
        } catch (NoSuchAlgorithmException e) {
            throw new InternalError("MD5 not supported", e);
        }
    }

    /** Reads five groups of hex digits between dashes; groups may be shorter than usual. */
    public static UUID fromString(String name) {
        if (name.length() > 36) {
            throw new IllegalArgumentException("UUID string too large");
        }
        int dash1 = name.indexOf('-');
        int dash2 = name.indexOf('-', dash1 + 1);
        int dash3 = name.indexOf('-', dash2 + 1);
        int dash4 = name.indexOf('-', dash3 + 1);
        int dash5 = name.indexOf('-', dash4 + 1);
        if (dash1 < 0 || dash2 < 0 || dash3 < 0 || dash4 < 0 || dash5 >= 0) {
            throw new IllegalArgumentException("Invalid UUID string: " + name);
        }
        long most = hexGroup(name, 0, dash1) & 0xffffffffL;
        most = (most << 16) | (hexGroup(name, dash1 + 1, dash2) & 0xffffL);
        most = (most << 16) | (hexGroup(name, dash2 + 1, dash3) & 0xffffL);
        long least = (hexGroup(name, dash3 + 1, dash4) & 0xffffL) << 48;
        least |= hexGroup(name, dash4 + 1, name.length()) & 0xffffffffffffL;
        return new UUID(most, least);
    }

    /** Parses name[start, end) as a signed hex number, failing as java's parser of a part of a string fails. */
    private static long hexGroup(String name, int start, int end) {
        if (start == end) {
            throw new NumberFormatException("");
        }
        int i = start;
        boolean negative = name.charAt(i) == '-';
        if (negative || name.charAt(i) == '+') {
            i++;
        }
        if (i == end) {
            throw groupError(name, start, end, i);
        }
        long limit = negative ? Long.MIN_VALUE : Long.MAX_VALUE;
        long result = 0;
        for (; i < end; i++) {
            int digit = Character.digit(name.charAt(i), 16);
            if (digit < 0 || Long.compareUnsigned(result, (limit - digit) >>> 4) > 0) {
                throw groupError(name, start, end, i);
            }
            result = (result << 4) | digit;
        }
        return negative ? -result : result;
    }

    private static NumberFormatException groupError(String name, int start, int end, int at) {
        return new NumberFormatException(
                "Error at index " + (at - start) + " in: \"" + name.substring(start, end) + "\"");
    }

    public long getLeastSignificantBits() {
        return leastSigBits;
    }

    public long getMostSignificantBits() {
        return mostSigBits;
    }

    public int version() {
        return (int) ((mostSigBits >> 12) & 0x0f);
    }

    public int variant() {
        return (int) ((leastSigBits >>> (64 - (leastSigBits >>> 62))) & (leastSigBits >> 63));
    }

    private void requireTimeBased() {
        if (version() != 1) {
            throw new UnsupportedOperationException("Not a time-based UUID");
        }
    }

    public long timestamp() {
        requireTimeBased();
        return (mostSigBits & 0x0fffL) << 48 | ((mostSigBits >> 16) & 0x0ffffL) << 32 | mostSigBits >>> 32;
    }

    public int clockSequence() {
        requireTimeBased();
        return (int) ((leastSigBits & 0x3fff000000000000L) >>> 48);
    }

    public long node() {
        requireTimeBased();
        return leastSigBits & 0x0000ffffffffffffL;
    }

    public String toString() {
        return digits(mostSigBits >>> 32, 8) + "-" + digits(mostSigBits >>> 16, 4) + "-" + digits(mostSigBits, 4)
                + "-" + digits(leastSigBits >>> 48, 4) + "-" + digits(leastSigBits, 12);
    }

    /** The low {@code count} hex digits of {@code value}, with leading zeros. */
    private static String digits(long value, int count) {
        char[] out = new char[count];
        for (int i = count - 1; i >= 0; i--, value >>>= 4) {
            out[i] = Character.forDigit((int) (value & 0xf), 16);
        }
        return new String(out);
    }

    public int hashCode() {
        long folded = mostSigBits ^ leastSigBits;
        return (int) (folded >> 32) ^ (int) folded;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof UUID)) {
            return false;
        }
        UUID other = (UUID) obj;
        return mostSigBits == other.mostSigBits && leastSigBits == other.leastSigBits;
    }

    /** Compares the two halves as signed numbers, as java does. */
    public int compareTo(UUID val) {
        int most = Long.compare(mostSigBits, val.mostSigBits);
        return most != 0 ? most : Long.compare(leastSigBits, val.leastSigBits);
    }
}
