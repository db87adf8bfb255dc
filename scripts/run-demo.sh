#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds, and starts pttkeys on the emulated device.
#   scripts/run-demo.sh [multi|legacy]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
# Warnings are errors in the test builds; a user build should not stop on one.
bash "$root/scripts/build.sh" "$root/build" -DPTTKEYS_TESTS=OFF -DPTTKEYS_WERROR=OFF
kind=${1:-multi}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under a virtual X server (xvfb-run)." >&2
  exec xvfb-run -a "$root/build/src/app/pttkeys" --demo="$kind"
fi
exec "$root/build/src/app/pttkeys" --demo="$kind"
