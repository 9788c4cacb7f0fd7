#!/usr/bin/env python3
"""Collects the code listings of every whole-program test, to compare two builds of the compiler.

Runs each program of the build's "dump" tests (ctest's java.dump.*) under cjvm with JIT_ARGS=dump
and keeps its standard error, where the listings go, as OUT/NAME.listing. What varies from run to
run or from build to build without saying anything about the generated code is normalised:

- numbers of 2^24 and more (addresses of method and class records, of support routines, of code
  and patch blocks, in operand texts and stack models; no test program compiles such a constant),
  and then the bytes of an instruction line that shows one, since they encode it;
- hexadecimal addresses (a listing's code address, a patch block's address, jmpAdr, cp) and the
  displacement of a patch block's call to the patch trampoline;
- the bytes of an instruction with a patched operand ($9999 in its text): the assembler writes
  code addresses into those of tag addresses (data words, jump tables, jsr return addresses);
- the order of the compilations of a program whose threads compile in parallel: each
  compilation's part of the output (from its "DYNAMICALLY COMPILING" header to the next) is
  sorted, since the threads finish them in any order.

Listings are kept gzip-compressed; "compare" shows the first lines that differ, file by file, and
counts apart the listings that hold the same lines in another order (threads that trace or resolve
patches at the same time interleave their lines differently from run to run). Which methods a
program of several threads compiles, and what each finds resolved when it is compiled, can differ
from run to run too: compare such a listing with a second run of the same build before reading a
difference as the compiler's.

usage: scripts/listings.py BUILD OUT
       scripts/listings.py compare OUT_BEFORE OUT_AFTER
"""
import gzip
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

BIG = 1 << 24
NUMBER = re.compile(r"-?\d+")
HEX = re.compile(r"0x[0-9a-f]+")
BYTES_COLUMNS = 18  # an instruction line's bytes: six of "%02x " and blanks


def mask_big(text):
    return NUMBER.sub(lambda m: "#" if abs(int(m.group())) >= BIG else m.group(), text)


def normalise_instruction(line):
    """An instruction line: the bytes, then the mnemonic and operands."""
    text = line[BYTES_COLUMNS:]
    masked = mask_big(text)
    if masked == text and "9999" not in text:
        return line, False
    return "#" * BYTES_COLUMNS + masked, True


def normalise(stderr):
    out = []
    masked_previous = False
    for line in stderr.splitlines():
        line = HEX.sub("0x#", line)
        if re.match(r"^[0-9a-f]+: \S", line) and not re.match(r"^[0-9a-f]{4}: ", line):
            line = "#:" + line.split(":", 1)[1]  # a final listing's code address
        if line.startswith("\tcall      :"):
            line = "\tcall      : #"
        offset = re.match(r"^([0-9a-f]{4}: )(.*)$", line)
        if offset:
            body, masked_previous = normalise_instruction(offset.group(2))
            line = offset.group(1) + body
        elif re.match(r"^(?:[0-9a-f]{2} |   ){6} \S", line):
            line, masked_previous = normalise_instruction(line)
        elif re.match(r"^      (?:[0-9a-f]{2} )+$", line):
            if masked_previous:
                line = "      #"
        else:
            masked_previous = False
            line = mask_big(line)
        out.append(line)
    return out


def by_compilation(lines):
    """The lines in parts, one a compilation, sorted: threads finish their compilations in any order."""
    parts, current = [], []
    for line in lines:
        if re.match(r"^\S.* \(nlocals=\d+, ", line) and current:
            parts.append(current)
            current = []
        current.append(line)
    if current:
        parts.append(current)
    return ["\n".join(p) for p in sorted(parts, key=lambda p: "\n".join(p))]


def dump_tests(build):
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1", "-R", r"^java\.dump\."],
                             capture_output=True, text=True, check=True).stdout
    for test in json.loads(listing)["tests"]:
        command = test["command"]
        yield test["name"][len("java.dump."):], command


def run(build, out, name, command):
    # run_program.sh CJVM CLASSDIR MAIN EXPECTED OPTIONS JIT_ARGS FILTER [MUST_COMPILE [WARNINGS [INPUT]]]
    cjvm, classdir, main, _expected, options = command[1:6]
    stdin_path = command[10] if len(command) > 10 and command[10] else os.devnull
    env = dict(os.environ, JIT_ARGS="dump")
    with open(stdin_path, "rb") as stdin:
        result = subprocess.run([cjvm] + options.split() + ["-cp", classdir, main], stdin=stdin,
                                capture_output=True, env=env, timeout=600)
    text = result.stderr.decode("utf-8", "replace")
    parts = by_compilation(normalise(text))
    with gzip.open(os.path.join(out, name + ".listing.gz"), "wt", compresslevel=1) as f:
        f.write("\n".join(parts) + "\n")
        f.write("exit status %d\n" % result.returncode)


def printed_by_threads(lines):
    """The lines as a multiset, without the entry and exit lines of the trail and blank lines: what
    a program of several threads prints the same from run to run, though interleaved differently."""
    return sorted(l for l in lines if l.strip() and not l.startswith(("{Entering ", "Leaving ")))


def compare(before, after):
    names = sorted(set(os.listdir(before)) | set(os.listdir(after)))
    differ = reordered = 0
    for name in names:
        a, b = os.path.join(before, name), os.path.join(after, name)
        if not (os.path.exists(a) and os.path.exists(b)):
            print("%s: only in one of the two" % name)
            differ += 1
            continue
        # Normalised again (it changes nothing twice): captures made before a rule was added
        # compare under it too.
        with gzip.open(a, "rt") as fa, gzip.open(b, "rt") as fb:
            la = "\n".join(by_compilation(normalise(fa.read()))).splitlines()
            lb = "\n".join(by_compilation(normalise(fb.read()))).splitlines()
        if la == lb:
            continue
        if printed_by_threads(la) == printed_by_threads(lb):
            reordered += 1
            continue
        differ += 1
        shown = 0
        for i, (x, y) in enumerate(zip(la, lb)):
            if x != y and shown < 5:
                print("%s:%d\n  - %s\n  + %s" % (name, i + 1, x, y))
                shown += 1
        if len(la) != len(lb):
            print("%s: %d lines before, %d after" % (name, len(la), len(lb)))
    print("%d of %d listings differ; %d more alike but for the order in which threads printed their lines"
          % (differ, len(names), reordered))
    sys.exit(1 if differ else 0)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "compare":
        compare(sys.argv[2], sys.argv[3])
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    tests = list(dump_tests(build))
    with ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "6"))) as pool:
        for f in [pool.submit(run, build, out, name, command) for name, command in tests]:
            f.result()
    print("%d listings in %s" % (len(tests), out))


if __name__ == "__main__":
    main()
