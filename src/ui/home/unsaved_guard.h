// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QString;
class QWidget;

namespace pttkeys {

class HomeController;

// The buttons 0..keyCount-1.
std::vector<int> allButtons(const HomeController& controller);

// "Key 0, Key 2, device settings": what holds unsaved edits among `buttons`
// (and the device-wide settings when `deviceToo`); empty when nothing does.
QString describeEdits(const HomeController& controller, const std::vector<int>& buttons,
                      bool deviceToo);

// Before an action that overwrites `buttons` (and the device settings when
// `deviceToo`): when any of them holds unsaved edits, asks whether to drop
// them, naming them. True when nothing was at stake or the person chose
// "Discard" (the edits are dropped then); false keeps everything.
bool confirmDroppingEdits(QWidget* parent, HomeController& controller,
                          const std::vector<int>& buttons, bool deviceToo);

} // namespace pttkeys
