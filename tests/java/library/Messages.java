// ResourceBundle from properties files on the class path (UTF-8 and ISO-8859-1) and from
// ListResourceBundle classes, with parent chains, the default locale as fallback and the
// errors for missing bundles and keys; MessageFormat and ChoiceFormat over messages.
import java.text.ChoiceFormat;
import java.text.MessageFormat;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;
import java.util.ListResourceBundle;
import java.util.Locale;
import java.util.MissingResourceException;
import java.util.ResourceBundle;

public class Messages {
    public static class Colors extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"red", "red"}, {"green", "green"}, {"all", new String[] {"red", "green", "blue"}}};
        }
    }

    public static class Colors_fr extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"red", "rouge"}, {"count", 3}};
        }
    }

    public static void main(String[] args) {
        Locale[] locales = {Locale.getDefault(), Locale.ROOT, Locale.FRENCH, new Locale("fr", "CA"), Locale.GERMAN,
            Locale.JAPANESE, Locale.US};
        for (Locale locale : locales) {
            ResourceBundle b = ResourceBundle.getBundle("msgs.Greetings", locale);
            System.out.println("[" + locale + "] bundle locale '" + b.getLocale() + "': " + b.getString("greeting") + " / "
                    + MessageFormat.format(b.getString("farewell"), "Ann") + " / " + sortedKeys(b) + " / "
                    + b.containsKey("only.fr") + " " + b.keySet().size() + " " + b.getBaseBundleName());
        }
        ResourceBundle base = ResourceBundle.getBundle("msgs.Greetings");
        for (int n : new int[] {0, 1, 2, 1234}) {
            System.out.println(MessageFormat.format(base.getString("inbox"), n));
        }
        System.out.println(MessageFormat.format(base.getString("price"), 1234.5, 3) + " | " + base.getString("continued")
                + " | " + base.getString("unicode") + " | '" + base.getString("empty") + "' | "
                + (ResourceBundle.getBundle("msgs.Greetings") == base));
        ResourceBundle colors = ResourceBundle.getBundle("Messages$Colors", Locale.FRENCH);
        System.out.println(colors.getString("red") + " " + colors.getString("green") + " " + colors.getObject("count") + " "
                + String.join(",", colors.getStringArray("all")) + " " + colors.getLocale() + " " + sortedKeys(colors));
        errors(base, colors);
        messageFormats();
    }

    static List<String> sortedKeys(ResourceBundle b) {
        List<String> keys = new ArrayList<>();
        for (Enumeration<String> e = b.getKeys(); e.hasMoreElements(); ) {
            keys.add(e.nextElement());
        }
        Collections.sort(keys);
        return keys;
    }

    static void errors(ResourceBundle base, ResourceBundle colors) {
        try {
            base.getString("nothing");
        } catch (MissingResourceException e) {
            System.out.println(e.getMessage() + " | " + e.getClassName() + " | " + e.getKey());
        }
        try {
            colors.getString("count");
        } catch (ClassCastException e) {
            System.out.println("count is not a String");
        }
        try {
            ResourceBundle.getBundle("msgs.Absent", Locale.FRENCH);
        } catch (MissingResourceException e) {
            System.out.println(e.getMessage() + " | " + e.getClassName() + " | '" + e.getKey() + "'");
        }
    }

    static void messageFormats() {
        System.out.println(MessageFormat.format("Hello {0}, you have {1} messages and {2,number,#.##} points; "
                + "{1,number,integer} {3,number,percent} {4} '{0}' it''s {5,choice,0#none|1#one|1<many {5,number}}",
                "Ann", 1234567, 3.14159, 0.25, null, 5));
        System.out.println(MessageFormat.format("{0} {1} {0}", "x") + " " + MessageFormat.format("{0,number,0.00} {0} {0,number}", 1.005)
                + " " + MessageFormat.format("{0,number,#}|{1}|{2}", 12.5, 3L, (byte) 7) + " "
                + MessageFormat.format("{0}", new java.math.BigDecimal("123456.789123")));
        MessageFormat mf = new MessageFormat("{1} and {0} ''q'' '{'x'}' {2,number,#,##0.0}");
        System.out.println(mf.toPattern() + " | " + mf.format(new Object[] {"a", "b", 12345.678}) + " | " + mf.getFormats().length);
        ChoiceFormat cf = new ChoiceFormat("-1#neg|0#zero|0<small|1#one|2#two|2<more");
        StringBuilder sb = new StringBuilder();
        for (double d : new double[] {-5, -1, 0, 0.5, 1, 1.5, 2, 3, Double.NaN}) {
            sb.append(cf.format(d)).append(' ');
        }
        ChoiceFormat cf2 = new ChoiceFormat(new double[] {1, 2, 3}, new String[] {"a", "b", "c"});
        System.out.println(sb + cf.toPattern() + " " + cf2.format(0) + cf2.format(2.5) + cf2.format(99) + " " + cf2.toPattern());
        for (String bad : new String[] {"{0", "{x}", "{0,foo}", "{0,number,#.#.#}", "a}b", "{-1}"}) {
            try {
                System.out.println(bad + " ok " + new MessageFormat(bad).toPattern());
            } catch (IllegalArgumentException e) {
                System.out.println(bad + " -> " + e.getMessage());
            }
        }
    }
}
