#!/bin/sh
# Measures the parts, and then the real program in real time. It takes about four minutes.
set -eu
cd "$(dirname "$0")/.."

tools/install_packages.sh game test
cmake --preset develop --log-level=WARNING
cmake --build --preset develop --target bench_parts bench_process
build/develop/bench_parts
build/develop/bench_process
