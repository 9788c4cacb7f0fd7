package java.lang.reflect;

import java.lang.annotation.Annotation;
import java.util.ArrayList;
import java.util.List;

/** Something that can carry annotations: classes, fields, methods and constructors. */
public interface AnnotatedElement {
    default boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return getAnnotation(annotationClass) != null;
    }

    <T extends Annotation> T getAnnotation(Class<T> annotationClass);

    Annotation[] getAnnotations();

    Annotation[] getDeclaredAnnotations();

    default <T extends Annotation> T getDeclaredAnnotation(Class<T> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        for (Annotation a : getDeclaredAnnotations()) {
            if (annotationClass == a.annotationType()) {
                return annotationClass.cast(a);
            }
        }
        return null;
    }

    @SuppressWarnings("unchecked")
    default <T extends Annotation> T[] getAnnotationsByType(Class<T> annotationClass) {
        return byType(getAnnotations(), annotationClass);
    }

    default <T extends Annotation> T[] getDeclaredAnnotationsByType(Class<T> annotationClass) {
        return byType(getDeclaredAnnotations(), annotationClass);
    }

    /** The annotations of the type among all. */
    @SuppressWarnings("unchecked")
    static <T extends Annotation> T[] byType(Annotation[] all, Class<T> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        List<T> found = new ArrayList<T>();
        for (Annotation a : all) {
            if (annotationClass == a.annotationType()) {
                found.add(annotationClass.cast(a));
            }
        }
        return found.toArray((T[]) Array.newInstance(annotationClass, found.size()));
    }
}
