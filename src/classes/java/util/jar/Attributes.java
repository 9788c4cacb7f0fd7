package java.util.jar;

import java.io.IOException;
import java.io.OutputStream;
import java.util.Collection;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Objects;
import java.util.Set;

/**
 * The attributes of a manifest section: names compared without regard to case, mapped to
 * strings, kept in the order they were put.
 */
public class Attributes implements Map<Object, Object>, Cloneable {
    protected Map<Object, Object> map;

    public Attributes() {
        this(11);
    }

    public Attributes(int size) {
        map = new LinkedHashMap<Object, Object>(size);
    }

    public Attributes(Attributes attr) {
        map = new LinkedHashMap<Object, Object>(attr);
    }

    public Object get(Object name) {
        return map.get(name);
    }

    public String getValue(String name) {
        return (String) get(new Name(name));
    }

    public String getValue(Name name) {
        return (String) get(name);
    }

    /** ClassCastException unless the name is a Name and the value a String. */
    public Object put(Object name, Object value) {
        return map.put((Name) name, (String) value);
    }

    public String putValue(String name, String value) {
        return (String) put(new Name(name), value);
    }

    public Object remove(Object name) {
        return map.remove(name);
    }

    public boolean containsValue(Object value) {
        return map.containsValue(value);
    }

    public boolean containsKey(Object name) {
        return map.containsKey(name);
    }

    public void putAll(Map<?, ?> attr) {
        if (!(attr instanceof Attributes)) {
            throw new ClassCastException();
        }
        for (Map.Entry<?, ?> e : attr.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    public void clear() {
        map.clear();
    }

    public int size() {
        return map.size();
    }

    public boolean isEmpty() {
        return map.isEmpty();
    }

    public Set<Object> keySet() {
        return map.keySet();
    }

    public Collection<Object> values() {
        return map.values();
    }

    public Set<Map.Entry<Object, Object>> entrySet() {
        return map.entrySet();
    }

    public boolean equals(Object o) {
        return this == o || map.equals(o);
    }

    public int hashCode() {
        return map.hashCode();
    }

    public Object clone() {
        return new Attributes(this);
    }

    /** Writes each attribute as a manifest line, and the empty line that ends the section. */
    void write(OutputStream out) throws IOException {
        for (Map.Entry<Object, Object> e : entrySet()) {
            Manifest.println72(out, e.getKey() + ": " + e.getValue());
        }
        Manifest.println(out);
    }

    /**
     * Writes the main section: the version attribute first; without Manifest-Version or
     * Signature-Version, only the empty line that ends it.
     */
    void writeMain(OutputStream out) throws IOException {
        Name versionName = Name.MANIFEST_VERSION;
        String version = getValue(versionName);
        if (version == null) {
            versionName = Name.SIGNATURE_VERSION;
            version = getValue(versionName);
        }
        if (version != null) {
            Manifest.println72(out, versionName + ": " + version);
            for (Map.Entry<Object, Object> e : entrySet()) {
                if (!versionName.equals(e.getKey())) {
                    Manifest.println72(out, e.getKey() + ": " + e.getValue());
                }
            }
        }
        Manifest.println(out);
    }

    /**
     * An attribute's name: letters, digits, '_' and '-', 1 to 70 of them, of any case; its hash
     * is that of its upper-case form.
     */
    public static class Name {
        public static final Name MANIFEST_VERSION = new Name("Manifest-Version");
        public static final Name SIGNATURE_VERSION = new Name("Signature-Version");
        public static final Name CONTENT_TYPE = new Name("Content-Type");
        public static final Name CLASS_PATH = new Name("Class-Path");
        public static final Name MAIN_CLASS = new Name("Main-Class");
        public static final Name SEALED = new Name("Sealed");
        public static final Name EXTENSION_LIST = new Name("Extension-List");
        public static final Name EXTENSION_NAME = new Name("Extension-Name");
        @Deprecated
        public static final Name EXTENSION_INSTALLATION = new Name("Extension-Installation");
        public static final Name IMPLEMENTATION_TITLE = new Name("Implementation-Title");
        public static final Name IMPLEMENTATION_VERSION = new Name("Implementation-Version");
        public static final Name IMPLEMENTATION_VENDOR = new Name("Implementation-Vendor");
        @Deprecated
        public static final Name IMPLEMENTATION_VENDOR_ID = new Name("Implementation-Vendor-Id");
        @Deprecated
        public static final Name IMPLEMENTATION_URL = new Name("Implementation-URL");
        public static final Name SPECIFICATION_TITLE = new Name("Specification-Title");
        public static final Name SPECIFICATION_VERSION = new Name("Specification-Version");
        public static final Name SPECIFICATION_VENDOR = new Name("Specification-Vendor");
        public static final Name MULTI_RELEASE = new Name("Multi-Release");

        private final String name;
        private final int hashCode;

        public Name(String name) {
            Objects.requireNonNull(name, "name");
            if (!isValid(name)) {
                throw new IllegalArgumentException(name);
            }
            this.name = name;
            int h = 0;
            for (int i = 0; i < name.length(); i++) {
                h = 31 * h + upper(name.charAt(i));
            }
            this.hashCode = h;
        }

        private static boolean isValid(String name) {
            int n = name.length();
            if (n == 0 || n > 70) {
                return false;
            }
            for (int i = 0; i < n; i++) {
                char c = name.charAt(i);
                boolean ok = c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z' || c >= '0' && c <= '9' || c == '_' || c == '-';
                if (!ok) {
                    return false;
                }
            }
            return true;
        }

        private static char upper(char c) {
            return c >= 'a' && c <= 'z' ? (char) (c - ('a' - 'A')) : c;
        }

        public boolean equals(Object o) {
            if (this == o) {
                return true;
            }
            if (!(o instanceof Name)) {
                return false;
            }
            Name other = (Name) o;
            if (other.hashCode != hashCode || other.name.length() != name.length()) {
                return false;
            }
            for (int i = 0; i < name.length(); i++) {
                if (upper(name.charAt(i)) != upper(other.name.charAt(i))) {
                    return false;
                }
            }
            return true;
        }

        public int hashCode() {
            return hashCode;
        }

        public String toString() {
            return name;
        }
    }
}
