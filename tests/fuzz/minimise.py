#!/usr/bin/env python3
"""Shrinks a failing generated program while its difference persists: it regenerates the
program of the seed (with this same generator), then deletes statements and members (large
runs first), unwraps compound statements into their bodies and replaces expressions by zeros,
keeping each change under which the program still compiles, the failing mode still differs
from java and every other mode still agrees with it. Candidates are tried in parallel.

  minimise.py --build build SEED [--mode 'name|options|JIT_ARGS|filter']... [--out FILE]

The first mode given (default: the compiler's) is the failing one; the others must keep
agreeing (default: -Xint). The smallest program found goes to FILE (default:
BUILD/fuzz/failures/Fuzz<SEED>.min.java)."""
import argparse
import concurrent.futures
import os
import re
import shutil
import sys

from generate import generate
from jtree import all_bodies, all_exprs
from jtypes import default_literal
from runner import DEFAULT_MODES, Mode, Tools, compare, compile_sources, expected_output, source_key


def difference_kind(report):
    """A wrong exit status (a crash, or an exception that java does not throw) or only a
    different output: shrinking keeps to one kind, so that it does not slide from one fault to
    another."""
    return "status" if "\nexit status " in "\n" + report else "output"


class Minimiser:
    def __init__(self, tools, program, failing, agreeing, jobs, work):
        self.tools = tools
        self.program = program
        self.failing = failing
        self.agreeing = agreeing
        self.jobs = jobs
        self.work = work
        self.tried = 0
        self.kind = None  # the kind of the original difference, which candidates must keep
        tools.cache = os.path.join(work, "expected")

    def source(self, name):
        text = self.program.source(["minimised from seed %d" % self.program.seed])
        return re.sub(r"\b%s\b" % self.program.name, name, text)

    def interesting(self, index, text):
        """Whether a candidate's text still shows the difference."""
        name = "Min%d" % index
        cand = os.path.join(self.work, name)
        shutil.rmtree(cand, ignore_errors=True)
        os.makedirs(cand)
        src = os.path.join(cand, name + ".java")
        with open(src, "w") as f:
            f.write(text)
        classes = os.path.join(cand, "classes")
        if compile_sources(self.tools, [src], classes):
            return False
        expected = expected_output(self.tools, classes, name, source_key(self.tools, text))
        with open(expected, errors="replace") as f:
            if "StackOverflowError" in f.read():  # where the stack ends is the machine's choice
                return False
        report = compare(self.tools, self.failing, classes, name, expected)
        if report is None or self.kind is not None and difference_kind(report) != self.kind:
            return False
        if self.kind is None:
            self.kind = difference_kind(report)
        return all(compare(self.tools, m, classes, name, expected) is None for m in self.agreeing)

    def first_interesting(self, candidates):
        """Tries (apply, undo) pairs in parallel batches; applies and answers the first that
        keeps the difference, or None."""
        current = self.source("Min")
        changes = []
        for apply, undo in candidates:  # changes to what is no longer in the program change nothing
            apply()
            if self.source("Min") != current:
                changes.append((apply, undo))
            undo()
        for start in range(0, len(changes), self.jobs):
            batch = changes[start:start + self.jobs]
            texts = []
            for i, (apply, undo) in enumerate(batch):
                apply()
                texts.append(self.source("Min%d" % i))
                undo()
            self.tried += len(batch)
            if self.tried % (10 * self.jobs) < len(batch):
                print("  %d candidates tried" % self.tried, flush=True)
            with concurrent.futures.ThreadPoolExecutor(len(batch)) as pool:
                results = list(pool.map(self.interesting, range(len(batch)), texts))
            for (apply, _), ok in zip(batch, results):
                if ok:
                    apply()
                    return True
        return False

    # ---- the passes

    def bodies(self):
        """The bodies to shrink: main's first (so that the tests that do not show the difference
        go first), then those of the other methods, then the classes' members, which often
        cannot go until what uses them has gone."""
        tree = self.program.tree
        main = [s for s in tree[0].bodies()[0].stmts if s.render_head().startswith("public static void main")]
        first = all_bodies(main, members=False)
        rest = [b for b in all_bodies(tree, members=False) if b not in first]
        return first + rest + all_bodies(tree, members=True)

    def delete_statements(self):
        progress = False
        for body in self.bodies():
            chunk = max(1, len(body.stmts) // 2)
            while chunk >= 1:
                removable = [i for i in range(0, len(body.stmts), chunk)
                             if not any(s.keep for s in body.stmts[i:i + chunk])]
                candidates = [self.deletion(body, i, chunk) for i in removable]
                if candidates and self.first_interesting(candidates):
                    progress = True
                    self.report()
                    continue
                chunk //= 2
        return progress

    @staticmethod
    def deletion(body, i, chunk):
        saved = []

        def apply():
            saved[:] = body.stmts[i:i + chunk]
            del body.stmts[i:i + chunk]

        def undo():
            body.stmts[i:i] = saved
        return apply, undo

    def unwrap_statements(self):
        """Replaces compound statements by the statements of their bodies, inside methods only
        (the statements of a method or an initialiser must not become members)."""
        progress = False
        for body in all_bodies(self.program.tree, members=False):
            i = 0
            while i < len(body.stmts):
                s = body.stmts[i]
                if s.bodies() and not s.keep:
                    inner = [x for b in s.bodies() for x in b.stmts]

                    def apply(body=body, i=i, s=s, inner=inner):
                        body.stmts[i:i + 1] = inner

                    def undo(body=body, i=i, s=s, inner=inner):
                        body.stmts[i:i + len(inner)] = [s]
                    if self.first_interesting([(apply, undo)]):
                        progress = True
                        self.report()
                        continue
                i += 1
        return progress

    def zero_expressions(self):
        progress = False
        exprs = [e for e in all_exprs(self.program.tree) if e.type is not None]
        candidates = [self.zeroing(e) for e in exprs if e.render() != default_literal(e.type).render()]
        while candidates:
            found = False
            for start in range(0, len(candidates), self.jobs):
                if self.first_interesting(candidates[start:start + self.jobs]):
                    progress = found = True
                    self.report()
                    candidates = candidates[start + self.jobs:]
                    break
            if not found:
                break
        return progress

    @staticmethod
    def zeroing(e):
        saved = []

        def apply():
            saved[:] = e.parts
            e.parts = list(default_literal(e.type).parts)

        def undo():
            e.parts = saved[:]
        return apply, undo

    def report(self):
        lines = self.source("X").count("\n")
        print("  %d lines after %d candidates" % (lines, self.tried), flush=True)

    def run(self):
        while True:
            progress = self.delete_statements()
            progress |= self.unwrap_statements()
            progress |= self.zero_expressions()
            if not progress:
                return


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("seed", type=int)
    parser.add_argument("--mode", action="append",
                        help="the failing mode first, then the modes that must agree")
    parser.add_argument("--javac-defaults", action="store_true")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--out")
    args = parser.parse_args()

    modes = [Mode(m) for m in args.mode or DEFAULT_MODES[1:] + DEFAULT_MODES[:1]]
    tools = Tools(args.build, javac_defaults=args.javac_defaults)
    work = os.path.join(tools.build, "fuzz", "minimise%d" % args.seed)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    m = Minimiser(tools, generate(args.seed), modes[0], modes[1:], args.jobs, work)
    if not m.interesting(0, m.source("Min0")):
        print("seed %d shows no difference in mode %s" % (args.seed, modes[0].name))
        return 1
    m.report()
    m.run()
    out = args.out or os.path.join(tools.build, "fuzz", "failures", "Fuzz%d.min.java" % args.seed)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write(m.source("Fuzz%d" % args.seed))
    shutil.rmtree(work, ignore_errors=True)
    print("written to " + out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
