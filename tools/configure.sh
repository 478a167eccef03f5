#!/bin/sh
# Configures a build, from the project's folder:  configure.sh PRESET [CMake options]
set -eu
preset=$1 && shift

# CMake refuses a cache that was made in another place, as before the folder was moved.
cache=build/$preset/CMakeCache.txt
grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$cache" || set -- --fresh "$@"
exec cmake --preset "$preset" --log-level=WARNING "$@"
