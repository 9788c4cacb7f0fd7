#!/usr/bin/env python3
"""Writes the tables of the class library's Unicode data out of the Unicode Character Database as
Debian's unicode-data package installs it (/usr/share/unicode):

- src/classes/java/lang/CharacterData.java, which java.lang.Character answers from: general
  categories, simple case mappings, numeric values and the Other_Lowercase, Other_Uppercase and
  Other_Alphabetic properties;
- src/classes/java/text/NormalizerData.java, which java.text.Normalizer normalizes by: canonical
  combining classes, decomposition mappings and the pairs that compose.

Code points assigned after Unicode 13.0, the version of Java 17, stay unassigned, and the few
properties of older code points that later versions changed are set back (AMENDED below).

  scripts/unicode_tables.py character|normalizer [UCD_DIR] > FILE
"""
import os
import sys

VERSION = (13, 0)
# Character's type constants, by the two-letter category names of the database.
CATEGORIES = {
    "Cn": 0, "Lu": 1, "Ll": 2, "Lt": 3, "Lm": 4, "Lo": 5, "Mn": 6, "Me": 7, "Mc": 8, "Nd": 9, "Nl": 10,
    "No": 11, "Zs": 12, "Zl": 13, "Zp": 14, "Cc": 15, "Cf": 16, "Co": 18, "Cs": 19, "Pd": 20, "Ps": 21,
    "Pe": 22, "Pc": 23, "Po": 24, "Sm": 25, "Sc": 26, "Sk": 27, "So": 28, "Pi": 29, "Pf": 30,
}
LIMIT = 0x110000
# Code points whose properties in Unicode 13.0 differ from those of later versions of the database:
# categories as they were, and the code points that later joined a property.
AMENDED_CATEGORIES = {0x1734: "Mn"}
LATER_MEMBERS = {
    "Other_Lowercase": {0x10FC, 0xAB69},
    "Other_Uppercase": set(),
    "Other_Alphabetic": {0x0C04, 0x0F82, 0x0F83, 0x11080, 0x11081},
}
# getNumericValue gives the Latin letters and their fullwidth forms the values 10 to 35.
LETTERS_AS_DIGITS = (ord("A"), ord("a"), 0xFF21, 0xFF41)
# The value getNumericValue gives a character whose numeric value is no integer that fits.
NOT_AN_INT = -2
# Unicode escapes are read before string literals: these chars need the literal's own escapes.
ESCAPES = {0x0A: "\\n", 0x0D: "\\r", 0x22: '\\"', 0x5C: "\\\\"}


def ranges_of(path, wanted=None):
    """(first, last, value) of every data line of a file in the database's range format."""
    for line in open(path, encoding="utf-8"):
        line = line.split("#")[0].strip()
        if not line:
            continue
        cps, value = [f.strip() for f in line.split(";")[:2]]
        first, _, last = cps.partition("..")
        if wanted is None or value == wanted:
            yield int(first, 16), int(last or first, 16), value


def assigned_by_version(ucd):
    """Whether each code point was assigned by VERSION."""
    old = bytearray(LIMIT)
    for first, last, age in ranges_of(os.path.join(ucd, "DerivedAge.txt")):
        if tuple(int(p) for p in age.split(".")) <= VERSION:
            old[first:last + 1] = b"\1" * (last + 1 - first)
    return old


def unicode_data(ucd, old):
    """(code point, fields) of every code point of UnicodeData.txt assigned by VERSION, the
    ranges that the file gives by their first and last lines included."""
    range_start = None
    for line in open(os.path.join(ucd, "UnicodeData.txt"), encoding="utf-8"):
        f = line.rstrip("\n").split(";")
        cp, name = int(f[0], 16), f[1]
        if name.endswith(", First>"):
            range_start = cp
            continue
        first = range_start if name.endswith(", Last>") else cp
        range_start = None
        for c in range(first, cp + 1):
            if old[c]:
                yield c, f


def numeric_value(text):
    """getNumericValue's answer for the numeric value field of the database."""
    if "/" in text or text.startswith("-") or int(text) >= 2 ** 31:
        return NOT_AN_INT
    return int(text)


def character_tables(ucd, old):
    """The category of every code point, and the maps of code points to their upper and lower
    case offsets and to their numeric values, for the code points that have them."""
    cat = bytearray(LIMIT)
    upper, lower, numeric = {}, {}, {}
    for cp, f in unicode_data(ucd, old):
        cat[cp] = CATEGORIES[AMENDED_CATEGORIES.get(cp, f[2])]
        if f[12]:
            upper[cp] = int(f[12], 16) - cp
        if f[13]:
            lower[cp] = int(f[13], 16) - cp
        if f[8]:
            numeric[cp] = numeric_value(f[8])
    for first in LETTERS_AS_DIGITS:
        for i in range(26):
            numeric[first + i] = 10 + i
    return cat, upper, lower, numeric


def runs(values):
    """(start, value) where the value changes."""
    out = []
    for cp in range(LIMIT):
        if not out or out[-1][1] != values[cp]:
            out.append((cp, values[cp]))
    return out


def value_runs(values):
    """The map of code points to values as runs (first, last, stride, value, step): the code
    points first, first + stride, ... up to last, with the values value, value + step, ..."""
    out = []
    for cp in sorted(values):
        v = values[cp]
        if out:
            first, last, stride, value, step = out[-1]
            if first == last and cp - last in (1, 2) and v - value in (0, 1):
                out[-1] = (first, cp, cp - last, value, v - value)
                continue
            if first != last and cp == last + stride and v == value + (cp - first) // stride * step:
                out[-1] = (first, cp, stride, value, step)
                continue
        out.append((cp, cp, 1, v, 0))
    return out


def packed_runs(values):
    """value_runs as three ints each: first | (stride - 1) << 21 | step << 22, last, value."""
    ints = []
    for first, last, stride, value, step in value_runs(values):
        ints += [first | (stride - 1) << 21 | step << 22, last, value & 0xFFFFFFFF]
    return ints


def property_ranges(ucd, old, prop):
    """(first, last) pairs of the code points assigned by VERSION that have the property."""
    flat = []
    later = LATER_MEMBERS[prop]
    for first, last, _ in ranges_of(os.path.join(ucd, "PropList.txt"), prop):
        members = {c for c in range(first, last + 1) if old[c] and c not in later}
        start = None
        for c in range(first, last + 2):
            inside = c in members
            if inside and start is None:
                start = c
            if not inside and start is not None:
                flat += [start, c - 1]
                start = None
    return flat


def java_text(chars, indent):
    """Code units as a Java string expression, escaped."""
    lines, line = [], ""
    for ch in chars:
        line += ESCAPES.get(ch, "\\u%04x" % ch)
        if len(line) >= 96:
            lines.append('"%s"' % line)
            line = ""
    if line:
        lines.append('"%s"' % line)
    return (" +\n" + indent).join(lines)


def java_string(ints, indent):
    """The ints as a Java string expression, two chars each (high half first)."""
    chars = []
    for v in ints:
        chars += [v >> 16, v & 0xFFFF]
    return java_text(chars, indent)


CHARACTER_TEMPLATE = """package java.lang;

/**
 * The character data of Unicode %(version)s that Character answers from, as tables of runs decoded
 * once: the general category of every code point, the simple case mappings and numeric values, and
 * the ranges of the properties that make letters and marks lowercase, uppercase or alphabetic
 * beyond their categories. Written by scripts/unicode_tables.py from the Unicode Character
 * Database; do not edit.
 */
final class CharacterData {
    private CharacterData() {
    }

    /** Where each run of one general category starts: code point << 5 | Character's type constant. */
    private static final int[] CATEGORY_RUNS = decode(
            %(categories)s);

    /**
     * Runs of values, three ints each: first | (stride - 1) << 21 | step << 22, last, value. The
     * code points first, first + stride, ... up to last have the values value, value + step, ...
     */
    static final int[] UPPER_OFFSETS = decode(
            %(upper)s);
    static final int[] LOWER_OFFSETS = decode(
            %(lower)s);
    static final int[] NUMERIC_VALUES = decode(
            %(numeric)s);

    /** Ranges (first, last) of Other_Lowercase, Other_Uppercase and Other_Alphabetic. */
    static final int[] OTHER_LOWERCASE = decode(
            %(other_lowercase)s);
    static final int[] OTHER_UPPERCASE = decode(
            %(other_uppercase)s);
    static final int[] OTHER_ALPHABETIC = decode(
            %(other_alphabetic)s);

    /** The ints of a table: two chars each, the high half first. */
    private static int[] decode(String s) {
        int[] out = new int[s.length() / 2];
        for (int i = 0; i < out.length; i++) {
            out[i] = s.charAt(2 * i) << 16 | s.charAt(2 * i + 1);
        }
        return out;
    }

    /** The general category of a valid code point, as Character's type constants. */
    static int type(int cp) {
        int lo = 0;
        int hi = CATEGORY_RUNS.length - 1;
        while (lo < hi) {
            int mid = (lo + hi + 1) >>> 1;
            if (CATEGORY_RUNS[mid] >>> 5 <= cp) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        return CATEGORY_RUNS[lo] & 31;
    }

    /** The value of cp in a table of value runs, or absent where it has none. */
    static int valueOf(int[] runs, int cp, int absent) {
        int lo = 0;
        int hi = runs.length / 3 - 1;
        while (lo <= hi) {
            int mid = (lo + hi) >>> 1;
            int first = runs[3 * mid] & 0x1FFFFF;
            if (cp < first) {
                hi = mid - 1;
            } else if (cp > runs[3 * mid + 1]) {
                lo = mid + 1;
            } else {
                int stride = (runs[3 * mid] >>> 21 & 1) + 1;
                int step = runs[3 * mid] >>> 22;
                int index = (cp - first) / stride;
                return (cp - first) %% stride == 0 ? runs[3 * mid + 2] + index * step : absent;
            }
        }
        return absent;
    }

    /** Whether cp lies in one of the ranges (first, last) of a sorted table. */
    static boolean inRanges(int[] ranges, int cp) {
        int lo = 0;
        int hi = ranges.length / 2 - 1;
        while (lo <= hi) {
            int mid = (lo + hi) >>> 1;
            if (cp < ranges[2 * mid]) {
                hi = mid - 1;
            } else if (cp > ranges[2 * mid + 1]) {
                lo = mid + 1;
            } else {
                return true;
            }
        }
        return false;
    }
}"""


NORMALIZER_TEMPLATE = """package java.text;

/**
 * The normalization data of Unicode %(version)s that Normalizer composes and decomposes by: the
 * canonical combining class of every code point, the decomposition mapping of every code point
 * that has one, and the pairs of code points that compose canonically. Written by
 * scripts/unicode_tables.py from the Unicode Character Database; do not edit.
 */
final class NormalizerData {
    private NormalizerData() {
    }

    /** Where each run of one combining class starts: code point << 8 | class. */
    private static final int[] CLASS_RUNS = decode(
            %(classes)s);

    /**
     * The decomposition mappings, two ints each in the order of the code points: code point |
     * COMPATIBILITY, then the mapping's offset in MAPPINGS << 5 | its length in chars.
     */
    private static final int[] DECOMPOSITIONS = decode(
            %(decompositions)s);
    static final int COMPATIBILITY = 1 << 21;
    private static final String MAPPINGS =
            %(mappings)s;

    /** The canonical compositions other than Hangul's, three ints each: first, second, composite. */
    private static final int[] COMPOSITIONS = decode(
            %(compositions)s);

    /** The ints of a table: two chars each, the high half first. */
    private static int[] decode(String s) {
        int[] out = new int[s.length() / 2];
        for (int i = 0; i < out.length; i++) {
            out[i] = s.charAt(2 * i) << 16 | s.charAt(2 * i + 1);
        }
        return out;
    }

    static int combiningClass(int cp) {
        int lo = 0;
        int hi = CLASS_RUNS.length - 1;
        while (lo < hi) {
            int mid = (lo + hi + 1) >>> 1;
            if (CLASS_RUNS[mid] >>> 8 <= cp) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        return CLASS_RUNS[lo] & 0xFF;
    }

    /** The decomposition mapping of cp, or null; a compatibility mapping only when compatibility is set. */
    static String decomposition(int cp, boolean compatibility) {
        int lo = 0;
        int hi = DECOMPOSITIONS.length / 2 - 1;
        while (lo <= hi) {
            int mid = (lo + hi) >>> 1;
            int key = DECOMPOSITIONS[2 * mid];
            int at = key & (COMPATIBILITY - 1);
            if (cp < at) {
                hi = mid - 1;
            } else if (cp > at) {
                lo = mid + 1;
            } else {
                if ((key & COMPATIBILITY) != 0 && !compatibility) {
                    return null;
                }
                int where = DECOMPOSITIONS[2 * mid + 1];
                return MAPPINGS.substring(where >>> 5, (where >>> 5) + (where & 31));
            }
        }
        return null;
    }

    /** The code point first and second compose to, or -1. */
    static int composition(int first, int second) {
        int lo = 0;
        int hi = COMPOSITIONS.length / 3 - 1;
        while (lo <= hi) {
            int mid = (lo + hi) >>> 1;
            int c = COMPOSITIONS[3 * mid] != first ? Integer.compare(first, COMPOSITIONS[3 * mid])
                    : Integer.compare(second, COMPOSITIONS[3 * mid + 1]);
            if (c < 0) {
                hi = mid - 1;
            } else if (c > 0) {
                lo = mid + 1;
            } else {
                return COMPOSITIONS[3 * mid + 2];
            }
        }
        return -1;
    }
}"""


def utf16(cps):
    """The code units of code points."""
    units = []
    for cp in cps:
        if cp >= 0x10000:
            units += [0xD800 + ((cp - 0x10000) >> 10), 0xDC00 + ((cp - 0x10000) & 0x3FF)]
        else:
            units.append(cp)
    return units


def normalizer_tables(ucd, old):
    """The combining class of every code point, the decomposition mappings as (code point,
    compatibility, mapping) in code point order, and the canonical compositions (first, second,
    composite) in order, those of Full_Composition_Exclusion left out."""
    classes = bytearray(LIMIT)
    decompositions = []
    for cp, f in unicode_data(ucd, old):
        classes[cp] = int(f[3])
        if f[5]:
            fields = f[5].split()
            compatibility = fields[0].startswith("<")
            decompositions.append((cp, compatibility, [int(x, 16) for x in fields[compatibility:]]))
    excluded = set()
    for first, last, _ in ranges_of(os.path.join(ucd, "DerivedNormalizationProps.txt"), "Full_Composition_Exclusion"):
        excluded.update(range(first, last + 1))
    compositions = sorted((m[0], m[1], cp) for cp, compatibility, m in decompositions
                          if not compatibility and len(m) == 2 and cp not in excluded)
    return classes, decompositions, compositions


def write_normalizer(ucd, old):
    classes, decompositions, compositions = normalizer_tables(ucd, old)
    entries, mappings = [], []
    for cp, compatibility, mapping in decompositions:
        units = utf16(mapping)
        entries += [cp | (1 << 21 if compatibility else 0), len(mappings) << 5 | len(units)]
        mappings += units
    ind = " " * 12
    print(NORMALIZER_TEMPLATE % {
        "version": "%d.%d" % VERSION,
        "classes": java_string([start << 8 | value for start, value in runs(classes)], ind),
        "decompositions": java_string(entries, ind),
        "mappings": java_text(mappings, ind),
        "compositions": java_string([v for triple in compositions for v in triple], ind),
    })


def write_character(ucd, old):
    cat, upper, lower, numeric = character_tables(ucd, old)
    ind = " " * 12
    print(CHARACTER_TEMPLATE % {
        "version": "%d.%d" % VERSION,
        "categories": java_string([start << 5 | value for start, value in runs(cat)], ind),
        "upper": java_string(packed_runs(upper), ind),
        "lower": java_string(packed_runs(lower), ind),
        "numeric": java_string(packed_runs(numeric), ind),
        "other_lowercase": java_string(property_ranges(ucd, old, "Other_Lowercase"), ind),
        "other_uppercase": java_string(property_ranges(ucd, old, "Other_Uppercase"), ind),
        "other_alphabetic": java_string(property_ranges(ucd, old, "Other_Alphabetic"), ind),
    })


def main():
    writers = {"character": write_character, "normalizer": write_normalizer}
    if len(sys.argv) < 2 or sys.argv[1] not in writers:
        sys.exit("usage: unicode_tables.py character|normalizer [UCD_DIR]")
    ucd = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/unicode"
    writers[sys.argv[1]](ucd, assigned_by_version(ucd))


main()
