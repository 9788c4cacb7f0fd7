#!/bin/sh
# Runs a test program under the reference java and keeps its standard output in EXPECTED and
# its exit status in EXPECTED.status. OPTIONS are launcher options placed before the class name;
# INPUT is the file fed to the program's standard input.
# Several tests may record the same program at once (the fuzzer's shards share seeds): each writes
# files of its own and renames them into place, the output before the status, since readers take
# the status file as the sign that the output is whole.
# usage: record_expected.sh JAVA CLASSDIR MAINCLASS EXPECTED [OPTIONS [INPUT]]
java=$1 classdir=$2 main=$3 expected=$4 options=$5 input=${6:-/dev/null}
# shellcheck disable=SC2086
"$java" $options -cp "$classdir" "$main" > "$expected.tmp.$$" 2> /dev/null < "$input"
echo $? > "$expected.status.tmp.$$"
mv "$expected.tmp.$$" "$expected"
mv "$expected.status.tmp.$$" "$expected.status"
