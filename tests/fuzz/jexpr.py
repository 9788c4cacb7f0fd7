"""Random typed Java expressions. `gen(t, size)` answers an expression whose type widens to t,
with about `size` nodes, drawn from weighted rules: arithmetic of every primitive type,
conversions, shifts, divisions (guarded or free to throw), compares as values, ternaries,
increments and assignments as values (on locals, statics, instance fields and array elements),
calls of generated methods, and reads of fields of classes not yet initialised.

The weights are the table WEIGHTS; a campaign may set any of them to 0 to leave a shape out."""
from jtree import expr
from jtypes import (BOOLEAN, BYTE, CHAR, SHORT, INT, LONG, FLOAT, DOUBLE, STRING, OBJECT, PRIMS,
                    array_of, random_literal, literal)
from jprogram import widens

WEIGHTS = {
    # leaves
    "literal": 20, "local": 40, "static-field": 14, "instance-field": 14, "array-element": 14,
    "array-length": 3,
    # integer and floating-point operations
    "binary": 30, "chain": 3, "division": 8, "shift": 10, "unary": 5, "convert": 12, "widen": 8, "math": 4,
    "ternary": 8, "compare": 20, "logic": 10, "instanceof": 3, "ref-compare": 3,
    # side effects inside expressions
    "incdec": 8, "assign-value": 4, "compound-value": 5,
    # calls and objects
    "call": 10, "new": 4, "cast": 3, "string": 2, "library": 5, "string-method": 4, "enum": 3,
}

# Methods of the class library, compiled like the program's own: (name, argument types, whether
# they may throw), by result type. Nothing that shows the bits of a NaN (copySign, raw bits): the
# sign and payload of a computed NaN are the processor's, not Java's.
LIBRARY = {
    INT: [("Integer.bitCount", [INT], False), ("Integer.reverse", [INT], False),
          ("Integer.reverseBytes", [INT], False), ("Integer.rotateLeft", [INT, INT], False),
          ("Integer.rotateRight", [INT, INT], False), ("Integer.numberOfLeadingZeros", [INT], False),
          ("Integer.numberOfTrailingZeros", [INT], False), ("Integer.highestOneBit", [INT], False),
          ("Integer.lowestOneBit", [INT], False), ("Integer.signum", [INT], False),
          ("Long.bitCount", [LONG], False), ("Long.numberOfLeadingZeros", [LONG], False),
          ("Long.numberOfTrailingZeros", [LONG], False), ("Long.signum", [LONG], False),
          ("Math.round", [FLOAT], False), ("Float.floatToIntBits", [FLOAT], False),
          ("Short.toUnsignedInt", [SHORT], False), ("Byte.toUnsignedInt", [BYTE], False),
          ("Integer.compareUnsigned", [INT, INT], False), ("Math.addExact", [INT, INT], True),
          ("Math.multiplyExact", [INT, INT], True), ("Math.subtractExact", [INT, INT], True),
          ("Math.negateExact", [INT], True), ("Math.floorMod", [INT, INT], True),
          ("Math.floorDiv", [INT, INT], True), ("Integer.divideUnsigned", [INT, INT], True),
          ("Integer.compare", [INT, INT], False), ("Long.compare", [LONG, LONG], False),
          ("Long.compareUnsigned", [LONG, LONG], False), ("Double.compare", [DOUBLE, DOUBLE], False),
          ("Float.compare", [FLOAT, FLOAT], False), ("Character.compare", [CHAR, CHAR], False),
          ("Character.getNumericValue", [CHAR], False),
          ("Boolean.compare", [BOOLEAN, BOOLEAN], False), ("Math.toIntExact", [LONG], True),
          ("Long.hashCode", [LONG], False), ("Double.hashCode", [DOUBLE], False),
          ("Math.getExponent", [DOUBLE], False), ("Integer.remainderUnsigned", [INT, INT], True)],
    LONG: [("Long.reverse", [LONG], False), ("Long.reverseBytes", [LONG], False),
           ("Long.rotateLeft", [LONG, INT], False), ("Long.highestOneBit", [LONG], False),
           ("Long.lowestOneBit", [LONG], False), ("Math.round", [DOUBLE], False),
           ("Double.doubleToLongBits", [DOUBLE], False), ("Integer.toUnsignedLong", [INT], False),
           ("Math.multiplyExact", [LONG, LONG], True), ("Math.addExact", [LONG, LONG], True),
           ("Math.floorMod", [LONG, LONG], True), ("Long.divideUnsigned", [LONG, LONG], True),
           ("Long.remainderUnsigned", [LONG, LONG], True)],
    DOUBLE: [("Math.signum", [DOUBLE], False), ("Math.rint", [DOUBLE], False),
             ("Double.longBitsToDouble", [LONG], False), ("Math.nextUp", [DOUBLE], False),
             ("Math.nextDown", [DOUBLE], False), ("Math.ulp", [DOUBLE], False),
             ("Math.scalb", [DOUBLE, INT], False), ("Math.IEEEremainder", [DOUBLE, DOUBLE], False)],
    FLOAT: [("Math.signum", [FLOAT], False), ("Float.intBitsToFloat", [INT], False)],
    BOOLEAN: [("Double.isNaN", [DOUBLE], False), ("Float.isNaN", [FLOAT], False),
              ("Double.isInfinite", [DOUBLE], False), ("Double.isFinite", [DOUBLE], False),
              ("Character.isDigit", [CHAR], False), ("Character.isLetter", [CHAR], False),
              ("Character.isWhitespace", [CHAR], False),
              ("Float.isInfinite", [FLOAT], False), ("Character.isLetterOrDigit", [CHAR], False),
              ("Character.isUpperCase", [CHAR], False), ("Character.isLowerCase", [CHAR], False)],
    CHAR: [("Character.toUpperCase", [CHAR], False), ("Character.toLowerCase", [CHAR], False)],
    STRING: [("Integer.toHexString", [INT], False), ("Long.toBinaryString", [LONG], False),
             ("Double.toString", [DOUBLE], False), ("Float.toString", [FLOAT], False),
             ("Long.toHexString", [LONG], False), ("Integer.toOctalString", [INT], False),
             ("Integer.toUnsignedString", [INT], False), ("Integer.toString", [INT, INT], False),
             ("Long.toString", [LONG, INT], False), ("Long.toUnsignedString", [LONG], False),
             ("Double.toHexString", [DOUBLE], False), ("String.valueOf", [CHAR], False)],
}

# Methods of String, by result type: (name, argument types). INDEX stands for an index into the
# receiver, which then has ten more characters, so that the index is mostly within it. Nothing
# that maps the case of a string: the class library knows no mapping of one character to several.
INDEX = "index"
STRING_METHODS = {
    STRING: [("trim", []), ("concat", [STRING]), ("replace", [CHAR, CHAR]), ("substring", [INDEX]),
             ("substring", [INDEX, INDEX])],
    INT: [("indexOf", [STRING]), ("indexOf", [CHAR]), ("lastIndexOf", [CHAR]), ("indexOf", [STRING, INT]),
          ("lastIndexOf", [STRING, INT]), ("indexOf", [CHAR, INT]), ("compareTo", [STRING]),
          ("codePointAt", [INDEX])],
    CHAR: [("charAt", [INDEX])],
    BOOLEAN: [("equals", [STRING]), ("startsWith", [STRING]), ("endsWith", [STRING]), ("isEmpty", []),
              ("contains", [STRING]), ("startsWith", [STRING, INT])],
}

# Types an Object variable is tested against besides the program's own classes.
ANY_TYPES = ["String", "Integer", "Object[]", "int[]", "long[]", "double[]", "byte[]", "char[]",
             "boolean[]", "Number", "Comparable", "Cloneable", "Object"]

INT_OPS = ["+", "-", "*", "&", "|", "^"]
FP_OPS = ["+", "-", "*", "/", "%"]
COMPARES = ["<", "<=", ">", ">=", "==", "!="]
SHIFTS = ["<<", ">>", ">>>"]
COMPOUND_INT = ["+=", "-=", "*=", "&=", "|=", "^=", "<<=", ">>=", ">>>=", "/=", "%="]
COMPOUND_FP = ["+=", "-=", "*=", "/=", "%="]
NARROWER = {INT: [BYTE, SHORT, CHAR], LONG: [INT, CHAR, SHORT], FLOAT: [INT, LONG, CHAR],
            DOUBLE: [FLOAT, INT, LONG], SHORT: [BYTE]}
CONVERT_FROM = {BYTE: [INT, LONG, CHAR, DOUBLE, SHORT], SHORT: [INT, LONG, FLOAT, CHAR],
                CHAR: [INT, LONG, BYTE, SHORT, DOUBLE], INT: [LONG, FLOAT, DOUBLE, CHAR],
                LONG: [FLOAT, DOUBLE], FLOAT: [DOUBLE, LONG], DOUBLE: []}


def assignable(src, dst):
    """Whether a value of type src may be assigned to dst (generated classes by subclassing)."""
    if src.info is not None and dst.info is not None:
        return dst.info in src.info.ancestors()
    return widens(src, dst)


def paren(*parts):
    """The parts in parentheses; a part that is itself a parenthesised tuple is spliced in."""
    flat = []
    for p in parts:
        flat.extend(p if isinstance(p, tuple) else (p,))
    return tuple(["("] + flat + [")"])


class ExprGen:
    """The expression half of a body generator; the statement half (jstmt.BodyGen) supplies
    the scope, the current class and method, and the work budget."""

    def __init__(self, program, rnd, weights):
        self.prog = program
        self.rnd = rnd
        self.weights = weights
        self.cost = 0  # estimated work of the body so far
        self.mult = 1  # how many times the code being generated runs per call of the body
        self.budget = 1000
        self.safe = False  # a body that must not throw: initialisers and what they call
        self.super_method = None  # the method an override may call through super
        self.index_depth = 0  # array indexes being made, one inside the other

    def charge(self, work):
        self.cost += work * self.mult

    def affordable(self, m):
        return self.cost + (m.worst_cost() + len(m.params)) * self.mult <= self.budget

    def spend(self, m):
        self.charge(m.worst_cost() + len(m.params))

    # ---- choosing

    def chance(self, p):
        return self.rnd.random() < p

    def pick(self, options):
        """One of a list of (feature, function) pairs, by the features' weights; functions may
        answer None when they do not apply, and then another is tried."""
        options = [(self.weights.get(f, 0), fn) for f, fn in options]
        options = [(w, fn) for w, fn in options if w > 0]
        while options:
            total = sum(w for w, _ in options)
            r = self.rnd.random() * total
            for i, (w, fn) in enumerate(options):
                r -= w
                if r < 0:
                    break
            result = options[i][1]()
            if result is not None:
                return result
            del options[i]
        return None

    # ---- entry points

    def gen(self, t, size):
        """An expression whose type widens to t."""
        self.charge(1)
        if t is BOOLEAN:
            return self.condition(size)
        if t.is_ref:
            return self.reference(t, size)
        if size > 1 and not self.chance(0.12):
            e = self.pick(self.compound_rules(t, size))
            if e is not None:
                return e
        return self.leaf(t)

    def exact(self, t, size):
        """An expression of exactly type t."""
        e = self.gen(t, size)
        return e if e.type is t else expr(t, *paren("(", t.name, ") ", e))

    def split(self, size):
        """Sizes for two operands: often lopsided, so that deep chains appear, and often with a
        small computed left operand that stays live while the deep right one is computed (this
        is what runs out of registers and of x87 stack)."""
        rest = max(size - 1, 2)
        left = self.rnd.choice([1, 1, rest // 2, rest - 1, self.rnd.randint(1, rest - 1),
                                min(3, rest - 1), min(3, rest - 1)])
        return max(left, 1), max(rest - left, 1)

    # ---- leaves

    def leaf(self, t):
        e = self.pick([
            ("local", lambda: self.local_read(t)),
            ("static-field", lambda: self.static_read(t)),
            ("instance-field", lambda: self.instance_read(t)),
            ("array-element", lambda: self.array_read(t)),
            ("array-length", lambda: self.array_length() if t is INT else None),
        ])
        return e if e is not None else random_literal(self.rnd, t)

    def choose_var(self, t, mutable=False):
        exact = self.scope.of_type(t, mutable)
        if exact and (mutable or self.chance(0.8)):
            return self.rnd.choice(exact)
        wider = [v for v in self.scope.all() if v.type.is_prim and widens(v.type, t)]
        return self.rnd.choice(wider) if wider and not mutable else None

    def local_read(self, t):
        v = self.choose_var(t)
        return expr(v.type, v.name) if v else None

    def static_fields(self, t, exact=False):
        return [f for c in self.prog.all_classes() for f in c.fields
                if f.static and (f.type is t if exact else widens(f.type, t))]

    def static_ref(self, f):
        """A static field by a name that resolves to it: qualified by its class or, now and
        then, by a subclass or a class that implements its interface (which must not initialise
        that class)."""
        if f.owner is self.prog.main:
            return f.name
        owner = f.owner
        subs = [s for s in owner.subclasses if not s.is_interface]
        if subs and self.chance(0.2):
            owner = self.rnd.choice(subs)
        return owner.name + "." + f.name

    def static_read(self, t):
        fields = self.static_fields(t)
        if not fields:
            return None
        f = self.rnd.choice(fields)
        return expr(f.type, self.static_ref(f))

    def receivers(self, cls_filter):
        """Expressions naming objects whose class satisfies the filter: locals, statics and,
        in an instance method, this. Mostly only those that cannot be null (always in a safe
        body, where statics are left out too: a class being initialised may not have set them)."""
        found = [(expr(v.type, v.name), v.nonnull) for v in self.scope.all()
                 if v.type.info is not None and cls_filter(v.type.info)]
        found += [(expr(f.type, self.static_ref(f)), f.nonnull and not self.safe)
                  for c in self.prog.all_classes() for f in c.fields
                  if f.static and f.type.info is not None and cls_filter(f.type.info)]
        if self.this_class is not None and cls_filter(self.this_class):
            found.append((expr(self.this_class.jtype, "this"), True))
        found += [(expr(v.type.elem, v.name, "[%d]" % self.rnd.randrange(v.length)), v.nonnull)
                  for v in self.scope.all() if v.type.is_array and v.type.elem.info is not None
                  and v.length and cls_filter(v.type.elem.info)]
        nonnull = [e for e, ok in found if ok]
        if self.safe or nonnull and not self.chance(0.02):
            return nonnull
        return [e for e, _ in found]

    def instance_field(self, t, exact=False):
        """A receiver expression and one of its instance fields of type t."""
        def has_field(c):
            return any(f.type is t if exact else widens(f.type, t) for f in c.visible_fields(False))
        recvs = self.receivers(has_field)
        if not recvs:
            return None
        recv = self.rnd.choice(recvs)
        fields = [f for f in recv.type.info.visible_fields(False)
                  if (f.type is t if exact else widens(f.type, t))]
        return recv, self.rnd.choice(fields)

    def instance_read(self, t):
        found = self.instance_field(t)
        if not found:
            return None
        recv, f = found
        return expr(f.type, recv, ".", f.name)

    def arrays(self, t, exact=False):
        """Arrays whose elements are of type t, as pairs of a function that makes the array's
        expression and its known length (None when it may be null): array variables, static
        array fields and rows of two-dimensional arrays."""
        def fits(elem):
            return elem is t if exact else elem.is_prim and widens(elem, t)
        found = []
        for v in self.scope.all():
            if v.type.is_array and fits(v.type.elem):
                found.append((lambda v=v: expr(v.type, v.name), v.length))
            elif v.type.is_array and v.type.elem.is_array and fits(v.type.elem.elem) and v.length:
                found.append((lambda v=v: expr(v.type.elem, v.name, "[", self.index(v.length), "]"),
                              v.inner))
        found += [(lambda f=f: expr(f.type, self.static_ref(f)), f.length) for f in self.prog.main.fields
                  if f.static and f.type.is_array and fits(f.type.elem)]
        if t.is_prim and self.scope.of_type(OBJECT) and not self.safe:
            found.append((lambda: self.array_cast(t), None))
        return [(a, n) for a, n in found if n or not self.safe]

    def index(self, length):
        """An index expression: within [0, length) when the length is known, else anything.
        Indexes nest (an element's index may read an element), but not without end."""
        self.index_depth += 1
        try:
            if self.index_depth > 3:
                return literal(self.rnd.randrange(length) if length else 0, INT)
            return self.computed_index(length)
        finally:
            self.index_depth -= 1

    def computed_index(self, length):
        if length is None or not self.safe and self.chance(0.015):
            return self.gen(INT, 3)
        counters = [v for v in self.scope.all() if v.limit is not None and v.limit <= length]
        if counters and self.chance(0.4):
            return expr(INT, self.rnd.choice(counters).name)
        if self.chance(0.3):
            return literal(self.rnd.randrange(length), INT)
        e = self.gen(INT, 3)
        if length & (length - 1) == 0:
            return expr(INT, *paren(e, " & ", str(length - 1)))
        return expr(INT, *paren(paren(e, " & 0x7fffffff"), " % ", str(length)))

    def array_element(self, t, exact=False):
        found = self.arrays(t, exact)
        if not found:
            return None
        make, length = self.rnd.choice(found)
        array = make()
        return expr(array.type.elem, array, "[", self.index(length), "]", fixed=exact)

    def array_read(self, t):
        return self.array_element(t)

    def array_length(self):
        found = [v for v in self.scope.all() if v.type.is_array and (v.length or not self.safe)]
        if not found or self.chance(0.2):
            cast = self.array_cast(self.rnd.choice(PRIMS))
            return expr(INT, cast, ".length") if cast else None
        return expr(INT, self.rnd.choice(found).name, ".length")

    # ---- lvalues

    def lvalue(self, t):
        """An assignable expression of exactly type t, or None."""
        def local():
            v = self.choose_var(t, mutable=True)
            return expr(t, v.name, fixed=True) if v else None

        def static():
            fields = [f for f in self.static_fields(t, exact=True) if not f.final]
            return expr(t, self.static_ref(self.rnd.choice(fields)), fixed=True) if fields else None

        def instance():
            found = self.instance_field(t, exact=True)
            return expr(t, found[0], ".", found[1].name, fixed=True) if found else None

        return self.pick([("local", local), ("static-field", static), ("instance-field", instance),
                          ("array-element", lambda: self.array_element(t, exact=True))])

    # ---- compound expressions of primitive types

    def compound_rules(self, t, size):
        rules = [
            ("ternary", lambda: self.ternary(t, size)),
            ("incdec", lambda: self.incdec(t)),
            ("assign-value", lambda: self.assign_value(t, size)),
            ("compound-value", lambda: self.compound_value(t, size)),
            ("call", lambda: self.call(t, size)),
            ("library", lambda: self.library(t, size)),
            ("convert", lambda: self.convert(t, size)),
            ("widen", lambda: self.widen(t, size)),
        ]
        if t in (INT, LONG, FLOAT, DOUBLE):
            rules.append(("chain", lambda: self.chain(t)))
        if t in (INT, LONG):
            rules += [("binary", lambda: self.int_binary(t, size)),
                      ("division", lambda: self.int_division(t, size)),
                      ("shift", lambda: self.shift(t, size)),
                      ("unary", lambda: self.int_unary(t, size)),
                      ("math", lambda: self.int_math(t, size))]
        if t.is_fp:
            rules += [("binary", lambda: self.fp_binary(t, size)),
                      ("unary", lambda: expr(t, *paren("-", self.exact(t, size - 1)))),
                      ("math", lambda: self.fp_math(t, size))]
        if t in (INT, CHAR):
            rules.append(("string-method", lambda: self.string_method(t, size)))
        if t is INT:
            rules.append(("enum", lambda: self.enum_int(size)))
        if t is INT:
            rules += [("compare", lambda: self.compare_value(size)),
                      ("string", lambda: self.string_int(size))]
        return rules

    def library(self, t, size):
        """A call of a class-library method that answers a t."""
        methods = [m for m in LIBRARY.get(t, []) if not (self.safe and m[2])]
        if not methods:
            return None
        name, params, _ = self.rnd.choice(methods)
        each = max(1, (size - 1) // len(params))
        parts = [name, "("]
        for i, p in enumerate(params):
            parts += [", "] if i else []
            parts.append(self.exact(p, each))
        return expr(t, *parts, ")")

    def chain(self, t):
        """(a op b) op ((c op d) op (...)), nine to fourteen levels deep: every level's left
        result waits while the right side is computed, more than there are registers (or x87
        stack slots) to hold them."""
        ops = FP_OPS[:4] if t.is_fp else INT_OPS
        inner = self.leaf(t)
        for _ in range(self.rnd.randint(9, 14)):
            pair = expr(t, *paren(self.exact(t, 1), " %s " % self.rnd.choice(ops), self.leaf(t)))
            inner = expr(t, *paren(pair, " %s " % self.rnd.choice(ops), inner))
        return inner

    def int_binary(self, t, size):
        a, b = self.split(size)
        return expr(t, *paren(self.gen(t, a), " %s " % self.rnd.choice(INT_OPS), self.gen(t, b)))

    def int_division(self, t, size):
        a, b = self.split(size)
        op = self.rnd.choice(["/", "%"])
        left = self.exact(t, a)
        pick = self.rnd.random()
        if pick < 0.06:  # the smallest value by -1, which must not raise anything
            smallest = literal(-(1 << 63) if t is LONG else -(1 << 31), t)
            left = expr(t, *paren(paren(left, " | ", smallest), " & ", smallest))
            right = expr(t, *paren(self.gen(t, b), " | ", literal(-1, t)))
            if self.chance(0.5):
                right = literal(-1, t)
        elif pick < 0.4:  # a constant divisor: powers of two, -1, 0 and others
            d = self.rnd.choice([1, -1, 2, -2, 4, 8, -8, 16, 1024, 3, 7, -10, 1 << 30] * 4
                                + ([] if self.safe else [0]))
            right = literal(d, t)
        elif pick < 0.96 or self.safe:  # never zero
            right = expr(t, *paren(self.gen(t, b), " | ", literal(1, t)))
        else:  # anything: zero raises ArithmeticException
            right = self.gen(t, b)
        return expr(t, *paren(left, " %s " % op, right))

    def shift(self, t, size):
        a, b = self.split(size)
        if self.chance(0.4):
            count = literal(self.rnd.choice([0, 1, 5, 31, 32, 33, 63, 64, 65, -1, -31, -33, 100]), INT)
        else:
            count = self.gen(self.rnd.choice([INT, INT, LONG]), b)
        return expr(t, *paren(self.exact(t, a), " %s " % self.rnd.choice(SHIFTS), count))

    def int_unary(self, t, size):
        return expr(t, *paren(self.rnd.choice(["-", "~"]), self.gen(t, size - 1)))

    def int_math(self, t, size):
        a, b = self.split(size)
        fn = self.rnd.choice(["abs", "min", "max"])
        if fn == "abs":
            return expr(t, "Math.abs", *paren(self.exact(t, size - 1)))
        return expr(t, "Math.", fn, *paren(self.exact(t, a), ", ", self.exact(t, b)))

    def fp_binary(self, t, size):
        a, b = self.split(size)
        return expr(t, *paren(self.exact(t, a), " %s " % self.rnd.choice(FP_OPS), self.gen(t, b)))

    def fp_math(self, t, size):
        a, b = self.split(size)
        fns = ["abs", "min", "max"] + (["sqrt", "floor", "ceil"] if t is DOUBLE else [])
        fn = self.rnd.choice(fns)
        if fn in ("min", "max"):
            return expr(t, "Math.", fn, *paren(self.exact(t, a), ", ", self.exact(t, b)))
        return expr(t, "Math.", fn, *paren(self.exact(t, size - 1)))

    def convert(self, t, size):
        """A cast to t from a type it does not widen from (a narrowing or fp-to-int conversion)."""
        sources = CONVERT_FROM.get(t, [])
        if not sources:
            return None
        src = self.rnd.choice(sources)
        return expr(t, *paren("(", t.name, ") ", self.exact(src, size - 1)))

    def widen(self, t, size):
        """A narrower value where t is expected: the conversion is implicit."""
        sources = NARROWER.get(t)
        return self.exact(self.rnd.choice(sources), size - 1) if sources else None

    def ternary(self, t, size):
        c, rest = self.split(size)
        a, b = self.split(rest + 1)
        return expr(t, *paren(self.condition(c), " ? ", self.exact(t, a), " : ", self.exact(t, b)))

    def compare_value(self, size):
        """A compare as an int: 1 or 0, or -1/0/1 by the library's compare methods."""
        t = self.rnd.choice([INT, LONG, FLOAT, DOUBLE])
        a, b = self.split(size)
        if self.chance(0.3):
            box = {INT: "Integer", LONG: "Long", FLOAT: "Float", DOUBLE: "Double"}[t]
            return expr(INT, box, ".compare", *paren(self.exact(t, a), ", ", self.exact(t, b)))
        return expr(INT, *paren(self.condition(size - 1), " ? 1 : 0"))

    def string_int(self, size):
        s = self.string(size - 1)
        if self.chance(0.5):
            return expr(INT, s, ".length()")
        return expr(INT, s, ".hashCode()")

    def incdec(self, t):
        lv = self.lvalue(t)
        if lv is None:
            return None
        op = self.rnd.choice(["++", "--"])
        if self.chance(0.5):
            return expr(t, *paren(op, lv))
        return expr(t, *paren(lv, op))

    def assign_value(self, t, size):
        lv = self.lvalue(t)
        return expr(t, *paren(lv, " = ", self.gen(t, size - 1))) if lv is not None else None

    def compound_value(self, t, size):
        lv = self.lvalue(t)
        if lv is None:
            return None
        op = self.rnd.choice(COMPOUND_FP if t.is_fp else COMPOUND_INT)
        arithmetic = op in COMPOUND_FP
        src = self.rnd.choice([t, t, INT, LONG] + ([FLOAT, DOUBLE] if arithmetic else []))
        right = self.gen(src, size - 1)
        if op in ("/=", "%=") and not t.is_fp and not right.type.is_fp and (self.safe or self.chance(0.9)):
            right = expr(right.type, *paren(right, " | 1"))
        return expr(t, *paren(lv, " %s " % op, right))

    # ---- booleans

    def condition(self, size):
        self.charge(1)
        if size <= 1 or self.chance(0.1):
            return self.bool_leaf()
        e = self.pick([
            ("compare", lambda: self.compare(size)),
            ("logic", lambda: self.logic(size)),
            ("ternary", lambda: self.bool_ternary(size)),
            ("instanceof", self.instanceof),
            ("ref-compare", self.ref_compare),
            ("assign-value", lambda: self.assign_value(BOOLEAN, size)),
            ("call", lambda: self.call(BOOLEAN, size)),
            ("library", lambda: self.library(BOOLEAN, size)),
            ("string-method", lambda: self.string_method(BOOLEAN, size)),
        ])
        return e if e is not None else self.bool_leaf()

    def bool_leaf(self):
        e = self.pick([
            ("local", lambda: self.local_read(BOOLEAN)),
            ("static-field", lambda: self.static_read(BOOLEAN)),
            ("instance-field", lambda: self.instance_read(BOOLEAN)),
            ("array-element", lambda: self.array_read(BOOLEAN)),
        ])
        return e if e is not None else random_literal(self.rnd, BOOLEAN)

    def compare(self, size):
        t = self.rnd.choice([INT, INT, LONG, FLOAT, DOUBLE, CHAR, BYTE, SHORT])
        a, b = self.split(size)
        left = self.gen(t, a)
        right = self.gen(t, b) if self.chance(0.75) else random_literal(self.rnd, t)
        e = expr(BOOLEAN, *paren(left, " %s " % self.rnd.choice(COMPARES), right))
        return expr(BOOLEAN, *paren("!", e)) if self.chance(0.15) else e

    def logic(self, size):
        a, b = self.split(size)
        if self.chance(0.15):
            return expr(BOOLEAN, *paren("!", self.condition(size - 1)))
        op = self.rnd.choice(["&&", "||", "&&", "||", "&", "|", "^", "==", "!="])
        return expr(BOOLEAN, *paren(self.condition(a), " %s " % op, self.condition(b)))

    def bool_ternary(self, size):
        c, rest = self.split(size)
        a, b = self.split(rest + 1)
        return expr(BOOLEAN, *paren(self.condition(c), " ? ", self.condition(a), " : ",
                                    self.condition(b)))

    def object_exprs(self):
        return self.receivers(lambda c: True)

    def instanceof(self):
        """A type test of an object against a subtype, or of an Object variable against any
        class, interface or array type."""
        untyped = self.scope.of_type(OBJECT)
        if untyped and self.chance(0.5):
            names = [c.name for c in self.prog.classes] + ANY_TYPES
            return expr(BOOLEAN, *paren(self.rnd.choice(untyped).name, " instanceof ",
                                        self.rnd.choice(names)))
        objs = self.object_exprs()
        if not objs:
            return None
        o = self.rnd.choice(objs)
        related = [c for c in self.prog.classes if o.type.info in c.ancestors() and c is not o.type.info]
        if not related:
            return None
        return expr(BOOLEAN, *paren(o, " instanceof ", self.rnd.choice(related).name))

    def ref_compare(self):
        objs = self.object_exprs()
        if not objs:
            return None
        a = self.rnd.choice(objs)
        same = [o for o in objs if o.type is a.type]
        b = self.rnd.choice(same) if self.chance(0.5) else expr(a.type, "null")
        return expr(BOOLEAN, *paren(a, self.rnd.choice([" == ", " != "]), b))

    # ---- references

    def reference(self, t, size):
        if t is STRING:
            return self.string(size)
        if t.is_array:
            found = self.arrays(t.elem, exact=True)
            return self.rnd.choice(found)[0]() if found else expr(t, "null")
        info = t.info
        options = [("local", lambda: self.ref_leaf(info)),
                   ("new", lambda: self.new_object(info, size)),
                   ("cast", lambda: self.downcast(info))]
        if size > 1:
            options += [("ternary", lambda: self.ref_ternary(t, size)),
                        ("call", lambda: self.call(t, size))]
        e = self.pick(options)
        return e if e is not None else self.new_object(info, size) or expr(t, "null")

    def ref_leaf(self, info):
        found = self.receivers(lambda c: info in c.ancestors())
        if self.chance(0.05) or not found:
            return None
        return self.rnd.choice(found)

    def new_object(self, info, size, exact=False):
        concrete = [info] if exact and not info.abstract else [] if exact else info.concrete_subtypes()
        if not concrete or not self.weights.get("new"):
            return None
        c = self.rnd.choice(concrete)
        return expr(c.jtype, *paren("new ", c.name, "(", self.gen(INT, min(size, 3)), ")"))

    def ref_ternary(self, t, size):
        c, rest = self.split(size)
        a, b = self.split(rest + 1)
        arms = [self.reference(t, a), self.reference(t, b)]
        arms = [x if x.type is t else expr(t, *paren("(", t.name, ") ", x)) for x in arms]
        return expr(t, *paren(self.condition(c), " ? ", arms[0], " : ", arms[1]))

    def downcast(self, info):
        """A cast of an object of a supertype to info, which may raise ClassCastException."""
        supers = [a for a in info.ancestors() if a is not info]
        if not supers or self.safe:
            return None
        objs = self.receivers(lambda c: c in supers) + [
            expr(OBJECT, v.name) for v in self.scope.of_type(OBJECT)]
        if not objs:
            return None
        return expr(info.jtype, *paren("(", info.name, ") ", self.rnd.choice(objs)))

    def array_cast(self, t):
        """An Object variable cast to an array of t, which may raise ClassCastException."""
        untyped = self.scope.of_type(OBJECT)
        if not untyped or self.safe:
            return None
        return expr(array_of(t), *paren("(", t.name, "[]) ", self.rnd.choice(untyped).name))

    def string(self, size):
        pick = self.rnd.random()
        if pick < 0.3 or size <= 1:
            return expr(STRING, '"%s"' % self.rnd.choice(["", "a", "xyz", "Hello", "-12", "NaN", "0.5"]))
        t = self.rnd.choice([INT, LONG, CHAR, BOOLEAN, FLOAT, DOUBLE])
        if pick < 0.45 and self.weights.get("library"):
            return self.library(STRING, size)
        if pick < 0.52 and self.weights.get("string-method"):
            e = self.string_method(STRING, size)
            if e is not None:
                return e
        strings = self.scope.of_type(STRING)
        if pick > 0.9 and strings:
            return expr(STRING, self.rnd.choice(strings).name)
        if pick < 0.6:
            return expr(STRING, "String.valueOf", *paren(self.exact(t, size - 1)))
        return expr(STRING, *paren('"" + ', self.exact(t, size - 1)))

    def string_method(self, t, size):
        """A call of a String method that answers a t. An index is within the receiver but for
        one in twenty (never in a safe body), which raises StringIndexOutOfBoundsException; two
        indexes may be out of order."""
        name, params = self.rnd.choice(STRING_METHODS[t])
        if self.safe and params.count(INDEX) > 1:
            return None
        each = max(1, (size - 1) // (len(params) + 1))
        receiver = self.string(each)
        if INDEX in params:
            receiver = expr(STRING, *paren(receiver, ' + "0123456789"'))
        parts = [receiver, ".", name, "("]
        for i, p in enumerate(params):
            parts += [", "] if i else []
            if p is STRING:
                parts.append(self.string(each))
            elif p is not INDEX:
                parts.append(self.exact(p, each))
            elif self.safe or self.chance(0.95):
                parts.append(expr(INT, *paren(self.gen(INT, each), " & 7")))
            else:
                parts.append(self.gen(INT, each))
        return expr(t, *parts, ")")

    # ---- enums

    def enum_constant(self, size):
        """An enum and one of its constants: picked by a computed ordinal from values(), or now
        and then (never in a safe body) looked up by a name that may not be one of them, which
        raises IllegalArgumentException."""
        if not self.prog.enums:
            return None
        name, constants = self.rnd.choice(self.prog.enums)
        if self.chance(0.1) and not self.safe:
            wanted = self.rnd.choice(constants + ["H"])
            return name, expr(OBJECT, name, '.valueOf("', wanted, '")')
        index = paren(paren(self.gen(INT, size), " & 0x7fffffff"), " %% %d" % len(constants))
        return name, expr(OBJECT, name, ".values()[", *index, "]")

    def enum_int(self, size):
        """What an enum constant answers: its ordinal, its place against another constant, the
        hash code of its name."""
        found = self.enum_constant(size - 1)
        if found is None:
            return None
        name, e = found
        pick = self.rnd.random()
        if pick < 0.5:
            return expr(INT, e, ".ordinal()")
        if pick < 0.8:
            other = self.rnd.choice(dict(self.prog.enums)[name])
            return expr(INT, e, ".compareTo(", name, ".", other, ")")
        return expr(INT, e, ".name().hashCode()")

    # ---- calls

    def callable_methods(self, ret):
        """Methods this body may call that answer a value of a type widening to ret."""
        return [m for m in self.callable() if m.ret is not None and assignable(m.ret, ret)]

    def callable(self):
        """The methods a call here may go to: those within the budget, and in a body that must
        not throw, those that never do (the ones below level 1)."""
        return [m for m in self.callees if self.affordable(m) and not (self.safe and m.level >= 1)]

    def call(self, ret, size):
        methods = self.callable_methods(ret)
        if not methods:
            return None
        return self.call_of(self.rnd.choice(methods), size)

    def call_of(self, m, size):
        """A call of m with generated arguments, or None when no receiver is at hand."""
        target = self.call_target(m)
        if target is None:
            return None
        self.spend(m)
        each = max(1, (size - 1) // max(1, len(m.params)))
        args = []
        for i, p in enumerate(m.params):
            if i == 0 and m.recursive:
                args.append(expr(INT, *paren(self.gen(INT, 2), " & 7")))
            else:
                args.append(self.gen(p, each))
        parts = [target, m.name, "("]
        for i, a in enumerate(args):
            if i:
                parts.append(", ")
            parts.append(a)
        parts.append(")")
        return expr(m.ret, *parts)

    def call_target(self, m):
        """What goes before the method name: a class, a receiver and a dot, or nothing."""
        if m.static:
            return "" if m.owner is self.current_class else m.owner.name + "."
        if m is self.super_method:
            return "super."
        # a private method is not inherited: its receivers are of its own class
        takes = (lambda c: c is m.owner) if m.private else (lambda c: m.owner in c.ancestors())
        recvs = self.receivers(takes)
        if self.this_class is not None and takes(self.this_class) and self.chance(0.3):
            return ""
        if not recvs:
            made = self.new_object(m.owner, 2, exact=m.private)
            return None if made is None else expr(m.owner.jtype, *paren(made)).render() + "."
        return self.rnd.choice(recvs).render() + "."
