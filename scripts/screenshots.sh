#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the screens offscreen against the emulated device and saves the
# pictures to docs/screenshots/ (home screen in English and Chinese, every
# tab and layout, and the on-screen keyboards).
#   scripts/screenshots.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C "$build" -j2 test_gui
mkdir -p "$root/docs/screenshots"
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='pttkeys.*=false' \
  PTTKEYS_SCREENSHOT_DIR="$root/docs/screenshots" \
  "$build/tests/test_gui" --gtest_filter='*Screenshot*'
ls -1 "$root/docs/screenshots"
