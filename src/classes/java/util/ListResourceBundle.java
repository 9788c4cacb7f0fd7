package java.util;

/** A bundle whose contents a subclass gives as key and value pairs. */
public abstract class ListResourceBundle extends ResourceBundle {
    private HashMap<String, Object> lookup;

    public ListResourceBundle() {
    }

    protected abstract Object[][] getContents();

    public final Object handleGetObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return contents().get(key);
    }

    public Enumeration<String> getKeys() {
        return keysWithParent(contents().keySet());
    }

    protected Set<String> handleKeySet() {
        return contents().keySet();
    }

    private synchronized HashMap<String, Object> contents() {
        if (lookup == null) {
            HashMap<String, Object> map = new HashMap<>();
            for (Object[] pair : getContents()) {
                if (!(pair[0] instanceof String) || pair[1] == null) {
                    throw new NullPointerException();
                }
                map.put((String) pair[0], pair[1]);
            }
            lookup = map;
        }
        return lookup;
    }
}
