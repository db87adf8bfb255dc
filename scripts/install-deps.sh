#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, running and testing pttkeys needs,
# or only the packages named as arguments (scripts/test-windows.sh names its own).
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6opengl6-dev qt6-qpa-plugins qcoro-qt6-dev
  libhidapi-dev libudev-dev libx11-dev libxi-dev
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  fonts-noto-cjk fonts-noto-core fonts-materialdesignicons-webfont
  xvfb xauth x11-apps x11-utils xdotool imagemagick
  dpkg-dev file desktop-file-utils appstream lintian help2man man-db
  ccache
)
[ $# -gt 0 ] && packages=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
