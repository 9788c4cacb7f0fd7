#!/bin/bash
# Runs a test program under cjvm and compares its standard output and exit status with what
# java recorded. Lines matching FILTER (diagnostics of the mode) are removed from the output
# first; standard error is shown on failure but never compared.
# usage: run_program.sh CJVM CLASSDIR MAINCLASS EXPECTED CJVM_OPTIONS JIT_ARGS FILTER
cjvm=$1 classdir=$2 main=$3 expected=$4 options=$5 jit_args=$6 filter=$7
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err" "$out.f" "$out.diff"' EXIT
if [ -n "$jit_args" ]; then
  export JIT_ARGS="$jit_args"
else
  unset JIT_ARGS
fi
# shellcheck disable=SC2086
"$cjvm" $options -cp "$classdir" "$main" > "$out" 2> "$err" < /dev/null
status=$?
if [ -n "$filter" ]; then
  grep -Ev -- "$filter" "$out" > "$out.f"
  mv "$out.f" "$out"
fi
want=$(cat "$expected.status")
ok=1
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
if [ $ok = 0 ]; then
  echo "--- standard error (first 30 lines):"
  head -n 30 "$err"
  exit 1
fi
exit 0
