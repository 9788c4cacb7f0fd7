// String.format and printf: every conversion and flag the library knows, floating point rounded half up.
public class Formatting { public static void main(String[] a) {
  double[] ds = {0.15, 0.25, 0.35, 1.005, 2.5, -2.5, 123.456, 0.0, -0.0, 1e-7, 1e20, 9.995, 0.5, 1.5, Double.NaN, Double.POSITIVE_INFINITY, 1234567.891, 0.125, 99.99999};
  for (double d : ds) System.out.println(String.format("%.1f|%.2f|%f|%.0f|%10.3f|%-10.1f|%e|%.2e|%+.1f|%08.2f|%,.2f|%(.1f", d, d, d, d, d, d, d, d, d, d, d, d));
  System.out.println(String.format("%d|%5d|%-5d|%05d|%,d|%+d|% d|%(d|%x|%X|%o|%08X|%s|%10s|%-10s|%.2s|%c|%b|%B|%n|%%|%h", -42, 42, 42, 42, 1234567, 42, 42, -42, -1, 255, 8, 255, "str", "r", "l", "abc", 'c', true, null, "hi"));
  System.out.println(String.format("%d %d %d %s %s", (byte) -1, (short) 5, 123456789012L, 1.5, new int[0].length));
  System.out.println(String.format("%x %x %o", (byte) -1, -1L, (short) -1));
  System.out.println(String.format("%.3f %.3f %s", 1.0f, 0.1f, 0.1f));
  System.out.println(String.format("%5.1f%%", 45.25));
  System.out.println(String.format("%1$s %1$s %2$d", "a", 3));
  System.out.println(String.format("%-8s|%8.3e|%g", "x", 12345.678, 0.0001234));
  System.out.printf("%s=%d %.2f%n", "k", 7, 2.345);
  try { String.format("%d", "s"); } catch (java.util.IllegalFormatConversionException e) { System.out.println(e.getMessage()); }
  try { String.format("%d %d", 1); } catch (java.util.MissingFormatArgumentException e) { System.out.println(e.getMessage()); }
  try { String.format("%q", 1); } catch (java.util.UnknownFormatConversionException e) { System.out.println(e.getMessage()); }
}}
