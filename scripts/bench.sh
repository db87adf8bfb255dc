#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmark programs with optimisation, runs them and writes
# their table to docs/benchmarks.md. A measurement, not a test: run it on an
# idle machine (the page records the load it was measured under).
#   scripts/bench.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
bash "$root/scripts/build.sh" "$build" -DPTTKEYS_TESTS=OFF -DPTTKEYS_BENCH=ON

# The programs run offscreen with their settings and data in a throw-away
# home, never the person's own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='pttkeys.*=false'
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
table=$("$build/bench/pttkeys_bench")

# The same comparison from outside, with the programs as they ship: the
# peak resident memory (the kernel's VmHWM) of `pttkeys --demo` and of the
# bare window, each read once the program has been shown and idle for two
# seconds; five runs each, in turns, medians.
peak_kib() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  local kib
  kib=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$kib"
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
tool_runs=()
bare_runs=()
for _ in 1 2 3 4 5; do
  tool_runs+=("$(peak_kib "$build/src/app/pttkeys" --demo)")
  bare_runs+=("$(peak_kib "$build/bench/bare_window" --stay)")
done
tool=$(median "${tool_runs[@]}")
bare=$(median "${bare_runs[@]}")
outside=$(awk -v t="$tool" -v b="$bare" 'BEGIN {
  printf "| peak memory from outside: `pttkeys --demo` against bare_window (VmHWM, median of 5) | %.1f MiB | <= 1.3 x bare_window (%.1f MiB) | %.2f x |", t / 1024, b / 1024, t / b }')
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "$table"
echo "$outside"
{
  cat "$root/docs/benchmarks.head.md"
  echo
  echo "Measured $(date -u +%Y-%m-%d) on $(nproc) cores ($(uname -m)), Release build, offscreen"
  echo "platform; load average (1, 5, 15 min) $load_before before, $load_after after:"
  echo
  echo "$table"
  echo "$outside"
  echo
  cat "$root/docs/benchmarks.tail.md"
} >"$root/docs/benchmarks.md"
