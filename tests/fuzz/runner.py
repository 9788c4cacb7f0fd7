"""Compiling and running generated programs: many programs in one javac invocation, java's output
as the expected result (cached in the build tree by the program's text), and each program under
cjvm in every mode of a campaign, compared exactly by the whole-program tests' own scripts
(tests/java/record_expected.sh and run_program.sh)."""
import hashlib
import os
import signal
import subprocess
import time

HERE = os.path.dirname(os.path.abspath(__file__))
JAVA_TESTS = os.path.join(os.path.dirname(HERE), "java")
RECORD = os.path.join(JAVA_TESTS, "record_expected.sh")
COMPARE = os.path.join(JAVA_TESTS, "run_program.sh")

# The modes of a campaign unless it names its own: name | cjvm options | JIT_ARGS | filter, as in
# the whole-program tests ("compiler" removes the compiler's own lines from standard output;
# @MAIN@ in JIT_ARGS stands for the program's main class).
DEFAULT_MODES = ["int|-Xint||", "jit|||compiler"]

# A program that runs this long has hung (they take milliseconds); it counts as a difference.
HANG_SECONDS = 120
# javac and java only produce the reference: their start-up matters more than their peak speed.
JVM_FLAGS = ["-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC"]


class Mode:
    def __init__(self, spec):
        fields = (spec + "|||").split("|")
        self.name, self.options, self.jit_args, self.filter = fields[:4]
        if not self.name:
            raise ValueError("a mode needs a name: " + spec)

    def __repr__(self):
        return "|".join([self.name, self.options, self.jit_args, self.filter])


class Tools:
    """Where the programs that compile and run the generated programs are."""

    def __init__(self, build, javac="javac", java="java", javac_defaults=False):
        self.build = os.path.abspath(build)
        self.cjvm = os.path.join(self.build, "cjvm")
        self.javac = javac
        self.java = java
        if javac_defaults:
            self.javac_flags = []
        else:
            self.javac_flags = ["-source", "8", "-target", "8", "-bootclasspath",
                                os.path.join(self.build, "classes"), "-Xlint:-options"]
        self.cache = os.path.join(self.build, "fuzz", "expected")

    def describe(self):
        return "javac " + " ".join(self.javac_flags)


def run(cmd, timeout=HANG_SECONDS, env=None):
    """Runs a command in its own process group; answers (exit status, output, timed out)."""
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            stdin=subprocess.DEVNULL, env=env, start_new_session=True)
    try:
        out, _ = proc.communicate(timeout=timeout)
        return proc.returncode, out.decode(errors="replace"), False
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        out, _ = proc.communicate()
        return -1, out.decode(errors="replace"), True


def compile_sources(tools, sources, classdir):
    """Compiles the files into classdir, all in one javac run; when that fails, each file on
    its own. Answers {file: javac's complaint} for the files that do not compile."""
    os.makedirs(classdir, exist_ok=True)
    base = [tools.javac] + ["-J" + f for f in JVM_FLAGS] + tools.javac_flags + [
        "-encoding", "UTF-8", "-nowarn", "-d", classdir]
    status, out, _ = run(base + sources, timeout=20 * HANG_SECONDS)
    if status == 0:
        return {}
    failed = {}
    for src in sources:
        status, out, _ = run(base + [src], timeout=10 * HANG_SECONDS)
        if status != 0:
            failed[src] = out
    return failed


def source_key(tools, source):
    return hashlib.sha1((tools.describe() + "\n" + source).encode()).hexdigest()


def expected_output(tools, classdir, name, key):
    """The file holding java's output for the program (and beside it, its exit status), made
    once per program text."""
    os.makedirs(tools.cache, exist_ok=True)
    path = os.path.join(tools.cache, key)
    if not (os.path.exists(path) and os.path.exists(path + ".status")):
        env = dict(os.environ, JAVA_TOOL_OPTIONS=" ".join(JVM_FLAGS))
        run([RECORD, tools.java, classdir, name, path], env=env)
    return path


def compare(tools, mode, classdir, name, expected):
    """Runs the program under cjvm in one mode: None when output and status match java's,
    else the report of the difference."""
    start = time.time()
    status, out, hung = run([COMPARE, tools.cjvm, classdir, name, expected, mode.options,
                             mode.jit_args.replace("@MAIN@", name), mode.filter])
    if hung:
        return "no result after %d seconds\n%s" % (time.time() - start, out)
    return None if status == 0 else out
