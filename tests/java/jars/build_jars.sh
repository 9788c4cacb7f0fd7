#!/bin/sh
# Builds the jar programs' directory OUT from the sources in SRC: the library's classes (app/dep,
# with dep.resources) packed uncompressed into lib/dep.jar, the program's classes and resources compressed into app.jar with
# a manifest that names its main class and lib/dep.jar on its Class-Path, and beside them what the
# class path's rules must pass over: a jar of another extension case, a file and a jar that
# wildcards do not reach, a file that is no zip archive and a truncated jar. The services program
# (services/) gets its classes and the directory's providers in services-classes, the jar's
# provider with its configuration file in providers.jar, and a jar of plain files whose manifest
# has sections (manifest.jar) to read.
# usage: build_jars.sh JAVAC JAR SRC OUT
set -e
javac=$1 jar=$2 src=$3 out=$4
rm -rf "$out"
mkdir -p "$out/dep-classes" "$out/classes" "$out/lib/nested"
"$javac" -encoding UTF-8 -nowarn -d "$out/dep-classes" "$src/app/dep/Helper.java"
cp "$src/dep.resources/shared.txt" "$out/dep-classes/"
cp "$src/app/dep/info.txt" "$out/dep-classes/dep/"
"$javac" -encoding UTF-8 -nowarn -sourcepath "" -cp "$out/dep-classes" -d "$out/classes" "$src/app/JarMain.java"
cp -r "$src/app/greetings" "$src/app/shared.txt" "$out/classes/"
printf 'Main-Class: JarMain\nClass-Path: lib/dep.jar\n' > "$out/manifest.txt"
"$jar" --create --file "$out/app.jar" --manifest "$out/manifest.txt" -C "$out/classes" .
"$jar" --create --no-compress --file "$out/lib/dep.jar" -C "$out/dep-classes" .
printf 'extra version\n' > "$out/shared.txt"
"$jar" --create --file "$out/lib/extra.JAR" -C "$out" shared.txt
cp "$out/lib/dep.jar" "$out/lib/nested/unreached.jar"
printf 'not a jar\n' > "$out/lib/notes.txt"
printf 'PK\003\004 this is no zip archive\n' > "$out/broken.jar"
head -c 1500 "$out/app.jar" > "$out/truncated.jar"
mkdir -p "$out/services-classes" "$out/providers-classes/svc"
"$javac" -encoding UTF-8 -nowarn -sourcepath "" -d "$out/services-classes" "$src"/services/svc/*.java "$src/services/ServiceMain.java"
mv "$out/services-classes/svc/FrenchGreeter.class" "$out/providers-classes/svc/"
cp -r "$src/services/providers-in-directory/META-INF" "$out/services-classes/"
cp -r "$src/services/providers-in-jar/META-INF" "$out/providers-classes/"
"$jar" --create --file "$out/providers.jar" -C "$out/providers-classes" .
"$jar" --create --file "$out/manifest.jar" --manifest "$src/services/manifest.txt" -C "$src/services/manifest-jar" .
