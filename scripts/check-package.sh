#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured Release build folder, unpacks it
# into a temporary folder and checks what a desktop install needs: the
# programs, desktop entry, icon, AppStream metainfo and the udev rule, the
# first three validated by their own tools, the rule limited to the device;
# then what a distribution needs: lintian finds nothing, the manual pages
# render and name every command, the bash completion completes.
#   scripts/check-package.sh <build-dir>
# Exits non-zero on the first failure.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <build-dir>" >&2; exit 2; }
build=$(cd "$1" && pwd)
app_id=org.pttkeys.pttkeys

fail() { echo "check-package: $*" >&2; exit 1; }

# The device ids the rule must grant, and nothing else.
expected_ids=(7273:8378 7273:8377)

# A package is made from an optimised build without sanitizers.
cache=$build/CMakeCache.txt
[ -f "$cache" ] || fail "$build is not a configured build folder"
grep -Eq '^CMAKE_BUILD_TYPE:[A-Z]+=(Release|RelWithDebInfo|MinSizeRel)$' "$cache" ||
  fail "$build is not a Release build"
grep -q '^PTTKEYS_SANITIZE:BOOL=ON$' "$cache" && fail "$build is built with sanitizers"

cmake --build "$build" --parallel "$(nproc)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out/pkg" >"$out/cpack.log" 2>&1) ||
  { cat "$out/cpack.log" >&2; fail "cpack failed"; }
debs=("$out"/pkg/*.deb)
{ [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends Recommends

root=$out/root
dpkg-deb -x "$deb" "$root"

files=(
  usr/bin/pttkeys
  usr/bin/pttkeys-cli
  usr/share/doc/pttkeys/copyright
  usr/share/doc/pttkeys/changelog.Debian.gz
  usr/share/man/man1/pttkeys.1.gz
  usr/share/man/man1/pttkeys-cli.1.gz
  usr/share/bash-completion/completions/pttkeys-cli
  usr/share/lintian/overrides/pttkeys
  "usr/share/applications/$app_id.desktop"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/lib/udev/rules.d/70-pttkeys.rules
)
for f in "${files[@]}"; do
  [ -s "$root/$f" ] || fail "missing or empty in the package: /$f"
done
[ -x "$root/usr/bin/pttkeys" ] || fail "/usr/bin/pttkeys is not executable"
# The package's version is the program's, then the package revision.
package_version=$(dpkg-deb --field "$deb" Version)
version=${package_version%-*}
QT_QPA_PLATFORM=offscreen "$root/usr/bin/pttkeys" --version | grep -qF "$version" ||
  fail "the packaged program does not start or report version $version"

# The command-line tool runs with no display at all.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/pttkeys-cli" --version |
  grep -qF "$version" || fail "the packaged pttkeys-cli does not start or report version $version"

# Depends must name the libraries the program links (found by shlibdeps).
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6widgets6 libqt6core6 libhidapi-hidraw0 libqcoro6core0 qt6-qpa-plugins; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
  fail "desktop entry does not validate"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "metainfo does not validate"
grep -q "^Icon=$app_id$" "$root/usr/share/applications/$app_id.desktop" ||
  fail "desktop entry does not name the installed icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo does not launch the desktop entry"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "metainfo has no release entry for $version"

# Every rule line grants uaccess on hidraw nodes of one expected vendor:product
# pair; together they name each pair exactly once.
rule=$root/usr/lib/udev/rules.d/70-pttkeys.rules
found=()
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  pattern='^SUBSYSTEM=="hidraw", KERNEL=="hidraw\*", KERNELS=="\*:([0-9A-F]{4}):([0-9A-F]{4})\.\*", TAG\+="uaccess"$'
  [[ $line =~ $pattern ]] || fail "unexpected rule line: $line"
  found+=("${BASH_REMATCH[1]}:${BASH_REMATCH[2]}")
done <"$rule"
[ "$(printf '%s\n' "${found[@]}" | sort)" = "$(printf '%s\n' "${expected_ids[@]}" | sort)" ] ||
  fail "rule names ${found[*]:-nothing}, expected ${expected_ids[*]}"
# What a distribution asks of a package: no lintian error or warning (each
# override in packaging/lintian-overrides has its reason above it).
awk '/^#/ { reason = 1; next } /^[^#[:space:]]/ { if (!reason) exit 1; reason = 0 }' \
  "$(dirname "$0")/../packaging/lintian-overrides" || fail "a lintian override without its reason"
lintian --fail-on error,warning --display-level '>=warning' "$deb" ||
  fail "lintian reports errors or warnings"
zcat "$root/usr/share/doc/pttkeys/changelog.Debian.gz" | head -n 1 | grep -qF "($package_version)" ||
  fail "the Debian changelog has no entry for $package_version"
grep -q '^License: GPL-3+$' "$root/usr/share/doc/pttkeys/copyright" ||
  fail "the copyright file does not give the GPL-3+ licence"

# The manual pages render without a complaint and name every command the
# help lists (its first column under "Commands:", `a | b` naming two).
man_text() {
  local warnings
  warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null) || fail "man cannot render $1"
  [ -z "$warnings" ] || fail "man warns on $1: $warnings"
  LC_ALL=C MANWIDTH=80 man -l "$1" 2>/dev/null | col -b
}
cli_page=$(man_text "$root/usr/share/man/man1/pttkeys-cli.1.gz")
gui_page=$(man_text "$root/usr/share/man/man1/pttkeys.1.gz")
grep -q "pttkeys-cli $version" <<<"$cli_page" || fail "the pttkeys-cli page does not give $version"
grep -q "pttkeys $version" <<<"$gui_page" || fail "the pttkeys page does not give $version"
grep -q -- "--demo" <<<"$gui_page" || fail "the pttkeys page does not name --demo"
commands=$("$root/usr/bin/pttkeys-cli" --help |
  awk '/^Commands:/ { on = 1; next } on && /^$/ { exit }
       on && /^  [a-z]/ { sub(/^  /, ""); sub(/   .*/, "");
                          n = split($0, part, / \| /); for (i = 1; i <= n; i++) { split(part[i], w, " "); print w[1] } }')
[ -n "$commands" ] || fail "found no commands in pttkeys-cli --help"
for command in $commands; do
  grep -qw -- "$command" <<<"$cli_page" || fail "the pttkeys-cli page does not name the command $command"
done

# The installed completion loads into a plain bash and completes.
bash "$(dirname "$0")/../tests/cli/bash_completion.sh" \
  "$root/usr/share/bash-completion/completions/pttkeys-cli" || fail "bash completion"

echo "== package OK: $(basename "$deb")"
