package java.lang;

/** UTF-8 conversion between chars and bytes, the only encoding this library speaks. */
final class Utf8 {
    private Utf8() {
    }

    static byte[] encode(char[] chars, int offset, int count) {
        int size = 0;
        for (int i = offset; i < offset + count; i++) {
            char c = chars[i];
            size += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
        byte[] bytes = new byte[size];
        int at = 0;
        for (int i = offset; i < offset + count; i++) {
            char c = chars[i];
            if (c < 0x80) {
                bytes[at++] = (byte) c;
            } else if (c < 0x800) {
                bytes[at++] = (byte) (0xC0 | (c >> 6));
                bytes[at++] = (byte) (0x80 | (c & 0x3F));
            } else {
                bytes[at++] = (byte) (0xE0 | (c >> 12));
                bytes[at++] = (byte) (0x80 | ((c >> 6) & 0x3F));
                bytes[at++] = (byte) (0x80 | (c & 0x3F));
            }
        }
        return bytes;
    }

    static char[] decode(byte[] bytes, int offset, int length) {
        StringBuilder sb = new StringBuilder(length);
        int i = offset;
        int end = offset + length;
        while (i < end) {
            int b = bytes[i++] & 0xFF;
            int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
            if (extra < 0 || i + extra > end) {
                sb.append('\uFFFD');
                continue;
            }
            int cp = extra == 0 ? b : b & (0x3F >> extra);
            for (int k = 0; k < extra; k++) {
                cp = (cp << 6) | (bytes[i++] & 0x3F);
            }
            sb.appendCodePoint(cp);
        }
        char[] chars = new char[sb.length()];
        sb.getChars(0, chars.length, chars, 0);
        return chars;
    }
}
