#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows pointer's answers to a screen position capture, under Wine on a
# virtual X server: clicks and keys come from xdotool while
# win32_capture_probe.exe watches (its lines are described in its source).
#   win32_capture.sh PROBE.exe
# Needs DISPLAY on a 1920 x 1080 screen and a WINEPREFIX whose Wine desktop
# covers it (scripts/wine-tests.sh sets both up): Wine tracks the button and
# key state only for input that reaches one of its windows.
set -u
probe=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $case_name: $*"
  failures=$((failures + 1))
}

xdo() {
  timeout 20 xdotool "$@" || fail "xdotool $*"
}

# The probe's lines arrive through a FIFO, read one at a time.
start_probe() {
  case_name=$1
  failures_before=$failures
  rm -f "$work/lines"
  mkfifo "$work/lines"
  timeout 60 wine "$probe" >"$work/lines" 2>&1 &
  probe_pid=$!
  exec {lines}<"$work/lines"
}

# Reads the probe's lines until one starts with WORD; that line is in $line.
await() {
  local word=$1
  while IFS= read -r -t 30 line <&"$lines"; do
    line=${line%$'\r'}
    [[ $line == "$word"* ]] && return 0
  done
  fail "no line '$word...' from the probe"
  return 1
}

# Reads the probe's last line ("click ..." or "nothing") and compares it.
expect_end() {
  local expected=$1
  while IFS= read -r -t 30 line <&"$lines"; do
    line=${line%$'\r'}
    if [[ $line == click* || $line == nothing* ]]; then
      [ "$line" = "$expected" ] || fail "expected '$expected', got '$line'"
      return
    fi
  done
  fail "no result from the probe (expected '$expected')"
}

# Waits for the probe to end and checks its exit status; a probe still
# waiting after a failed case is stopped.
finish_probe() {
  local status=0
  [ "$failures" -eq "$failures_before" ] || kill "$probe_pid" 2>/dev/null
  exec {lines}<&-
  wait "$probe_pid" || status=$?
  [ "$status" -eq 0 ] || fail "the probe ended with status $status"
}

start_probe "a click at (100, 200) on 1920 x 1080"
if await screen; then
  [ "$line" = "screen 1920 1080" ] || fail "expected the screen 1920 x 1080, got '$line'"
fi
if await watching; then
  # Press and release back to back, quicker than one poll.
  xdo mousemove 100 200 click 1
  expect_end "click 100 200 1707 6068"
fi
finish_probe

# A left click from before the capture (as the one on "Capture" itself), and
# right and middle clicks during it, are no clicks; Escape, held until the
# capture ends, gives nothing. Escape comes after the other clicks, so any
# of them taken as a left click would be reported first.
xdo mousemove 500 500 click 1
start_probe "an earlier left click, right and middle clicks, then Escape"
if await watching; then
  xdo mousemove 300 300 click 3 mousemove 400 400 click 2
  xdo keydown Escape
  expect_end nothing
  xdo keyup Escape
fi
finish_probe

start_probe "the left button held while the pointer moves"
if await watching; then
  xdo mousemove 100 200 mousedown 1
  if await pressed; then
    xdo mousemove 900 700 mouseup 1
    expect_end "click 100 200 1707 6068"
  else
    xdo mouseup 1
  fi
fi
finish_probe

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the Windows capture: 3 of 3 cases pass"
