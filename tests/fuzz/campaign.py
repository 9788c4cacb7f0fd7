#!/usr/bin/env python3
"""A differential campaign: generates the programs of N consecutive seeds, compiles them in
batches (one javac run a batch), runs each under java for the expected output and under cjvm in
every mode, and reports each difference. A program that differs is kept in the failures
directory as Fuzz<seed>.java, with its seed and the differing modes in its first comment and
what differed in Fuzz<seed>.<mode>.diff beside it.

  campaign.py --build build [--seed S] [-n N] [--jobs J] [--mode 'name|options|JIT_ARGS|filter']...

The exit status is 1 when any program differs or does not compile (a fault of the generator).
`make fuzz N=... SEED=...` runs it with the build's cjvm."""
import argparse
import concurrent.futures
import os
import random
import shutil
import sys
import tempfile
import time
import traceback

from generate import generate
from runner import DEFAULT_MODES, Mode, Tools, compare, compile_sources, expected_output, source_key


class Outcome:
    """What happened to one program."""

    def __init__(self, seed):
        self.seed = seed
        self.differs = {}  # mode name -> report
        self.javac_error = None


def run_batch(tools, modes, seeds, work, failures):
    """Generates, compiles and runs the programs of a list of seeds; answers their Outcomes."""
    batch = os.path.join(work, "batch%d" % seeds[0])
    srcdir, classdir = os.path.join(batch, "src"), os.path.join(batch, "classes")
    shutil.rmtree(batch, ignore_errors=True)
    os.makedirs(srcdir)
    programs = {}
    outcomes = []
    for seed in seeds:
        try:
            g = generate(seed)
        except Exception:  # a fault of the generator: the seed is reported, the batch goes on
            outcome = Outcome(seed)
            outcome.javac_error = "the generator failed:\n" + traceback.format_exc()
            outcomes.append(outcome)
            continue
        path = os.path.join(srcdir, g.name + ".java")
        text = g.source()
        with open(path, "w") as f:
            f.write(text)
        programs[seed] = (g, path, text)
    broken = compile_sources(tools, [p for _, p, _ in programs.values()], classdir)
    for seed, (g, path, text) in programs.items():
        outcome = Outcome(seed)
        outcomes.append(outcome)
        if path in broken:
            outcome.javac_error = broken[path]
            keep(failures, g, text, ["javac rejects it (a fault of the generator)"],
                 {"javac": broken[path]})
            continue
        expected = expected_output(tools, classdir, g.name, source_key(tools, text))
        for mode in modes:
            report = compare(tools, mode, classdir, g.name, expected)
            if report is not None:
                outcome.differs[mode.name] = report
        if outcome.differs:
            keep(failures, g, text, ["differs in mode %s" % ", ".join(outcome.differs)] +
                 ["mode %s" % m for m in modes if m.name in outcome.differs], outcome.differs)
    shutil.rmtree(batch, ignore_errors=True)
    return outcomes


def keep(failures, g, text, notes, reports):
    """Writes a failing program and its reports to the failures directory."""
    os.makedirs(failures, exist_ok=True)
    with open(os.path.join(failures, g.name + ".java"), "w") as f:
        f.write(g.source(notes))
    for mode, report in reports.items():
        with open(os.path.join(failures, "%s.%s.diff" % (g.name, mode)), "w") as f:
            f.write(report)


def first_lines(report, count=8):
    return "\n".join("    " + x for x in report.splitlines()[:count])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, help="the build tree with cjvm")
    parser.add_argument("--seed", type=int, help="the first seed (default: a fresh one)")
    parser.add_argument("-n", type=int, default=100, help="how many programs")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--batch", type=int, default=25, help="programs per javac run")
    parser.add_argument("--mode", action="append", help="a cjvm mode: name|options|JIT_ARGS|filter")
    parser.add_argument("--javac-defaults", action="store_true",
                        help="compile with javac's defaults, not -source 8 -target 8 and our library")
    parser.add_argument("--failures", help="where failing programs go (default BUILD/fuzz/failures)")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 10 ** 9)
    modes = [Mode(m) for m in args.mode or DEFAULT_MODES]
    tools = Tools(args.build, javac_defaults=args.javac_defaults)
    failures = os.path.abspath(args.failures or os.path.join(tools.build, "fuzz", "failures"))
    os.makedirs(os.path.join(tools.build, "fuzz"), exist_ok=True)
    work = tempfile.mkdtemp(prefix="work", dir=os.path.join(tools.build, "fuzz"))
    seeds = list(range(seed, seed + args.n))
    batches = [seeds[i:i + args.batch] for i in range(0, len(seeds), args.batch)]
    print("seeds %d to %d, modes %s, %s" % (seed, seed + args.n - 1,
                                            ", ".join(map(repr, modes)), tools.describe()), flush=True)

    start = time.time()
    counts = {m.name: 0 for m in modes}
    broken = 0
    done = 0
    with concurrent.futures.ProcessPoolExecutor(max(1, args.jobs)) as pool:
        futures = [pool.submit(run_batch, tools, modes, b, work, failures) for b in batches]
        for future in concurrent.futures.as_completed(futures):
            for o in future.result():
                done += 1
                if o.javac_error:
                    broken += 1
                    print("seed %d: no program (a fault of the generator)\n%s" % (o.seed, first_lines(o.javac_error)))
                for name, report in o.differs.items():
                    counts[name] += 1
                    print("seed %d: differs in mode %s\n%s" % (o.seed, name, first_lines(report)))
            sys.stdout.flush()
    elapsed = time.time() - start
    shutil.rmtree(work, ignore_errors=True)
    summary = ", ".join("%d differ in mode %s" % (counts[m.name], m.name) for m in modes)
    print("%d programs in %.0f s: %s; %d not made (generator or javac failed)" % (done, elapsed, summary, broken))
    if broken or any(counts.values()):
        print("failing programs are in " + failures)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
