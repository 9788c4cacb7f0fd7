package java.lang.reflect;

import cjvm.internal.Annotations;
import cjvm.internal.ClassAttributes;
import java.lang.annotation.Annotation;
import java.util.Arrays;

/** What methods and constructors share: their parameters, exceptions, annotations and text. */
public abstract class Executable extends AccessibleObject implements Member {
    final Class<?> clazz;
    final int slot;
    final String name;
    final int modifiers;
    final Class<?>[] parameterTypes;
    final Class<?> returnType;
    final Class<?>[] exceptionTypes;

    /** The method at slot of the class's method records, with its types resolved. */
    Executable(Class<?> clazz, int slot, String name, String descriptor, int modifiers) {
        this.clazz = clazz;
        this.slot = slot;
        this.name = name;
        this.modifiers = modifiers;
        Class<?>[] types = ClassAttributes.signatureTypes(descriptor, clazz);
        parameterTypes = Arrays.copyOf(types, types.length - 1);
        returnType = types[types.length - 1];
        String[] exceptions = ClassAttributes.exceptionNames(clazz, slot);
        exceptionTypes = new Class<?>[exceptions.length];
        for (int i = 0; i < exceptions.length; i++) {
            exceptionTypes[i] = ClassAttributes.load(exceptions[i], clazz);
        }
    }

    public Class<?> getDeclaringClass() {
        return clazz;
    }

    public int getModifiers() {
        return modifiers;
    }

    public Class<?>[] getParameterTypes() {
        return parameterTypes.clone();
    }

    public int getParameterCount() {
        return parameterTypes.length;
    }

    public Class<?>[] getExceptionTypes() {
        return exceptionTypes.clone();
    }

    public boolean isVarArgs() {
        return (modifiers & Modifier.VARARGS) != 0;
    }

    public boolean isSynthetic() {
        return (modifiers & Modifier.SYNTHETIC) != 0;
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        return Annotations.find(getDeclaredAnnotations(), annotationClass);
    }

    public Annotation[] getDeclaredAnnotations() {
        return Annotations.of(clazz, ClassAttributes.METHOD, slot);
    }

    public Annotation[][] getParameterAnnotations() {
        return Annotations.ofParameters(clazz, slot, parameterTypes.length);
    }

    /** The arguments as the parameters take them: primitives widened, references checked. */
    final Object[] converted(Object[] args) {
        int given = args == null ? 0 : args.length;
        if (given != parameterTypes.length) {
            throw new IllegalArgumentException("wrong number of arguments");
        }
        Object[] values = new Object[given];
        for (int i = 0; i < given; i++) {
            Class<?> type = parameterTypes[i];
            Object arg = args[i];
            if (type.isPrimitive()) {
                values[i] = Boxes.widened(arg, Boxes.kindOf(type));
                if (values[i] == null) {
                    throw new IllegalArgumentException(arg == null ? null : "argument type mismatch");
                }
            } else if (arg != null && !type.isInstance(arg)) {
                throw new IllegalArgumentException("argument type mismatch");
            } else {
                values[i] = arg;
            }
        }
        return values;
    }

    /** The text of toString: modifiers, then the header, parameters and exceptions. */
    final String sharedToString(int modifierMask, boolean isDefault, String header) {
        StringBuilder sb = new StringBuilder();
        int mod = getModifiers() & modifierMask;
        if (mod != 0 && !isDefault) {
            sb.append(Modifier.toString(mod)).append(' ');
        } else {
            int access = mod & Modifier.ACCESS_MODIFIERS;
            if (access != 0) {
                sb.append(Modifier.toString(access)).append(' ');
            }
            if (isDefault) {
                sb.append("default ");
            }
            mod &= ~Modifier.ACCESS_MODIFIERS;
            if (mod != 0) {
                sb.append(Modifier.toString(mod)).append(' ');
            }
        }
        sb.append(header).append('(');
        appendTypes(sb, parameterTypes);
        sb.append(')');
        if (exceptionTypes.length > 0) {
            sb.append(" throws ");
            appendTypes(sb, exceptionTypes);
        }
        return sb.toString();
    }

    private static void appendTypes(StringBuilder sb, Class<?>[] types) {
        for (int i = 0; i < types.length; i++) {
            sb.append(i == 0 ? "" : ",").append(types[i].getTypeName());
        }
    }

    /** NullPointerException for an instance member used without an object, as java words it. */
    static NullPointerException nullObject() {
        return new NullPointerException("Cannot invoke \"Object.getClass()\" because \"obj\" is null");
    }
}
