package java.util;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.Reader;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;

/**
 * A bundle read from a properties file: as UTF-8, or as ISO-8859-1 when the bytes are not
 * UTF-8 (files written for older releases).
 */
public class PropertyResourceBundle extends ResourceBundle {
    private final HashMap<String, Object> lookup = new HashMap<>();

    public PropertyResourceBundle(InputStream stream) throws IOException {
        this(readerOf(stream));
    }

    public PropertyResourceBundle(Reader reader) throws IOException {
        Properties properties = new Properties();
        properties.load(reader);
        for (String key : properties.stringPropertyNames()) {
            lookup.put(key, properties.getProperty(key));
        }
    }

    private static Reader readerOf(InputStream stream) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] buffer = new byte[4096];
        for (int n; (n = stream.read(buffer)) > 0; ) {
            bytes.write(buffer, 0, n);
        }
        byte[] all = bytes.toByteArray();
        try {
            StandardCharsets.UTF_8.newDecoder().onMalformedInput(CodingErrorAction.REPORT)
                    .onUnmappableCharacter(CodingErrorAction.REPORT).decode(ByteBuffer.wrap(all));
            return new InputStreamReader(new ByteArrayInputStream(all), StandardCharsets.UTF_8);
        } catch (CharacterCodingException e) {
            return new InputStreamReader(new ByteArrayInputStream(all), StandardCharsets.ISO_8859_1);
        }
    }

    public Object handleGetObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return lookup.get(key);
    }

    public Enumeration<String> getKeys() {
        return keysWithParent(lookup.keySet());
    }

    protected Set<String> handleKeySet() {
        return lookup.keySet();
    }
}
