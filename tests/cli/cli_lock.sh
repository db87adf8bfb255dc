#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One program per device, whoever runs it: pttkeys-cli on the demo device
# (whose state file is the device) against real second processes holding
# its lock: another user's, a window of the tool's own, and a file left by a
# program that is gone. Everything in a temporary folder, the lock folder
# included; every program bounded in time.
set -uo pipefail
cli=$1
gui=${2-}
unset DISPLAY WAYLAND_DISPLAY
work=$(mktemp -d)
chmod 755 "$work"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/config" PTTKEYS_LOCK_FOLDER="$work/locks"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$PTTKEYS_LOCK_FOLDER"
chmod 700 "$XDG_RUNTIME_DIR"
# Shared by every user, as /run/lock is.
chmod 1777 "$PTTKEYS_LOCK_FOLDER"
holder=
cleanup() {
  [ -n "$holder" ] && kill "$holder" 2>/dev/null && wait "$holder" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "cli_lock: $*" >&2; exit 1; }
run() { timeout 60 "$cli" --demo "$@" >"$work/out" 2>"$work/err"; }

# A first run leaves the demo device's lock file behind, unlocked.
run info || fail "first run: $(cat "$work/err")"
locks=("$PTTKEYS_LOCK_FOLDER"/pttkeys-*.lock)
[ "${#locks[@]}" -eq 1 ] && [ -f "${locks[0]}" ] || fail "no single lock file: ${locks[*]}"
lock=${locks[0]}
state=$(find "$XDG_DATA_HOME" -name 'demo-multi.json')
[ -f "$state" ] || fail "no demo state file"

# A file naming a program that is gone: not in use.
sleep 0 &
gone=$!
wait "$gone"
printf '%s\npttkeys-cli\n' "$gone" >"$lock"
run info || fail "a lock file left by pid $gone counts as in use: $(cat "$work/err")"

# Waits (bounded) until the lock is held by another process.
wait_held() {
  for _ in $(seq 200); do
    flock -n -s "$lock" true || return 0
    kill -0 "$holder" 2>/dev/null || fail "the holder ended early"
    sleep 0.05
  done
  fail "the lock was never taken"
}
# Refused with the holder named, and nothing changed on the device.
refused_by() {
  local before
  before=$(md5sum <"$state")
  run set ble-name Intruder && fail "ran while $1 held the device"
  grep -qF "The device is in use by $1" "$work/err" || fail "holder not named: $(cat "$work/err")"
  [ "$(md5sum <"$state")" = "$before" ] || fail "the device changed while $1 held it"
}
release() {
  kill "$holder"
  wait "$holder" 2>/dev/null
  holder=
  run info || fail "still refused after the holder ended: $(cat "$work/err")"
}

# Another user's program (the lock file came from root's run above).
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  setpriv --reuid=65534 --regid=65534 --clear-groups \
    flock -o -x "$lock" sh -c 'printf "%s\nother-user\n" $$ >"$1"; exec sleep 60' sh "$lock" &
  holder=$!
  wait_held
  for _ in $(seq 200); do grep -q other-user "$lock" && break; sleep 0.05; done
  child=$(head -n1 "$lock")
  refused_by "other-user (pid $child)"
  release
  kill "$child" 2>/dev/null
fi

# The window of the tool itself on the same demo device.
if [ -n "$gui" ]; then
  # Started directly, so that $! is the window's own pid (the one it names).
  QT_QPA_PLATFORM=offscreen "$gui" --demo >"$work/gui.log" 2>&1 &
  holder=$!
  wait_held
  refused_by "$(basename "$gui") (pid $holder)"
  release
fi
echo "cli_lock: ok"
