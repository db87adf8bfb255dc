#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where pttkeys-cli writes and what it reads, on the emulated device, all in a
# temporary folder (device nodes included: made with mknod there, never the
# machine's own). A special file is written into, never replaced; a failed
# write is exit status 1 with a reason and leaves no temporary file; endless
# input is refused promptly.
set -uo pipefail
cli=$1
unset DISPLAY WAYLAND_DISPLAY
work=$(mktemp -d)
export XDG_DATA_HOME="$work/data"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "cli_output_targets: $*" >&2; exit 1; }
out="$work/out"
mkdir -p "$out"

# Only the named entries may be in the output folder: no stray temporary file.
only() {
  local listed
  listed=$(cd "$out" && ls -A | sort | tr '\n' ' ')
  [ "$listed" = "$* " ] || [ -z "$*" -a -z "$listed" ] || fail "$out holds '$listed', not '$*'"
}
valid_json() {
  python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$1" 2>/dev/null ||
    fail "$1 holds no valid JSON"
}
status() { # expected-status description command...
  local want=$1 what=$2; shift 2
  "$@" >"$work/stdout" 2>"$work/stderr"
  local got=$?
  [ "$got" -eq "$want" ] || fail "$what: exit $got, not $want ($(cat "$work/stderr"))"
}

# A regular file: replaced whole, its mode kept.
echo old >"$out/desk.json"
chmod 640 "$out/desk.json"
status 0 "regular file" "$cli" --demo dump -o "$out/desk.json"
valid_json "$out/desk.json"
[ "$(stat -c %a "$out/desk.json")" = 640 ] || fail "the replaced file lost its mode"
only desk.json

# A missing file: made.
status 0 "missing file" "$cli" --demo dump -o "$out/new.json"
valid_json "$out/new.json"
only desk.json new.json
rm -f "$out"/*.json

# A folder that does not exist: exit 1 with the reason, nothing left behind.
status 1 "missing folder" "$cli" --demo dump -o "$out/none/x.json"
grep -q "No such file or directory" "$work/stderr" || fail "missing folder: no reason given"
only

# A FIFO: written into, still a FIFO afterwards.
mkfifo "$out/pipe"
cat "$out/pipe" >"$work/from-pipe" &
reader=$!
status 0 "FIFO" "$cli" --demo dump -o "$out/pipe"
wait "$reader"
[ -p "$out/pipe" ] || fail "the FIFO was replaced"
valid_json "$work/from-pipe"
only pipe
rm -f "$out/pipe"

# Character devices, made here: the null device takes the dump and stays a
# device; the full device refuses it with exit status 1.
if [ "$(id -u)" -eq 0 ] && mknod "$out/null" c 1 3 2>/dev/null && mknod "$out/full" c 1 7; then
  status 0 "character device" "$cli" --demo dump -o "$out/null"
  [ -c "$out/null" ] || fail "the null device node was replaced"
  status 1 "full device" "$cli" --demo dump -o "$out/full"
  grep -q "No space left on device" "$work/stderr" || fail "full device: no reason given"
  [ -c "$out/full" ] || fail "the full device node was replaced"
  only full null
  rm -f "$out/null" "$out/full"
else
  echo "cli_output_targets: not root, device nodes skipped"
fi

# Standard output: "-" and /dev/stdout write the dump there.
"$cli" --demo dump -o - >"$work/dash.json" 2>/dev/null || fail "-o - exited with $?"
valid_json "$work/dash.json"
"$cli" --demo dump -o /dev/stdout >"$work/stdout.json" 2>/dev/null || fail "-o /dev/stdout exited with $?"
valid_json "$work/stdout.json"

# A standard output that takes nothing: full, or closed.
for command in "dump" "--json info" "get ble-name" "list"; do
  # shellcheck disable=SC2086
  "$cli" --demo $command >/dev/full 2>/dev/null
  got=$?
  [ "$got" -eq 1 ] || fail "$command > /dev/full exited with $got, not 1"
done
"$cli" --demo dump >&- 2>"$work/stderr"
got=$?
[ "$got" -eq 1 ] || fail "dump with standard output closed exited with $got, not 1"
grep -q "standard output is closed" "$work/stderr" || fail "closed standard output: no reason given"

# An empty device path is a usage error, not "any device".
status 2 "--device ''" "$cli" --demo --device '' info

# Input that never ends is cut at 4 MiB: exit 2, at once.
for source in /dev/zero "<(yes)" "fifo"; do
  start=$SECONDS
  case $source in
  fifo)
    mkfifo "$work/endless"
    yes >"$work/endless" &
    pids+=($!)
    status 2 "apply of an endless FIFO" timeout 20 "$cli" --demo apply "$work/endless"
    ;;
  "<(yes)") status 2 "apply <(yes)" timeout 20 "$cli" --demo apply <(yes) ;;
  *) status 2 "apply $source" timeout 20 "$cli" --demo apply "$source" ;;
  esac
  grep -q "too large to be a profile" "$work/stderr" || fail "apply $source: $(cat "$work/stderr")"
  [ $((SECONDS - start)) -le 10 ] || fail "apply $source took $((SECONDS - start)) s"
done

# The data folder cannot be written (a file stands where it would be): no
# snapshot, so factory-reset refuses; --no-snapshot goes on.
rm -rf "$XDG_DATA_HOME"
touch "$XDG_DATA_HOME"
status 1 "factory-reset without a snapshot" "$cli" --demo factory-reset --yes
grep -q "No snapshot" "$work/stderr" || fail "no snapshot: $(cat "$work/stderr")"
status 0 "factory-reset --no-snapshot" "$cli" --demo factory-reset --yes --no-snapshot

echo "cli_output_targets: ok"
