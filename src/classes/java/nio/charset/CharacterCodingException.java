package java.nio.charset;

/** Signals bytes or chars that a charset cannot decode or encode. */
public class CharacterCodingException extends java.io.IOException {
    public CharacterCodingException() {
    }
}
