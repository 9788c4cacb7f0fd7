#!/usr/bin/env python3
"""Malformed class files through cjvm: each case mutates the javac-compiled fixture Malformed.class
(or cuts it short) and runs `cjvm -cp DIR Malformed`. The run must end with exit status 1, no
signal, the error class and a message naming the fault on stderr, and the fixture's main never
running. Two controls run the unmutated fixture and the jasmin-made jsr/ret program Subroutine
under -Xint; their output must be what java prints.

  run_malformed.py list
  run_malformed.py prepare --javac J --jasmin A --java V --classes DIR --src DIR --work DIR
  run_malformed.py run --cjvm PATH --work DIR CASE
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from classlayout import ClassLayout  # noqa: E402
from fixture import compile_fixture  # noqa: E402

FIXTURE = "Malformed"
HELPER = "MalformedHelper"
RAN_MARKER = "fixture ran"


def put_u2(data, offset, value):
    struct.pack_into(">H", data, offset, value)


def swap_handler_range(data, layout):
    at = layout.handlers("guarded")
    start, end = struct.unpack_from(">HH", data, at)
    struct.pack_into(">HH", data, at, end, start)


# ---- the cases: name -> (mutation of the bytes, error class, message fragment)
# Fixture bytecode (javac -target 8):
#   branchy: 0 iload_0, 1 bipush 7, 3 if_icmple +5, 6 iconst_1, 7 ireturn, 8 iconst_2, 9 ireturn
#   guarded: 0 aload_0, 1 invokestatic, 4 ireturn, 5 astore_1 (handler of 0..4), ...
# Constant 1 is javac's Methodref java/lang/Object.<init>, its tag at offset 10.

def cut(n):
    return lambda data, layout: data.__delitem__(slice(n if n >= 0 else len(data) + n, None))


CASES = {
    "truncated_in_magic": (cut(3), "ClassFormatError", "Truncated class file"),
    "truncated_in_constants": (cut(40), "ClassFormatError", "Truncated class file"),
    "truncated_in_code": (lambda d, l: d.__delitem__(slice(l.code("branchy") + 5, None)),
                          "ClassFormatError", "Truncated class file"),
    "truncated_last_byte": (cut(-1), "ClassFormatError", "Truncated class file"),
    "bad_magic": (lambda d, l: d.__setitem__(0, 0), "ClassFormatError",
                  "Incompatible magic value 16693950"),
    "version_too_new": (lambda d, l: put_u2(d, 6, 62), "UnsupportedClassVersionError",
                        "class file version 62.0"),
    "constant_index_out_of_range": (lambda d, l: put_u2(d, 11, 0xffff), "ClassFormatError",
                                    "Illegal constant pool index 65535"),
    "constant_of_wrong_tag": (lambda d, l: put_u2(d, 11, l.first_constant(1)), "ClassFormatError",
                              "Illegal constant pool type"),
    "unknown_constant_tag": (lambda d, l: d.__setitem__(10, 2), "ClassFormatError",
                             "Unknown constant tag 2"),
    "branch_outside_code": (lambda d, l: put_u2(d, l.code("branchy") + 4, 0x7fff), "VerifyError",
                            "Expecting a stackmap frame at branch target 32770"),
    "branch_into_instruction": (lambda d, l: put_u2(d, l.code("branchy") + 4, 0xffff),
                                "VerifyError", "Expecting a stackmap frame at branch target 2"),
    "invalid_opcode": (lambda d, l: d.__setitem__(l.code("branchy") + 6, 0xff), "VerifyError",
                       "Illegal instruction found at offset 6"),
    "falling_off_the_end": (lambda d, l: d.__setitem__(l.code("branchy") + 9, 0x57), "VerifyError",
                            "Control flow falls through code end"),
    "exception_range_inverted": (swap_handler_range, "ClassFormatError",
                                 "Illegal exception table range in class file Malformed"),
    "invoke_of_field_reference": (lambda d, l: put_u2(d, l.code("guarded") + 2,
                                                      l.first_constant(9)),
                                  "VerifyError", "Illegal type in constant pool"),
}
# Mutations of MalformedHelper (twice: 0 iload_0, 1 bipush 7, 3 if_icmple +5, ...), which main
# loads as it runs: the error is thrown there and, uncaught, ends the program with status 1.
HELPER_CASES = {
    "helper_truncated": (cut(-1), "ClassFormatError", "Truncated class file"),
    "helper_branch_outside_code": (lambda d, l: put_u2(d, l.code("twice") + 4, 0x7fff),
                                   "VerifyError", "Expecting a stackmap frame at branch target 32770"),
}
CONTROLS = {
    "control_fixture_runs": FIXTURE,
    "control_jsr_program_runs": "Subroutine",
}


# ---- prepare: compile, assemble, mutate; record what java prints for the controls

def prepare(args):
    work = args.work
    fixture_dir = compile_fixture(args, (FIXTURE,))
    subprocess.run([args.jasmin, "-d", fixture_dir, os.path.join(args.src, "Subroutine.j")],
                   check=True, stdout=subprocess.DEVNULL)
    for cases, target in ((CASES, FIXTURE), (HELPER_CASES, HELPER)):
        with open(os.path.join(fixture_dir, target + ".class"), "rb") as f:
            original = f.read()
        layout = ClassLayout(original)
        for name, (mutate, _, _) in cases.items():
            data = bytearray(original)
            mutate(data, layout)
            case_dir = os.path.join(work, "cases", name)
            shutil.copytree(fixture_dir, case_dir)
            with open(os.path.join(case_dir, target + ".class"), "wb") as f:
                f.write(data)
    for name, main in CONTROLS.items():
        expected = subprocess.run([args.java, "-cp", fixture_dir, main], capture_output=True,
                                  text=True, check=True)
        with open(os.path.join(work, name + ".expected"), "w") as f:
            f.write(expected.stdout)
    return 0


# ---- run one case

def run_case(args):
    name = args.case
    work = args.work
    if name in CONTROLS:
        cp, main = os.path.join(work, "fixture"), CONTROLS[name]
    else:
        cp, main = os.path.join(work, "cases", name), FIXTURE
    # The controls run interpreted: they show what the checker accepts, not what the compiler does.
    options = ["-Xint"] if name in CONTROLS else []
    result = subprocess.run([args.cjvm] + options + ["-cp", cp, main], capture_output=True,
                            text=True, timeout=60)
    problems = []
    if result.returncode < 0:
        problems.append("killed by signal %d" % -result.returncode)
    if name in CONTROLS:
        with open(os.path.join(work, name + ".expected")) as f:
            expected = f.read()
        if result.returncode != 0:
            problems.append("exit status %d, expected 0" % result.returncode)
        if result.stdout != expected:
            problems.append("stdout %r, expected %r" % (result.stdout, expected))
    else:
        _, error, fragment = {**CASES, **HELPER_CASES}[name]
        if result.returncode != 1:
            problems.append("exit status %d, expected 1" % result.returncode)
        for needed in (error, fragment):
            if needed not in result.stderr:
                problems.append("stderr lacks %r" % needed)
        if RAN_MARKER in result.stdout:
            problems.append("the malformed class ran")
    print("%-32s exit %-4d %s" % (name, result.returncode, result.stderr.strip()[:300]))
    for p in problems:
        print("  FAIL: " + p)
    if problems:
        print("stdout:\n" + result.stdout + "\nstderr:\n" + result.stderr)
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    sub.add_parser("list")
    p = sub.add_parser("prepare")
    for option in ("--javac", "--jasmin", "--java", "--classes", "--src", "--work"):
        p.add_argument(option, required=True)
    r = sub.add_parser("run")
    r.add_argument("--cjvm", required=True)
    r.add_argument("--work", required=True)
    r.add_argument("case")
    args = parser.parse_args()
    if args.command == "list":
        print(";".join(list(CASES) + list(HELPER_CASES) + list(CONTROLS)))
        return 0
    return prepare(args) if args.command == "prepare" else run_case(args)


if __name__ == "__main__":
    sys.exit(main())
