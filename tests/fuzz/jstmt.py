"""Random Java statements for one method body: declarations, assignments and compound
assignments, checksums of values, ifs, counted and conditional loops with breaks and continues,
switches over dense and sparse keys, try/catch/finally with exceptions of the program and of the
virtual machine, synchronized blocks, throws and calls. Every loop has a counter the body cannot
change and a trip count within the body's work budget, so every generated body ends.

Statement kinds are weighted by STMT_WEIGHTS (a campaign may set any to 0)."""
from jtree import Body, Stmt, block, expr, line
from jtypes import (BOOLEAN, BYTE, CHAR, SHORT, INT, LONG, FLOAT, DOUBLE, STRING, OBJECT, PRIMS,
                    array_of, literal)
from jexpr import ANY_TYPES, ExprGen, paren
from jprogram import Scope, Var

STMT_WEIGHTS = {
    "declare": 14, "declare-array": 4, "declare-object": 5, "declare-alias": 3, "store-object": 3,
    "declare-untyped": 2, "describe": 2, "array-copy": 2, "index-walk": 3, "assign": 14,
    "compound": 8,
    "incdec-stmt": 5, "check": 18, "show": 3, "if": 9, "for": 6, "while": 3, "do-while": 2,
    "long-loop": 1, "nested-loops": 2, "switch": 4, "string-switch": 1, "try": 5, "throw": 2,
    "sync": 2, "holds-lock": 1, "call-stmt": 6, "break": 3, "continue": 2, "early-return": 1,
    "array-fill": 2, "labelled-block": 2, "declare-string": 2, "append-string": 3,
    "enum-switch": 2,
}

# Exceptions a handler may name, each after every one of its subclasses.
CATCHABLE = ["ArithmeticException", "ArrayIndexOutOfBoundsException", "IndexOutOfBoundsException",
             "NegativeArraySizeException", "ClassCastException", "NullPointerException",
             "ArrayStoreException", "IllegalStateException", "RuntimeException"]
TRIP_COUNTS = [1, 2, 3, 4, 5, 7, 8, 10, 13, 16, 17, 31, 50, 100, 300, 1000]


class BodyGen(ExprGen):
    """Generates the body of one method (or initialiser) of a program."""

    def __init__(self, program, rnd, weights, method, current_class, this_class, callees, budget,
                 where):
        super().__init__(program, rnd, weights)
        self.method = method
        self.current_class = current_class
        self.this_class = this_class  # None in a static context
        self.callees = callees
        self.budget = budget
        self.where = where  # the label checkpoints and handlers print
        self.scope = Scope()
        self.loops = []  # labels of the enclosing loops, innermost last (None: no label)
        self.breakable = 0  # enclosing loops and switches
        self.block_labels = []  # labels of the enclosing labelled blocks, which only break leaves
        self.depth = 0
        self.points = 0
        self.names = 0

    def fresh(self, prefix):
        self.names += 1
        return "%s%d" % (prefix, self.names)

    def label(self):
        self.points += 1
        return '"%s.%d"' % (self.where, self.points)

    # ---- bodies

    def statements(self, count, checkpoints=False):
        """About `count` statements, fewer when the budget runs out."""
        out = []
        for i in range(count):
            if self.cost >= self.budget:
                break
            s = self.statement()
            if s is not None:
                out.append(s)
            if checkpoints and i % 4 == 3:
                out.append(line("p(", self.label(), ");"))
        return out

    def nested(self, count):
        """A nested block's statements in a scope of their own."""
        return self.nested_declaring(count)[0]

    def nested_declaring(self, count):
        """A nested block's statements, and whether they declare variables of the block."""
        self.scope.push()
        self.depth += 1
        stmts = self.statements(count)
        declares = bool(self.scope.blocks[-1])
        self.depth -= 1
        self.scope.pop()
        return stmts, declares

    def case_body(self, count):
        """A switch case's statements, in a block of their own when they declare a variable:
        javac writes inconsistent stack map frames for some methods with variables declared
        straight in a case (their scope runs to the end of the switch), for instance when the
        switch is in a finally block or follows a do-while that ends in a continue."""
        stmts, declares = self.nested_declaring(count)
        return [block(["{"], stmts)] if declares else stmts

    def statement(self):
        deep = self.depth >= 4
        options = [
            ("declare", self.declare), ("declare-array", self.declare_array),
            ("declare-object", self.declare_object), ("declare-alias", self.declare_alias),
            ("store-object", self.store_object), ("declare-untyped", self.declare_untyped),
            ("describe", self.describe), ("array-copy", self.array_copy),
            ("index-walk", self.index_walk), ("assign", self.assign),
            ("compound", self.compound), ("incdec-stmt", self.incdec_stmt), ("check", self.check),
            ("show", self.show), ("call-stmt", self.call_stmt), ("throw", self.throw),
            ("holds-lock", self.holds_lock),
            ("break", lambda: self.jump("break", self.breakable)),
            ("continue", lambda: self.jump("continue", self.loops)), ("early-return", self.early_return),
            ("array-fill", self.array_fill), ("declare-string", self.declare_string),
            ("append-string", self.append_string),
        ]
        if not deep:
            options += [
                ("if", self.if_stmt), ("for", self.for_loop), ("while", self.while_loop),
                ("do-while", lambda: self.while_loop(at_end=True)), ("long-loop", self.long_loop),
                ("nested-loops", self.nested_loops), ("switch", self.switch),
                ("string-switch", self.string_switch), ("try", self.try_stmt), ("sync", self.sync),
                ("labelled-block", self.labelled_block), ("enum-switch", self.enum_switch),
            ]
        return self.pick(options)

    def size(self):
        return self.rnd.choice([1, 2, 3, 4, 5, 6, 8, 10, 14, 20, 30, 40])

    def any_prim(self):
        return self.rnd.choice(PRIMS + [INT, INT, LONG, DOUBLE])

    # ---- simple statements

    def declare(self, t=None):
        t = t or self.any_prim()
        v = Var(self.fresh("v"), t)
        init = self.gen(t, self.size())
        self.scope.add(v)
        return line(t.name, " ", v.name, " = ", init, ";")

    def declare_array(self):
        pick = self.rnd.random()
        if pick < 0.15:
            return self.declare_grid()
        if pick < 0.3:
            return self.declare_object_array()
        t = self.rnd.choice(PRIMS + [INT, LONG, DOUBLE])
        at = array_of(t)
        name = self.fresh("a")
        pick = self.rnd.random()
        if pick < 0.5:
            length = self.rnd.choice([1, 2, 3, 4, 5, 7, 8, 16, 17])
            init = ["new ", t.name, "[", str(length), "]"]
        elif pick < 0.8:
            length = self.rnd.randint(1, 6)
            init = ["{"]
            for i in range(length):
                init += [", "] if i else []
                init.append(self.exact(t, 2))
            init.append("}")
        elif pick < 0.95 and not self.safe:
            length = None  # a size that may be negative
            init = ["new ", t.name, "[", expr(INT, *paren(self.gen(INT, 3), " % 17")), "]"]
        elif not self.safe:
            length = None
            init = ["null"]
        else:
            length = 1
            init = ["new ", t.name, "[1]"]
        self.scope.add(Var(name, at, mutable=False, length=length))
        return line(at.name, " ", name, " = ", *init, ";")

    def declare_grid(self):
        """A two-dimensional array (multianewarray), its rows of one known length."""
        t = self.rnd.choice(PRIMS + [INT, LONG, DOUBLE])
        v = Var(self.fresh("g"), array_of(array_of(t)), mutable=False,
                length=self.rnd.choice([1, 2, 3, 4]))
        v.inner = self.rnd.choice([1, 2, 3, 5, 8])
        self.scope.add(v)
        return line(v.type.name, " ", v.name, " = new ", t.name, "[", str(v.length), "][",
                    str(v.inner), "];")

    def declare_object_array(self):
        """An array of objects: made full of new objects (whose elements then never hold null),
        or empty and of a subclass of its declared element class, so that storing an object of
        another subclass raises ArrayStoreException."""
        classes = [c for c in self.prog.classes if not c.is_interface and c.concrete_subtypes()]
        if not classes:
            return None
        info = self.rnd.choice(classes)
        v = Var(self.fresh("k"), array_of(info.jtype), mutable=False)
        if self.weights.get("new") and self.chance(0.5):
            v.length = self.rnd.randint(1, 4)
            v.nonnull = True
            made = [self.new_object(info, 2) for _ in range(v.length)]
            self.scope.add(v)
            parts = []
            for i, m in enumerate(made):
                parts += ([", "] if i else []) + [m]
            return line(v.type.name, " ", v.name, " = {", *parts, "};")
        actual = self.rnd.choice([info] + [c for c in self.prog.classes if info in c.ancestors()
                                           and not c.is_interface])
        v.length = self.rnd.choice([1, 2, 3, 4, 6])
        self.scope.add(v)
        return line(v.type.name, " ", v.name, " = new ", actual.name, "[", str(v.length), "];")

    def store_object(self):
        arrays = [v for v in self.scope.all() if v.type.is_array and v.type.elem.info and v.length]
        if not arrays or self.safe:  # an array of a subclass takes no other objects
            return None
        a = self.rnd.choice(arrays)
        value = self.new_object(a.type.elem.info, 3) if a.nonnull else self.reference(a.type.elem, 3)
        if value is None:
            return None
        return line(a.name, "[", self.index(a.length), "] = ", value, ";")

    def declare_untyped(self):
        """An Object variable holding an array, an object, a string or a box, for type tests
        and casts against every kind of type."""
        found = [v for v in self.scope.all() if v.type.is_array or v.type.info is not None]
        pick = self.rnd.random()
        if found and pick < 0.6:
            value = self.rnd.choice(found).name
        elif pick < 0.8:
            value = self.string(2)
        else:
            value = expr(OBJECT, "Integer.valueOf", *paren(self.exact(INT, 2)))
        v = Var(self.fresh("u"), OBJECT)
        self.scope.add(v)
        return line("Object ", v.name, " = ", value, ";")

    def describe(self):
        """What the virtual machine says an object is: its class's name (and equals, which is
        the identity for most of them)."""
        found = [v for v in self.scope.all()
                 if v.type is OBJECT or v.type.is_array and v.length or v.nonnull]
        if not found:
            return None
        v = self.rnd.choice(found)
        other = self.rnd.choice(found)
        stmts = [line("show(", self.label(), ", ", v.name, ".getClass().getName());"),
                 line("c(", v.name, ".equals(", other.name, "));")]
        if not self.safe:  # a cast to any class, interface or array type: ClassCastException
            cast = self.rnd.choice([c.name for c in self.prog.classes] + ANY_TYPES)
            stmts.append(line("c(((", cast, ") (Object) ", v.name, ") == (Object) ", other.name, ");"))
        return block(["if (", v.name, " != null) {"], stmts)

    def array_copy(self):
        """System.arraycopy between two arrays of one element type, or within one (the
        regions may overlap); in bounds, or now and then with any bounds."""
        arrays = [v for v in self.scope.all() if v.type.is_array and v.length]
        if not arrays:
            return None
        src = self.rnd.choice(arrays)
        same = [v for v in arrays if v.type is src.type]
        dst = self.rnd.choice(same)
        if self.chance(0.05) and not self.safe:
            args = [self.gen(INT, 2) for _ in range(3)]
        else:
            n = self.rnd.randint(0, min(src.length, dst.length))
            args = [literal(self.rnd.randint(0, src.length - n), INT),
                    literal(self.rnd.randint(0, dst.length - n), INT), literal(n, INT)]
        return line("System.arraycopy(", src.name, ", ", args[0], ", ", dst.name, ", ", args[1],
                    ", ", args[2], ");")

    def declare_alias(self):
        """A second name for an array or an object: stores through one must show through the
        other. Or a copy of an array by clone()."""
        found = [v for v in self.scope.all() if v.type.is_array or v.type.info is not None]
        if not found:
            return None
        old = self.rnd.choice(found)
        v = Var(self.fresh("b"), old.type, mutable=old.mutable, length=old.length,
                nonnull=old.nonnull)
        v.inner = old.inner
        self.scope.add(v)
        if old.type.is_array and old.length and self.chance(0.3):
            return line(old.type.name, " ", v.name, " = ", old.name, ".clone();")
        return line(old.type.name, " ", v.name, " = ", old.name, ";")

    def declare_object(self):
        types = [c for c in self.prog.classes if c.concrete_subtypes()]
        if not types:
            return None
        info = self.rnd.choice(types)
        made = self.new_object(info, 3)
        pick = self.rnd.random()
        if made is not None and (pick < 0.75 or self.safe):
            v = Var(self.fresh("o"), info.jtype, nonnull=True)
            init = made
        elif pick < 0.95 or self.safe:
            v = Var(self.fresh("o"), info.jtype)
            init = self.reference(info.jtype, 3)
        else:
            v = Var(self.fresh("o"), info.jtype)
            init = expr(info.jtype, "null")
        self.scope.add(v)
        return line(info.name, " ", v.name, " = ", init, ";")

    def assign(self):
        t = self.any_prim()
        lv = self.lvalue(t)
        if lv is None:
            return None
        return line(lv, " = ", self.gen(t, self.size()), ";")

    def compound(self):
        e = self.compound_value(self.rnd.choice([INT, LONG, BYTE, CHAR, SHORT, FLOAT, DOUBLE]),
                                self.size())
        return line(unparen(e), ";") if e is not None else None

    def incdec_stmt(self):
        e = self.incdec(self.rnd.choice([INT, INT, LONG, BYTE, CHAR, SHORT, FLOAT, DOUBLE]))
        return line(unparen(e), ";") if e is not None else None

    def check(self):
        t = self.any_prim()
        e = self.gen(t, self.size())
        return line("c(", e, ");")

    def show(self):
        t = self.rnd.choice([LONG, DOUBLE, FLOAT, INT, BOOLEAN, STRING])
        e = self.exact(t, self.size()) if t.is_prim else self.string(3)
        return line("show(", self.label(), ", ", e, ");")

    def call_stmt(self):
        methods = self.callable()
        if not methods:
            return None
        e = self.call_of(self.rnd.choice(methods), self.size())
        return line(e, ";") if e is not None else None

    def throw(self):
        if self.safe:
            return None
        exc, _ = self.rnd.choice(self.prog.exceptions)
        if self.chance(0.05):  # throwing null raises NullPointerException
            return block(["if (", self.condition(3), ") {"], [line("throw (", exc, ") null;")])
        return block(["if (", self.condition(3), ") {"],
                     [line("throw new ", exc, "(", self.gen(INT, 2), ");")])

    def holds_lock(self):
        objs = self.receivers(lambda c: True)
        if not objs:
            return None
        return line("c(Thread.holdsLock(", self.rnd.choice(objs), "));")

    def jump(self, keyword, possible):
        """A conditional break or continue, to the innermost target or to a labelled loop (or,
        for break, a labelled block)."""
        labels = [l for l in self.loops if l] + (self.block_labels if keyword == "break" else [])
        if not possible and not labels:
            return None
        target = " " + self.rnd.choice(labels) if labels and (not possible or self.chance(0.4)) else ""
        return block(["if (", self.condition(3), ") {"], [line(keyword, target, ";")])

    def early_return(self):
        if self.method is None:
            return None
        ret = self.method.ret
        value = [" ", self.gen(ret, 3)] if ret is not None else []
        return block(["if (", self.condition(3), ") {"], [line("return", *value, ";")])

    def index_walk(self):
        """Element accesses through one index variable that moves between them (and perhaps off
        the end), and an array variable that is given another array of its length in between:
        a bounds check made once must not serve after either has changed."""
        arrays = [v for v in self.scope.all() if v.type.is_array and v.type.elem.is_prim and v.length]
        if not arrays or self.safe:
            return None
        a = self.rnd.choice(arrays)
        ints = self.scope.of_type(INT, mutable=True)
        out = []
        if ints and self.chance(0.6):
            i = self.rnd.choice(ints).name
        else:
            i = self.fresh("x")
            out.append(line("int ", i, " = ", literal(self.rnd.randrange(a.length), INT), ";"))
        others = [v for v in arrays if v.type is a.type and v.length == a.length and v is not a]
        elem = a.type.elem
        for _ in range(self.rnd.randint(3, 6)):
            pick = self.rnd.random()
            if pick < 0.3:
                out.append(line("c(", a.name, "[", i, "]);"))
            elif pick < 0.5:
                out.append(line(a.name, "[", i, "] = ", self.exact(elem, 2), ";"))
            elif pick < 0.8:
                step = self.rnd.choice(["++", "--", " += 2", " -= 3", " += %d" % a.length])
                out.append(line(i, step, ";"))
            elif others:
                other = self.rnd.choice(others)
                out.append(line(a.name, " = ", other.name, ";"))
                a.mutable = True
        return block(["{"], out)

    def declare_string(self):
        v = Var(self.fresh("s"), STRING)
        init = self.string(3)
        self.scope.add(v)
        return line("String ", v.name, " = ", init, ";")

    def append_string(self):
        """A value of any type appended to a String variable (a concatenation of two), which is
        cut back when it grows long."""
        strings = self.scope.of_type(STRING, mutable=True)
        if not strings:
            return None
        s = self.rnd.choice(strings).name
        t = self.rnd.choice(PRIMS + [STRING])
        value = self.string(3) if t is STRING else self.exact(t, 3)
        return block(["{"], [line(s, " += ", value, ";"),
                             line("if (", s, ".length() > 64) ", s, " = ", s, ".substring(32);")])

    def array_fill(self):
        arrays = [v for v in self.scope.all() if v.type.is_array and v.length
                  and (v.type.elem.is_prim or not self.safe)]
        if not arrays:
            return None
        a = self.rnd.choice(arrays)
        i = Var(self.fresh("i"), INT, mutable=False, limit=a.length)
        return self.loop_over(["for (int ", i.name, " = 0; ", i.name, " < ", a.name, ".length; ",
                               i.name, "++) {"], i, a.length,
                              lambda: [line(a.name, "[", i.name, "] = ", self.gen(a.type.elem, 4), ";")]
                              + self.statements(self.rnd.randint(0, 2)))

    # ---- compound statements

    def labelled_block(self):
        """A block that breaks leave from anywhere inside it, loops and switches included."""
        label = self.fresh("B")
        self.block_labels.append(label)
        body = self.nested(self.rnd.randint(1, 4))
        self.block_labels.pop()
        return block([label, ": {"], body)

    def if_stmt(self):
        cond = self.condition(self.size())
        then = self.nested(self.rnd.randint(1, 4))
        if self.chance(0.5):
            return block(["if (", cond, ") {"], then)
        other = self.nested(self.rnd.randint(1, 4))
        return Stmt([["if (", cond, ") {"], Body(then), ["} else {"], Body(other), ["}"]])

    def trips(self, body_cost=8):
        """A trip count that keeps the loop within the budget, or None."""
        counts = [n for n in TRIP_COUNTS
                  if self.cost + n * body_cost * self.mult <= self.budget]
        return self.rnd.choice(counts) if counts else None

    def loop_over(self, head, counter, trips, body_fn, label=None, tail="}"):
        """A loop statement: the body runs `trips` times with the counter in scope."""
        self.mult *= trips
        self.loops.append(label)
        self.breakable += 1
        self.scope.push()
        self.depth += 1
        if counter is not None:
            self.scope.add(counter)
        body = body_fn()
        self.depth -= 1
        self.scope.pop()
        self.breakable -= 1
        self.loops.pop()
        self.mult //= trips
        head = ([label + ": "] if label else []) + head
        return block(head, body, tail)

    def loop_label(self):
        return self.fresh("L") if self.chance(0.3) else None

    def for_loop(self):
        n = self.trips()
        if n is None:
            return None
        i = Var(self.fresh("i"), INT, mutable=False, limit=n)
        shape = self.rnd.random()
        if shape < 0.6:
            head = ["for (int ", i.name, " = 0; ", i.name, " < ", str(n), "; ", i.name, "++) {"]
        elif shape < 0.8:
            head = ["for (int ", i.name, " = ", str(n - 1), "; ", i.name, " >= 0; ", i.name, "--) {"]
        else:
            step = self.rnd.choice([2, 3, 7])
            start = self.rnd.choice([-5, 0, 100, 0x7fffffff - (n + 1) * step])
            i.limit = None
            head = ["for (int ", i.name, " = ", literal(start, INT), "; ", i.name, " < ",
                    literal(start + n * step, INT), "; ", i.name, " += ", str(step), ") {"]
        return self.loop_over(head, i, n, lambda: self.statements(self.rnd.randint(1, 5)),
                              self.loop_label())

    def while_loop(self, at_end=False):
        """A loop on a counter of its own that the body cannot change, tested at the top
        (while) or at the end (do-while)."""
        n = self.trips()
        if n is None:
            return None
        w = self.fresh("w")
        decl = line("int ", w, " = ", str(n), ";")

        def body():
            return self.statements(self.rnd.randint(1, 5))
        if at_end:
            loop = self.loop_over(["do {"], None, n, body, None, "} while (--%s > 0);" % w)
        else:
            cond = self.rnd.choice(["%s-- > 0" % w, "--%s >= 0" % w])
            loop = self.loop_over(["while (", cond, ") {"], None, n, body, self.loop_label())
        return block(["{"], [decl, loop])

    def long_loop(self):
        """A loop with a long counter: its compare is a long compare fused with a branch."""
        n = self.trips()
        if n is None:
            return None
        i = Var(self.fresh("l"), LONG, mutable=False)
        base = self.rnd.choice([0, -3, 1 << 32, (1 << 31) - 2])
        head = ["for (long ", i.name, " = ", literal(base, LONG), "; ", i.name, " < ",
                literal(base + n, LONG), "; ", i.name, "++) {"]
        return self.loop_over(head, i, n, lambda: self.statements(self.rnd.randint(1, 4)))

    def nested_loops(self):
        outer_n = self.trips(40)
        if outer_n is None:
            return None
        i = Var(self.fresh("i"), INT, mutable=False, limit=outer_n)
        label = self.fresh("L")

        def body():
            stmts = self.statements(self.rnd.randint(0, 2))
            inner = self.for_loop()
            return stmts + ([inner] if inner else []) + self.statements(self.rnd.randint(0, 2))

        head = ["for (int ", i.name, " = 0; ", i.name, " < ", str(outer_n), "; ", i.name, "++) {"]
        return self.loop_over(head, i, outer_n, body, label)

    def case_keys(self, t):
        count = self.rnd.randint(1, 7) if self.chance(0.85) else self.rnd.randint(8, 40)
        if self.chance(0.5):  # dense, perhaps with holes: a tableswitch
            base = self.rnd.choice([-3, 0, 1, 10, -100, 0x7fffffc0]) if t is INT else self.rnd.choice([48, 97])
            keys = [base + k for k in range(count + count // 4) if k == 0 or not self.chance(0.2)]
        else:  # sparse, negative and extreme keys: a lookupswitch
            pool = ([-(1 << 31), (1 << 31) - 1, -1000, -7, -1, 0, 3, 17, 100, 1 << 20, 65535, 12345678]
                    if t is INT else [0, 10, 48, 65, 97, 122, 255, 0x3b1, 65535])
            keys = self.rnd.sample(pool, min(count, len(pool)))
        return sorted(set(keys)) if self.chance(0.2) else keys

    def switch(self):
        t = INT if self.chance(0.8) else CHAR
        keys = self.case_keys(t)
        sel = self.exact(t, self.size())
        if t is INT and self.chance(0.5):
            sel = expr(INT, *paren(paren(sel, " & 7"), " + ", literal(min(keys), INT)))
        groups = []
        i = 0
        while i < len(keys):
            take = 2 if self.chance(0.15) and i + 1 < len(keys) else 1
            groups.append(keys[i:i + take])
            i += take
        self.breakable += 1
        items = [["switch (", sel, ") {"]]
        for g in groups + ([None] if self.chance(0.7) else []):
            labels = "default:" if g is None else " ".join(
                "case %s:" % (literal(k, t).render() if t is INT else "(char) %d" % k) for k in g)
            body = self.case_body(self.rnd.randint(0, 3))
            if self.chance(0.8):
                body.append(line("break;"))
            items += [[labels], Body(body)]
        items.append(["}"])
        self.breakable -= 1
        return Stmt(items)

    def enum_switch(self):
        """A switch over an enum's constants: some of them, in any order, perhaps a default."""
        found = self.enum_constant(3)
        if found is None:
            return None
        name, sel = found
        constants = dict(self.prog.enums)[name]
        self.breakable += 1
        items = [["switch (", sel, ") {"]]
        for c in self.rnd.sample(constants, self.rnd.randint(1, len(constants))):
            body = self.case_body(self.rnd.randint(0, 2))
            if self.chance(0.8):
                body.append(line("break;"))
            items += [["case ", c, ":"], Body(body)]
        if self.chance(0.5):
            items += [["default:"], Body(self.case_body(1))]
        items.append(["}"])
        self.breakable -= 1
        return Stmt(items)

    def string_switch(self):
        words = self.rnd.sample(["a", "b", "xyz", "Hello", "-12", "", "NaN", "Aa", "BB"], 3)
        self.breakable += 1
        items = [["switch (", self.string(3), ") {"]]
        for w in words:
            body = self.case_body(self.rnd.randint(0, 2)) + [line("break;")]
            items += [['case "%s":' % w], Body(body)]
        items += [["default:"], Body(self.case_body(1)), ["}"]]
        self.breakable -= 1
        return Stmt(items)

    def try_stmt(self):
        body = self.nested(self.rnd.randint(1, 5))
        items = [["try {"], Body(body)]
        handlers = self.handlers()
        for names in handlers:
            e = self.fresh("e")
            self.scope.push()
            stmts = [line("ex(", self.label(), ", ", e, ");")]
            if len(names) == 1 and names[0] in [x for x, _ in self.prog.exceptions] and self.chance(0.6):
                stmts.append(line("c(", e, ".v);"))
            stmts += self.nested(self.rnd.randint(0, 2))
            if self.chance(0.1):
                stmts.append(block(["if (", self.condition(2), ") {"], [line("throw ", e, ";")]))
            self.scope.pop()
            items += [["} catch (", " | ".join(names), " ", e, ") {"], Body(stmts)]
        if not handlers or self.chance(0.3):
            items += [["} finally {"], Body(self.nested(self.rnd.randint(1, 3)))]
        items.append(["}"])
        return Stmt(items)

    def handlers(self):
        """The exception classes of a try's handlers, each list one clause, subclasses first."""
        names = [x for x, _ in self.prog.exceptions] + CATCHABLE
        chosen = [n for n in names if self.chance(0.25)]
        clauses = []
        for n in chosen:
            if clauses and self.chance(0.2) and not related(clauses[-1] + [n], self.prog):
                clauses[-1].append(n)
            else:
                clauses.append([n])
        return clauses

    def sync(self):
        pick = self.rnd.random()
        if pick < 0.2:
            lock = expr(STRING, self.rnd.choice(self.prog.classes).name, ".class")
        elif pick < 0.3 and self.this_class is not None:
            lock = expr(STRING, "this")
        else:
            objs = self.receivers(lambda c: True)
            if not objs:
                return None
            lock = self.rnd.choice(objs)
        stmt = block(["synchronized (", lock, ") {"], self.nested(self.rnd.randint(1, 4)))
        if self.chance(0.5):  # however the block ended, the monitor is free again
            return block(["{"], [stmt, line("c(Thread.holdsLock(", lock.render(), "));")])
        return stmt


def unparen(e):
    """An expression statement: the outer parentheses of an assignment or increment dropped."""
    parts = e.parts
    if parts and parts[0] == "(" and parts[-1] == ")":
        return expr(e.type, *parts[1:-1])
    return e


def related(names, program):
    """Whether any two of the exception classes are subclasses one of the other, which a
    multi-catch clause may not name together."""
    parents = {"ArrayIndexOutOfBoundsException": "IndexOutOfBoundsException"}
    for name, sup in program.exceptions:
        parents[name] = sup
    def ancestors(n):
        found = [n]
        while n in parents:
            n = parents[n]
            found.append(n)
        return found + ["RuntimeException"]
    return any(a != b and a in ancestors(b) for a in names for b in names)
