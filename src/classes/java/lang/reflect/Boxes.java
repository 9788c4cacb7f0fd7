package java.lang.reflect;

/**
 * Primitive values in their boxes, for the reflective calls, field accesses and array accesses:
 * the kind of a primitive type or box, and the widening conversions between kinds.
 */
final class Boxes {
    private Boxes() {
    }

    /** The descriptor letter of a primitive type ('I' for int), or 0 for a reference type. */
    static char kindOf(Class<?> type) {
        if (!type.isPrimitive()) {
            return 0;
        }
        String name = type.getName();
        return name.equals("boolean") ? 'Z' : name.equals("long") ? 'J' : Character.toUpperCase(name.charAt(0));
    }

    /** The letter of the primitive a box holds, or 0 for any other object (and null). */
    static char kindOfBox(Object value) {
        if (value instanceof Integer) {
            return 'I';
        }
        if (value instanceof Long) {
            return 'J';
        }
        if (value instanceof Double) {
            return 'D';
        }
        if (value instanceof Float) {
            return 'F';
        }
        if (value instanceof Boolean) {
            return 'Z';
        }
        if (value instanceof Character) {
            return 'C';
        }
        if (value instanceof Short) {
            return 'S';
        }
        return value instanceof Byte ? 'B' : 0;
    }

    /** Whether a primitive of one kind converts to the other by identity or widening. */
    static boolean widens(char from, char to) {
        if (from == 0 || to == 0) {
            return false;
        }
        if (from == to) {
            return true;
        }
        switch (from) {
            case 'B':
                return "SIJFD".indexOf(to) >= 0;
            case 'S':
            case 'C':
                return "IJFD".indexOf(to) >= 0;
            case 'I':
                return "JFD".indexOf(to) >= 0;
            case 'J':
                return "FD".indexOf(to) >= 0;
            case 'F':
                return to == 'D';
            default:
                return false;
        }
    }

    /** The value as a box of the primitive kind, by a widening conversion; null when there is none. */
    static Object widened(Object value, char to) {
        char from = kindOfBox(value);
        if (!widens(from, to)) {
            return null;
        }
        if (from == to) {
            return value;
        }
        Number n = from == 'C' ? Integer.valueOf((Character) value) : (Number) value;
        switch (to) {
            case 'S':
                return n.shortValue();
            case 'I':
                return n.intValue();
            case 'J':
                return n.longValue();
            case 'F':
                return n.floatValue();
            default:
                return n.doubleValue();
        }
    }

    /** The Java name of a kind ("int"), for messages. */
    static String nameOf(char kind) {
        switch (kind) {
            case 'Z':
                return "boolean";
            case 'B':
                return "byte";
            case 'C':
                return "char";
            case 'S':
                return "short";
            case 'I':
                return "int";
            case 'J':
                return "long";
            case 'F':
                return "float";
            default:
                return "double";
        }
    }
}
