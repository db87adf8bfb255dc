#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test twice: once in a plain
# build and once under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_suite() {
  local dir=$1
  shift
  echo "== building $dir"
  bash "$root/scripts/build.sh" "$dir" "$@"
  echo "== testing $dir"
  ctest --test-dir "$dir" --output-on-failure --timeout 300 --parallel 2
}

# No optimisation and no debug info in the plain pass, line tables only in the
# sanitizer pass: both compile much faster, and the reports keep file:line.
run_suite "$root/build-test" -DPTTKEYS_SANITIZE=OFF -DCMAKE_BUILD_TYPE=None
run_suite "$root/build-sanitize" -DPTTKEYS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
