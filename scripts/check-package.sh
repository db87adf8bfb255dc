#!/usr/bin/env bash
# Builds the Debian package from a configured Release build folder, unpacks it
# into a temporary folder and checks what a desktop install needs: the
# program, desktop entry, icon, AppStream metainfo and the udev rule, the
# first three validated by their own tools, the rule limited to the device.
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
  "usr/share/applications/$app_id.desktop"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/lib/udev/rules.d/70-pttkeys.rules
)
for f in "${files[@]}"; do
  [ -s "$root/$f" ] || fail "missing or empty in the package: /$f"
done
[ -x "$root/usr/bin/pttkeys" ] || fail "/usr/bin/pttkeys is not executable"
version=$(dpkg-deb --field "$deb" Version)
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
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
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
echo "== package OK: $(basename "$deb")"
