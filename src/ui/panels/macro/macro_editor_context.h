// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/keyboard_gen.h"

namespace pttkeys {

class ScreenCapture;

// What every part of the macro editor may need from outside, shared by the
// view, its blocks, rows and forms: the screen position capture (not owned;
// none when the owner gives none) and where the key picker reports presses.
struct MacroEditorContext {
    ScreenCapture* capture = nullptr;
    KeyboardGen::KeySink keySink;
};

} // namespace pttkeys
