#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of pttkeys-cli, loaded into a plain bash (no start-up
# files, no bash-completion package): it registers itself and completes
# commands, settings, status lights, preset numbers, options and profiles.
#   bash_completion.sh --program PATH   the script the program prints
#   bash_completion.sh FILE             an installed script
set -uo pipefail
fail() { echo "bash_completion: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "${1-}" = --program ]; then
  script=$work/pttkeys-cli
  "$2" --completion bash >"$script" || fail "$2 --completion bash exited with $?"
else
  script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fi
[ -s "$script" ] || fail "no completion script at $script"

# Profiles to offer to apply: JSON files and folders, nothing else.
mkdir "$work/files" "$work/files/desk"
touch "$work/files/desk.json" "$work/files/notes.txt"

# The sorted completions of the last word, after the words before it.
complete_words() {
  (cd "$work/files" && bash --norc --noprofile -c '
    source "$1" || exit 3
    shift
    complete -p pttkeys-cli >/dev/null || exit 4
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _pttkeys_cli
    printf "%s\n" "${COMPREPLY[@]}"' _ "$script" "$@") | sort | tr '\n' ' ' | sed 's/ $//'
}

check() { # "expected words" words...
  local want=$1
  shift
  local got
  got=$(complete_words pttkeys-cli "$@") || fail "the script did not load or register"
  [ "$got" = "$want" ] || fail "pttkeys-cli $* completed to '$got', not '$want'"
}

check "set" se
check "rgb-brightness rgb-color rgb-mode rgb-speed" set rgb-
check "rgb-color" --button 2 get rgb-c
check "" get loop-
check "bluetooth charging full-charge usb" set status-color ''
# Numbered choices are listed with their names; a single match is its number.
check_listed() { # "expected part of the list" words...
  local want=$1
  shift
  local got
  got=$(complete_words pttkeys-cli "$@") || fail "the script did not load or register"
  [[ $got == *"$want"* ]] || fail "pttkeys-cli $* listed '$got', without '$want'"
}
check_listed "1  Wheel up/down — short-video apps" preset ''
check_listed "9  " preset ''
check "3" preset 3
check_listed "0  No Send" set mode ''
check_listed "3  Toggle Press Loop" set mode ''
check "2" set mode 2
check_listed "8  Breathing (Random Press)" set rgb-mode ''
check "8" set rgb-mode 8
check_listed "1  Key 1, or PTT1" get mode --button ''
check "1" legacy get --button 1
check "preset" --json pr
check "set" --device /dev/hidraw3 se
check "set" -o out.json se
check "legacy" --demo = legacy leg
check "legacy multi" --demo = ''
check "get set" legacy ''
check "--device" --dev
check "--output" dump --out
check "desk desk.json" apply ''
check "bash" --completion ''
echo "bash_completion: ok"
