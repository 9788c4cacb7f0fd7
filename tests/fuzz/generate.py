#!/usr/bin/env python3
"""The layout of a generated program: one source file, Fuzz<seed>.java, whose main class holds
the checksum helpers, static fields, static methods, the tests and main, with nested classes
and interfaces around it:

- exception classes thrown and caught across frames;
- interfaces with abstract and default methods, and a class hierarchy (abstract, final and
  plain classes) with static and instance fields of every type, virtual methods overridden down
  the hierarchy, and the tiny methods a compiler expands in line (getters, setters, constants,
  `return this`, a static getter of another class's field, a recursive sum);
- static initialisers with side effects, so that the order in which classes are first used
  shows in the output;
- methods in levels: each calls only methods of lower levels, or itself with a smaller depth,
  and each has a work estimate, so that the whole program ends within a fixed budget.

main runs every test twice (the second time through code whose first-use patches are done),
catching what each throws, and prints a checkpoint of the running checksum after each.

  generate.py SEED [--out DIR]    writes DIR/Fuzz<SEED>.java (default: standard output)
"""
import argparse
import os
import random
import sys

from jtree import Body, Stmt, block, expr, line, render_program
from jtypes import BOOLEAN, INT, LONG, DOUBLE, PRIMS, array_of, class_type, random_literal
from jexpr import WEIGHTS
from jstmt import STMT_WEIGHTS, BodyGen
from jprogram import ClassInfo, Field, Method, Program, Var

# Work budgets of one call, by method level.
BUDGETS = {0: 40, 1: 400, 1.5: 800, 2: 4000, 3: 25000}
RECURSION_DEPTH = 8  # recursive methods are called with a depth below this

HELPERS = """\
static long h = 1;
static void c(long v) { h = (h ^ v) * 0x100000001b3L + (h >>> 47); }
static void c(double v) { c(Double.doubleToLongBits(v)); }
static void c(float v) { c((long) Float.floatToIntBits(v)); }
static void c(boolean v) { c(v ? 1231L : 1237L); }
static void p(String where) { System.out.println(where + " " + Long.toHexString(h)); }
static void show(String where, long v) { System.out.println(where + " " + v); }
static void show(String where, boolean v) { System.out.println(where + " " + v); }
static void show(String where, String v) { System.out.println(where + " " + v); }
static void show(String where, double v) {
    System.out.println(where + " " + v + " " + Long.toHexString(Double.doubleToLongBits(v)));
}
static void ex(String where, Throwable e) {
    String name = e.getClass().getName();
    // java 17 describes the failed access in a NullPointerException's message, and gives a
    // NoClassDefFoundError of a class whose initialiser failed a cause: neither is compared
    System.out.println(where + " " + name + (e instanceof NullPointerException ? "" : ": " + e.getMessage()));
    // where the program's own code threw it or called the library method that did
    for (StackTraceElement f : e.getStackTrace()) {
        if (f.getClassName().startsWith("@MAIN@")) {
            System.out.println(where + " at " + f.getMethodName() + " line " + f.getLineNumber());
            break;
        }
    }
    if (e.getCause() != null && !(e instanceof NoClassDefFoundError)) ex(where + " cause", e.getCause());
}
static long initialised(String name, long v) {
    System.out.println("init " + name);
    return v;
}"""


def members_block(head, members, keep=False):
    s = block(head, members, keep=keep)
    s.holds_members = True
    return s


def default_weights():
    weights = dict(WEIGHTS)
    weights.update(STMT_WEIGHTS)
    return weights


class ProgramGen:
    def __init__(self, seed, weights):
        self.seed = seed
        self.rnd = random.Random(seed)
        self.weights = weights
        name = "Fuzz%d" % seed
        self.prog = Program(name, class_type(name))
        self.members = {}  # ClassInfo -> list of member Stmts
        self.clinit = {}  # ClassInfo -> static initialiser statements
        self.bodies = []  # (Method, ClassInfo, function that makes its declaration), in order

    def chance(self, p):
        return self.rnd.random() < p

    def body_gen(self, method, cls, this_class, level, where, budget=None, makes_objects=False):
        """A generator for one body. Bodies below level 1 (level 0, constructors, static
        initialisers) never throw; they make no objects either, except static initialisers,
        so that no constructor makes itself forever."""
        callees = [m for m in self.prog.methods()
                   if m.level < level and (not m.private or m.owner is cls)]
        weights = self.weights
        if level < 1 and not makes_objects:
            weights = dict(weights, new=0)
        gen = BodyGen(self.prog, self.rnd, weights, method, cls, this_class, callees,
                      budget or BUDGETS[level], where)
        gen.safe = level < 1
        return gen

    # ---- the types

    def make_exceptions(self):
        base = self.rnd.choice(["RuntimeException", "IllegalStateException"])
        self.prog.exceptions = [("X1", "X0"), ("X0", base)]
        return [
            block(["static class X0 extends ", base, " {"], [
                line("int v;"),
                block(["X0(int v) {"], [line('super("X0 " + v);'), line("this.v = v;")])]),
            block(["static class X1 extends X0 {"], [
                block(["X1(int v) {"], [line("super(v * 3 + 1);")])]),
        ]

    def make_types(self):
        for i in range(self.rnd.randint(0, 2)):
            name = "I%d" % i
            info = ClassInfo(name, class_type(name), is_interface=True)
            self.prog.classes.append(info)
        interfaces = list(self.prog.classes)
        classes = []
        for i in range(self.rnd.randint(2, 6)):
            name = "K%d" % i
            info = ClassInfo(name, class_type(name))
            parents = [c for c in classes if self.chance(0.5)]
            if parents:
                info.superclass = self.rnd.choice(parents)
                info.superclass.subclasses.append(info)
            for itf in interfaces:
                if self.chance(0.4):
                    info.interfaces.append(itf)
                    itf.subclasses.append(info)
            classes.append(info)
            self.prog.classes.append(info)
        for info in classes:
            if info.subclasses:
                info.abstract = self.chance(0.25)
            else:
                info.final = self.chance(0.4)
            info.has_init_side_effect = self.chance(0.6)
        for info in self.prog.classes:
            self.members[info] = []
            self.clinit[info] = []
        self.members[self.prog.main] = []
        self.clinit[self.prog.main] = []

    def make_enums(self):
        for i in range(self.rnd.randint(0, 2)):
            constants = self.rnd.sample(["A", "B", "C", "D", "E", "F", "G"], self.rnd.randint(1, 6))
            self.prog.enums.append(("E%d" % i, constants))

    def enum_decl(self, name, constants):
        """An enum whose initialiser prints, so that its first use shows (a switch over it
        first makes the table of its ordinals, which uses it)."""
        return members_block(["enum ", name, " {"], [
            line(", ".join(constants), ";", keep=True),
            block(["static {"], [line('System.out.println("init ', name, '");')], keep=True)],
            keep=True)

    def make_fields(self):
        for info in self.prog.classes:
            if info.is_interface:
                self.add_interface_fields(info)
                continue
            for _ in range(self.rnd.randint(1, 4)):
                self.add_field(info, self.rnd.choice(PRIMS + [INT, LONG]), True)
            for _ in range(self.rnd.randint(1, 5)):
                self.add_field(info, self.rnd.choice(PRIMS + [INT, INT, LONG, DOUBLE]), False)
            if self.chance(0.5):
                self.add_field(info, self.rnd.choice(self.prog.classes).jtype, self.chance(0.3))
        main = self.prog.main
        for _ in range(self.rnd.randint(3, 8)):
            self.add_field(main, self.rnd.choice(PRIMS), True)
        for _ in range(self.rnd.randint(1, 3)):
            t = self.rnd.choice(PRIMS + [INT, LONG, DOUBLE])
            length = self.rnd.choice([1, 3, 4, 8, 10, 16])
            f = Field(main, self.prog.fresh("f"), array_of(t), True, length)
            main.fields.append(f)
            self.members[main].append(line("static ", f.type.name, " ", f.name, " = new ", t.name,
                                           "[", str(length), "];"))
        for _ in range(self.rnd.randint(0, 2)):
            self.add_field(main, self.rnd.choice([c for c in self.prog.classes]).jtype, True)

    def add_interface_fields(self, info):
        """Fields whose initialisers print that the interface is being initialised (which reading
        one of them does, and initialising a class that implements it when it has a default
        method)."""
        for _ in range(self.rnd.randint(0, 2)):
            f = Field(info, self.prog.fresh("f"), self.rnd.choice([INT, LONG]), True)
            f.final = True
            info.fields.append(f)
            self.members[info].append(("field-init", f))

    def add_field(self, info, t, static):
        f = Field(info, self.prog.fresh("f"), t, static)
        info.fields.append(f)
        mods = "static " if static else ""
        if t.info is not None and info is self.prog.main:
            concrete = t.info.concrete_subtypes()
            if concrete:
                f.nonnull = True
                self.members[info].append(line(mods, t.name, " ", f.name, " = new ",
                                               self.rnd.choice(concrete).name, "(3);"))
            else:
                self.members[info].append(line(mods, t.name, " ", f.name, ";"))
        elif t.info is not None and not static or not static and self.chance(0.4):
            self.members[info].append(line(mods, t.name, " ", f.name, ";"))
        elif t.is_prim and (info is self.prog.main or self.chance(0.5)):
            self.members[info].append(line(mods, t.name, " ", f.name, " = ",
                                           random_literal(self.rnd, t), ";"))
        else:  # an initialiser with calls and reads of other classes, run by <clinit> or <init>
            self.members[info].append(("field-init", f))

    # ---- method signatures

    def signature(self, max_params=4):
        params = [self.rnd.choice(PRIMS + [INT, INT, LONG, DOUBLE]) for _ in
                  range(self.rnd.randint(0, max_params))]
        ret = None if self.chance(0.2) else self.rnd.choice(PRIMS + [INT, LONG, DOUBLE])
        return params, ret

    def add_method(self, owner, params, ret, static, level, name=None):
        m = Method(owner, name or self.prog.fresh("m"), params, ret, static, level)
        owner.methods.append(m)
        return m

    def make_signatures(self):
        main = self.prog.main
        for _ in range(self.rnd.randint(1, 4)):
            self.add_method(main, *self.signature(), True, 0)
        for info in self.prog.classes:
            if info.is_interface:
                for _ in range(self.rnd.randint(1, 2)):
                    m = self.add_method(info, *self.signature(3), False, 1)
                    m.abstract = True
                if self.chance(0.6):
                    self.add_method(info, *self.signature(3), False, 1.5)
                continue
            self.make_trivial_methods(info)
            if self.chance(0.4):
                self.add_method(info, *self.signature(), True, 0)
            if info.superclass is None:
                for _ in range(self.rnd.randint(1, 3)):
                    m = self.add_method(info, *self.signature(), False, 1)
                    m.abstract = info.abstract and self.chance(0.5)
                    m.synchronized = not m.abstract and self.chance(0.15)
        for info in self.prog.classes:
            if not info.is_interface:
                self.make_overrides(info)
        for _ in range(self.rnd.randint(0, 2)):
            params, ret = self.signature(3)
            m = self.add_method(main, [INT] + params, ret or INT, True, 1)
            m.recursive = True
        for _ in range(self.rnd.randint(1, 4)):
            m = self.add_method(main, *self.signature(6), True, 2)
            m.synchronized = self.chance(0.1)

    def make_overrides(self, info):
        """Declarations of the inherited methods this class overrides or, being concrete, must
        implement."""
        for m in self.inherited(info):
            if m.abstract and not info.abstract or self.chance(0.4 if m.level >= 1 else 0.3):
                o = Method(info, m.name, m.params, m.ret, False, m.level)
                o.public = m.public
                o.overridden = m
                o.final = info.final or self.chance(0.2)
                info.methods.append(o)
                m.overrides.append(o)

    def inherited(self, info):
        """The nearest declaration of each instance method info inherits and does not declare."""
        own = {m.name for m in info.methods}
        found = {}
        for a in info.ancestors()[1:]:
            for m in a.methods:
                if m.static or m.private or m.name in own:
                    continue
                if m.final:  # nor may anything below override it
                    own.add(m.name)
                    continue
                prev = found.get(m.name)
                # a class's implementation beats an interface's abstract declaration
                if prev is None or prev.abstract and not m.abstract:
                    found[m.name] = m
        # a method implemented by a superclass is not abstract here
        return [m for m in found.values() if not (m.abstract and self.implemented_above(info, m))]

    def implemented_above(self, info, m):
        c = info.superclass
        while c is not None:
            if any(x.name == m.name and not x.abstract for x in c.methods):
                return True
            c = c.superclass
        return False

    def make_trivial_methods(self, info):
        """Tiny methods of the shapes callers expand in line, final or not."""
        shapes = ["getter", "setter", "const-setter", "const", "empty", "self", "static-getter",
                  "static-const", "sum", "null"]
        for shape in self.rnd.sample(shapes, self.rnd.randint(1, 4)):
            fields = [f for f in info.fields if not f.static and (f.type.is_intlike or f.type is BOOLEAN
                                                                  or f.type.info is not None)]
            if shape in ("getter", "setter", "const-setter") and not fields:
                continue
            f = self.rnd.choice(fields) if fields else None
            if shape == "const-setter" and f.type is not INT:
                continue
            params, ret = {
                "getter": ([], f.type if f else None), "setter": ([f.type] if f else [], None),
                "const-setter": ([], None), "const": ([], INT), "empty": ([], None),
                "self": ([], info.jtype), "static-getter": ([], INT), "static-const": ([], INT),
                "sum": ([INT], INT), "null": ([], info.jtype),
            }[shape]
            static = shape.startswith("static")
            m = self.add_method(info, params, ret, static, 0)
            m.trivial = (shape, f)  # overrides get bodies of their own
            m.final = self.chance(0.5)
            if shape == "sum":
                m.private = True
                m.recursive = True
                m.cost = 16 * 4
                m.final = False

    # ---- bodies

    def declare(self, m, gen):
        """The declaration of m, with a generated body."""
        mods = []
        if m.public and not m.owner.is_interface:
            mods.append("public")
        if m.private:
            mods.append("private")
        if m.static:
            mods.append("static")
        if m.owner.is_interface:
            mods.append("default" if not m.abstract else "")
        if m.abstract and not m.owner.is_interface:
            mods.append("abstract")
        if m.final and not m.owner.is_interface and not m.abstract:
            mods.append("final")
        if m.synchronized:
            mods.append("synchronized")
        ret = m.ret.name if m.ret else "void"
        params = []
        for i, t in enumerate(m.params):
            name = "d" if i == 0 and m.recursive else "p%d" % i
            params.append(t.name + " " + name)
            if gen is not None:
                gen.scope.add(Var(name, t, mutable=not (i == 0 and m.recursive)))
        head = " ".join(x for x in mods + [ret] if x) + " " + m.name + "(" + ", ".join(params) + ")"
        if m.abstract:
            return line(head, ";")
        return block([head, " {"], self.method_body(m, gen) if gen else [])

    def method_body(self, m, gen):
        if m.trivial:
            return self.trivial_body(m, gen, *m.trivial)
        if m.recursive:
            stmts = self.recursive_body(m, gen)
        else:
            count = {0: 3, 1: 6, 1.5: 6, 2: 10}[m.level]
            stmts = gen.statements(self.rnd.randint(1, count))
        if m.ret is not None:
            stmts.append(line("return ", gen.gen(m.ret, gen.size()), ";", keep=True))
        m.cost = max(m.cost, gen.cost + 4)
        return stmts

    def trivial_body(self, m, gen, shape, f):
        value = self.rnd.randint(-1, 5)
        if shape == "getter":
            return [line("return ", f.name, ";", keep=True)]
        if shape == "setter":
            return [line(f.name, " = p0;", keep=True)]
        if shape == "const-setter":
            return [line(f.name, " = ", str(value), ";", keep=True)]
        if shape == "const":
            return [line("return ", str(value), ";", keep=True)]
        if shape == "self":
            return [line("return this;", keep=True)]
        if shape == "null":
            return [line("return null;", keep=True)]
        if shape == "static-getter":
            ints = [g for c in self.prog.classes for g in c.fields
                    if g.static and g.type is INT and not c.is_interface]
            if not ints:
                return [line("return ", str(value), ";", keep=True)]
            g = self.rnd.choice(ints)
            return [line("return ", g.owner.name, ".", g.name, ";", keep=True)]
        if shape == "static-const":
            return [line("return ", str(value), ";", keep=True)]
        if shape == "sum":
            return [block(["if (d == 0) {"], [line("return 0;")], keep=True),
                    line("return d + ", m.name, "(d - 1);", keep=True)]
        return []  # empty

    def recursive_body(self, m, gen):
        """A body that calls itself with depth d - 1 until d reaches 0, sometimes throwing at the
        bottom and catching in a frame above."""
        out = gen.statements(self.rnd.randint(0, 2))
        gen.cost = 0
        base = gen.nested(self.rnd.randint(0, 2)) + [line("return ", gen.gen(m.ret, 3), ";")]
        out.append(block(["if (d <= 0) {"], base))
        calls = self.rnd.randint(1, 2)
        for _ in range(calls):
            r = Var(gen.fresh("r"), m.ret)
            args = [expr(INT, "d - 1")] + [gen.gen(p, 3) for p in m.params[1:]]
            call = [m.name, "("] + sum(([", ", a] if i else [a] for i, a in enumerate(args)), []) + [")"]
            if self.chance(0.4):
                e = gen.fresh("e")
                out.append(line(m.ret.name, " ", r.name, " = ", random_literal(self.rnd, m.ret), ";"))
                out.append(Stmt([["try {"], Body([line(r.name, " = ", *call, ";")]),
                                 ["} catch (", self.rnd.choice(["X0", "RuntimeException", "X1"]), " ", e, ") {"],
                                 Body([line("ex(", gen.label(), ", ", e, ");")]), ["}"]]))
            else:
                out.append(line(m.ret.name, " ", r.name, " = ", *call, ";"))
            gen.scope.add(r)
            out += gen.statements(self.rnd.randint(0, 2))
        m.cost = (gen.cost + 8) * sum(calls ** k for k in range(RECURSION_DEPTH + 1))
        return out

    def generate_bodies(self):
        """Every method body, lowest level first, so that a call's cost is known when it is
        generated; declarations keep the order of their classes."""
        decls = {}
        for level in sorted(BUDGETS):
            for info in self.prog.all_classes():
                for m in info.methods:
                    if m.level != level:
                        continue
                    this = None if m.static else info
                    gen = None if m.abstract else self.body_gen(m, info, this, level,
                                                                "%s.%s" % (info.name, m.name))
                    up = m.overridden
                    if gen is not None and up is not None and not up.abstract and not up.owner.is_interface:
                        gen.super_method = up
                        gen.callees.append(up)
                    decls[m] = self.declare(m, gen)
        for info in self.prog.all_classes():
            self.members[info] += [decls[m] for m in info.methods if m in decls]

    def make_constructors(self):
        for info in self.prog.classes:
            if info.is_interface:
                continue
            gen = self.body_gen(None, info, info, 0.5, info.name + ".<init>", budget=60)
            self.initialise_fields(info, gen, static=False)
            gen.scope.add(Var("a", INT))
            gen.this_class = None
            stmts = [line("super(", gen.gen(INT, 3), ");")] if info.superclass else []
            gen.this_class = info
            stmts += gen.statements(self.rnd.randint(0, 2))
            self.members[info].append(block([info.name, "(int a) {"], stmts))

    def initialise_fields(self, info, gen, static):
        """Declarations with generated initialisers for the fields that wait for one."""
        members = self.members[info]
        for i, item in enumerate(members):
            if isinstance(item, tuple) and item[1].static == static:
                f = item[1]
                made = gen.new_object(f.type.info, 3) if f.type.info else None
                init = made or gen.gen(f.type, 4)
                f.nonnull = made is not None
                members[i] = line("static " if static else "", f.type.name, " ", f.name, " = ",
                                  init, ";")

    def initialise_interface_fields(self, info, gen):
        members = self.members[info]
        for i, item in enumerate(members):
            if isinstance(item, tuple):
                f = item[1]
                members[i] = line(f.type.name, " ", f.name, " = (", f.type.name, ") initialised(\"",
                                  info.name, "\", ", gen.gen(f.type, 4), ");")

    def make_static_initialisers(self):
        for info in self.prog.classes:
            gen = self.body_gen(None, info, None, 0.5, info.name + ".<clinit>", budget=100,
                                makes_objects=True)
            if info.is_interface:
                self.initialise_interface_fields(info, gen)
                continue
            stmts = []
            if info.has_init_side_effect:
                stmts.append(line('System.out.println("init ', info.name, '");'))
            self.initialise_fields(info, gen, static=True)
            if info.has_init_side_effect:
                stmts += gen.statements(self.rnd.randint(0, 2))
            if stmts:
                self.members[info].append(block(["static {"], stmts))

    # ---- the tests and main

    def section(self, gen):
        """A few statements of a test whose exceptions end only them, and a checkpoint."""
        e = gen.fresh("e")
        body = gen.nested(self.rnd.randint(2, 6))
        return [Stmt([["try {"], Body(body), ["} catch (RuntimeException ", e, ") {"],
                      Body([line("ex(", gen.label(), ", ", e, ");")]), ["}"]]),
                line("p(", gen.label(), ");")]

    def make_tests(self):
        main = self.prog.main
        tests = []
        for i in range(self.rnd.randint(3, 6)):
            name = "t%d" % i
            m = Method(main, name, [], None, True, 3)
            gen = self.body_gen(m, main, None, 3, name)
            gen.safe = True  # the test's variables, outside its sections
            stmts = []
            if self.chance(0.15):  # the test's own locals beyond slot 255 need wide instructions
                stmts.append(line("long ", ", ".join("z%d = %dL" % (i, i) for i in range(130)), ";"))
            stmts += [gen.declare(t) for t in self.rnd.sample(PRIMS, self.rnd.randint(2, 6))]
            stmts += [s for s in (gen.declare_array(), gen.declare_object()) if s is not None]
            gen.safe = False
            for _ in range(self.rnd.randint(2, 8)):
                stmts += self.section(gen)
            self.members[main].append(block(["static void ", name, "() {"], stmts))
            tests.append(name)
        runs = []
        for name in tests:
            runs.append(Stmt([["try {"], Body([line(name, "();")]),
                              ["} catch (Throwable e) {"], Body([line('ex("', name, '", e);')]),
                              ["}"]]))
            runs.append(line('p("', name, '");'))
        loop = block(["for (int round = 0; round < 2; round++) {"], runs, keep=True)
        self.members[main].append(block(["public static void main(String[] args) {"], [
            loop, line('System.out.println("end " + Long.toHexString(h));', keep=True)]))

    # ---- the whole program

    def class_decl(self, info):
        if info.is_interface:
            head = ["interface ", info.name, " {"]
        else:
            mods = "static " + ("abstract " if info.abstract else "") + ("final " if info.final else "")
            head = [mods, "class ", info.name]
            if info.superclass:
                head += [" extends ", info.superclass.name]
            if info.interfaces:
                head += [" implements ", ", ".join(i.name for i in info.interfaces)]
            head.append(" {")
        return members_block(head, self.members[info])

    def build(self):
        exceptions = self.make_exceptions()
        self.make_types()
        self.make_enums()
        self.make_fields()
        self.make_signatures()
        self.generate_bodies()
        self.make_constructors()
        self.make_static_initialisers()
        self.make_tests()
        main = self.prog.main
        helpers = [line(text, keep=True) for text in HELPERS.replace("@MAIN@", main.name).split("\n")]
        members = helpers + [members_block(e.items[0], e.items[1].stmts) for e in exceptions]
        members += [self.class_decl(c) for c in self.prog.classes]
        members += [self.enum_decl(name, constants) for name, constants in self.prog.enums]
        members += self.members[main]
        return [members_block(["public class ", main.name, " {"], members, keep=True)]


class Generated:
    """A generated program: its main class name, its tree (which the minimiser edits) and its
    source text."""

    def __init__(self, seed, name, tree):
        self.seed = seed
        self.name = name
        self.tree = tree

    def source(self, note=()):
        comment = ["Generated by tests/fuzz/generate.py from seed %d." % self.seed] + list(note)
        return render_program(self.tree, comment)


def generate(seed, weights=None):
    gen = ProgramGen(seed, weights or default_weights())
    return Generated(seed, gen.prog.name, gen.build())


def main():
    parser = argparse.ArgumentParser(description="Writes the Java program of a seed.")
    parser.add_argument("seed", type=int)
    parser.add_argument("--out", help="directory for Fuzz<SEED>.java (default: standard output)")
    args = parser.parse_args()
    g = generate(args.seed)
    if args.out:
        with open(os.path.join(args.out, g.name + ".java"), "w") as f:
            f.write(g.source())
    else:
        sys.stdout.write(g.source())


if __name__ == "__main__":
    main()
