// Unsigned long parsing and division, and the unmodifiable lists of List.of and List.copyOf.
import java.util.*;
public class UnsignedAndListOf { public static void main(String[] a) {
  String[] ss = {"0", "18446744073709551615", "9223372036854775808", "+5", "ffffffffffffffff"};
  for (String s : ss) { try { System.out.println(Long.parseUnsignedLong(s) + " " + Long.toUnsignedString(Long.parseUnsignedLong(s))); } catch (NumberFormatException e) { System.out.println(e.getMessage()); } }
  for (String s : new String[] {"-1", "18446744073709551616", "", "+"}) { try { Long.parseUnsignedLong(s); } catch (NumberFormatException e) { System.out.println(e.getMessage()); } }
  System.out.println(Long.parseUnsignedLong("ffffffffffffffff", 16) + " " + Long.divideUnsigned(-1L, 10) + " " + Long.remainderUnsigned(-1L, 10) + " " + Long.divideUnsigned(-1L, -2L) + " " + Long.divideUnsigned(7, -1L) + " " + Long.remainderUnsigned(-7L, 3));
  System.out.println(Long.toUnsignedString(-1L, 16) + " " + Long.toUnsignedString(-255L, 36) + " " + Long.toUnsignedString(5, 7) + " " + Integer.toUnsignedString(-1, 16) + " " + Integer.toUnsignedString(-8, 8) + " " + Long.toUnsignedString(Long.MIN_VALUE, 10));
  System.out.println(List.of(1, 2, 3) + " " + List.of() + " " + List.copyOf(Arrays.asList("a", "b")));
  try { List.of(1).add(2); } catch (UnsupportedOperationException e) { System.out.println("UOE"); }
  try { List.of(1, null); } catch (NullPointerException e) { System.out.println("NPE"); }
}}
