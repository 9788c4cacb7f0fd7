package java.lang.annotation;

/** How long annotations of a type are kept: in the source, the class file, or at run time. */
public enum RetentionPolicy {
    SOURCE, CLASS, RUNTIME
}
