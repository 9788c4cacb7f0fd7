package java.lang;

import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;

/** Marks an element that programs should no longer use. */
@Retention(RetentionPolicy.RUNTIME)
public @interface Deprecated {
}
