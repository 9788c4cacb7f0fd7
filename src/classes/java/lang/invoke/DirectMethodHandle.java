package java.lang.invoke;

/** The method handle of a MethodHandle constant: a reference kind and the member's type. */
final class DirectMethodHandle extends MethodHandle {
    /** 1 getField ... 9 invokeInterface, as the class file names them. */
    private final int kind;

    DirectMethodHandle(int kind, MethodType type) {
        super(type);
        this.kind = kind;
    }
}
