"""What a generated program declares, as the generators see it: its classes and interfaces,
their fields and methods, and the local variables in scope while a body is generated. Each
method carries an estimate of how much work one call does, so that generated loops and calls
stay within a budget and every program ends quickly."""
from jtypes import BYTE, CHAR, SHORT, INT, LONG, FLOAT, DOUBLE

# The widening primitive conversions (byte -> short -> int -> long -> float -> double, char -> int).
_WIDER = {
    BYTE: {BYTE, SHORT, INT, LONG, FLOAT, DOUBLE},
    SHORT: {SHORT, INT, LONG, FLOAT, DOUBLE},
    CHAR: {CHAR, INT, LONG, FLOAT, DOUBLE},
    INT: {INT, LONG, FLOAT, DOUBLE},
    LONG: {LONG, FLOAT, DOUBLE},
    FLOAT: {FLOAT, DOUBLE},
    DOUBLE: {DOUBLE},
}


def widens(src, dst):
    """Whether a value of type src may be assigned to dst without a cast."""
    if src is dst:
        return True
    if src.is_prim and dst.is_prim:
        return dst in _WIDER.get(src, ())
    return False


class Var:
    """A local variable or parameter. Loop counters and array variables are not `mutable`, so
    loops end and array lengths stay known. `length` is the length of an array variable's
    array when it is known not to be null."""

    __slots__ = ("name", "type", "mutable", "length", "limit", "nonnull", "inner")

    def __init__(self, name, type_, mutable=True, length=None, limit=None, nonnull=False):
        self.name = name
        self.type = type_
        self.mutable = mutable
        self.length = length
        self.limit = limit  # a counter's values lie in [0, limit)
        self.nonnull = nonnull  # an object variable that never holds null
        self.inner = None  # the length of the rows of a two-dimensional array


class Field:
    __slots__ = ("owner", "name", "type", "static", "length", "nonnull", "final")

    def __init__(self, owner, name, type_, static, length=None):
        self.owner = owner
        self.name = name
        self.type = type_
        self.static = static
        self.length = length  # the length of an array field's array, which is never replaced
        self.nonnull = False  # an object field that its initialiser sets to a new object
        self.final = False  # an interface's field, which nothing assigns after its initialiser


class Method:
    """A generated method. `level` orders the methods so that calls only go down a level (or,
    for a recursive method, to itself with a smaller depth), and `cost` bounds one call's work."""

    __slots__ = ("owner", "name", "params", "ret", "static", "level", "cost", "abstract",
                 "final", "private", "public", "synchronized", "recursive", "overrides",
                 "overridden", "trivial")

    def __init__(self, owner, name, params, ret, static, level):
        self.owner = owner
        self.name = name
        self.params = params  # list of JType
        self.ret = ret  # JType, or None for void
        self.static = static
        self.level = level
        self.cost = 1
        self.abstract = False
        self.final = False
        self.private = False
        self.public = owner.is_interface  # interface methods and what implements them
        self.synchronized = False
        self.recursive = False  # the first parameter is an int depth that falls by one a call
        self.overrides = []  # methods of subtypes that override this one
        self.overridden = None  # the declaration this one overrides
        self.trivial = None  # (shape, field) of a tiny method callers may expand in line

    def worst_cost(self):
        return max([self.cost] + [m.worst_cost() for m in self.overrides])


class ClassInfo:
    __slots__ = ("name", "jtype", "superclass", "interfaces", "is_interface", "abstract", "final",
                 "fields", "methods", "subclasses", "has_init_side_effect")

    def __init__(self, name, jtype, is_interface=False):
        self.name = name
        self.jtype = jtype
        jtype.info = self
        self.superclass = None
        self.interfaces = []
        self.is_interface = is_interface
        self.abstract = is_interface
        self.final = False
        self.fields = []
        self.methods = []
        self.subclasses = []  # direct subclasses and implementing classes
        self.has_init_side_effect = False

    def ancestors(self):
        """This type and every type it extends or implements."""
        seen = [self]
        for parent in ([self.superclass] if self.superclass else []) + self.interfaces:
            for a in parent.ancestors():
                if a not in seen:
                    seen.append(a)
        return seen

    def concrete_subtypes(self):
        """The classes whose instances are of this type."""
        found = [] if self.abstract else [self]
        for sub in self.subclasses:
            for c in sub.concrete_subtypes():
                if c not in found:
                    found.append(c)
        return found

    def visible_fields(self, static):
        return [f for a in self.ancestors() for f in a.fields if f.static == static]

    def instance_methods(self):
        """Methods callable on an instance of this type: each by its first declaration."""
        found, names = [], set()
        for a in self.ancestors():
            for m in a.methods:
                if not m.static and m.name not in names:
                    names.add(m.name)
                    found.append(m)
        return found


class Scope:
    """The local variables visible at a point of a body, innermost block last."""

    def __init__(self):
        self.blocks = [[]]

    def push(self):
        self.blocks.append([])

    def pop(self):
        self.blocks.pop()

    def add(self, var):
        self.blocks[-1].append(var)
        return var

    def all(self):
        return [v for b in self.blocks for v in b]

    def of_type(self, t, mutable=False):
        return [v for v in self.all() if v.type is t and (v.mutable or not mutable)]


class Program:
    """A program: its main class (which holds the checksum helpers, the tests and main), the
    classes and interfaces nested in it, and counters for fresh member names."""

    def __init__(self, name, main_type):
        self.name = name
        self.main = ClassInfo(name, main_type)
        self.classes = []
        self.exceptions = []  # (name, ClassInfo of its superclass or None) of thrown classes
        self.enums = []  # (name, names of its constants) of the enums nested in the main class
        self._counters = {}

    def fresh(self, prefix):
        n = self._counters.get(prefix, 0)
        self._counters[prefix] = n + 1
        return "%s%d" % (prefix, n)

    def all_classes(self):
        return [self.main] + self.classes

    def methods(self):
        return [m for c in self.all_classes() for m in c.methods]
