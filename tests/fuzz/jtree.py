"""The tree of a generated Java program: expressions and statements that render to Java source,
and the walks the minimiser uses to delete statements and simplify expressions in place.

An expression is a sequence of parts, each a text or a sub-expression, with its Java type; a
statement is a sequence of lines and bodies, a body being a list of statements. Classes, methods
and fields are statements too, so the same deletion walk reaches every member of a program."""


class Expr:
    """A Java expression of static type `type` (a jtypes.JType). `fixed` marks expressions the
    minimiser must not replace by a constant: assignment targets and operands of ++ and --."""

    __slots__ = ("type", "parts", "fixed")

    def __init__(self, type_, parts, fixed=False):
        self.type = type_
        self.parts = parts
        self.fixed = fixed

    def render(self):
        return "".join(p if isinstance(p, str) else p.render() for p in self.parts)

    def kids(self):
        return [p for p in self.parts if isinstance(p, Expr)]


def expr(type_, *parts, fixed=False):
    return Expr(type_, list(parts), fixed)


class Stmt:
    """A statement or a member: `items` are lines (lists of parts, like an expression's) and
    bodies (lists of Stmt), rendered one line per item with bodies indented. `keep` protects a
    statement from deletion (a method's final return, the checksum helpers)."""

    __slots__ = ("items", "keep", "holds_members")

    def __init__(self, items, keep=False):
        self.items = items
        self.keep = keep
        self.holds_members = False  # a class or interface declaration

    def bodies(self):
        return [i for i in self.items if isinstance(i, Body)]

    def lines(self):
        return [i for i in self.items if not isinstance(i, Body)]

    def render_head(self):
        return "".join(p if isinstance(p, str) else p.render() for p in self.items[0])

    def render(self, out, indent):
        for item in self.items:
            if isinstance(item, Body):
                for stmt in item.stmts:
                    stmt.render(out, indent + 1)
            else:
                text = "".join(p if isinstance(p, str) else p.render() for p in item)
                out.append("    " * indent + text)


class Body:
    """A list of statements inside a block."""

    __slots__ = ("stmts",)

    def __init__(self, stmts):
        self.stmts = stmts


def line(*parts, keep=False):
    """A one-line statement."""
    return Stmt([list(parts)], keep)


def block(head, stmts, tail="}", keep=False):
    """`head {`, the statements, `}`: head is a list of parts ending in "{"."""
    return Stmt([list(head), Body(stmts), [tail]], keep)


def render_program(members, header_comment):
    out = ["// " + c for c in header_comment]
    for m in members:
        m.render(out, 0)
    return "\n".join(out) + "\n"


def all_bodies(stmts, members):
    """Every body below a list of statements, outermost first: the bodies of classes when
    `members` is set, else the bodies of methods and of the statements in them."""
    found = []
    for s in stmts:
        for b in s.bodies():
            if s.holds_members == members:
                found.append(b)
            found.extend(all_bodies(b.stmts, members))
    return found


def all_exprs(stmts):
    """Every replaceable expression below a list of statements, outermost first."""
    found = []

    def visit(e):
        if not e.fixed:
            found.append(e)
        for k in e.kids():
            visit(k)

    for s in stmts:
        for ln in s.lines():
            for p in ln:
                if isinstance(p, Expr):
                    visit(p)
        for b in s.bodies():
            found.extend(all_exprs(b.stmts))
    return found
