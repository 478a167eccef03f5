#!/bin/sh
# Runs run.sh and test.sh on a project with nothing to compile:  scripts_test.sh PROJECT_FOLDER
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

mkdir before
cp -R "$1/run.sh" "$1/test.sh" "$1/tools" "$1/CMakePresets.json" before
touch before/packages.txt
cat >before/CMakeLists.txt <<'END'
cmake_minimum_required(VERSION 3.25)
project(StandIn NONE)
file(CREATE_LINK /bin/true ${PROJECT_BINARY_DIR}/stackspell SYMBOLIC)
enable_testing()
add_test(NAME passes COMMAND true)
END

before/run.sh
before/test.sh
mv before "after the move"
for script in run.sh test.sh; do
  ln -s "after the move/$script" "$script"
  "./$script"
done
