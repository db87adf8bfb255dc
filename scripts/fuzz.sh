#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang into build-fuzz and runs each for a
# bounded time on a copy of its seed corpus (fuzz/corpus/NAME/).
#   scripts/fuzz.sh [seconds-per-target]      (default 15)
# Fails on any crash, failed invariant, leak or sanitizer report; the input
# that caused it is kept in build-fuzz/artifacts/ and named in the output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-15}
build="$root/build-fuzz"

elapsed() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
start=$SECONDS

echo "== building build-fuzz (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)"
# -O1 keeps the fuzzer quick and the reports readable; line tables only.
CC=clang bash "$root/scripts/build.sh" "$build" -DCMAKE_CXX_COMPILER=clang++ -DPTTKEYS_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
built=$SECONDS

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts="$build/artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"

# One target per core at a time; each runs single-threaded.
fuzz_one() {
  local name=$1 corpus="$work/$1"
  mkdir -p "$corpus"
  [ -d "$root/fuzz/corpus/$name" ] && cp -r "$root/fuzz/corpus/$name/." "$corpus/"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="$artifacts/$name-")
  [ -f "$root/fuzz/$name.dict" ] && options+=(-dict="$root/fuzz/$name.dict")
  if "$build/fuzz/fuzz_$name" "${options[@]}" "$corpus" >"$work/$name.log" 2>&1; then
    touch "$work/$name.passed"
  fi
}
export -f fuzz_one
export root build work artifacts seconds
echo "== every target for ${seconds}s, $(nproc) at a time"
grep -v '^$' "$build/fuzz_targets.txt" | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one {}'

failed=()
while read -r name; do
  [ -n "$name" ] || continue
  echo "== fuzz_$name"
  if [ ! -f "$work/$name.passed" ]; then
    failed+=("$name")
    # The report: the sanitizer or invariant message and the saved input.
    grep -vE '^#[0-9]+|^INFO:|^stat::|^Done [0-9]+ runs' "$work/$name.log" | tail -n 60
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
  added=$(sed -n 's/^stat::new_units_added: *//p' "$work/$name.log")
  echo "   ${runs:-?} inputs run, ${added:-?} new ones kept"
done <"$build/fuzz_targets.txt"

echo "== wall time: build $(elapsed $((built - start))), fuzzing $(elapsed $((SECONDS - built)))"
if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]} (inputs in $artifacts)"
  exit 1
fi
echo "all fuzz targets passed"
