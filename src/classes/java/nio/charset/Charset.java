package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.util.Collections;
import java.util.HashSet;
import java.util.Locale;
import java.util.Set;

/**
 * A named mapping between chars and bytes. This virtual machine has UTF-8 (the default),
 * ISO-8859-1, US-ASCII and the UTF-16 forms; names are looked up without regard to case.
 */
public abstract class Charset implements Comparable<Charset> {
    private static final Charset[] KNOWN = {
        new Utf8(), SingleByte.latin1(), SingleByte.ascii(),
        Utf16.withMark(), Utf16.bigEndian(), Utf16.littleEndian(),
    };

    private final String name;
    private final String[] aliases;

    protected Charset(String canonicalName, String[] aliases) {
        checkName(canonicalName);
        String[] list = aliases == null ? new String[0] : aliases.clone();
        for (String alias : list) {
            checkName(alias);
        }
        this.name = canonicalName;
        this.aliases = list;
    }

    /** Letters, digits and "-+:_." only, beginning with a letter or digit. */
    private static void checkName(String s) {
        boolean legal = !s.isEmpty();
        for (int i = 0; legal && i < s.length(); i++) {
            char c = s.charAt(i);
            boolean alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            legal = alnum || (i > 0 && "-+:_.".indexOf(c) >= 0);
        }
        if (!legal) {
            throw new IllegalCharsetNameException(s);
        }
    }

    private static Charset lookup(String charsetName) {
        if (charsetName == null) {
            throw new IllegalArgumentException("Null charset name");
        }
        checkName(charsetName);
        for (Charset cs : KNOWN) {
            if (cs.name.equalsIgnoreCase(charsetName)) {
                return cs;
            }
            for (String alias : cs.aliases) {
                if (alias.equalsIgnoreCase(charsetName)) {
                    return cs;
                }
            }
        }
        return null;
    }

    public static Charset forName(String charsetName) {
        Charset cs = lookup(charsetName);
        if (cs == null) {
            throw new UnsupportedCharsetException(charsetName);
        }
        return cs;
    }

    public static boolean isSupported(String charsetName) {
        return lookup(charsetName) != null;
    }

    public static Charset defaultCharset() {
        return KNOWN[0];
    }

    public final String name() {
        return name;
    }

    public final Set<String> aliases() {
        Set<String> set = new HashSet<String>();
        Collections.addAll(set, aliases);
        return Collections.unmodifiableSet(set);
    }

    public String displayName() {
        return name;
    }

    public String displayName(Locale locale) {
        return name;
    }

    public final boolean isRegistered() {
        return !name.startsWith("X-") && !name.startsWith("x-");
    }

    public abstract boolean contains(Charset cs);

    public abstract CharsetDecoder newDecoder();

    public abstract CharsetEncoder newEncoder();

    public boolean canEncode() {
        return true;
    }

    /** Decodes the remaining bytes, malformed input replaced. */
    public final CharBuffer decode(ByteBuffer bb) {
        try {
            return newDecoder().onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE).decode(bb);
        } catch (CharacterCodingException e) {
            throw new Error(e);   // replacing coders report nothing
        }
    }

    /** Encodes the remaining chars, malformed input and unmappable chars replaced. */
    public final ByteBuffer encode(CharBuffer cb) {
        try {
            return newEncoder().onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE).encode(cb);
        } catch (CharacterCodingException e) {
            throw new Error(e);   // replacing coders report nothing
        }
    }

    public final ByteBuffer encode(String str) {
        return encode(CharBuffer.wrap(str));
    }

    public final int compareTo(Charset that) {
        return name().compareToIgnoreCase(that.name());
    }

    public final int hashCode() {
        return name().hashCode();
    }

    public final boolean equals(Object ob) {
        return ob instanceof Charset && name.equals(((Charset) ob).name());
    }

    public final String toString() {
        return name();
    }
}
