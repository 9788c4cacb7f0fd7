#!/bin/bash
# Runs a test program under cjvm and compares its standard output and exit status with what
# java recorded. With FILTER "compiler" the messages the compiler writes on standard output
# (compilations traced, methods it won't compile, statistics) are removed first, wherever they
# fall between the program's own output; with FILTER "library" only those about classes of the
# class library are. Standard error is shown on failure but never compared, except that it must
# hold no compiler warning unless WARNINGS is "allowed" (a program whose linkage errors on purpose
# make the compiler give methods up).
# With MUST_COMPILE (class.method,...) and JIT_ARGS that trace, each of those methods must have
# been compiled, and none given up. INPUT is the file fed to the program's standard input.
# usage: run_program.sh CJVM CLASSDIR MAINCLASS EXPECTED CJVM_OPTIONS JIT_ARGS FILTER [MUST_COMPILE [WARNINGS [INPUT]]]
cjvm=$1 classdir=$2 main=$3 expected=$4 options=$5 jit_args=$6 filter=$7 must_compile=$8 warnings=$9
input=${10:-/dev/null}
compiler_messages="DYNAMICALLY COMPILING \\S+ mb=0x[0-9a-f]+\\n|Won't compile method: \\S+\\n"
compiler_messages+="|[0-9]+ spills\\n|[0-9]+ hard patches\\n|Patch executed\\n"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err" "$out.f" "$out.diff"' EXIT
if [ -n "$jit_args" ]; then
  export JIT_ARGS="$jit_args"
else
  unset JIT_ARGS
fi
# shellcheck disable=SC2086
"$cjvm" $options -cp "$classdir" "$main" > "$out" 2> "$err" < "$input"
status=$?
ok=1
for method in ${must_compile//,/ }; do
  if ! grep -qF "DYNAMICALLY COMPILING $method mb=" "$out"; then
    echo "$method was not compiled"
    ok=0
  fi
  if grep -qF "JIT compiler failed for $method(" "$err"; then
    echo "$method was given up"
    ok=0
  fi
done
if [ "$filter" = compiler ]; then
  perl -0pe "s/(?:$compiler_messages)//g" "$out" > "$out.f"
  mv "$out.f" "$out"
elif [ "$filter" = library ]; then
  perl -0pe "s/(?:DYNAMICALLY COMPILING java\/\S+ mb=0x[0-9a-f]+|Won't compile method: java\/\S+)\n//g" "$out" > "$out.f"
  mv "$out.f" "$out"
fi
want=$(cat "$expected.status")
if ! diff -u --label expected --label cjvm "$expected" "$out" > "$out.diff"; then
  echo "standard output differs (JIT_ARGS='$jit_args', options '$options'):"
  head -n 60 "$out.diff"
  ok=0
fi
rm -f "$out.diff"
if [ "$status" != "$want" ]; then
  echo "exit status $status, expected $want"
  ok=0
fi
if [ "$warnings" != allowed ] && grep -q '^Warning: ' "$err"; then
  echo "the compiler warned (JIT_ARGS='$jit_args'):"
  grep '^Warning: ' "$err" | head -n 10
  ok=0
fi
if [ $ok = 0 ]; then
  echo "--- standard error (first 30 lines):"
  head -n 30 "$err"
  exit 1
fi
exit 0
