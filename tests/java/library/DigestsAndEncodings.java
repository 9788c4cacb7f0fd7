// Message digests, checksums, Base64 and UUIDs checked against known values: digests of
// messages that end on, just before and just after a block boundary, digests fed in pieces
// and cloned midway, checksums of long input, every Base64 flavour with its error messages.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Base64;
import java.util.Collections;
import java.util.List;
import java.util.UUID;
import java.util.zip.Adler32;
import java.util.zip.CRC32;
import java.util.zip.Checksum;

public class DigestsAndEncodings {
    static final String[] ALGORITHMS = {"MD5", "SHA-1", "SHA-224", "SHA-256", "SHA-384", "SHA-512", "sha", "Sha-256"};

    static String hex(byte[] bytes) {
        StringBuilder sb = new StringBuilder();
        for (byte b : bytes) {
            sb.append(Character.forDigit((b >> 4) & 0xf, 16)).append(Character.forDigit(b & 0xf, 16));
        }
        return sb.toString();
    }

    static byte[] message(int length) {
        byte[] m = new byte[length];
        for (int i = 0; i < length; i++) {
            m[i] = (byte) ('a' + i % 26);
        }
        return m;
    }

    static void digests() throws Exception {
        int[] lengths = {0, 3, 55, 56, 63, 64, 65, 111, 112, 127, 128, 129, 1000};
        for (String algorithm : ALGORITHMS) {
            MessageDigest md = MessageDigest.getInstance(algorithm);
            System.out.println(md.getAlgorithm() + " length " + md.getDigestLength() + " " + md.toString().trim());
            for (int length : lengths) {
                System.out.println("  " + length + ": " + hex(md.digest(message(length))));
            }
            // in pieces, and a clone taken midway finishes the same message
            byte[] m = message(300);
            md.update(m, 0, 100);
            md.update(m[100]);
            MessageDigest copy = (MessageDigest) md.clone();
            md.update(ByteBuffer.wrap(m, 101, 199));
            copy.update(m, 101, 199);
            byte[] whole = MessageDigest.getInstance(algorithm).digest(m);
            System.out.println("  pieces " + MessageDigest.isEqual(whole, md.digest()) + " clone "
                    + Arrays.equals(whole, copy.digest()));
            md.update(m);
            md.reset();
            System.out.println("  reset " + hex(md.digest()).equals(hex(md.digest(new byte[0]))));
        }
        try {
            MessageDigest.getInstance("SHA-999");
        } catch (NoSuchAlgorithmException e) {
            System.out.println(e);
        }
        System.out.println("isEqual " + MessageDigest.isEqual(null, new byte[0]) + " "
                + MessageDigest.isEqual(new byte[] {1, 2}, new byte[] {1, 2}) + " "
                + MessageDigest.isEqual(new byte[] {1}, new byte[] {1, 2}));
    }

    static void checksums() {
        byte[][] inputs = {new byte[0], "a".getBytes(StandardCharsets.US_ASCII),
            "123456789".getBytes(StandardCharsets.US_ASCII), message(100000), new byte[70000]};
        Arrays.fill(inputs[4], (byte) 0xff);
        for (Checksum sum : new Checksum[] {new CRC32(), new Adler32()}) {
            for (byte[] input : inputs) {
                sum.reset();
                sum.update(input, 0, input.length);
                long once = sum.getValue();
                sum.reset();
                for (byte b : input) {
                    sum.update(b);
                }
                long byByte = sum.getValue();
                sum.reset();
                sum.update(ByteBuffer.wrap(input));
                System.out.println(sum.getClass().getSimpleName() + " of " + input.length + ": "
                        + Long.toHexString(once) + " " + (once == byByte) + " " + (once == sum.getValue()));
            }
        }
    }

    static String show(byte[] bytes) {
        return new String(bytes, StandardCharsets.ISO_8859_1).replace("\r", "\\r").replace("\n", "\\n");
    }

    static void base64() throws IOException {
        Base64.Encoder[] encoders = {Base64.getEncoder(), Base64.getUrlEncoder(), Base64.getMimeEncoder(),
            Base64.getEncoder().withoutPadding(), Base64.getMimeEncoder(10, new byte[] {'\n'})};
        Base64.Decoder[] decoders = {Base64.getDecoder(), Base64.getUrlDecoder(), Base64.getMimeDecoder(),
            Base64.getDecoder(), Base64.getMimeDecoder()};
        byte[] binary = new byte[70];
        for (int i = 0; i < binary.length; i++) {
            binary[i] = (byte) (i * 37 + 250);
        }
        String[] texts = {"", "f", "fo", "foo", "foob", "fooba", "foobar"};
        for (int e = 0; e < encoders.length; e++) {
            for (String text : texts) {
                byte[] plain = text.getBytes(StandardCharsets.US_ASCII);
                String encoded = encoders[e].encodeToString(plain);
                System.out.print("[" + encoded + "]" + (new String(decoders[e].decode(encoded)).equals(text) ? "" : "!"));
            }
            String encoded = show(encoders[e].encode(binary));
            System.out.println();
            System.out.println("  " + encoded);
            ByteArrayOutputStream sink = new ByteArrayOutputStream();
            OutputStream out = encoders[e].wrap(sink);
            out.write(binary, 0, 5);
            out.write(binary[5]);
            out.write(binary, 6, 64);
            out.close();
            InputStream in = decoders[e].wrap(new ByteArrayInputStream(sink.toByteArray()));
            byte[] back = new byte[100];
            int n = 0;
            for (int got; (got = in.read(back, n, Math.min(7, back.length - n))) > 0;) {
                n += got;
            }
            System.out.println("  streams " + show(sink.toByteArray()).equals(encoded) + " "
                    + Arrays.equals(binary, Arrays.copyOf(back, n)) + " "
                    + Arrays.equals(binary, decoders[e].decode(encoders[e].encode(binary))));
        }
        String[] bad = {"A", "AB=", "ABC", "AB==A", "=", "QQ=x", "A*BC", "QUJD\r\nREVG", "QUJD\nREVG=", "YWJj\u00e9"};
        for (Base64.Decoder decoder : new Base64.Decoder[] {Base64.getDecoder(), Base64.getMimeDecoder()}) {
            for (String text : bad) {
                try {
                    System.out.println("  " + text.replace("\r", "\\r").replace("\n", "\\n") + " -> ["
                            + show(decoder.decode(text)) + "]");
                } catch (IllegalArgumentException e) {
                    System.out.println("  " + text.replace("\r", "\\r").replace("\n", "\\n") + " -> " + e.getMessage());
                }
            }
        }
        byte[] small = new byte[2];
        try {
            Base64.getEncoder().encode(new byte[3], small);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            Base64.getMimeEncoder(8, new byte[] {'A'});
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        ByteBuffer decoded = Base64.getDecoder().decode(ByteBuffer.wrap("aGVsbG8=".getBytes(StandardCharsets.US_ASCII)));
        System.out.println("buffer " + decoded.remaining() + " " + (char) decoded.get(0));
    }

    static void uuids() {
        UUID parsed = UUID.fromString("123e4567-e89b-42d3-a456-426614174000");
        System.out.println(parsed + " v" + parsed.version() + " variant " + parsed.variant() + " hash "
                + parsed.hashCode() + " " + Long.toHexString(parsed.getMostSignificantBits()) + " "
                + Long.toHexString(parsed.getLeastSignificantBits()));
        UUID named = UUID.nameUUIDFromBytes("cjvm".getBytes(StandardCharsets.UTF_8));
        System.out.println(named + " v" + named.version() + " variant " + named.variant());
        UUID random = UUID.randomUUID();
        System.out.println("random v" + random.version() + " variant " + random.variant() + " length "
                + random.toString().length() + " round trip " + UUID.fromString(random.toString()).equals(random)
                + " differs " + !random.equals(UUID.randomUUID()));
        UUID time = UUID.fromString("00000001-0002-1003-8004-000000000005");
        System.out.println("time " + Long.toHexString(time.timestamp()) + " " + time.clockSequence() + " " + time.node());
        try {
            parsed.timestamp();
        } catch (UnsupportedOperationException e) {
            System.out.println(e.getMessage());
        }
        List<UUID> sorted = new ArrayList<UUID>();
        for (String s : new String[] {"ffffffff-0-0-0-0", "1-0-0-0-0", "0-0-0-0-1", "0-0-0-8000-0", "0-0-0-0-0"}) {
            sorted.add(UUID.fromString(s));
        }
        Collections.sort(sorted);
        System.out.println(sorted);
        String[] bad = {"1-2-3-4", "1-2-3-4-5-6", "zz-1-2-3-4", "a-b-c-d-", "1-2-3-4-123456789abcdef01",
            "123e4567-e89b-12d3-a456-4266141740001", "+1-2-3-4-5", "1-2-3-4-1234567890123"};
        for (String s : bad) {
            try {
                System.out.println(s + " -> " + UUID.fromString(s));
            } catch (IllegalArgumentException e) {
                System.out.println(s + " -> " + e);
            }
        }
    }

    public static void main(String[] args) throws Exception {
        digests();
        checksums();
        base64();
        uuids();
    }
}
