// Text encodings and buffers: UTF-8 with every kind of malformed input, the UTF-16 forms and
// their byte-order marks, Latin-1 and ASCII with unmappable chars, decoders and encoders that
// report, replace or ignore errors and work a buffer at a time, and byte buffers read and
// written in both byte orders.
import java.nio.*;
import java.nio.charset.*;
import java.util.Arrays;

public class CharsetsAndBuffers {
    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(String.format("%02x", x & 0xff));
        }
        return sb.toString();
    }

    static String escaped(String s) {
        StringBuilder sb = new StringBuilder();
        for (char c : s.toCharArray()) {
            sb.append(c >= 32 && c < 127 ? String.valueOf(c) : String.format("\\u%04x", (int) c));
        }
        return sb.toString();
    }

    static byte[] bytes(int... values) {
        byte[] b = new byte[values.length];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) values[i];
        }
        return b;
    }

    public static void main(String[] args) throws Exception {
        String text = "A\u00e9\u20ac\ud83d\ude00z";
        for (String name : new String[] {"UTF-8", "UTF-16", "UTF-16BE", "UTF-16LE", "ISO-8859-1", "US-ASCII"}) {
            Charset cs = Charset.forName(name);
            byte[] encoded = text.getBytes(cs);
            System.out.println(cs + " " + hex(encoded) + " -> " + escaped(new String(encoded, cs)) + " "
                    + cs.aliases().isEmpty() + " " + cs.canEncode());
        }
        System.out.println(Charset.forName("utf8") + " " + Charset.forName("latin1") + " " + Charset.isSupported("UTF_16LE")
                + " " + Charset.isSupported("EBCDIC-XYZ") + " " + Charset.defaultCharset() + " "
                + StandardCharsets.UTF_8.equals(Charset.forName("UTF-8")));
        try {
            Charset.forName("no-such-charset");
        } catch (UnsupportedCharsetException e) {
            System.out.println("unsupported " + e.getCharsetName());
        }
        try {
            Charset.forName("bad name!");
        } catch (IllegalCharsetNameException e) {
            System.out.println("illegal " + e.getCharsetName());
        }
        try {
            "x".getBytes("no-such");
        } catch (java.io.UnsupportedEncodingException e) {
            System.out.println("UnsupportedEncodingException " + e.getMessage());
        }

        int[][] malformed = {
            {0x80}, {0xc0, 0x80}, {0xc2}, {0xe0, 0x80, 0x80}, {0xe2, 0x82}, {0xe2, 0x82, 0x41}, {0xed, 0xa0, 0x80},
            {0xf0, 0x9f, 0x98}, {0xf4, 0x90, 0x80, 0x80}, {0xf8, 0x88, 0x80, 0x80, 0x80}, {0xff, 0x41}, {0x61, 0xc3, 0xa9, 0xc3}
        };
        for (int[] m : malformed) {
            System.out.println(hex(bytes(m)) + " -> " + escaped(new String(bytes(m), StandardCharsets.UTF_8)));
        }
        System.out.println("lone surrogates: " + hex("a\ud800b\udc00".getBytes(StandardCharsets.UTF_8)) + " "
                + hex("\ud800".getBytes(StandardCharsets.UTF_16BE)) + " " + hex("\u0100".getBytes(StandardCharsets.ISO_8859_1)));
        System.out.println("UTF-16 with marks: " + escaped(new String(bytes(0xff, 0xfe, 0x41, 0x00), "UTF-16")) + " "
                + escaped(new String(bytes(0xfe, 0xff, 0x00, 0x41), "UTF-16")) + " "
                + escaped(new String(bytes(0x00, 0x41, 0x00), "UTF-16")));

        CharsetDecoder reporting = StandardCharsets.UTF_8.newDecoder();
        try {
            reporting.decode(ByteBuffer.wrap(bytes(0x41, 0xc3, 0x28)));
        } catch (MalformedInputException e) {
            System.out.println("report: " + e.getMessage() + " " + e.getInputLength());
        }
        CharsetDecoder ignoring = StandardCharsets.UTF_8.newDecoder().onMalformedInput(CodingErrorAction.IGNORE);
        System.out.println("ignore: " + ignoring.decode(ByteBuffer.wrap(bytes(0x41, 0xc3, 0x28, 0x42))));
        CharsetDecoder replacing = StandardCharsets.US_ASCII.newDecoder().onMalformedInput(CodingErrorAction.REPLACE)
                .replaceWith("?");
        System.out.println("replace: " + replacing.decode(ByteBuffer.wrap(bytes(0x41, 0x80, 0x42))) + " " + replacing.replacement());
        CharsetEncoder enc = StandardCharsets.ISO_8859_1.newEncoder();
        System.out.println("canEncode " + enc.canEncode('\u00ff') + " " + enc.canEncode('\u0100') + " "
                + enc.canEncode("abc") + " " + enc.maxBytesPerChar());
        try {
            enc.encode(CharBuffer.wrap("ab\u20ac"));
        } catch (UnmappableCharacterException e) {
            System.out.println("unmappable " + e.getInputLength());
        }

        // A stream of bytes split at awkward places, decoded piece by piece.
        byte[] all = "h\u00e9llo \ud83d\ude00 w\u00f6rld".getBytes(StandardCharsets.UTF_8);
        CharsetDecoder pieces = StandardCharsets.UTF_8.newDecoder();
        CharBuffer out = CharBuffer.allocate(64);
        ByteBuffer in = ByteBuffer.allocate(4);
        for (int i = 0; i < all.length; i++) {
            in.put(all[i]);
            in.flip();
            CoderResult r = pieces.decode(in, out, i == all.length - 1);
            if (r.isError()) {
                System.out.println("error " + r);
            }
            in.compact();
        }
        pieces.flush(out);
        out.flip();
        System.out.println("pieces: " + escaped(out.toString()) + " " + out.length() + " " + CoderResult.UNDERFLOW + " "
                + CoderResult.malformedForLength(3));

        ByteBuffer bb = ByteBuffer.allocate(32);
        System.out.println(bb + " " + bb.order() + " " + ByteOrder.nativeOrder() + " " + bb.hasArray() + " " + bb.isDirect());
        bb.putInt(0x01020304).putShort((short) -2).putLong(Long.MIN_VALUE + 5).putDouble(1.5).putChar('\u00e9').put((byte) 7);
        System.out.println("big: " + hex(Arrays.copyOf(bb.array(), bb.position())) + " " + bb);
        bb.flip();
        System.out.println(Integer.toHexString(bb.getInt()) + " " + bb.getShort() + " " + bb.getLong() + " " + bb.getDouble() + " "
                + bb.getChar() + " " + bb.get() + " remaining " + bb.remaining());
        bb.clear();
        bb.order(ByteOrder.LITTLE_ENDIAN).putInt(0x01020304).putFloat(-1.0f).putShort(0, (short) 0x0a0b);
        System.out.println("little: " + hex(Arrays.copyOf(bb.array(), 8)) + " " + Integer.toHexString(bb.getInt(0)) + " "
                + bb.getFloat(4) + " " + bb.order());
        ByteBuffer wrapped = ByteBuffer.wrap(bytes(1, 2, 3, 4, 5, 6), 2, 3);
        ByteBuffer slice = wrapped.slice();
        System.out.println(wrapped + " slice " + slice + " " + slice.get(0) + " offset " + slice.arrayOffset() + " "
                + wrapped.duplicate().position() + " " + wrapped.compareTo(slice) + " " + wrapped.equals(slice));
        try {
            slice.position(4);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            slice.getInt();
        } catch (BufferUnderflowException e) {
            System.out.println("underflow");
        }
        ByteBuffer readOnly = wrapped.asReadOnlyBuffer();
        try {
            readOnly.put((byte) 1);
        } catch (ReadOnlyBufferException e) {
            System.out.println("read-only at " + readOnly.position() + " " + readOnly.hasArray());
        }
        ByteBuffer compacting = ByteBuffer.wrap(bytes(9, 8, 7, 6));
        compacting.get();
        compacting.compact();
        System.out.println("compacted " + compacting + " " + hex(compacting.array()));
        CharBuffer cb = CharBuffer.wrap("hello world");
        cb.position(6);
        System.out.println(cb + " " + cb.length() + " " + cb.charAt(1) + " " + cb.subSequence(1, 3) + " " + cb.isReadOnly());
        CharBuffer writable = CharBuffer.allocate(8);
        writable.put("abc").append('d').append("ef", 0, 1);
        writable.flip();
        System.out.println(writable + " " + writable.remaining() + " " + new String(writable.array(), 0, 5));
    }
}
