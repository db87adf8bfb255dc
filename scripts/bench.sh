#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmark program with optimisation and writes its table to
# docs/benchmarks.md. A measurement, not a test: run it on an idle machine.
#   scripts/bench.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
bash "$root/scripts/build.sh" "$build" -DPTTKEYS_TESTS=OFF -DPTTKEYS_BENCH=ON
table=$(QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='pttkeys.*=false' "$build/bench/pttkeys_bench")
echo "$table"
{
  cat "$root/docs/benchmarks.head.md"
  echo
  echo "Measured $(date -u +%Y-%m-%d) on $(nproc) cores ($(uname -m)), Release build, offscreen platform:"
  echo
  echo "$table"
} >"$root/docs/benchmarks.md"
