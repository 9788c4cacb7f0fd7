// Code that no path reaches, made of wide instructions: javac drops the handler entry of a try
// whose body only returns but keeps the handler's code, and that code and the code after it use
// locals beyond slot 255 (wide loads, stores and iinc). The compiler steps over it instruction by
// instruction, never into the middle of one.
public class UnreachableWide {
    static int calls;

    static void firstCall(int n) {
        long z0 = 0, z1 = 1, z2 = 2, z3 = 3, z4 = 4, z5 = 5, z6 = 6, z7 = 7, z8 = 8, z9 = 9,
            z10 = 10, z11 = 11, z12 = 12, z13 = 13, z14 = 14, z15 = 15, z16 = 16, z17 = 17, z18 = 18, z19 = 19,
            z20 = 20, z21 = 21, z22 = 22, z23 = 23, z24 = 24, z25 = 25, z26 = 26, z27 = 27, z28 = 28, z29 = 29,
            z30 = 30, z31 = 31, z32 = 32, z33 = 33, z34 = 34, z35 = 35, z36 = 36, z37 = 37, z38 = 38, z39 = 39,
            z40 = 40, z41 = 41, z42 = 42, z43 = 43, z44 = 44, z45 = 45, z46 = 46, z47 = 47, z48 = 48, z49 = 49,
            z50 = 50, z51 = 51, z52 = 52, z53 = 53, z54 = 54, z55 = 55, z56 = 56, z57 = 57, z58 = 58, z59 = 59,
            z60 = 60, z61 = 61, z62 = 62, z63 = 63, z64 = 64, z65 = 65, z66 = 66, z67 = 67, z68 = 68, z69 = 69,
            z70 = 70, z71 = 71, z72 = 72, z73 = 73, z74 = 74, z75 = 75, z76 = 76, z77 = 77, z78 = 78, z79 = 79,
            z80 = 80, z81 = 81, z82 = 82, z83 = 83, z84 = 84, z85 = 85, z86 = 86, z87 = 87, z88 = 88, z89 = 89,
            z90 = 90, z91 = 91, z92 = 92, z93 = 93, z94 = 94, z95 = 95, z96 = 96, z97 = 97, z98 = 98, z99 = 99,
            z100 = 100, z101 = 101, z102 = 102, z103 = 103, z104 = 104, z105 = 105, z106 = 106, z107 = 107, z108 = 108, z109 = 109,
            z110 = 110, z111 = 111, z112 = 112, z113 = 113, z114 = 114, z115 = 115, z116 = 116, z117 = 117, z118 = 118, z119 = 119,
            z120 = 120, z121 = 121, z122 = 122, z123 = 123, z124 = 124, z125 = 125, z126 = 126, z127 = 127, z128 = 128, z129 = 129;
        int w = n;
        calls++;
        try {
            if (true) {
                return;
            }
            w++;
        } catch (RuntimeException e) {
            w += 1000;
            w--;
        }
        while (w-- > 0) {
            z129 += w;
        }
        System.out.println(w + z129);
    }

    public static void main(String[] args) {
        firstCall(5);
        firstCall(-7);
        System.out.println(calls);
    }
}
