#!/bin/bash
# Builds a program whose classes changed after it was compiled, as when one class is edited and
# recompiled alone: every .java file under DIR but changed/ is compiled together, then those of
# DIR/changed against them, then DIR/changed's .j files are assembled by jasmin; a .j file whose
# first line reads "; class file version N" has its major version set to N.
# usage: build_changed.sh JAVAC JASMIN BOOTCLASSPATH DIR CLASSDIR
set -euo pipefail
javac=$1 jasmin=$2 boot=$3 dir=$4 classdir=$5
options=(-source 8 -target 8 -bootclasspath "$boot" -encoding UTF-8 -nowarn -Xlint:-options)
mapfile -t sources < <(find "$dir" -name '*.java' -not -path "$dir/changed/*" | sort)
"$javac" "${options[@]}" -d "$classdir" "${sources[@]}"
mapfile -t changed < <(find "$dir/changed" -name '*.java' 2>/dev/null | sort)
if [ ${#changed[@]} -gt 0 ]; then
  "$javac" "${options[@]}" -cp "$classdir" -d "$classdir" "${changed[@]}"
fi
for j in $(find "$dir/changed" -name '*.j' 2>/dev/null | sort); do
  "$jasmin" -d "$classdir" "$j" > /dev/null
  version=$(sed -n '1s/^; class file version \([0-9][0-9]*\).*/\1/p' "$j")
  if [ -n "$version" ]; then
    class=$(sed -n 's/^\.class.* \([^ ]*\)$/\1/p' "$j" | head -n 1)
    printf "\\x$(printf %02x $((version >> 8)))\\x$(printf %02x $((version & 255)))" |
      dd of="$classdir/$class.class" bs=1 seek=6 conv=notrunc status=none
  fi
done
