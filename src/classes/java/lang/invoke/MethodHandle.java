package java.lang.invoke;

import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;

/**
 * A typed reference to a method, constructor or field. This virtual machine makes method handles
 * for the MethodHandle constants of class files; it does not invoke them: the invoke methods, like
 * the combinators, raise UnsupportedOperationException.
 */
public abstract class MethodHandle {
    private final MethodType type;

    MethodHandle(MethodType type) {
        this.type = type;
    }

    public MethodType type() {
        return type;
    }

    /** Called with the argument and result types of each call site (not linked here). */
    @PolymorphicSignature
    public final native Object invokeExact(Object... args) throws Throwable;

    @PolymorphicSignature
    public final native Object invoke(Object... args) throws Throwable;

    public Object invokeWithArguments(Object... arguments) throws Throwable {
        throw unsupported("invokeWithArguments");
    }

    public Object invokeWithArguments(java.util.List<?> arguments) throws Throwable {
        throw unsupported("invokeWithArguments");
    }

    public MethodHandle asType(MethodType newType) {
        if (newType.equals(type)) {
            return this;
        }
        throw unsupported("asType");
    }

    public MethodHandle bindTo(Object x) {
        throw unsupported("bindTo");
    }

    public boolean isVarargsCollector() {
        return false;
    }

    public MethodHandle asFixedArity() {
        return this;
    }

    @Override
    public String toString() {
        return "MethodHandle" + type;
    }

    static UnsupportedOperationException unsupported(String name) {
        return new UnsupportedOperationException("MethodHandle." + name + " is not supported by this virtual machine");
    }

    /** Marks the methods whose descriptor is the call site's. */
    @Target({ElementType.METHOD})
    @Retention(RetentionPolicy.RUNTIME)
    @interface PolymorphicSignature {
    }
}
