#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page of pttkeys-cli, as built, documents what --help does: every
# quick preset, work mode and lighting effect by name, and the macro step
# format with its example.
#   manual_page.sh PAGE.1.gz PTTKEYS_CLI
set -uo pipefail
page=$1
cli=$2
fail() { echo "manual_page: $*" >&2; exit 1; }
[ -s "$page" ] || fail "no manual page at $page"
export ASAN_OPTIONS=detect_leaks=0
help=$("$cli" --help) || fail "--help exited with $?"
# The page as read, its lines joined and its spaces squeezed: a name may be
# wrapped anywhere.
text=$(zcat "$page" | groff -k -man -Tutf8 -P-cbou 2>/dev/null | tr -s ' \n' '  ')
[ -n "$text" ] || fail "the page renders to nothing"

# The numbered lines of the help's blocks of choices.
names=$(awk '/^(Work modes|Lighting effects|Quick presets)/ {on = 1; next}
             /^$/ {on = 0}
             on && /^  [0-9]+  / {sub(/^  [0-9]+  /, ""); print}' <<<"$help")
[ "$(wc -l <<<"$names")" -ge 22 ] || fail "the help names too few choices: $names"
while IFS= read -r name; do
  [[ $text == *"$name"* ]] || fail "the page does not name '$name'"
done <<<"$names"
for part in '"pressMacro"' '"releaseMacro"' '"reportId"' 'Ctrl+Shift+M pressed' \
  "pttkeys-cli set macro"; do
  [[ $text == *"$part"* ]] || fail "the page lacks the macro format's '$part'"
done
echo "manual_page: ok"
