package java.text;

/** A field of formatted text (NumberFormat.INTEGER_FIELD, FRACTION_FIELD) and where the formatter put it. */
public class FieldPosition {
    private final int field;
    private int beginIndex;
    private int endIndex;

    public FieldPosition(int field) {
        this.field = field;
    }

    public int getField() {
        return field;
    }

    public int getBeginIndex() {
        return beginIndex;
    }

    public int getEndIndex() {
        return endIndex;
    }

    public void setBeginIndex(int bi) {
        beginIndex = bi;
    }

    public void setEndIndex(int ei) {
        endIndex = ei;
    }

    public boolean equals(Object obj) {
        return obj instanceof FieldPosition && ((FieldPosition) obj).field == field
                && ((FieldPosition) obj).beginIndex == beginIndex && ((FieldPosition) obj).endIndex == endIndex;
    }

    public int hashCode() {
        return (field << 24) | (beginIndex << 16) | endIndex;
    }

    public String toString() {
        return getClass().getName() + "[field=" + field + ",attribute=null,beginIndex=" + beginIndex + ",endIndex="
                + endIndex + "]";
    }
}
