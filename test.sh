#!/bin/sh
# Installs what is missing, builds everything and runs every test.
#
#   ./test.sh [develop|sanitize] [CMake options]
set -eu
cd "$(dirname "$(readlink -f "$0")")"

preset=develop
case "${1:--}" in
  -*) ;;
  *) preset=$1 && shift ;;
esac

tools/install_packages.sh game test
tools/configure.sh "$preset" "$@"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
