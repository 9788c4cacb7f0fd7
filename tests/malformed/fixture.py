"""Compiling a fixture of the malformed-class tests: a fresh work directory, and the sources
compiled into its fixture directory as javac -target 8 writes them (against the class library
where it is built)."""
import os
import shutil
import subprocess


def compile_fixture(args, sources):
    """Empties args.work and compiles the named sources of args.src; returns the class directory."""
    shutil.rmtree(args.work, ignore_errors=True)
    fixture_dir = os.path.join(args.work, "fixture")
    os.makedirs(fixture_dir)
    javac = [args.javac, "-nowarn", "-source", "8", "-target", "8", "-d", fixture_dir]
    if os.path.isdir(args.classes):
        javac += ["-bootclasspath", args.classes]
    subprocess.run(javac + [os.path.join(args.src, name + ".java") for name in sources], check=True,
                   stderr=subprocess.DEVNULL)
    return fixture_dir
