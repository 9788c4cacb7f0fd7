package java.util;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.net.URL;
import java.nio.charset.StandardCharsets;
import java.util.function.Supplier;
import java.util.stream.Stream;
import java.util.stream.StreamSupport;

/**
 * The providers of a service, named by the files META-INF/services/SERVICE of every class-path
 * entry the loader sees, one class name a line ('#' starts a comment). Providers are found
 * lazily, in the order of the files and of their lines, each name once; the iterator makes each
 * provider with its public constructor without arguments and keeps what it made for the next
 * iterator, until reload().
 */
public final class ServiceLoader<S> implements Iterable<S> {
    /** A provider found: its class, and a new instance of it on each get(). */
    public interface Provider<S> extends Supplier<S> {
        Class<? extends S> type();

        S get();
    }

    private static final String PREFIX = "META-INF/services/";

    private final Class<S> service;
    private final ClassLoader loader;
    /** The providers found so far, and those the iterators made, in order. */
    private final List<Provider<S>> found = new ArrayList<Provider<S>>();
    private final List<S> made = new ArrayList<S>();
    private Lookup lookup;

    private ServiceLoader(Class<S> service, ClassLoader loader) {
        this.service = Objects.requireNonNull(service);
        this.loader = loader;
        reload();
    }

    public static <S> ServiceLoader<S> load(Class<S> service, ClassLoader loader) {
        return new ServiceLoader<S>(service, loader);
    }

    public static <S> ServiceLoader<S> load(Class<S> service) {
        return new ServiceLoader<S>(service, Thread.currentThread().getContextClassLoader());
    }

    /** The providers of the platform: the class library declares none. */
    public static <S> ServiceLoader<S> loadInstalled(Class<S> service) {
        return new ServiceLoader<S>(service, null);
    }

    public synchronized void reload() {
        found.clear();
        made.clear();
        lookup = new Lookup();
    }

    public Iterator<S> iterator() {
        return new Iterator<S>() {
            private int next;

            public boolean hasNext() {
                synchronized (ServiceLoader.this) {
                    return next < made.size() || providerAt(made.size()) != null;
                }
            }

            public S next() {
                synchronized (ServiceLoader.this) {
                    if (next == made.size()) {
                        Provider<S> p = providerAt(next);
                        if (p == null) {
                            throw new NoSuchElementException();
                        }
                        made.add(p.get());
                    }
                    return made.get(next++);
                }
            }
        };
    }

    public Stream<Provider<S>> stream() {
        Iterator<Provider<S>> providers = new Iterator<Provider<S>>() {
            private int next;

            public boolean hasNext() {
                synchronized (ServiceLoader.this) {
                    return providerAt(next) != null;
                }
            }

            public Provider<S> next() {
                synchronized (ServiceLoader.this) {
                    Provider<S> p = providerAt(next);
                    if (p == null) {
                        throw new NoSuchElementException();
                    }
                    next++;
                    return p;
                }
            }
        };
        return StreamSupport.stream(Spliterators.spliteratorUnknownSize(providers, Spliterator.ORDERED), false);
    }

    public Optional<S> findFirst() {
        Iterator<S> it = iterator();
        return it.hasNext() ? Optional.of(it.next()) : Optional.empty();
    }

    public String toString() {
        return "java.util.ServiceLoader[" + service.getName() + "]";
    }

    /** The provider at that place, looked up when it has not been yet; null after the last. */
    private Provider<S> providerAt(int index) {
        while (found.size() <= index) {
            Provider<S> p = lookup.next();
            if (p == null) {
                return null;
            }
            found.add(p);
        }
        return found.get(index);
    }

    private ServiceConfigurationError fail(String msg, Throwable cause) {
        return new ServiceConfigurationError(service.getName() + ": " + msg, cause);
    }

    private ServiceConfigurationError fail(String msg) {
        return new ServiceConfigurationError(service.getName() + ": " + msg);
    }

    /** The configuration files in turn, their names read a file at a time. */
    private final class Lookup {
        private Enumeration<URL> files;
        private final Set<String> seen = new HashSet<String>();
        private Iterator<String> pending = Collections.<String>emptyList().iterator();

        /** The next provider, null after the last. */
        Provider<S> next() {
            while (!pending.hasNext()) {
                URL file = nextFile();
                if (file == null) {
                    return null;
                }
                pending = namesIn(file).iterator();
            }
            return providerOf(pending.next());
        }

        private URL nextFile() {
            if (loader == null) {
                return null;
            }
            try {
                if (files == null) {
                    files = loader.getResources(PREFIX + service.getName());
                }
            } catch (IOException e) {
                throw fail("Error locating configuration files", e);
            }
            return files.hasMoreElements() ? files.nextElement() : null;
        }

        /** The names the file adds, each checked. */
        private List<String> namesIn(URL file) {
            List<String> names = new ArrayList<String>();
            try (InputStream in = file.openStream()) {
                BufferedReader r = new BufferedReader(new InputStreamReader(in, StandardCharsets.UTF_8));
                int lineNumber = 0;
                for (String line; (line = r.readLine()) != null; ) {
                    lineNumber++;
                    String name = checkedName(file, lineNumber, line);
                    if (name != null && seen.add(name)) {
                        names.add(name);
                    }
                }
            } catch (IOException e) {
                throw fail("Error reading configuration file", e);
            }
            return names;
        }

        /** The class name of a line, null when it holds none. */
        private String checkedName(URL file, int lineNumber, String line) {
            int comment = line.indexOf('#');
            if (comment >= 0) {
                line = line.substring(0, comment);
            }
            line = line.trim();
            if (line.isEmpty()) {
                return null;
            }
            if (line.indexOf(' ') >= 0 || line.indexOf('\t') >= 0) {
                throw fail(file + ":" + lineNumber + ": Illegal configuration-file syntax");
            }
            int cp = line.codePointAt(0);
            if (!Character.isJavaIdentifierStart(cp)) {
                throw fail(file + ":" + lineNumber + ": Illegal provider-class name: " + line);
            }
            for (int i = Character.charCount(cp); i < line.length(); i += Character.charCount(cp)) {
                cp = line.codePointAt(i);
                if (!Character.isJavaIdentifierPart(cp) && cp != '.') {
                    throw fail(file + ":" + lineNumber + ": Illegal provider-class name: " + line);
                }
            }
            return line;
        }

        private Provider<S> providerOf(String name) {
            Class<?> c;
            try {
                c = Class.forName(name, false, loader);
            } catch (ClassNotFoundException e) {
                throw fail("Provider " + name + " not found");
            }
            if (!service.isAssignableFrom(c)) {
                throw fail(c.getName() + " not a subtype");
            }
            final Class<? extends S> type = c.asSubclass(service);
            final Constructor<? extends S> constructor;
            try {
                constructor = type.getConstructor();
            } catch (NoSuchMethodException e) {
                throw fail(type.getName() + " Unable to get public no-arg constructor", e);
            }
            return new Provider<S>() {
                public Class<? extends S> type() {
                    return type;
                }

                public S get() {
                    try {
                        return constructor.newInstance();
                    } catch (InvocationTargetException e) {
                        throw fail("Provider " + type.getName() + " could not be instantiated", e.getCause());
                    } catch (ReflectiveOperationException | RuntimeException e) {
                        throw fail("Provider " + type.getName() + " could not be instantiated", e);
                    }
                }
            };
        }
    }
}
