#!/bin/bash
# Runs an application as java or cjvm runs it, and keeps or compares what it did: its standard
# output and standard error, its exit status, and the files it wrote. @OUT@ in the arguments stands
# for an empty directory the application may write into; its files are listed with their checksums
# after the standard output. The warnings of the compiler about methods it gives up (they run
# interpreted) are removed from standard error before the comparison.
# usage: run_app.sh record EXPECTED VM ARGS...   keeps EXPECTED.out, EXPECTED.err, EXPECTED.status
#        run_app.sh check EXPECTED VM ARGS...    compares with them
action=$1 expected=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"
args=()
for arg in "$@"; do
  args+=("${arg//@OUT@/$work/out}")
done
"${args[@]}" > "$work/result.out" 2> "$work/result.err" < /dev/null
echo $? > "$work/result.status"
(cd "$work/out" && find . -type f | LC_ALL=C sort | xargs -r sha256sum) >> "$work/result.out"
perl -0pi -e 's/Warning: [^\n]*\nWarning: JIT compiler failed for [^\n]*\n//g' "$work/result.err"
if [ "$action" = record ]; then
  for part in out err status; do
    mv "$work/result.$part" "$expected.$part"
  done
  exit 0
fi
ok=1
for part in out err; do
  if ! diff -u --label expected --label cjvm "$expected.$part" "$work/result.$part" > "$work/diff"; then
    echo "standard $part differs:"
    head -n 60 "$work/diff"
    ok=0
  fi
done
if ! cmp -s "$expected.status" "$work/result.status"; then
  echo "exit status $(cat "$work/result.status"), expected $(cat "$expected.status")"
  ok=0
fi
[ $ok = 1 ]
