#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts `pttkeys --demo` under a virtual X server and checks that a window
# opens and that the log shows the emulated device identified.
set -u
binary=$1
# The window must reach the X server, not the offscreen platform tests use.
export QT_QPA_PLATFORM=xcb
log=$(mktemp)
# The demo device keeps its state in the data folder: a fresh one here.
export XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$log" "$XDG_DATA_HOME"' EXIT

xvfb-run -a bash -c '
  "$0" --demo >"$1" 2>&1 &
  app=$!
  for _ in $(seq 1 100); do
    grep -q "0x01: model=0x20 keys=6" "$1" && break
    sleep 0.1
  done
  sleep 0.5
  xwininfo -root -tree >>"$1" 2>&1
  kill "$app"
  wait "$app" 2>/dev/null
  exit 0
' "$binary" "$log"

status=0
grep -q "0x01: model=0x20 keys=6" "$log" || { echo "device not identified"; status=1; }
grep -q '"pttkeys"' "$log" || grep -q "PTT Key Configuration" "$log" || { echo "no window"; status=1; }
[ $status -eq 0 ] || cat "$log"
exit $status
