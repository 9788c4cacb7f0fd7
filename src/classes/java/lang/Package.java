package java.lang;

import java.lang.annotation.Annotation;
import java.util.HashMap;

/** A package of classes, by name; it carries no version or annotations of its own. */
public class Package implements java.lang.reflect.AnnotatedElement {
    private static final HashMap<String, Package> packages = new HashMap<String, Package>();

    private final String name;

    private Package(String name) {
        this.name = name;
    }

    static Package named(String name) {
        synchronized (packages) {
            Package p = packages.get(name);
            if (p == null) {
                p = new Package(name);
                packages.put(name, p);
            }
            return p;
        }
    }

    public String getName() {
        return name;
    }

    public String getSpecificationTitle() {
        return null;
    }

    public String getSpecificationVersion() {
        return null;
    }

    public String getSpecificationVendor() {
        return null;
    }

    public String getImplementationTitle() {
        return null;
    }

    public String getImplementationVersion() {
        return null;
    }

    public String getImplementationVendor() {
        return null;
    }

    public boolean isSealed() {
        return false;
    }

    public boolean isSealed(java.net.URL url) {
        return false;
    }

    public <A extends Annotation> A getAnnotation(Class<A> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        return null;
    }

    public Annotation[] getAnnotations() {
        return new Annotation[0];
    }

    public Annotation[] getDeclaredAnnotations() {
        return new Annotation[0];
    }

    public int hashCode() {
        return name.hashCode();
    }

    public String toString() {
        return "package " + name;
    }
}
