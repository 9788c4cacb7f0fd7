// Annotations present at run time, with members of every kind and their defaults, on classes
// (inherited or not), fields, methods and parameters; and dynamic proxies passing calls to a
// handler, with boxed arguments and results, Object's methods, and exceptions declared or not.
import java.lang.annotation.*;
import java.lang.reflect.*;
import java.util.*;

public class AnnotationsAndProxies {
    enum Level { LOW, HIGH }

    @Retention(RetentionPolicy.RUNTIME)
    @Inherited
    @interface Info {
        String name() default "dflt";
        int count() default 1;
        long big() default 5L;
        char ch() default 'x';
        byte b() default 2;
        short s() default 3;
        float f() default 1.5f;
        double d() default 2.5;
        boolean flag() default true;
        Class<?> type() default String.class;
        Level level() default Level.LOW;
        int[] arr() default {1, 2};
        String[] strs() default {};
        Class<?>[] types() default {int.class, int[].class};
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Mark {
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Val {
        String value();
    }

    @Retention(RetentionPolicy.CLASS)
    @interface NotAtRunTime {
    }

    @Info(name = "top", count = 7, arr = {3}, ch = '"', strs = {"a\"b", "c\nd\u00e9"}, level = Level.HIGH, f = Float.NaN)
    @Mark
    @NotAtRunTime
    static class Base {
    }

    @Val("sub")
    static class Sub extends Base {
        @Val("f")
        public int field;

        @Val("m")
        @Deprecated
        public void m(@Val("p") int x, int y) {
        }
    }

    interface Calculator {
        int add(int a, int b);

        double half(double x);

        String name();

        void check(String s) throws java.io.IOException;

        boolean test(long v, char c, Object... rest);
    }

    public static void main(String[] args) throws Exception {
        Info info = Base.class.getAnnotation(Info.class);
        System.out.println(info);
        System.out.println(info.name() + " " + info.count() + " " + info.big() + " " + info.ch() + " " + info.b() + " "
                + info.s() + " " + info.f() + " " + info.d() + " " + info.flag() + " " + info.type().getSimpleName() + " "
                + info.level() + " " + Arrays.toString(info.arr()) + " " + Arrays.toString(info.strs()) + " "
                + info.annotationType().getSimpleName());
        info.arr()[0] = 99;
        System.out.println("arrays are copies: " + info.arr()[0] + "; equal " + info.equals(Base.class.getAnnotation(Info.class))
                + " " + (info.hashCode() == Base.class.getAnnotation(Info.class).hashCode()) + " " + info.equals(null));
        List<String> baseAnnotations = new ArrayList<String>();
        for (Annotation a : Base.class.getAnnotations()) {
            baseAnnotations.add(a.annotationType().getSimpleName());
        }
        System.out.println("on Base " + baseAnnotations + ", NotAtRunTime present " + Base.class.isAnnotationPresent(NotAtRunTime.class));
        List<String> subAnnotations = new ArrayList<String>();
        for (Annotation a : Sub.class.getAnnotations()) {
            subAnnotations.add(a.annotationType().getSimpleName());
        }
        System.out.println("on Sub " + subAnnotations + " declared " + Sub.class.getDeclaredAnnotations().length + " Info "
                + Sub.class.isAnnotationPresent(Info.class) + " Mark " + Sub.class.isAnnotationPresent(Mark.class)
                + " declared Info " + Sub.class.getDeclaredAnnotation(Info.class));
        Method m = Sub.class.getMethod("m", int.class, int.class);
        System.out.println(Sub.class.getField("field").getAnnotation(Val.class) + " " + m.getAnnotation(Val.class).value() + " "
                + m.isAnnotationPresent(Deprecated.class) + " " + m.getAnnotation(Deprecated.class).forRemoval() + " "
                + Arrays.deepToString(m.getParameterAnnotations()) + " " + m.getAnnotationsByType(Val.class).length);
        System.out.println("defaults: " + Info.class.getMethod("count").getDefaultValue() + " "
                + Info.class.getMethod("level").getDefaultValue() + " " + Val.class.getMethod("value").getDefaultValue() + " "
                + Info.class.isAnnotation() + " " + Modifier.toString(Info.class.getModifiers()) + " "
                + Arrays.asList(Info.class.getInterfaces()));

        final List<String> log = new ArrayList<String>();
        InvocationHandler handler = new InvocationHandler() {
            public Object invoke(Object proxy, Method method, Object[] a) throws Throwable {
                log.add(method.getName() + (a == null ? "()" : Arrays.deepToString(a)));
                switch (method.getName()) {
                    case "add":
                        return (Integer) a[0] + (Integer) a[1];
                    case "half":
                        return (Double) a[0] / 2;
                    case "name":
                        return "calc";
                    case "check":
                        if (a[0].equals("io")) {
                            throw new java.io.IOException("declared");
                        }
                        if (a[0].equals("checked")) {
                            throw new Exception("undeclared");
                        }
                        throw new IllegalStateException("unchecked");
                    case "test":
                        return ((Long) a[0]) > 0 && (Character) a[1] == 'y' && ((Object[]) a[2]).length == 2;
                    case "hashCode":
                        return 42;
                    case "equals":
                        return proxy == a[0];
                    default:
                        return "Calculator proxy";
                }
            }
        };
        Calculator calc = (Calculator) Proxy.newProxyInstance(Calculator.class.getClassLoader(),
                new Class<?>[] {Calculator.class}, handler);
        System.out.println(calc.add(2, 3) + " " + calc.half(5) + " " + calc.name() + " " + calc.test(1L, 'y', "a", 2)
                + " " + calc.hashCode() + " " + calc.equals(calc) + " " + calc);
        for (String kind : new String[] {"io", "checked", "runtime"}) {
            try {
                calc.check(kind);
            } catch (Throwable t) {
                System.out.println(kind + ": " + t + (t.getCause() != null ? " caused by " + t.getCause() : ""));
            }
        }
        System.out.println(log);
        System.out.println(Proxy.isProxyClass(calc.getClass()) + " " + Proxy.isProxyClass(Calculator.class) + " "
                + (Proxy.getInvocationHandler(calc) == handler) + " " + (calc instanceof Calculator) + " "
                + Modifier.isFinal(calc.getClass().getModifiers()) + " " + calc.getClass().getSuperclass().getName() + " "
                + (Proxy.newProxyInstance(Calculator.class.getClassLoader(), new Class<?>[] {Calculator.class}, handler)
                .getClass() == calc.getClass()));
        try {
            Proxy.newProxyInstance(null, new Class<?>[] {String.class}, handler);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        Runnable r = (Runnable) Proxy.newProxyInstance(null, new Class<?>[] {Runnable.class}, new InvocationHandler() {
            public Object invoke(Object proxy, Method method, Object[] a) {
                System.out.println("running " + method.getDeclaringClass().getName() + "." + method.getName());
                return null;
            }
        });
        r.run();
        try {
            Calculator nulls = (Calculator) Proxy.newProxyInstance(Calculator.class.getClassLoader(),
                    new Class<?>[] {Calculator.class}, new InvocationHandler() {
                        public Object invoke(Object proxy, Method method, Object[] a) {
                            return null;
                        }
                    });
            nulls.add(1, 2);
        } catch (NullPointerException e) {
            System.out.println("null for an int result: NullPointerException");
        }
    }
}
