#!/bin/sh
# Installs what is missing, builds the game and starts it. Its records are kept in this folder.
set -eu
cd "$(dirname "$(readlink -f "$0")")"

tools/install_packages.sh game
tools/configure.sh release
cmake --build --preset release
exec build/release/stackspell
