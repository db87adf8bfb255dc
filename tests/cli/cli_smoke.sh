#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pttkeys-cli executable itself on the emulated devices: it starts without
# a display, prints valid JSON and exits with the status it promises.
set -uo pipefail
cli=$1
unset DISPLAY WAYLAND_DISPLAY
export XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
fail() { echo "cli_smoke: $*" >&2; exit 1; }

out=$("$cli" --demo --json info) || fail "info exited with $?"
python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["productType"] == 6, d' <<<"$out" ||
  fail "info printed no valid JSON: $out"

"$cli" --demo preset 3 >/dev/null || fail "preset 3 exited with $?"
"$cli" --help | grep -q "Examples:" || fail "--help shows no examples"

check() { # expected-status arguments...
  local want=$1; shift
  "$cli" "$@" >/dev/null 2>&1
  local got=$?
  [ "$got" -eq "$want" ] || fail "$* exited with $got, not $want"
}
# The demo device remembers from one run to the next, as a device does.
"$cli" --demo set ble-name Desk >/dev/null || fail "set ble-name exited with $?"
[ "$("$cli" --demo get ble-name)" = Desk ] || fail "get ble-name in a second run is not Desk"
"$cli" --demo-reset >/dev/null || fail "--demo-reset exited with $?"
[ "$("$cli" --demo get ble-name)" = "PTT Button" ] || fail "--demo-reset kept the name"
# Nothing found is a failure to find (no such device on the HID bus here).
check 1 list
first=$("$cli" --demo --colour info 2>&1 >/dev/null | head -n 1)
[ "$first" = "pttkeys-cli: unknown option '--colour' (see pttkeys-cli --help)" ] ||
  fail "unknown option said: $first"

check 0 --demo=legacy legacy get --button 0
check 1 --demo --device /no/such/path info
check 2 --demo frobnicate
check 2 --demo apply /no/such/file.json

# A demo device told (in its own state file) to keep nothing it is sent: what
# is read back differs from what was written, and the exit status says so.
edit() { # file python-statement-on-d
  python3 -c 'import json,sys; p=sys.argv[1]; d=json.load(open(p)); exec(sys.argv[2]); json.dump(d, open(p, "w"))' "$@" ||
    fail "could not edit $1"
}
profile=$XDG_DATA_HOME/profile.json
states=$XDG_DATA_HOME/pttkeys/pttkeys
# Key 0 holds one press step, in both copies; then it keeps nothing.
slot='{"reportId": 7, "delayMs": 20, "dataLength": 4, "data": [1, 0, 0, 0, 0, 0, 0, 0]}'
edit "$states/demo-multi.json" "
for copy in ('working', 'flash'): d[copy]['buttons'][0]['macroSlots'][0] = $slot
d['misbehave'] = 'ignoreWrites'"
"$cli" --demo dump -o "$profile" >/dev/null || fail "dump exited with $?"
edit "$profile" 'd["buttons"][0]["pressMacro"][0]["data"] = [2, 0, 0, 0]'
err=$("$cli" --demo apply "$profile" 2>&1 >/dev/null)
got=$?
[ "$got" -eq 3 ] || fail "apply to a device that keeps nothing exited with $got, not 3: $err"
grep -qxF "  buttons[0].pressMacro[0]: wrote report 7, 20 ms, [2,0,0,0], read report 7, 20 ms, [1,0,0,0]" <<<"$err" ||
  fail "apply named no macro step difference: $err"

edit "$states/demo-legacy.json" 'd["misbehave"] = "ignoreWrites"'
err=$("$cli" --demo=legacy legacy set 1 ab --button 0 2>&1 >/dev/null)
got=$?
[ "$got" -eq 3 ] || fail "legacy set on a device that keeps nothing exited with $got, not 3: $err"
grep -qxF "pttkeys-cli: downloaded, but the device reports another assignment" <<<"$err" ||
  fail "legacy set named no difference: $err"

# An unknown misbehaviour is told and otherwise ignored.
edit "$states/demo-multi.json" 'd["misbehave"] = "explode"'
err=$("$cli" --demo get ble-name 2>&1 >/dev/null) || fail "an unknown misbehaviour made get fail"
grep -qF '"explode"' <<<"$err" || fail "an unknown misbehaviour went untold: $err"
echo "cli_smoke: ok"
