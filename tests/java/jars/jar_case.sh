#!/bin/bash
# One run of a jar program, from the directory that build_jars.sh made. "record" runs the
# reference java with the launcher arguments and keeps its standard output, standard error and
# exit status beside EXPECTED; "check" runs cjvm with its OPTIONS and the same arguments and
# compares standard output and exit status, and standard error too with COMPARE "stderr" (the
# launcher's own messages); a compiler warning on standard error fails the run.
# usage: jar_case.sh record JAVA DIR EXPECTED ARGS...
#        jar_case.sh check CJVM DIR EXPECTED OPTIONS COMPARE ARGS...
verb=$1 launcher=$2 dir=$3 expected=$4
shift 4
cd "$dir" || exit 1
if [ "$verb" = record ]; then
  "$launcher" "$@" > "$expected.tmp" 2> "$expected.stderr" < /dev/null
  echo $? > "$expected.status"
  mv "$expected.tmp" "$expected"
  exit 0
fi
options=$1 compare=$2
shift 2
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
unset JIT_ARGS
# shellcheck disable=SC2086
"$launcher" $options "$@" > "$out" 2> "$err" < /dev/null
status=$?
ok=1
if ! diff -u --label java --label cjvm "$expected" "$out"; then ok=0; fi
if [ "$compare" = stderr ] && ! diff -u --label "java (standard error)" --label cjvm "$expected.stderr" "$err"; then
  ok=0
fi
if [ "$status" != "$(cat "$expected.status")" ]; then
  echo "exit status $status, expected $(cat "$expected.status")"
  ok=0
fi
if grep -q '^Warning: ' "$err"; then
  echo "the compiler warned:"
  grep '^Warning: ' "$err" | head -n 10
  ok=0
fi
if [ $ok = 0 ]; then
  echo "--- standard error of cjvm $options $*:"
  head -n 30 "$err"
  exit 1
fi
