import java.text.Normalizer;
import java.util.Random;

// Unicode normalization in its four forms: one line per block of 4096 code points of the planes
// where characters have decompositions or combining classes, with a hash of each form of each code
// point alone; then sequences of letters, combining marks in every order and Hangul jamo drawn at
// random from a fixed seed, each normalized in every form; and isNormalized.
public class NormalizerForms {
    static final Normalizer.Form[] FORMS = Normalizer.Form.values();
    static final int[][] PLANES = {{0, 0x10000}, {0x10000, 0x20000}, {0x2F000, 0x30000}};
    static final int[] POOL = {
        0x41, 0x61, 0x65, 0x6F, 0x300, 0x301, 0x302, 0x308, 0x323, 0x327, 0x31B, 0x345, 0x313, 0x307,
        0x1100, 0x1161, 0x11A8, 0xAC00, 0xAC01, 0x3B1, 0x1F80, 0x1E0A, 0x1E0C, 0xC5, 0x212B, 0x2126,
        0xFB01, 0x304B, 0x3099, 0x309A, 0xF73, 0xFB2, 0xF80, 0x1D15E, 0x1D165, 0x1D16E, 0x16D, 0x31C,
    };

    static int hash(String s, int h) {
        for (int i = 0; i < s.length(); i++) {
            h = h * 31 + s.charAt(i);
        }
        return h * 31 + s.length();
    }

    static String hex(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i = s.offsetByCodePoints(i, 1)) {
            sb.append(sb.length() == 0 ? "" : " ").append(Integer.toHexString(s.codePointAt(i)));
        }
        return sb.toString();
    }

    public static void main(String[] args) {
        for (int[] plane : PLANES) {
            for (int block = plane[0]; block < plane[1]; block += 0x1000) {
                int[] hashes = new int[FORMS.length];
                for (int cp = block; cp < block + 0x1000; cp++) {
                    if (cp >= Character.MIN_SURROGATE && cp <= Character.MAX_SURROGATE) {
                        continue;
                    }
                    String s = new String(Character.toChars(cp));
                    for (int f = 0; f < FORMS.length; f++) {
                        hashes[f] = hash(Normalizer.normalize(s, FORMS[f]), hashes[f]);
                    }
                }
                StringBuilder line = new StringBuilder(Integer.toHexString(block));
                for (int h : hashes) {
                    line.append(' ').append(Integer.toHexString(h));
                }
                System.out.println(line);
            }
        }
        Random random = new Random(16);
        int[] hashes = new int[FORMS.length];
        int normalized = 0;
        for (int t = 0; t < 3000; t++) {
            StringBuilder sb = new StringBuilder();
            for (int n = 1 + random.nextInt(6); n > 0; n--) {
                sb.appendCodePoint(POOL[random.nextInt(POOL.length)]);
            }
            String s = sb.toString();
            for (int f = 0; f < FORMS.length; f++) {
                String out = Normalizer.normalize(s, FORMS[f]);
                hashes[f] = hash(out, hashes[f]);
                normalized += Normalizer.isNormalized(s, FORMS[f]) ? 1 : 0;
                if (t < 12) {
                    System.out.println(hex(s) + " " + FORMS[f] + ": " + hex(out));
                }
            }
        }
        System.out.println("sequences " + Integer.toHexString(hashes[0]) + " " + Integer.toHexString(hashes[1]) + " "
                + Integer.toHexString(hashes[2]) + " " + Integer.toHexString(hashes[3]) + ", normalized " + normalized);
        String word = "Cafe\u0301 \u212Bngstr\u00F6m \uFB01ne \u1100\u1161\u11A8";
        for (Normalizer.Form form : FORMS) {
            System.out.println(form + " " + hex(Normalizer.normalize(word, form)) + " " + Normalizer.isNormalized(word, form));
        }
        System.out.println(Normalizer.normalize("", Normalizer.Form.NFC).isEmpty() + " "
                + Normalizer.normalize(new StringBuilder("e\u0301"), Normalizer.Form.NFC).equals("\u00e9"));
    }
}
