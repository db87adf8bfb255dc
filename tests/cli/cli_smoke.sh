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
echo "cli_smoke: ok"
