#!/usr/bin/env python3
"""The mutation campaign: class files of the whole-program tests (tests/java, as the build
compiled them) damaged at random, one edit a mutant (mutations.py), each run by java, cjvm -Xint
and cjvm. cjvm must never die of a signal nor end with a fatal message, and a mutant that java
rejects (VerifyError or ClassFormatError) cjvm must reject too; a mutant java accepts may run
on, loop or fail in any other way. Mutant n of a campaign is fixed by the seed and n, and java's
result of each is cached in the build tree.

  campaign.py --build BUILD [--seed S] [-n N] [--first K] [--jobs J]
"""
import argparse
import hashlib
import os
import random
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mutations import mutate  # noqa: E402

# Programs of tests/java that run in a moment and load classes of many kinds: the mutants'
# hosts. Each mutant damages one class file of one of them.
PROGRAMS = [
    "Arithmetic", "ArrayAccessAndObjects", "ArraysOfAll", "ClassLiterals", "Conversions", "DupsAndSwitches",
    "Exceptions", "FieldsOfEveryType", "InitOrder", "InterfaceMethodsThroughClasses", "LanguageForms",
    "NullReceivers", "ObjectsAndFields", "Recursion", "StackOps", "Subroutines", "Switches",
    "StringsAndPrinting", "WideForms", "AbstractCalls", "Lambdas", "Concatenation",
]
REJECTIONS = ("java.lang.VerifyError", "java.lang.ClassFormatError", "java.lang.UnsupportedClassVersionError")
FATAL = ("Assertion failed", "Internal error", "JITPanic", "Error: the class library cannot start")
TIMEOUT = 30   # seconds: a mutant may loop; one java rejects must be rejected before it runs


def run(command, cwd):
    """(exit status or 'signal N' or 'timeout', stdout and stderr together)."""
    try:
        r = subprocess.run(command, cwd=cwd, capture_output=True, timeout=TIMEOUT, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return "timeout", ""
    text = (r.stdout + r.stderr).decode("utf-8", "replace")
    return ("signal %d" % -r.returncode if r.returncode < 0 else r.returncode), text


def rejection(text):
    """The error java or cjvm rejected the class with, or None."""
    found = [(text.find(e), e) for e in REJECTIONS if e in text]
    return min(found)[1] if found else None


class Campaign:
    def __init__(self, args):
        self.args = args
        self.classes = os.path.join(args.build, "tests", "java", "classes")
        self.cache = os.path.join(args.build, "mutate", "expected")
        os.makedirs(self.cache, exist_ok=True)
        self.programs = [p for p in PROGRAMS if os.path.isdir(os.path.join(self.classes, p))]

    def java_result(self, digest, workdir, main):
        path = os.path.join(self.cache, digest)
        if os.path.exists(path):
            with open(path) as f:
                status, text = f.read().split("\n", 1)
            return status, text
        status, text = run([self.args.java, "-Xss1m", "-cp", workdir, main], workdir)
        with open(path + ".tmp", "w") as f:
            f.write("%s\n%s" % (status, text))
        os.replace(path + ".tmp", path)
        return str(status), text

    def one(self, n):
        rng = random.Random("%d/%d" % (self.args.seed, n))
        program = rng.choice(self.programs)
        source = os.path.join(self.classes, program)
        files = sorted(os.path.relpath(os.path.join(d, f), source)
                       for d, _, fs in os.walk(source) for f in fs if f.endswith(".class"))
        # the main class most often: it is always loaded
        target = program + ".class" if rng.random() < 0.5 else rng.choice(files)
        with open(os.path.join(source, target), "rb") as f:
            original = f.read()
        data, what = mutate(original, rng)
        workdir = tempfile.mkdtemp(prefix="mutant")
        try:
            shutil.rmtree(workdir)
            shutil.copytree(source, workdir)
            with open(os.path.join(workdir, target), "wb") as f:
                f.write(data)
            digest = hashlib.sha1(program.encode() + target.encode() + data).hexdigest()
            java_status, java_text = self.java_result(digest, workdir, program)
            verdicts = []
            for mode, options in (("int", ["-Xint"]), ("jit", [])):
                status, text = run([self.args.cjvm] + options + ["-cp", workdir, program], workdir)
                verdicts.append(self.judge(mode, java_status, java_text, status, text))
            return "mutant %d (%s, %s: %s)" % (n, program, target, what), verdicts
        finally:
            shutil.rmtree(workdir, ignore_errors=True)

    def judge(self, mode, java_status, java_text, status, text):
        """(what happened, or None; what went wrong, or None)."""
        if str(status).startswith("signal"):
            return None, "%s: cjvm died of %s" % (mode, status)
        if any(f in text for f in FATAL):
            return None, "%s: cjvm ended with a fatal message: %s" % (mode, text.strip()[-300:])
        java_error, error = rejection(java_text), rejection(text)
        if java_error and not error:
            return None, "%s: java rejects it (%s), cjvm %s" % (mode, java_error, "ran on" if status != "timeout" else "timed out")
        if java_error:
            return ("rejected by both, the same error" if error == java_error else "rejected by both, another error"), None
        if error:
            return "rejected by cjvm only (%s)" % error, None
        return "accepted by both", None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("-n", type=int, default=100)
    parser.add_argument("--first", type=int, default=0, help="the number of the first mutant")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--java", default=shutil.which("java"))
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1 << 30)
    args.build = os.path.abspath(args.build)
    args.cjvm = os.path.join(args.build, "cjvm")
    campaign = Campaign(args)
    print("mutation campaign: seed %d, mutants %d..%d" % (args.seed, args.first, args.first + args.n - 1))
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(campaign.one, range(args.first, args.first + args.n)))
    counts, failures = {}, 0
    for name, verdicts in results:
        bad = [fault for _, fault in verdicts if fault]
        for outcome, _ in verdicts:
            counts[outcome] = counts.get(outcome, 0) + 1
        if bad:
            failures += 1
            print("%s:\n  %s" % (name, "\n  ".join(bad)))
    for outcome, count in sorted(counts.items(), key=lambda c: -c[1]):
        print("%6d runs %s" % (count, outcome or "misbehaved"))
    print("%d mutants, %d misbehaved" % (len(results), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
