#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds, and runs every test under AddressSanitizer
# and UndefinedBehaviorSanitizer; then builds the application alone with
# optimisation, so warnings that only the optimiser finds fail too; last the
# Windows check (the libraries without Qt, cross-built and tested under Wine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

elapsed() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

start=$SECONDS
echo "== building build-sanitize"
# Line tables only: the reports keep file:line and the compile stays quick.
bash "$root/scripts/build.sh" "$root/build-sanitize" -DPTTKEYS_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1
built=$SECONDS

echo "== testing build-sanitize"
status=0
ctest --test-dir "$root/build-sanitize" --output-on-failure --timeout 300 --parallel 2 || status=$?

echo "== fuzzing every reply decoder (bounded time per target)"
bash "$root/scripts/fuzz.sh" || status=$?
tested=$SECONDS

echo "== building build-release (application only)"
bash "$root/scripts/build.sh" "$root/build-release" -DPTTKEYS_TESTS=OFF || status=$?
echo "== checking the Debian package"
bash "$root/scripts/check-package.sh" "$root/build-release" || status=$?
released=$SECONDS

echo "== the Windows check"
bash "$root/scripts/test-windows.sh" || status=$?
windows=$SECONDS

echo "== wall time: sanitizer build $(elapsed $((built - start))), tests and fuzzing $(elapsed $((tested - built))), release build and package $(elapsed $((released - tested))), Windows check $(elapsed $((windows - released)))"
exit $status
