#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen position capture tests against a virtual X server of
# 1920 x 1080 pixels, with clicks and keys sent by xdotool.
set -u
tests=$1
export QT_QPA_PLATFORM=xcb
export PTTKEYS_X11_CAPTURE_TEST=1
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$tests" --gtest_filter='X11ScreenCaptureTest.*'
