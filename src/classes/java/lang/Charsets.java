package java.lang;

/**
 * The character encodings strings convert to and from: UTF-8 (the default), ISO-8859-1 and
 * US-ASCII. An encoding is named by the highest char it encodes directly; other chars become '?'
 * when encoding, and undecodable bytes become U+FFFD when decoding.
 */
final class Charsets {
    static final int UTF_8 = 0xFFFF;
    static final int ISO_8859_1 = 0xFF;
    static final int US_ASCII = 0x7F;

    private Charsets() {
    }

    /** The encoding a charset name stands for. */
    static int limitOf(String charsetName) throws java.io.UnsupportedEncodingException {
        String name = charsetName.toUpperCase().replace('_', '-');
        if (name.equals("UTF-8") || name.equals("UTF8")) {
            return UTF_8;
        }
        if (name.equals("ISO-8859-1") || name.equals("ISO8859-1") || name.equals("LATIN1")) {
            return ISO_8859_1;
        }
        if (name.equals("US-ASCII") || name.equals("ASCII")) {
            return US_ASCII;
        }
        throw new java.io.UnsupportedEncodingException(charsetName);
    }

    static byte[] encode(int limit, char[] chars) {
        if (limit == UTF_8) {
            return encodeUtf8(chars);
        }
        byte[] bytes = new byte[chars.length];
        for (int i = 0; i < chars.length; i++) {
            bytes[i] = (byte) (chars[i] <= limit ? chars[i] : '?');
        }
        return bytes;
    }

    static char[] decode(int limit, byte[] bytes, int offset, int length) {
        if (limit == UTF_8) {
            return decodeUtf8(bytes, offset, length);
        }
        char[] chars = new char[length];
        for (int i = 0; i < length; i++) {
            int b = bytes[offset + i] & 0xFF;
            chars[i] = b <= limit ? (char) b : '\uFFFD';
        }
        return chars;
    }

    private static byte[] encodeUtf8(char[] chars) {
        int size = 0;
        for (int i = 0; i < chars.length; i++) {
            char c = chars[i];
            if (Character.isHighSurrogate(c) && i + 1 < chars.length
                    && Character.isLowSurrogate(chars[i + 1])) {
                size += 4;
                i++;
            } else {
                size += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
            }
        }
        byte[] bytes = new byte[size];
        int at = 0;
        for (int i = 0; i < chars.length; i++) {
            int c = chars[i];
            if (Character.isHighSurrogate(chars[i]) && i + 1 < chars.length
                    && Character.isLowSurrogate(chars[i + 1])) {
                c = Character.toCodePoint(chars[i], chars[++i]);
                bytes[at++] = (byte) (0xF0 | (c >> 18));
                bytes[at++] = (byte) (0x80 | ((c >> 12) & 0x3F));
            } else if (Character.isSurrogate(chars[i])) {
                c = '?';
            }
            if (c >= 0x10000) {
                bytes[at++] = (byte) (0x80 | ((c >> 6) & 0x3F));
                bytes[at++] = (byte) (0x80 | (c & 0x3F));
            } else if (c < 0x80) {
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
        return at == size ? bytes : java.util.Arrays.copyOf(bytes, at);
    }

    private static char[] decodeUtf8(byte[] bytes, int offset, int length) {
        StringBuilder sb = new StringBuilder(length);
        int i = offset;
        int end = offset + length;
        while (i < end) {
            int b = bytes[i++] & 0xFF;
            int extra = b < 0x80 ? 0 : b >= 0xF8 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
            if (extra < 0 || i + extra > end || !continuations(bytes, i, extra)) {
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

    private static boolean continuations(byte[] bytes, int at, int count) {
        for (int k = 0; k < count; k++) {
            if ((bytes[at + k] & 0xC0) != 0x80) {
                return false;
            }
        }
        return true;
    }
}
