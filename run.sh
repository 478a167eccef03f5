#!/bin/sh
# Installs what is missing, builds the game and starts it. Its records are kept in this folder.
set -eu
cd "$(dirname "$0")"

tools/install_packages.sh game
cmake --preset release --log-level=WARNING
cmake --build --preset release
exec build/release/stackspell
