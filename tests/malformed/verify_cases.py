#!/usr/bin/env python3
"""The verifier's table: each case edits one method (or the format) of the javac-compiled fixture
Shapes.class, and Probe links it with Class.forName and prints "loaded" or the error's class and
the first line of its message. What java prints for each case is part of the table: prepare
checks that java prints exactly that, and each run checks that cjvm, interpreted or compiled,
prints the same.

  verify_cases.py list
  verify_cases.py prepare --javac J --java V --classes DIR --src DIR --work DIR
  verify_cases.py run --cjvm PATH --work DIR --mode int|jit CASE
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

FIXTURE = "Shapes"
VERIFY = "java.lang.VerifyError: "
FORMAT = "java.lang.ClassFormatError: "


# ---- edits: each returns a function of (bytes, layout)

def code(method, at, replacement):
    """Replace bytes of the method's code at offset `at` (hex text)."""
    def edit(data, layout):
        start = layout.code(method) + at
        new = bytes.fromhex(replacement)
        data[start:start + len(new)] = new
    return edit


def stack_map(method, at, replacement):
    def edit(data, layout):
        start = layout.methods[method]["stack_map"] + at
        new = bytes.fromhex(replacement)
        data[start:start + len(new)] = new
    return edit


def u2_at(where, value):
    """Set the 2-byte word at where(layout) to value(layout)."""
    def edit(data, layout):
        struct.pack_into(">H", data, where(layout), value(layout))
    return edit


def version(major, *edits):
    def edit(data, layout):
        struct.pack_into(">H", data, 6, major)
        for e in edits:
            e(data, layout)
    return edit


def access(member, flags):
    """Set the access flags of the class (member "class"), a field or a method."""
    def where(layout):
        if member == "class":
            return layout.access
        return (layout.fields.get(member) or layout.methods[member])["access"]
    return u2_at(where, lambda layout: flags)


def inner_classes(at, value):
    """Set a word of the first InnerClasses entry (0 inner, 2 outer, 4 name) to value(layout)."""
    return u2_at(lambda l: l.attributes["InnerClasses"] + 2 + at, value)


def class_index(name):
    return lambda layout: layout.class_entry(name)


def stack_map_class(method, at, name):
    """Point the class index of a stack-map item at the class entry of name."""
    return u2_at(lambda l: l.methods[method]["stack_map"] + at, class_index(name))


# ---- the cases: name -> (edit, what java prints, or a function of the layout that says it)
# Fixture code (javac -target 8), as javap shows it:
#   asString: 0 aload_0, 1 checkcast String, 4 areturn
#   plusOne: 0 iload_0, 1 iconst_1, 2 iadd, 3 ireturn
#   choose: 0 iload_0, 1 ifle +8, 4 iconst_1, 5 istore_1, 6 goto +5, 9 iconst_2, 10 istore_1,
#           11 iload_1, 12 ireturn; frames at 9 (same) and 11 (append int)
#   answer: 0 bipush 42, 2 ireturn
#   setName: 0 aload_0, 1 checkcast String, 4 putstatic name, 7 return
#   first: 0 aload_0, 1 iconst_0, 2 iaload, 3 ireturn
#   parse: 0 aload_0, 1 invokestatic parseInt, 4 ireturn, 5 astore_1 (handler of 0..4 for
#          NumberFormatException), 6 iconst_m1, 7 ireturn; frame at 5 (same_locals_1_stack_item)
#   make: 0 new Shapes, 3 dup, 4 invokespecial Shapes.<init>, 7 areturn
#   sum: 0 lload_0, 1 lload_2, 2 ladd, 3 lstore 4, 5 lload 4, 7 lreturn
#   loop: 0 iconst_0, 1 istore_1, 2 iconst_0, 3 istore_2, 4 iload_2, 5 iload_0, 6 if_icmpge +13,
#         9 iload_1, ..., 16 goto -12, 19 iload_1, 20 ireturn
#   text: 0 aload_0, 1 invokevirtual toString, 4 areturn
#   length: 0 aload_0, 1 invokevirtual String.length, 4 ireturn
#   copy: 0 aload_0, 1 invokespecial Object.clone, 4 areturn
#   drop: 0 lload_0, 1 invokestatic Long.valueOf, 4 pop, 5 return
#   <init>()V: 0 aload_0, 1 invokespecial Object.<init>, 4 return
CASES = {
    # values of the wrong type
    "int_as_receiver": (code("text", 0, "03"), VERIFY + "Bad type on operand stack"),
    "reference_as_int": (code("plusOne", 0, "2b"), VERIFY + "Bad type on operand stack"),
    "local_of_wrong_type": (code("plusOne", 0, "1b"), VERIFY + "Bad local variable type"),
    "field_of_wrong_type": (code("setName", 1, "000000"), VERIFY + "Bad type on operand stack"),
    "array_of_wrong_type": (code("first", 2, "32"), VERIFY + "Bad type on operand stack in aaload"),
    "athrow_of_non_throwable": (code("text", 4, "bf"), VERIFY + "Bad type on operand stack"),
    # protected members of a superclass in another package, through a receiver of another class
    "protected_method_through_another_class": (u2_at(lambda l: l.code("text") + 2, lambda l: l.member_ref("clone")),
                                               VERIFY + "Bad access to protected data in invokevirtual"),
    # invokespecial of a method of a class that is no superclass
    "invokespecial_of_a_stranger": (code("length", 1, "b7"),
                                    VERIFY + "Bad invokespecial instruction: current class isn't assignable to reference class."),
    # what a method returns
    "return_of_wrong_type": (code("asString", 1, "000000"), VERIFY + "Bad return type"),
    "return_without_value": (code("answer", 2, "b1"), VERIFY + "Method expects a return value"),
    # the operand stack
    "stack_underflow": (code("answer", 0, "0000"), VERIFY + "Operand stack underflow"),
    "arguments_beyond_the_locals": (u2_at(lambda l: l.methods["plusOne"]["max_stack"] + 2, lambda l: 1),
                                    FORMAT + "Arguments can't fit into locals in class file Shapes"),
    "stack_overflow": (u2_at(lambda l: l.methods["text"]["max_stack"], lambda l: 0), VERIFY + "Operand stack overflow"),
    # longs and doubles take two words
    "long_read_from_its_second_word": (code("sum", 1, "1f"), VERIFY + "Bad local variable type"),
    "long_popped_by_halves": (code("drop", 1, "570000"), VERIFY + "Bad type on operand stack"),
    "long_store_past_the_locals": (code("sum", 4, "05"), VERIFY + "Local variable table overflow"),
    # stack maps at branches, and local types across them
    "branch_target_without_frame": (code("choose", 8, "04"), VERIFY + "Expecting a stackmap frame at branch target 10"),
    "branch_to_a_different_frame": (code("choose", 4, "014c"), VERIFY + "Inconsistent stackmap frames at branch target 11"),
    "fall_through_to_a_different_frame": (code("choose", 9, "014c"), VERIFY + "Instruction type does not match stack map"),
    "local_set_on_one_branch_only": (code("choose", 9, "0000"), VERIFY + "Instruction type does not match stack map"),
    "frame_inside_an_instruction": (stack_map("choose", 2, "08"), VERIFY + "StackMapTable error: bad offset"),
    "stack_map_cut_short": (stack_map("parse", 1, "05"), FORMAT + "StackMapTable format error: access beyond the end of attribute"),
    # objects before their initialisation
    "constructor_without_super_call": (code("<init>()V", 1, "000000"), VERIFY + "Constructor must call super() or this() before return"),
    "uninitialized_object_returned": (code("make", 4, "000000"), VERIFY + "Bad return type"),
    "wrong_constructor_called": (u2_at(lambda l: l.code("make") + 5, lambda l: l.first_constant(10)), VERIFY + "Call to wrong <init> method"),
    # exception handlers
    "catch_type_not_throwable": (u2_at(lambda l: l.handlers("parse") + 6, class_index("java/lang/Object")),
                                 VERIFY + "Catch type is not a subclass of Throwable in exception handler 5"),
    "handler_frame_of_another_type": (stack_map_class("parse", 4, "java/lang/String"),
                                      VERIFY + "Stack map does not match the one at exception handler 5"),
    # subroutines are gone from version 51 on
    "jsr_in_version_52": (code("choose", 6, "a8"), VERIFY + "Bad instruction: a8"),
    # class files without stack maps are verified by inference, with its texts
    "inference_reference_as_int": (version(49, code("plusOne", 0, "2b")),
                                   VERIFY + "(class: Shapes, method: plusOne signature: (ILjava/lang/Object;)I) "
                                   "Expecting to find integer on stack"),
    "inference_return_of_wrong_type": (version(49, code("asString", 1, "000000")),
                                       VERIFY + "(class: Shapes, method: asString signature: "
                                       "(Ljava/lang/Object;)Ljava/lang/String;) Wrong return type in function"),
    "inference_long_read_from_its_second_word": (version(49, code("sum", 1, "1f")),
                                                 VERIFY + "(class: Shapes, method: sum signature: (JJ)J) "
                                                 "Register pair 1/2 contains wrong type"),
    # access flags that no class, field or method may combine
    "final_abstract_class": (access("class", 0x0431), FORMAT + "Illegal class modifiers in class Shapes: 0x431"),
    "annotation_that_is_no_interface": (access("class", 0x2021), FORMAT + "Illegal class modifiers in class Shapes: 0x2021"),
    "module_flag_from_version_53": (version(53, access("class", 0x8021)),
                                    "java.lang.NoClassDefFoundError: Shapes is not a class because access_flag ACC_MODULE is set"),
    "field_public_and_private": (access("count", 0x0003), FORMAT + "Illegal field modifiers in class Shapes: 0x3"),
    "field_final_and_volatile": (access("count", 0x0050), FORMAT + "Illegal field modifiers in class Shapes: 0x50"),
    "method_private_and_protected": (access("setHeld", 0x0006), FORMAT + "Method setHeld in class Shapes has illegal modifiers: 0x6"),
    "abstract_final_method": (access("setHeld", 0x0410), FORMAT + "Method setHeld in class Shapes has illegal modifiers: 0x410"),
    "abstract_strictfp_method_in_version_52": (access("setHeld", 0x0c00),
                                               FORMAT + "Method setHeld in class Shapes has illegal modifiers: 0xC00"),
    "synchronized_constructor": (access("<init>()V", 0x0020), FORMAT + "Method <init> in class Shapes has illegal modifiers: 0x20"),
    # the InnerClasses attribute names classes and a simple name
    "inner_class_of_another_kind": (inner_classes(0, lambda l: l.first_constant(1)),
                                    lambda l: FORMAT + "inner_class_info_index %d has bad constant type in class file Shapes" % l.first_constant(1)),
    "outer_class_of_another_kind": (inner_classes(2, lambda l: l.first_constant(1)),
                                    lambda l: FORMAT + "outer_class_info_index %d has bad constant type in class file Shapes" % l.first_constant(1)),
    "inner_name_of_another_kind": (inner_classes(4, lambda l: l.class_entry("Shapes")),
                                   lambda l: FORMAT + "inner_name_index %d has bad constant type in class file Shapes" % l.class_entry("Shapes")),
    "class_inside_itself": (inner_classes(2, lambda l: l.class_entry("Shapes$Inner")),
                            FORMAT + "Class is both outer and inner class in class file Shapes"),
    # valid: flags that the rules leave free
    "module_flag_before_version_53": (access("class", 0x8021), "loaded"),
    "abstract_strictfp_method_in_version_61": (version(61, access("setHeld", 0x0c00)), FORMAT + "Code attribute in native or abstract methods in class file Shapes"),
    # valid: the fixture as javac writes it, by its stack maps and, as version 49, by inference
    "valid_methods_by_stack_maps": (lambda data, layout: None, "loaded"),
    "valid_methods_by_inference": (version(49), "loaded"),
    # valid: version 50 falls back to inference when its stack maps are wrong
    "version_50_falls_back_to_inference": (version(50, stack_map_class("parse", 4, "java/lang/String")), "loaded"),
}


def prepare(args):
    work = args.work
    fixture_dir = compile_fixture(args, (FIXTURE, "Probe"))
    with open(os.path.join(fixture_dir, FIXTURE + ".class"), "rb") as f:
        original = f.read()
    layout = ClassLayout(original)
    wrong = []
    for name, (edit, expected) in CASES.items():
        data = bytearray(original)
        edit(data, layout)
        case_dir = os.path.join(work, "cases", name)
        shutil.copytree(fixture_dir, case_dir)
        with open(os.path.join(case_dir, FIXTURE + ".class"), "wb") as f:
            f.write(data)
        expected = expected(layout) if callable(expected) else expected
        with open(os.path.join(case_dir, "expected"), "w") as f:
            f.write(expected)
        said = probe([args.java], case_dir)
        if said != expected:
            wrong.append("%s: java says %r, the table %r" % (name, said, expected))
    for w in wrong:
        print(w)
    return 1 if wrong else 0


def probe(command, class_dir):
    result = subprocess.run(command + ["-cp", class_dir, "Probe", FIXTURE], capture_output=True, text=True,
                            timeout=60)
    if result.returncode < 0:
        return "killed by signal %d" % -result.returncode
    return result.stdout.strip()


def run_case(args):
    case_dir = os.path.join(args.work, "cases", args.case)
    with open(os.path.join(case_dir, "expected")) as f:
        expected = f.read()
    options = ["-Xint"] if args.mode == "int" else []
    said = probe([args.cjvm] + options, case_dir)
    print("%-40s %s" % (args.case, said))
    if said != expected:
        print("  FAIL: expected %r" % expected)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    sub.add_parser("list")
    p = sub.add_parser("prepare")
    for option in ("--javac", "--java", "--classes", "--src", "--work"):
        p.add_argument(option, required=True)
    r = sub.add_parser("run")
    r.add_argument("--cjvm", required=True)
    r.add_argument("--work", required=True)
    r.add_argument("--mode", choices=("int", "jit"), required=True)
    r.add_argument("case")
    args = parser.parse_args()
    if args.command == "list":
        print(";".join(CASES))
        return 0
    return prepare(args) if args.command == "prepare" else run_case(args)


if __name__ == "__main__":
    sys.exit(main())
