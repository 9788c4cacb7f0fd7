#!/usr/bin/env python3
"""The class library's public API against the JDK's. Programs compiled by javac with its defaults
link against the JDK 17 API, so every public or protected member of one of our public classes of
the JDK's packages must be one the JDK's class has (declared or inherited) with the same
descriptor, a covariant return type included, and each such class must be one the JDK has: these
fail the check. Where we have a method of some name, the overloads of that name the JDK has and
we lack are listed too (javac may have chosen one of them), without failing the check. javap
prints both sides: our class files by path, the JDK's classes by name.

  check_library_api.py --javap JAVAP --classes DIR
"""
import argparse
import os
import re
import subprocess
import sys

HEADER = re.compile(r"^((?:public |protected |private |abstract |final |static |sealed |non-sealed )*)"
                    r"(class|interface|@interface|enum) ([\w.$]+)(?:<.*?>)?(?: extends (.*?))?(?: implements (.*?))?"
                    r"(?: permits .*?)? \{$")
MEMBER = re.compile(r"^  (.*?)([\w$<>]+)(\(.*\))?( throws .*)?;$")


def type_names(text):
    """The class names of an extends or implements list, without their type arguments."""
    if not text:
        return []
    depth, plain = 0, ""
    for ch in text:
        depth += ch == "<"
        depth -= ch == ">"
        if depth == 0 and ch != ">":
            plain += ch
    return [t.strip() for t in plain.split(",") if t.strip()]


class Api:
    """Classes as javap prints them: public or not, supertypes, members (name, descriptor, static)."""

    def __init__(self, javap):
        self.javap = javap
        self.classes = {}

    def read(self, targets):
        for k in range(0, len(targets), 200):
            out = subprocess.run([self.javap, "-protected", "-s"] + targets[k:k + 200], capture_output=True,
                                 text=True).stdout
            self.parse(out)

    def parse(self, out):
        current, pending = None, None
        for line in out.splitlines():
            h = HEADER.match(line)
            if h:
                modifiers, kind, name = h.group(1), h.group(2), h.group(3)
                supers = type_names(h.group(4)) + type_names(h.group(5))
                if kind == "class" and not supers and name != "java.lang.Object":
                    supers = ["java.lang.Object"]
                current = {"public": "public" in modifiers, "supers": supers, "members": set()}
                self.classes[name] = current
                continue
            d = re.match(r"^    descriptor: (.*)$", line)
            if current is not None and d and pending:
                name, static = pending
                current["members"].add((name, d.group(1), static))
                pending = None
                continue
            m = MEMBER.match(line)
            if current is not None and m:
                # a constructor is named by its class's qualified name: the prefix ends in "."
                constructor = m.group(3) is not None and m.group(1).endswith(".")
                pending = ("<init>" if constructor else m.group(2), " static " in " " + m.group(1))

    def closure(self, cls, load):
        """Every member cls declares or inherits (constructors only its own)."""
        seen, todo, found = set(), [cls], set()
        while todo:
            c = todo.pop()
            if c in seen:
                continue
            seen.add(c)
            if c not in self.classes and load:
                self.read([c])
            info = self.classes.get(c)
            if not info:
                continue
            for name, descriptor, static in info["members"]:
                if c == cls or (name != "<init>" and not static):
                    found.add((name, descriptor))
            todo.extend(info["supers"])
        return found


def parameters(descriptor):
    return descriptor[:descriptor.find(")") + 1]


def named_classes(descriptor):
    return [n.replace("/", ".") for n in re.findall(r"L([\w/$]+);", descriptor)]


def class_files(classes_dir):
    return sorted(os.path.join(root, n) for root, _, names in os.walk(classes_dir) for n in names
                  if n.endswith(".class"))


# Members the JDK does not have that stay, each with the reason.
KNOWN = {
    # A helper of the reflection code's default methods: an interface of a class file of version
    # 52 cannot keep a static method private.
    "java.lang.reflect.AnnotatedElement.byType([Ljava/lang/annotation/Annotation;Ljava/lang/Class;)"
    "[Ljava/lang/annotation/Annotation;",
}


def jdk_package(cls):
    return cls.startswith("java.") or cls.startswith("javax.")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--javap", required=True)
    parser.add_argument("--classes", required=True)
    args = parser.parse_args()
    ours, jdk = Api(args.javap), Api(args.javap)
    ours.read(class_files(args.classes))
    public = sorted(c for c, info in ours.classes.items() if info["public"] and jdk_package(c))
    jdk.read(public)
    problems, lacking = [], []
    for cls in public:
        if cls not in jdk.classes or not jdk.classes[cls]["public"]:
            problems.append("%s: a public class the JDK does not have" % cls)
            continue
        mine, theirs = ours.closure(cls, False), jdk.closure(cls, True)
        declared = {n for n, _, _ in ours.classes[cls]["members"]}
        for name, descriptor, _ in sorted(ours.classes[cls]["members"]):
            if (name, descriptor) not in theirs and cls + "." + name + descriptor not in KNOWN:
                same = sorted(d for n, d in theirs if n == name)
                problems.append("%s.%s%s: the JDK has %s" % (cls, name, descriptor, ", ".join(same) or "no such member"))
        # Overloads by their parameters: one that differs from another only in its return type is
        # a bridge, which javac never names. An overload that takes a class we do not have cannot
        # be called before we have it.
        mine_parameters = {(n, parameters(d)) for n, d in mine}
        for name, descriptor in sorted(theirs - mine):
            if (name in declared and "(" in descriptor and (name, parameters(descriptor)) not in mine_parameters
                    and all(c in ours.classes for c in named_classes(parameters(descriptor)))):
                lacking.append("%s.%s%s" % (cls, name, descriptor))
    for p in problems:
        print(p)
    if lacking:
        print("overloads the JDK has and we lack (javac may have chosen them):")
        for m in lacking:
            print("  " + m)
    print("%d public classes compared: %d problems, %d overloads lacking" % (len(public), len(problems), len(lacking)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
