#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs as a person meets them in a plain terminal (no display): for
# each invocation, its exit status and the exact first line it prints (on
# standard error when it fails). A usage error is one line, "PROGRAM: ...".
#   first_lines.sh PTTKEYS PTTKEYS_CLI
set -u
window=$1
cli=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config \
  XDG_RUNTIME_DIR=$work/runtime ASAN_OPTIONS=detect_leaks=0
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "first_lines: $*" >&2; failures=$((failures + 1)); }

# status | first line | lines (0: any) | program and arguments, one per tab
cases=$(cat <<'TABLE'
2	pttkeys: Unknown option 'frob' (see pttkeys --help)	1	W	--frob
2	pttkeys: Unknown option 'frob' (see pttkeys --help)	1	W	-platform	offscreen	--frob
2	pttkeys: unexpected argument 'extra' (see pttkeys --help)	1	W	extra
2	pttkeys: unknown demo device 'phone': use multi or legacy (see pttkeys --help)	1	W	--demo	phone
0	Usage: pttkeys-cli [options] COMMAND [ARGUMENTS]	0	C	--help
2	pttkeys-cli: unknown option '--frob' (see pttkeys-cli --help)	1	C	--frob
2	pttkeys-cli: cannot read /no/such/file.json: No such file or directory	1	C	--demo	apply	/no/such/file.json
2	pttkeys-cli: mode must be a whole number 0..3, not '4'.	1	C	--demo	set	mode	4	--button	0
0	Press macro: none	0	C	--demo-reset	get	macro	--button	2
0	PTT1: Click	0	C	--demo=legacy	--demo-reset	legacy	get	--button	1
TABLE
)
while IFS=$'\t' read -r want first lines program args; do
  IFS=$'\t' read -r -a words <<<"$args"
  case $program in W) binary=$window ;; C) binary=$cli ;; esac
  out=$("$binary" "${words[@]}" 2>"$work/err")
  got=$?
  [ "$got" -eq "$want" ] || fail "$program ${words[*]} exited with $got, not $want"
  if [ "$want" -eq 0 ]; then text=$out; else text=$(cat "$work/err"); fi
  [ "$(head -n 1 <<<"$text")" = "$first" ] ||
    fail "$program ${words[*]} said '$(head -n 1 <<<"$text")', not '$first'"
  if [ "$lines" -gt 0 ] && [ "$(wc -l <<<"$text")" -ne "$lines" ]; then
    fail "$program ${words[*]} wrote $(wc -l <<<"$text") lines, not $lines: $text"
  fi
done <<<"$cases"
[ "$failures" -eq 0 ] || exit 1
echo "first_lines: ok"
