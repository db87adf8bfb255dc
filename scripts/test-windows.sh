#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows check: cross-builds the libraries without Qt and their tests
# with MinGW-w64 (cmake/mingw-w64-x86_64.cmake, -DPTTKEYS_CORE_ONLY=ON) and
# runs them as Windows programs under Wine: the protocol, emulator and
# capture-pace suites, the protocol fuzz targets replaying their corpus, and
# the screen position capture's user32 half clicked with xdotool on a
# virtual X server. Fails on any failed build or test.
#   scripts/test-windows.sh [build-dir]      (default build-windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-windows"}

elapsed() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
start=$SECONDS

# Without recommends: they would pull in 60 more packages and upgrade the
# machine's Mesa libraries, none of which a console program under Wine needs.
bash "$root/scripts/install-deps.sh" mingw-w64 g++-mingw-w64-x86-64-posix wine64 wine \
  wine64-preloader googletest clang libclang-rt-14-dev xvfb xauth xdotool cmake ninja-build
installed=$SECONDS

echo "== building $build (MinGW-w64, libraries without Qt)"
# Line tables only, as the sanitizer build: quick to compile, and the
# compiler cache keeps it quick in a fresh clone.
bash "$root/scripts/build.sh" "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DPTTKEYS_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1
built=$SECONDS

echo "== testing $build under Wine"
status=0
# Wine tracks the mouse and keys only for input that reaches its own windows:
# the capture check needs a Wine desktop covering an X screen of 1920 x 1080.
timeout 900 xvfb-run -a -s "-screen 0 1920x1080x24" \
  bash "$root/scripts/wine-tests.sh" "$build" || status=$?
tested=$SECONDS

echo "== Windows check: $( ((status == 0)) && echo passed || echo FAILED); install $(elapsed $((installed - start))), build $(elapsed $((built - installed))), tests under Wine $(elapsed $((tested - built)))"
exit $status
