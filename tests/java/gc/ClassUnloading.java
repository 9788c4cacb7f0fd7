import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

// Class loaders made and dropped in a loop: each defines a class, runs its code, and holds a large
// array. The heap cannot hold them all, so the loaders, their classes and the arrays must be
// collected; weak references to the dropped loaders are cleared.
public class ClassUnloading {
    // The class file of this enum, compiled by javac -source 8 -target 8 -g:none:
    //
    //     package gcplugin;
    //
    //     public enum Plugin implements Runnable {
    //         ONE;
    //         static final int[] table = new int[256];
    //         static String name = "plugin";
    //         int runs;
    //
    //         public void run() {
    //             for (int i = 0; i < table.length; i++) table[i] += i;
    //             runs += name.length();
    //         }
    //     }
    static final String CLASS_FILE =
        "cafebabe00000034003f07000201000f6763706c7567696e2f506c7567696e09000100040c000500060100034f4e4501" +
        "00114c6763706c7567696e2f506c7567696e3b09000100080c0009000a0100072456414c5545530100125b4c6763706c" +
        "7567696e2f506c7567696e3b0a000c000d07000a0c000e000f010005636c6f6e6501001428294c6a6176612f6c616e67" +
        "2f4f626a6563743b0a001100120700130c0014001501000e6a6176612f6c616e672f456e756d01000776616c75654f66" +
        "010035284c6a6176612f6c616e672f436c6173733b4c6a6176612f6c616e672f537472696e673b294c6a6176612f6c61" +
        "6e672f456e756d3b0a001100170c001800190100063c696e69743e010016284c6a6176612f6c616e672f537472696e67" +
        "3b492956090001001b0c001c001d0100057461626c650100025b49090001001f0c0020002101000472756e7301000149" +
        "09000100230c002400250100046e616d650100124c6a6176612f6c616e672f537472696e673b0a002700280700290c00" +
        "2a002b0100106a6176612f6c616e672f537472696e670100066c656e6774680100032829490800050a000100170a0001" +
        "002f0c003000310100072476616c75657301001428295b4c6763706c7567696e2f506c7567696e3b080033010006706c" +
        "7567696e0700350100126a6176612f6c616e672f52756e6e61626c6501000676616c756573010004436f646501002528" +
        "4c6a6176612f6c616e672f537472696e673b294c6763706c7567696e2f506c7567696e3b0100095369676e6174757265" +
        "01000328295601000372756e01000d537461636b4d61705461626c650100083c636c696e69743e0100374c6a6176612f" +
        "6c616e672f456e756d3c4c6763706c7567696e2f506c7567696e3b3e3b4c6a6176612f6c616e672f52756e6e61626c65" +
        "3b40310001001100010034000540190005000600000018001c001d000000080024002500000000002000210000101a00" +
        "09000a000000060009003600310001003700000016000100000000000ab20007b6000bc0000cb0000000000009001400" +
        "380001003700000016000200010000000a12012ab80010c00001b0000000000002001800190002003700000013000300" +
        "03000000072a2b1cb70016b100000000003900000002003a0001003b003a00010037000000440004000200000029033c" +
        "1bb2001abea20012b2001a1b5c2e1b604f840101a7ffec2a59b4001eb20022b6002660b5001eb100000001003c000000" +
        "090002fc000201fa0016100a003000310001003700000017000400000000000b04bd00015903b2000353b00000000000" +
        "08003d003a000100370000002d0004000000000021bb000159122c03b7002db30003b8002eb30007110100bc0ab3001a" +
        "1232b30022b1000000000001003900000002003e";

    static final byte[] BYTES = parse(CLASS_FILE);
    static final int LOADERS = 1000;
    static final int BALLAST = 512 * 1024;

    static byte[] parse(String hex) {
        byte[] bytes = new byte[hex.length() / 2];
        for (int i = 0; i < bytes.length; i++) bytes[i] = (byte) Integer.parseInt(hex.substring(2 * i, 2 * i + 2), 16);
        return bytes;
    }

    static final class OneShot extends ClassLoader {
        final byte[] ballast = new byte[BALLAST];

        protected Class<?> findClass(String name) throws ClassNotFoundException {
            if (!name.equals("gcplugin.Plugin")) throw new ClassNotFoundException(name);
            return defineClass(name, BYTES, 0, BYTES.length);
        }
    }

    // Loads the class in a fresh loader and runs it; answers a weak reference to the loader.
    static WeakReference<ClassLoader> useOnce(int[] runs) throws ClassNotFoundException {
        OneShot loader = new OneShot();
        Class<?> c = loader.loadClass("gcplugin.Plugin");
        Runnable plugin = (Runnable) c.getEnumConstants()[0];
        plugin.run();
        plugin.run();
        runs[0] += c.getName().equals("gcplugin.Plugin") && c != Runnable.class ? 1 : 0;
        return new WeakReference<ClassLoader>(loader);
    }

    public static void main(String[] args) throws ClassNotFoundException {
        List<WeakReference<ClassLoader>> dropped = new ArrayList<>();
        int[] runs = {0};
        for (int i = 0; i < LOADERS; i++) dropped.add(useOnce(runs));
        System.gc();
        int alive = 0;
        for (WeakReference<ClassLoader> r : dropped) if (r.get() != null) alive++;
        System.out.println("runs: " + runs[0]);
        // A conservative scan of stacks may keep the odd one a while longer.
        System.out.println("dropped loaders collected: " + (alive <= 10));
    }
}
