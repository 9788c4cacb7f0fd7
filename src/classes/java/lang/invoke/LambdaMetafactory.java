package java.lang.invoke;

/**
 * The bootstrap methods of lambdas and method references. This virtual machine links their call
 * sites itself (it synthesises the class that implements the functional interface); called as
 * methods, they raise UnsupportedOperationException.
 */
public final class LambdaMetafactory {
    public static final int FLAG_SERIALIZABLE = 1 << 0;
    public static final int FLAG_MARKERS = 1 << 1;
    public static final int FLAG_BRIDGES = 1 << 2;

    private LambdaMetafactory() {
    }

    public static CallSite metafactory(MethodHandles.Lookup caller, String interfaceMethodName, MethodType factoryType,
                                       MethodType interfaceMethodType, MethodHandle implementation,
                                       MethodType dynamicMethodType) throws LambdaConversionException {
        throw new UnsupportedOperationException("LambdaMetafactory.metafactory is linked by the virtual machine");
    }

    public static CallSite altMetafactory(MethodHandles.Lookup caller, String interfaceMethodName,
                                          MethodType factoryType, Object... args) throws LambdaConversionException {
        throw new UnsupportedOperationException("LambdaMetafactory.altMetafactory is linked by the virtual machine");
    }
}
