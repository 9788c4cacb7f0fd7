package java.util;

/** A growable vector of bits in 64-bit words. */
public class BitSet implements Cloneable, java.io.Serializable {
    private long[] words;
    private int wordsInUse;

    public BitSet() {
        this(64);
    }

    public BitSet(int nbits) {
        if (nbits < 0) {
            throw new NegativeArraySizeException("nbits < 0: " + nbits);
        }
        words = new long[(nbits + 63) >> 6];
    }

    private static void checkIndex(int bitIndex) {
        if (bitIndex < 0) {
            throw new IndexOutOfBoundsException("bitIndex < 0: " + bitIndex);
        }
    }

    private void ensureWords(int count) {
        if (words.length < count) {
            words = Arrays.copyOf(words, Math.max(2 * words.length, count));
        }
        if (wordsInUse < count) {
            wordsInUse = count;
        }
    }

    private void trim() {
        while (wordsInUse > 0 && words[wordsInUse - 1] == 0) {
            wordsInUse--;
        }
    }

    public boolean get(int bitIndex) {
        checkIndex(bitIndex);
        int w = bitIndex >> 6;
        return w < wordsInUse && (words[w] & (1L << bitIndex)) != 0;
    }

    public void set(int bitIndex) {
        checkIndex(bitIndex);
        int w = bitIndex >> 6;
        ensureWords(w + 1);
        words[w] |= 1L << bitIndex;
    }

    public void set(int bitIndex, boolean value) {
        if (value) {
            set(bitIndex);
        } else {
            clear(bitIndex);
        }
    }

    public void set(int fromIndex, int toIndex) {
        for (int i = fromIndex; i < toIndex; i++) {
            set(i);
        }
    }

    public void clear(int bitIndex) {
        checkIndex(bitIndex);
        int w = bitIndex >> 6;
        if (w < wordsInUse) {
            words[w] &= ~(1L << bitIndex);
            trim();
        }
    }

    public void set(int fromIndex, int toIndex, boolean value) {
        if (value) {
            set(fromIndex, toIndex);
        } else {
            clear(fromIndex, toIndex);
        }
    }

    public void flip(int fromIndex, int toIndex) {
        checkRange(fromIndex, toIndex);
        for (int i = fromIndex; i < toIndex; i++) {
            flip(i);
        }
    }

    /** The bits from fromIndex to toIndex, as a set of their own starting at 0. */
    public BitSet get(int fromIndex, int toIndex) {
        checkRange(fromIndex, toIndex);
        BitSet result = new BitSet(toIndex - fromIndex);
        for (int i = nextSetBit(fromIndex); i >= 0 && i < toIndex; i = nextSetBit(i + 1)) {
            result.set(i - fromIndex);
        }
        return result;
    }

    private static void checkRange(int fromIndex, int toIndex) {
        if (fromIndex < 0) {
            throw new IndexOutOfBoundsException("fromIndex < 0: " + fromIndex);
        }
        if (toIndex < 0) {
            throw new IndexOutOfBoundsException("toIndex < 0: " + toIndex);
        }
        if (fromIndex > toIndex) {
            throw new IndexOutOfBoundsException("fromIndex: " + fromIndex + " > toIndex: " + toIndex);
        }
    }

    public void clear(int fromIndex, int toIndex) {
        for (int i = fromIndex; i < toIndex; i++) {
            clear(i);
        }
    }

    public void clear() {
        for (int i = 0; i < wordsInUse; i++) {
            words[i] = 0;
        }
        wordsInUse = 0;
    }

    public void flip(int bitIndex) {
        checkIndex(bitIndex);
        int w = bitIndex >> 6;
        ensureWords(w + 1);
        words[w] ^= 1L << bitIndex;
        trim();
    }

    public int nextSetBit(int fromIndex) {
        if (fromIndex < 0) {
            throw new IndexOutOfBoundsException("fromIndex < 0: " + fromIndex);
        }
        int w = fromIndex >> 6;
        if (w >= wordsInUse) {
            return -1;
        }
        long word = words[w] & (-1L << fromIndex);
        while (true) {
            if (word != 0) {
                return (w << 6) + Long.numberOfTrailingZeros(word);
            }
            if (++w == wordsInUse) {
                return -1;
            }
            word = words[w];
        }
    }

    public int nextClearBit(int fromIndex) {
        if (fromIndex < 0) {
            throw new IndexOutOfBoundsException("fromIndex < 0: " + fromIndex);
        }
        int w = fromIndex >> 6;
        if (w >= wordsInUse) {
            return fromIndex;
        }
        long word = ~words[w] & (-1L << fromIndex);
        while (true) {
            if (word != 0) {
                return (w << 6) + Long.numberOfTrailingZeros(word);
            }
            if (++w == wordsInUse) {
                return wordsInUse << 6;
            }
            word = ~words[w];
        }
    }

    public int length() {
        if (wordsInUse == 0) {
            return 0;
        }
        return 64 * (wordsInUse - 1) + (64 - Long.numberOfLeadingZeros(words[wordsInUse - 1]));
    }

    public int size() {
        return words.length * 64;
    }

    public boolean isEmpty() {
        return wordsInUse == 0;
    }

    public int cardinality() {
        int sum = 0;
        for (int i = 0; i < wordsInUse; i++) {
            sum += Long.bitCount(words[i]);
        }
        return sum;
    }

    public void and(BitSet set) {
        for (int i = 0; i < wordsInUse; i++) {
            words[i] &= i < set.wordsInUse ? set.words[i] : 0;
        }
        trim();
    }

    public void or(BitSet set) {
        ensureWords(set.wordsInUse);
        for (int i = 0; i < set.wordsInUse; i++) {
            words[i] |= set.words[i];
        }
    }

    public void xor(BitSet set) {
        ensureWords(set.wordsInUse);
        for (int i = 0; i < set.wordsInUse; i++) {
            words[i] ^= set.words[i];
        }
        trim();
    }

    public void andNot(BitSet set) {
        for (int i = 0; i < Math.min(wordsInUse, set.wordsInUse); i++) {
            words[i] &= ~set.words[i];
        }
        trim();
    }

    public boolean intersects(BitSet set) {
        for (int i = Math.min(wordsInUse, set.wordsInUse) - 1; i >= 0; i--) {
            if ((words[i] & set.words[i]) != 0) {
                return true;
            }
        }
        return false;
    }

    public int hashCode() {
        long h = 1234;
        for (int i = wordsInUse; --i >= 0;) {
            h ^= words[i] * (i + 1);
        }
        return (int) ((h >> 32) ^ h);
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof BitSet)) {
            return false;
        }
        BitSet set = (BitSet) obj;
        if (wordsInUse != set.wordsInUse) {
            return false;
        }
        for (int i = 0; i < wordsInUse; i++) {
            if (words[i] != set.words[i]) {
                return false;
            }
        }
        return true;
    }

    public Object clone() {
        try {
            BitSet result = (BitSet) super.clone();
            result.words = words.clone();
            return result;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }

    public String toString() {
        StringBuilder b = new StringBuilder("{");
        for (int i = nextSetBit(0); i >= 0; i = nextSetBit(i + 1)) {
            if (b.length() > 1) {
                b.append(", ");
            }
            b.append(i);
        }
        return b.append('}').toString();
    }
}
