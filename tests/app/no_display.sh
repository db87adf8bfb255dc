#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `pttkeys --help` and `--version` answer in a plain terminal: no display, no
# platform plugin chosen, and the window system is never started.
set -u
binary=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "no_display: $*" >&2; exit 1; }

out=$("$binary" --help 2>&1) || fail "--help exited with $?: $out"
grep -q -- "--demo-reset" <<<"$out" || fail "--help does not list --demo-reset: $out"
out=$("$binary" --version 2>&1) || fail "--version exited with $?: $out"
grep -q "^pttkeys " <<<"$out" || fail "--version printed: $out"
echo "no_display: ok"
