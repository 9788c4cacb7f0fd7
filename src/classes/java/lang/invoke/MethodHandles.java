package java.lang.invoke;

/**
 * Factories of method handles. This virtual machine links the call sites of javac's bootstrap
 * methods itself and hands out no lookups: lookup() and publicLookup() raise
 * UnsupportedOperationException.
 */
public class MethodHandles {
    private MethodHandles() {
    }

    public static Lookup lookup() {
        throw new UnsupportedOperationException("MethodHandles.lookup is not supported by this virtual machine");
    }

    public static Lookup publicLookup() {
        throw new UnsupportedOperationException("MethodHandles.publicLookup is not supported by this virtual machine");
    }

    /** The access of a class, as bootstrap methods receive it. */
    public static final class Lookup {
        public static final int PUBLIC = 1;
        public static final int PRIVATE = 2;
        public static final int PROTECTED = 4;
        public static final int PACKAGE = 8;
        public static final int MODULE = 16;
        public static final int UNCONDITIONAL = 32;
        public static final int ORIGINAL = 64;

        private final Class<?> lookupClass;

        private Lookup(Class<?> lookupClass) {
            this.lookupClass = lookupClass;
        }

        public Class<?> lookupClass() {
            return lookupClass;
        }

        @Override
        public String toString() {
            return lookupClass.getName();
        }
    }
}
