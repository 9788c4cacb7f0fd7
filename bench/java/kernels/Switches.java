// Integer kernel: dense switches (tableswitch) in a little stack machine running a fixed
// program, sparse switches (lookupswitch) on scattered keys, and a switch on strings.
public class Switches {
    static final int RUNS = 1200000;
    static final String[] WORDS = {"alpha", "beta", "gamma", "delta", "omega"};

    // Opcodes of the stack machine.
    static final int PUSH = 0, ADD = 1, MUL = 2, DUP = 3, SWAP = 4, DROP = 5, XOR = 6, NEG = 7, HALT = 8;
    static final int[] PROGRAM = {
        PUSH, 7, PUSH, 5, ADD, DUP, MUL, PUSH, 3, SWAP, XOR, DUP, NEG, ADD, PUSH, 9, MUL,
        PUSH, 11, DUP, DROP, ADD, PUSH, 2, MUL, DUP, PUSH, 13, XOR, ADD, NEG, NEG, HALT
    };

    static int execute(int[] program, int[] stack, int seed) {
        int sp = 0;
        stack[sp++] = seed;
        for (int pc = 0;;) {
            switch (program[pc++]) {
                case PUSH: stack[sp++] = program[pc++]; break;
                case ADD: sp--; stack[sp - 1] += stack[sp]; break;
                case MUL: sp--; stack[sp - 1] *= stack[sp]; break;
                case DUP: stack[sp] = stack[sp - 1]; sp++; break;
                case SWAP: { int t = stack[sp - 1]; stack[sp - 1] = stack[sp - 2]; stack[sp - 2] = t; break; }
                case DROP: sp--; break;
                case XOR: sp--; stack[sp - 1] ^= stack[sp]; break;
                case NEG: stack[sp - 1] = -stack[sp - 1]; break;
                case HALT: return stack[sp - 1] + stack[0];
                default: throw new IllegalStateException("bad opcode");
            }
        }
    }

    static int sparse(int key) {
        switch (key) {
            case -100000: return 1;
            case -7: return 2;
            case 3: return 3;
            case 64: return 5;
            case 1000: return 7;
            case 4096: return 11;
            case 99999: return 13;
            case 1 << 20: return 17;
            default: return key & 3;
        }
    }

    static int word(String w) {
        switch (w) {
            case "alpha": return 1;
            case "beta": return 2;
            case "gamma": return 3;
            case "delta": return 4;
            default: return 0;
        }
    }

    public static void main(String[] args) {
        int[] stack = new int[16];
        int[] keys = {-100000, -7, 3, 64, 1000, 4096, 99999, 1 << 20, 5, 77};
        long start = System.nanoTime();
        long sum = 0;
        for (int r = 0; r < RUNS; r++) {
            sum += execute(PROGRAM, stack, r);
            for (int k = 0; k < keys.length; k++) {
                sum += sparse(keys[k] + (r & 1));
            }
            sum += word(WORDS[r % WORDS.length]);
        }
        BenchReport.print("Switches", sum, start);
    }
}
