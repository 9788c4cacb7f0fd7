"""Java types of generated programs and their constants: the interesting values of each primitive
type (limits, powers of two and their neighbours, NaN, infinities, -0.0, subnormals) and how a
value is written as Java source so that javac reads back exactly that value."""
import math
import struct

from jtree import expr


class JType:
    """A Java type. `code` is the descriptor letter for primitives, "L" for classes and
    interfaces, "[" for arrays (with `elem`); a generated class's type has its `info`."""

    __slots__ = ("name", "code", "elem", "info", "array")

    def __init__(self, name, code, elem=None):
        self.name = name
        self.code = code
        self.elem = elem
        self.info = None
        self.array = None  # the type of arrays of this type, once made

    def __repr__(self):
        return self.name

    @property
    def is_prim(self):
        return self.code not in "L["

    @property
    def is_ref(self):
        return not self.is_prim

    @property
    def is_array(self):
        return self.code == "["

    @property
    def is_intlike(self):
        """Types that arithmetic promotes to int."""
        return self.code in "BCSI"

    @property
    def is_integral(self):
        return self.code in "BCSIJ"

    @property
    def is_fp(self):
        return self.code in "FD"

    @property
    def is_numeric(self):
        return self.code in "BCSIJFD"


BOOLEAN = JType("boolean", "Z")
BYTE = JType("byte", "B")
CHAR = JType("char", "C")
SHORT = JType("short", "S")
INT = JType("int", "I")
LONG = JType("long", "J")
FLOAT = JType("float", "F")
DOUBLE = JType("double", "D")
STRING = JType("String", "L")
OBJECT = JType("Object", "L")

PRIMS = [BOOLEAN, BYTE, CHAR, SHORT, INT, LONG, FLOAT, DOUBLE]
NUMERIC = [BYTE, CHAR, SHORT, INT, LONG, FLOAT, DOUBLE]

def array_of(elem):
    if elem.array is None:
        elem.array = JType(elem.name + "[]", "[", elem)
    return elem.array


def class_type(name):
    return JType(name, "L")


# ---- interesting values

INT_MIN, INT_MAX = -(1 << 31), (1 << 31) - 1
LONG_MIN, LONG_MAX = -(1 << 63), (1 << 63) - 1

_INTS = [0, 1, -1, 2, -2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 127, 128, -128,
         -129, 255, 256, 1000, 32767, 32768, -32768, -32769, 65535, 65536, 1 << 24, (1 << 24) + 1,
         1 << 30, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1, 0x55555555, -0x55555556, 1 << 16,
         -7, -8, -9, -16, -31, -32, -33, -64, 12345678, -87654321]
_LONGS = [1 << 31, (1 << 31) - 1, -(1 << 31), -(1 << 31) - 1, 1 << 32, (1 << 32) - 1, (1 << 32) + 1,
          1 << 53, (1 << 53) + 1, (1 << 53) - 1, LONG_MAX, LONG_MIN, LONG_MAX - 1, LONG_MIN + 1,
          0x123456789ABCDEF, -0x123456789ABCDEF, 1 << 62, 0x5555555555555555, (1 << 60) + (1 << 36) + 1,
          10 ** 18, -10 ** 18]
_DOUBLES = [0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1.5, 2.5, -2.5, 3.5, 0.1, -0.1, 1.0 / 3, 2.0 ** 31,
            -(2.0 ** 31), 2.0 ** 31 - 1, 2.0 ** 31 - 0.5, -(2.0 ** 31) - 1, 2.0 ** 32, 2.0 ** 52,
            2.0 ** 53, 2.0 ** 53 + 2, 2.0 ** 63, -(2.0 ** 63), 2.0 ** 64, 1e10, -1e10, 1e18, 1e300,
            -1e300, 1e-300, 1e-310, -1e-310, 5e-324, -5e-324, 2.2250738585072014e-308,
            1.7976931348623157e308, -1.7976931348623157e308, math.inf, -math.inf, math.nan,
            123456.789, -9876.54321, 3.4028234663852886e38, 1.401298464324817e-45, 16777217.0,
            9.223372036854776e18, 0.7, 100.0, 255.5, -128.5, 65535.75]
_FLOATS = [0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, -2.5, 0.1, 1.0 / 3, 2.0 ** 31, -(2.0 ** 31), 2.0 ** 24,
           2.0 ** 24 + 2, 2.0 ** 63, -(2.0 ** 63), 1e10, 1e-10, 3.4028234663852886e38,
           -3.4028234663852886e38, 1.401298464324817e-45, 1.1754943508222875e-38, 1e-40, math.inf,
           -math.inf, math.nan, 123.25, -7.75, 100.0, 65536.5, 1e20, -1e20]


def to_float32(x):
    """x rounded to the nearest float (infinite beyond the float range)."""
    try:
        return struct.unpack("<f", struct.pack("<f", x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def wrap(value, bits):
    """The two's-complement value of `value` in a signed integer of that many bits."""
    value &= (1 << bits) - 1
    return value - (1 << bits) if value >> (bits - 1) else value


def random_value(rnd, t):
    """An interesting value of primitive type t (a Python bool, int or float)."""
    if t is BOOLEAN:
        return rnd.random() < 0.5
    if t.is_fp:
        pick = rnd.random()
        if pick < 0.6:
            v = rnd.choice(_FLOATS if t is FLOAT else _DOUBLES)
        elif pick < 0.8:
            v = rnd.uniform(-1000, 1000)
        else:
            v = rnd.uniform(-1, 1) * 10.0 ** rnd.randint(-40 if t is FLOAT else -320, 38 if t is FLOAT else 300)
        return to_float32(v) if t is FLOAT else v
    bits = {BYTE: 8, CHAR: 16, SHORT: 16, INT: 32, LONG: 64}[t]
    pick = rnd.random()
    if pick < 0.55:
        v = rnd.choice(_INTS + (_LONGS if t is LONG else []))
    elif pick < 0.8:
        v = rnd.randint(-20, 100)
    else:
        v = rnd.getrandbits(bits)
    return v & 0xFFFF if t is CHAR else wrap(v, bits)


# ---- writing values as Java source

def _shortest(x, width):
    """The shortest decimal text that reads back as x in the given float width (32 or 64)."""
    for digits in range(1, 18):
        text = "%.*g" % (digits, x)
        back = float(text)
        if (to_float32(back) if width == 32 else back) == x:
            return text
    return repr(x)


def fp_source(v, t):
    cls = "Float" if t is FLOAT else "Double"
    if math.isnan(v):
        return cls + ".NaN"
    if math.isinf(v):
        return cls + (".POSITIVE_INFINITY" if v > 0 else ".NEGATIVE_INFINITY")
    suffix = "f" if t is FLOAT else "d"
    if v == 0:
        return "(-0.0" + suffix + ")" if math.copysign(1, v) < 0 else "0.0" + suffix
    text = _shortest(abs(v), 32 if t is FLOAT else 64) + suffix
    return "(-" + text + ")" if v < 0 else text


def int_source(v, t):
    if t is LONG:
        if v == LONG_MIN:
            return "0x8000000000000000L"
        return "(%dL)" % v if v < 0 else "%dL" % v
    if v == INT_MIN:
        return "0x80000000"
    return "(%d)" % v if v < 0 else "%d" % v


def char_source(v):
    c = chr(v)
    if c.isascii() and c.isalnum():
        return "'%s'" % c
    return "(char) %d" % v


def literal_source(v, t):
    if t is BOOLEAN:
        return "true" if v else "false"
    if t.is_fp:
        return fp_source(v, t)
    if t is CHAR:
        return char_source(v)
    if t in (BYTE, SHORT):
        return "(%s) %s" % (t.name, int_source(v, INT))
    return int_source(v, t)


def literal(v, t):
    return expr(t, literal_source(v, t))


def random_literal(rnd, t):
    return literal(random_value(rnd, t), t)


def default_literal(t):
    """The zero of a type: what the minimiser puts in place of an expression."""
    if t.is_ref:
        return expr(t, "(%s) null" % t.name)
    return literal(False if t is BOOLEAN else 0, t)
