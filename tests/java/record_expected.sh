#!/bin/sh
# Runs a test program under the reference java and keeps its standard output in EXPECTED and
# its exit status in EXPECTED.status.
# usage: record_expected.sh JAVA CLASSDIR MAINCLASS EXPECTED
java=$1 classdir=$2 main=$3 expected=$4
"$java" -cp "$classdir" "$main" > "$expected.tmp" 2> /dev/null < /dev/null
echo $? > "$expected.status"
mv "$expected.tmp" "$expected"
