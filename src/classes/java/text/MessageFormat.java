package java.text;

import java.util.ArrayList;
import java.util.Locale;

/**
 * Messages with numbered arguments: text in which {index}, {index,number[,style]} and
 * {index,choice,pattern} stand for the arguments, quotes ('') escape braces and quotes, and a
 * choice result with braces in it is a message of its own. Numbers without a format print as
 * NumberFormat.getInstance does. Date and time arguments and parsing are not supported here.
 */
public class MessageFormat extends Format {
    /** One {index,...} element: its argument, its format (null for the default), its written type and style. */
    private static final class Element {
        int argument;
        Format format;
        String type = "";
        String keyword = "";
    }

    private Locale locale;
    /** Literal texts (Strings) and Elements, in order. */
    private ArrayList<Object> parts = new ArrayList<>();

    public MessageFormat(String pattern) {
        this(pattern, Locale.getDefault());
    }

    public MessageFormat(String pattern, Locale locale) {
        this.locale = locale;
        applyPattern(pattern);
    }

    public static String format(String pattern, Object... arguments) {
        return new MessageFormat(pattern).format(arguments);
    }

    public Locale getLocale() {
        return locale;
    }

    public void setLocale(Locale locale) {
        this.locale = locale;
    }

    // ---- patterns ----

    public void applyPattern(String pattern) {
        ArrayList<Object> result = new ArrayList<>();
        StringBuilder text = new StringBuilder();
        boolean quoted = false;
        for (int i = 0; i < pattern.length(); i++) {
            char c = pattern.charAt(i);
            if (c == '\'') {
                if (i + 1 < pattern.length() && pattern.charAt(i + 1) == '\'') {
                    text.append('\'');
                    i++;
                } else {
                    quoted = !quoted;
                }
            } else if (c == '{' && !quoted) {
                int close = closingBrace(pattern, i);
                if (text.length() > 0) {
                    result.add(text.toString());
                    text.setLength(0);
                }
                result.add(element(pattern.substring(i + 1, close)));
                i = close;
            } else {
                text.append(c);
            }
        }
        if (text.length() > 0) {
            result.add(text.toString());
        }
        parts = result;
    }

    /** The index of the brace that closes the one at open, braces inside quotes not counted. */
    private static int closingBrace(String pattern, int open) {
        int depth = 0;
        boolean quoted = false;
        for (int i = open; i < pattern.length(); i++) {
            char c = pattern.charAt(i);
            if (c == '\'') {
                quoted = !quoted;
            } else if (!quoted && c == '{') {
                depth++;
            } else if (!quoted && c == '}' && --depth == 0) {
                return i;
            }
        }
        throw new IllegalArgumentException("Unmatched braces in the pattern.");
    }

    /** An element from the text between its braces: index[,type[,style]]. */
    private Element element(String body) {
        int comma = body.indexOf(',');
        String index = (comma < 0 ? body : body.substring(0, comma)).trim();
        Element e = new Element();
        try {
            e.argument = Integer.parseInt(index);
        } catch (NumberFormatException ex) {
            throw new IllegalArgumentException("can't parse argument number: " + index);
        }
        if (e.argument < 0) {
            throw new IllegalArgumentException("negative argument number: " + e.argument);
        }
        if (comma < 0) {
            return e;
        }
        String rest = body.substring(comma + 1);
        int second = rest.indexOf(',');
        e.type = (second < 0 ? rest : rest.substring(0, second)).trim().toLowerCase();
        String style = second < 0 ? "" : rest.substring(second + 1);
        e.format = makeFormat(e, style);
        return e;
    }

    private Format makeFormat(Element e, String style) {
        String keyword = style.trim().toLowerCase();
        switch (e.type) {
            case "number":
                e.keyword = keyword.isEmpty() || keyword.equals("integer") || keyword.equals("currency")
                        || keyword.equals("percent") ? keyword : null;
                if (keyword.isEmpty()) {
                    return NumberFormat.getInstance(locale);
                } else if (keyword.equals("integer")) {
                    return NumberFormat.getIntegerInstance(locale);
                } else if (keyword.equals("currency")) {
                    return NumberFormat.getCurrencyInstance(locale);
                } else if (keyword.equals("percent")) {
                    return NumberFormat.getPercentInstance(locale);
                }
                return new DecimalFormat(style, DecimalFormatSymbols.getInstance(locale));
            case "choice":
                e.keyword = null;
                return new ChoiceFormat(style);
            case "date":
            case "time":
                throw new UnsupportedOperationException("MessageFormat " + e.type + " elements");
            default:
                throw new IllegalArgumentException("unknown format type: " + e.type);
        }
    }

    public String toPattern() {
        StringBuilder sb = new StringBuilder();
        for (Object part : parts) {
            if (part instanceof String) {
                String text = (String) part;
                for (int i = 0; i < text.length(); i++) {
                    char c = text.charAt(i);
                    sb.append(c == '{' ? "'{'" : c == '\'' ? "''" : String.valueOf(c));
                }
                continue;
            }
            Element e = (Element) part;
            sb.append('{').append(e.argument);
            if (e.format != null) {
                sb.append(',').append(e.type);
                if (e.keyword == null) {
                    sb.append(',').append(e.format instanceof ChoiceFormat ? ((ChoiceFormat) e.format).toPattern()
                            : ((DecimalFormat) e.format).toPattern());
                } else if (!e.keyword.isEmpty()) {
                    sb.append(',').append(e.keyword);
                }
            }
            sb.append('}');
        }
        return sb.toString();
    }

    // ---- the formats of the elements ----

    private ArrayList<Element> elements() {
        ArrayList<Element> list = new ArrayList<>();
        for (Object part : parts) {
            if (part instanceof Element) {
                list.add((Element) part);
            }
        }
        return list;
    }

    public Format[] getFormats() {
        ArrayList<Element> list = elements();
        Format[] formats = new Format[list.size()];
        for (int i = 0; i < formats.length; i++) {
            formats[i] = list.get(i).format;
        }
        return formats;
    }

    public Format[] getFormatsByArgumentIndex() {
        int max = -1;
        for (Element e : elements()) {
            max = Math.max(max, e.argument);
        }
        Format[] formats = new Format[max + 1];
        for (Element e : elements()) {
            formats[e.argument] = e.format;
        }
        return formats;
    }

    public void setFormat(int formatElementIndex, Format newFormat) {
        Element e = elements().get(formatElementIndex);
        e.format = newFormat;
        e.keyword = null;
        e.type = newFormat instanceof ChoiceFormat ? "choice" : "number";
    }

    public void setFormats(Format[] newFormats) {
        for (int i = 0; i < newFormats.length && i < elements().size(); i++) {
            setFormat(i, newFormats[i]);
        }
    }

    public void setFormatByArgumentIndex(int argumentIndex, Format newFormat) {
        ArrayList<Element> list = elements();
        for (int i = 0; i < list.size(); i++) {
            if (list.get(i).argument == argumentIndex) {
                setFormat(i, newFormat);
            }
        }
    }

    // ---- formatting ----

    public final StringBuffer format(Object[] arguments, StringBuffer result, FieldPosition pos) {
        for (Object part : parts) {
            if (part instanceof String) {
                result.append((String) part);
            } else {
                appendElement(result, (Element) part, arguments);
            }
        }
        return result;
    }

    public final StringBuffer format(Object arguments, StringBuffer result, FieldPosition pos) {
        return format((Object[]) arguments, result, pos);
    }

    private void appendElement(StringBuffer result, Element e, Object[] arguments) {
        if (arguments == null || e.argument >= arguments.length) {
            result.append('{').append(e.argument).append('}');
            return;
        }
        Object arg = arguments[e.argument];
        if (arg == null) {
            result.append("null");
        } else if (e.format != null) {
            String text = e.format.format(arg);
            if (e.format instanceof ChoiceFormat && text.indexOf('{') >= 0) {
                text = new MessageFormat(text, locale).format(arguments);
            }
            result.append(text);
        } else if (arg instanceof Number) {
            result.append(NumberFormat.getInstance(locale).format(arg));
        } else if (arg instanceof java.util.Date) {
            throw new UnsupportedOperationException("MessageFormat of a Date without a date format");
        } else {
            result.append(arg.toString());
        }
    }

    public Object[] parse(String source, ParsePosition pos) {
        throw new UnsupportedOperationException("MessageFormat.parse");
    }

    public Object[] parse(String source) throws ParseException {
        throw new UnsupportedOperationException("MessageFormat.parse");
    }

    public Object parseObject(String source, ParsePosition pos) {
        throw new UnsupportedOperationException("MessageFormat.parseObject");
    }

    public boolean equals(Object obj) {
        return obj instanceof MessageFormat && toPattern().equals(((MessageFormat) obj).toPattern());
    }

    public int hashCode() {
        return toPattern().hashCode();
    }

    public Object clone() {
        MessageFormat copy = (MessageFormat) super.clone();
        copy.parts = new ArrayList<>(parts);
        return copy;
    }
}
