package java.lang;

import java.util.Objects;

/** One frame of a stack trace: class, method, source file and line (-1 unknown, -2 native). */
public final class StackTraceElement implements java.io.Serializable {
    private String declaringClass;
    private String methodName;
    private String fileName;
    private int lineNumber;

    public StackTraceElement(String declaringClass, String methodName, String fileName,
                             int lineNumber) {
        if (declaringClass == null || methodName == null) {
            throw new NullPointerException();
        }
        this.declaringClass = declaringClass;
        this.methodName = methodName;
        this.fileName = fileName;
        this.lineNumber = lineNumber;
    }

    public String getClassName() {
        return declaringClass;
    }

    public String getMethodName() {
        return methodName;
    }

    public String getFileName() {
        return fileName;
    }

    public int getLineNumber() {
        return lineNumber;
    }

    public boolean isNativeMethod() {
        return lineNumber == -2;
    }

    public String toString() {
        return declaringClass + "." + methodName + "(" + location() + ")";
    }

    private String location() {
        if (isNativeMethod()) {
            return "Native Method";
        }
        if (fileName == null) {
            return "Unknown Source";
        }
        return lineNumber >= 0 ? fileName + ":" + lineNumber : fileName;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof StackTraceElement)) {
            return false;
        }
        StackTraceElement e = (StackTraceElement) obj;
        return declaringClass.equals(e.declaringClass) && methodName.equals(e.methodName)
                && lineNumber == e.lineNumber && Objects.equals(fileName, e.fileName);
    }

    public int hashCode() {
        return 31 * (31 * declaringClass.hashCode() + methodName.hashCode())
                + Objects.hashCode(fileName) + lineNumber;
    }
}
