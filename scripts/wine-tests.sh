#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ctest of a MinGW build folder under Wine, in a Wine prefix of its own
# inside that folder, with a Wine desktop as large as the X screen.
#   wine-tests.sh BUILD-DIR        (scripts/test-windows.sh runs it on Xvfb)
set -euo pipefail
build=$(cd "$1" && pwd)
export WINEPREFIX="$build/wineprefix"
# No debug channels, and no hint about a missing 32-bit Wine.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Every Wine process of the prefix ends with the script, however it ends
# (a timeout's signal too).
trap 'timeout 30 wineserver -k >/dev/null 2>&1 || true' EXIT
trap 'exit 1' TERM INT

if [ ! -f "$WINEPREFIX/.desktop-set" ]; then
  rm -rf "$WINEPREFIX"
  echo "== making the Wine prefix"
  timeout 300 wine wineboot -i >"$build/wineboot.log" 2>&1 || {
    echo "wineboot failed; see $build/wineboot.log"
    exit 1
  }
  # One desktop window covering the whole screen: every click and key lands
  # on a Wine window.
  size=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ { print $2 }')
  timeout 60 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f \
    >>"$build/wineboot.log" 2>&1
  timeout 60 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "${size:-1920x1080}" \
    /f >>"$build/wineboot.log" 2>&1
  timeout 60 wineserver -w
  touch "$WINEPREFIX/.desktop-set"
fi

# A wineserver that stays for the whole run, with Wine's own services
# started now, their output in files: anything started by the first test
# would hold ctest's output pipe open, and ctest would wait for it.
timeout 60 wineserver -p >"$build/wineserver.log" 2>&1
timeout 120 wine cmd /c exit >"$build/wine-start.log" 2>&1

ctest --test-dir "$build" --output-on-failure --timeout 180
