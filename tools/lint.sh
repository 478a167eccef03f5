#!/bin/sh
# Fails on any finding of clang-format or clang-tidy.
set -eu
cd "$(dirname "$0")/.."

tools/install_packages.sh game test lint
cmake --preset develop --log-level=WARNING
sources="src tests bench tools"
# shellcheck disable=SC2086  # One argument for each folder.
{
  find $sources \( -name '*.cpp' -o -name '*.h' \) -exec clang-format --dry-run --Werror {} +
  find $sources -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -n 1 clang-tidy -p build/develop --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
}
echo "No format or lint findings."
