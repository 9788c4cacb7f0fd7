package java.util;

import java.io.IOException;
import java.io.InputStream;

/**
 * Locale-specific resources by key. getBundle looks for the bundles of the locale and its
 * parents (language and country, then language, then the base bundle), each either a class
 * of that name or a properties file on the class path, and chains what it finds from the most
 * specific to the base; when only the base bundle is found it tries the default locale first.
 * Bundles are cached until clearCache.
 */
public abstract class ResourceBundle {
    private static final HashMap<String, ResourceBundle> CACHE = new HashMap<>();

    protected ResourceBundle parent;
    private Locale locale = Locale.ROOT;
    private String baseName;

    public ResourceBundle() {
    }

    public static final ResourceBundle getBundle(String baseName) {
        return getBundle(baseName, Locale.getDefault(), ClassLoader.getSystemClassLoader());
    }

    public static final ResourceBundle getBundle(String baseName, Locale locale) {
        return getBundle(baseName, locale, ClassLoader.getSystemClassLoader());
    }

    public static ResourceBundle getBundle(String baseName, Locale locale, ClassLoader loader) {
        if (baseName == null || locale == null || loader == null) {
            throw new NullPointerException();
        }
        String key = baseName + "|" + locale + "|" + System.identityHashCode(loader);
        synchronized (CACHE) {
            ResourceBundle cached = CACHE.get(key);
            if (cached != null) {
                return cached;
            }
        }
        ResourceBundle bundle = findChain(baseName, locale, loader);
        Locale fallback = Locale.getDefault();
        if ((bundle == null || bundle.locale.equals(Locale.ROOT)) && !locale.equals(fallback)) {
            ResourceBundle other = findChain(baseName, fallback, loader);
            if (other != null && (bundle == null || !other.locale.equals(Locale.ROOT))) {
                bundle = other;
            }
        }
        if (bundle == null) {
            throw new MissingResourceException("Can't find bundle for base name " + baseName + ", locale " + locale,
                    baseName + "_" + locale, "");
        }
        synchronized (CACHE) {
            CACHE.put(key, bundle);
        }
        return bundle;
    }

    public static final void clearCache() {
        synchronized (CACHE) {
            CACHE.clear();
        }
    }

    public static final void clearCache(ClassLoader loader) {
        clearCache();
    }

    /** The locales whose bundles serve locale, the most specific first, the root last. */
    private static List<Locale> candidates(Locale locale) {
        List<Locale> list = new ArrayList<>();
        if (!locale.getVariant().isEmpty()) {
            list.add(locale);
        }
        if (!locale.getCountry().isEmpty()) {
            list.add(new Locale(locale.getLanguage(), locale.getCountry()));
        }
        if (!locale.getLanguage().isEmpty()) {
            list.add(new Locale(locale.getLanguage()));
        }
        list.add(Locale.ROOT);
        return list;
    }

    /** The most specific bundle found for locale, its parent the next one found; null when none is. */
    private static ResourceBundle findChain(String baseName, Locale locale, ClassLoader loader) {
        List<Locale> candidates = candidates(locale);
        ResourceBundle general = null;
        for (int i = candidates.size() - 1; i >= 0; i--) {
            ResourceBundle b = load(baseName, candidates.get(i), loader);
            if (b != null) {
                b.setParent(general);
                general = b;
            }
        }
        return general;
    }

    private static ResourceBundle load(String baseName, Locale locale, ClassLoader loader) {
        String name = locale.equals(Locale.ROOT) ? baseName : baseName + "_" + locale;
        ResourceBundle bundle = loadClass(name, loader);
        if (bundle == null) {
            bundle = loadProperties(name, loader);
        }
        if (bundle != null) {
            bundle.locale = locale;
            bundle.baseName = baseName;
        }
        return bundle;
    }

    private static ResourceBundle loadClass(String name, ClassLoader loader) {
        try {
            Class<?> c = Class.forName(name, false, loader);
            if (!ResourceBundle.class.isAssignableFrom(c)) {
                return null;
            }
            return (ResourceBundle) c.newInstance();
        } catch (ClassNotFoundException e) {
            return null;
        } catch (InstantiationException e) {
            throw new MissingResourceException("Can't instantiate bundle " + name, name, "");
        } catch (IllegalAccessException e) {
            throw new MissingResourceException("Can't access bundle " + name, name, "");
        }
    }

    private static ResourceBundle loadProperties(String name, ClassLoader loader) {
        InputStream in = loader.getResourceAsStream(name.replace('.', '/') + ".properties");
        if (in == null) {
            return null;
        }
        try {
            try {
                return new PropertyResourceBundle(in);
            } finally {
                in.close();
            }
        } catch (IOException e) {
            throw new MissingResourceException("Can't read bundle " + name + ": " + e.getMessage(), name, "");
        }
    }

    // ---- lookup ----

    public final String getString(String key) {
        return (String) getObject(key);
    }

    public final String[] getStringArray(String key) {
        return (String[]) getObject(key);
    }

    public final Object getObject(String key) {
        for (ResourceBundle b = this; b != null; b = b.parent) {
            Object value = b.handleGetObject(key);
            if (value != null) {
                return value;
            }
        }
        throw new MissingResourceException("Can't find resource for bundle " + getClass().getName() + ", key " + key,
                getClass().getName(), key);
    }

    public boolean containsKey(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        for (ResourceBundle b = this; b != null; b = b.parent) {
            if (b.handleKeySet().contains(key)) {
                return true;
            }
        }
        return false;
    }

    public Set<String> keySet() {
        Set<String> keys = new HashSet<>();
        for (ResourceBundle b = this; b != null; b = b.parent) {
            keys.addAll(b.handleKeySet());
        }
        return keys;
    }

    /** The keys of this bundle itself; by default those getKeys gives that it answers for. */
    protected Set<String> handleKeySet() {
        Set<String> keys = new HashSet<>();
        for (Enumeration<String> e = getKeys(); e.hasMoreElements(); ) {
            String key = e.nextElement();
            if (handleGetObject(key) != null) {
                keys.add(key);
            }
        }
        return keys;
    }

    /** own's keys followed by those of the parents that own does not have. */
    Enumeration<String> keysWithParent(Set<String> own) {
        List<String> keys = new ArrayList<>(own);
        if (parent != null) {
            for (Enumeration<String> e = parent.getKeys(); e.hasMoreElements(); ) {
                String key = e.nextElement();
                if (!own.contains(key)) {
                    keys.add(key);
                }
            }
        }
        return Collections.enumeration(keys);
    }

    public Locale getLocale() {
        return locale;
    }

    public String getBaseBundleName() {
        return baseName;
    }

    protected void setParent(ResourceBundle parent) {
        this.parent = parent;
    }

    protected abstract Object handleGetObject(String key);

    public abstract Enumeration<String> getKeys();
}
