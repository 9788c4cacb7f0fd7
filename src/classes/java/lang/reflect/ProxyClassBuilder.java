package java.lang.reflect;

import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;

/**
 * Writes the class file of a proxy class: a final subclass of Proxy that implements the
 * interfaces, with a constructor taking the handler and, for each proxied method, a static
 * Method field and a method that passes the call to the handler: arguments boxed into an array,
 * the result unboxed or cast, checked exceptions the method does not declare wrapped in
 * UndeclaredThrowableException.
 */
final class ProxyClassBuilder {
    private static final int VERSION = 49;   // no stack maps: the code has no branches
    private static final String HANDLER = "java/lang/reflect/InvocationHandler";

    private final ByteArrayOutputStream pool = new ByteArrayOutputStream();
    private final DataOutputStream cp = new DataOutputStream(pool);
    private final HashMap<String, Integer> entries = new HashMap<String, Integer>();
    private int count = 1;
    private final String name;

    ProxyClassBuilder(String slashName) {
        this.name = slashName;
    }

    private int entry(String key, int tag, Object... parts) {
        Integer known = entries.get(key);
        if (known != null) {
            return known;
        }
        try {
            cp.writeByte(tag);
            for (Object part : parts) {
                if (part instanceof String) {
                    cp.writeUTF((String) part);
                } else {
                    cp.writeShort((Integer) part);
                }
            }
        } catch (IOException e) {
            throw new InternalError(e);
        }
        entries.put(key, count);
        return count++;
    }

    private int utf8(String s) {
        return entry("U" + s, 1, s);
    }

    private int classEntry(String slashName) {
        return entry("C" + slashName, 7, utf8(slashName));
    }

    private int member(int tag, String owner, String member, String descriptor) {
        int nat = entry("N" + member + " " + descriptor, 12, utf8(member), utf8(descriptor));
        return entry(tag + owner + "." + member + descriptor, tag, classEntry(owner), nat);
    }

    private int methodRef(String owner, String member, String descriptor) {
        return member(10, owner, member, descriptor);
    }

    static String descriptorOf(Class<?> c) {
        if (c.isPrimitive()) {
            return c == void.class ? "V" : String.valueOf(Boxes.kindOf(c));
        }
        return c.isArray() ? c.getName().replace('.', '/') : "L" + c.getName().replace('.', '/') + ";";
    }

    static String descriptorOf(Method m) {
        StringBuilder sb = new StringBuilder("(");
        for (Class<?> p : m.getParameterTypes()) {
            sb.append(descriptorOf(p));
        }
        return sb.append(')').append(descriptorOf(m.getReturnType())).toString();
    }

    private static String boxOf(char kind) {
        switch (kind) {
            case 'Z':
                return "java/lang/Boolean";
            case 'B':
                return "java/lang/Byte";
            case 'C':
                return "java/lang/Character";
            case 'S':
                return "java/lang/Short";
            case 'I':
                return "java/lang/Integer";
            case 'J':
                return "java/lang/Long";
            case 'F':
                return "java/lang/Float";
            default:
                return "java/lang/Double";
        }
    }

    /** The load instruction for a local of the kind, and the return instruction. */
    private static int loadOp(char kind) {
        return kind == 'J' ? 0x16 : kind == 'F' ? 0x17 : kind == 'D' ? 0x18 : kind == 0 ? 0x19 : 0x15;
    }

    private static int returnOp(char kind) {
        return kind == 'J' ? 0xad : kind == 'F' ? 0xae : kind == 'D' ? 0xaf : kind == 0 ? 0xb0 : 0xac;
    }

    /** One method's bytecode and its exception table. */
    private static final class Code {
        final ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        final List<int[]> handlers = new ArrayList<int[]>();
        int maxStack;
        int maxLocals;

        void op(int... values) {
            for (int v : values) {
                bytes.write(v);
            }
        }

        void op2(int opcode, int index) {
            op(opcode, index >> 8, index & 0xff);
        }

        int at() {
            return bytes.size();
        }
    }

    private Code constructor() {
        Code c = new Code();
        c.op(0x2a, 0x2b);   // aload_0, aload_1
        c.op2(0xb7, methodRef("java/lang/reflect/Proxy", "<init>", "(L" + HANDLER + ";)V"));
        c.op(0xb1);
        c.maxStack = 2;
        c.maxLocals = 2;
        return c;
    }

    /** this.h.invoke(this, mN, new Object[] {args...}), the result converted for the return. */
    private Code proxyMethod(Method m, String field, Class<?>[] rethrown) {
        Code c = new Code();
        Class<?>[] params = m.getParameterTypes();
        int locals = 1;
        c.op(0x2a);
        c.op2(0xb4, member(9, "java/lang/reflect/Proxy", "h", "L" + HANDLER + ";"));
        c.op(0x2a);
        c.op2(0xb2, member(9, name, field, "Ljava/lang/reflect/Method;"));
        if (params.length == 0) {
            c.op(0x01);   // aconst_null
        } else {
            c.op2(0x11, params.length);   // sipush
            c.op2(0xbd, classEntry("java/lang/Object"));
            for (int i = 0; i < params.length; i++) {
                char kind = Boxes.kindOf(params[i]);
                c.op(0x59);   // dup
                c.op2(0x11, i);
                c.op(loadOp(kind), locals);
                if (kind != 0) {
                    c.op2(0xb8, methodRef(boxOf(kind), "valueOf", "(" + kind + ")L" + boxOf(kind) + ";"));
                }
                c.op(0x53);   // aastore
                locals += kind == 'J' || kind == 'D' ? 2 : 1;
            }
        }
        int invoke = member(11, HANDLER, "invoke", "(Ljava/lang/Object;Ljava/lang/reflect/Method;[Ljava/lang/Object;)Ljava/lang/Object;");
        c.op(0xb9, invoke >> 8, invoke & 0xff, 4, 0);   // invokeinterface
        Class<?> result = m.getReturnType();
        char kind = Boxes.kindOf(result);
        if (result == void.class) {
            c.op(0x57, 0xb1);   // pop, return
        } else if (kind != 0) {
            c.op2(0xc0, classEntry(boxOf(kind)));
            c.op2(0xb6, methodRef(boxOf(kind), Boxes.nameOf(kind) + "Value", "()" + kind));
            c.op(returnOp(kind));
        } else {
            c.op2(0xc0, classEntry(result.getName().replace('.', '/')));
            c.op(0xb0);
        }
        int end = c.at();
        for (Class<?> t : rethrown) {
            c.handlers.add(new int[] {0, end, c.at(), classEntry(t.getName().replace('.', '/'))});
        }
        c.op(0xbf);   // athrow: what may pass passes
        c.handlers.add(new int[] {0, end, c.at(), classEntry("java/lang/Throwable")});
        c.op(0x3a, locals);   // astore the undeclared one
        c.op2(0xbb, classEntry("java/lang/reflect/UndeclaredThrowableException"));
        c.op(0x59, 0x19, locals);
        c.op2(0xb7, methodRef("java/lang/reflect/UndeclaredThrowableException", "<init>", "(Ljava/lang/Throwable;)V"));
        c.op(0xbf);
        c.maxStack = 8;
        c.maxLocals = locals + 1;
        return c;
    }

    /** The class file: methods[i] is proxied by a method whose Method object is static field m<i>. */
    byte[] build(Class<?>[] interfaces, Method[] methods, Class<?>[][] rethrown, boolean isPublic) throws IOException {
        List<Code> codes = new ArrayList<Code>();
        List<int[]> heads = new ArrayList<int[]>();   // access, name, descriptor
        codes.add(constructor());
        heads.add(new int[] {0x1, utf8("<init>"), utf8("(L" + HANDLER + ";)V")});
        for (int i = 0; i < methods.length; i++) {
            codes.add(proxyMethod(methods[i], "m" + i, rethrown[i]));
            heads.add(new int[] {0x11, utf8(methods[i].getName()), utf8(descriptorOf(methods[i]))});
        }
        int thisClass = classEntry(name);
        int superClass = classEntry("java/lang/reflect/Proxy");
        int[] interfaceEntries = new int[interfaces.length];
        for (int i = 0; i < interfaces.length; i++) {
            interfaceEntries[i] = classEntry(interfaces[i].getName().replace('.', '/'));
        }
        int[] fieldNames = new int[methods.length];
        int methodDescriptor = utf8("Ljava/lang/reflect/Method;");
        for (int i = 0; i < methods.length; i++) {
            fieldNames[i] = utf8("m" + i);
        }
        int codeName = utf8("Code");
        byte[] poolBytes = pool.toByteArray();

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        out.writeInt(0xCAFEBABE);
        out.writeShort(0);
        out.writeShort(VERSION);
        out.writeShort(count);
        out.write(poolBytes);
        out.writeShort((isPublic ? 0x1 : 0) | 0x10 | 0x20);
        out.writeShort(thisClass);
        out.writeShort(superClass);
        out.writeShort(interfaceEntries.length);
        for (int e : interfaceEntries) {
            out.writeShort(e);
        }
        out.writeShort(methods.length);
        for (int f : fieldNames) {
            out.writeShort(0xa);   // private static
            out.writeShort(f);
            out.writeShort(methodDescriptor);
            out.writeShort(0);
        }
        out.writeShort(codes.size());
        for (int i = 0; i < codes.size(); i++) {
            Code c = codes.get(i);
            int[] head = heads.get(i);
            out.writeShort(head[0]);
            out.writeShort(head[1]);
            out.writeShort(head[2]);
            out.writeShort(1);
            out.writeShort(codeName);
            byte[] code = c.bytes.toByteArray();
            out.writeInt(12 + code.length + 8 * c.handlers.size());
            out.writeShort(c.maxStack);
            out.writeShort(c.maxLocals);
            out.writeInt(code.length);
            out.write(code);
            out.writeShort(c.handlers.size());
            for (int[] h : c.handlers) {
                out.writeShort(h[0]);
                out.writeShort(h[1]);
                out.writeShort(h[2]);
                out.writeShort(h[3]);
            }
            out.writeShort(0);
        }
        out.writeShort(0);
        return bytes.toByteArray();
    }
}
