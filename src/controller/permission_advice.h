// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pttkeys {

// What to tell a person whose device is attached but may not be opened by
// them: on Linux the hidraw node belongs to root until a udev rule hands it
// to the user at the machine. The window, its toast and `pttkeys --doctor`
// all say the same, in the current language.
class PermissionAdvice {
public:
    // One line for the toast, naming the node.
    static QString toastText(const QString& node);
    // The explanation: the node, then the two fixes (the package, or the
    // command below), then what to do afterwards. Paragraphs are separated
    // by blank lines; the command stands alone on its own line.
    static QString adviceText(const QString& node);
    // What to check when no device is attached at all: its USB ids, the
    // cable or pairing, and on Linux the terminal checks, the rule and
    // replugging (elsewhere there is no udev and no rule to propose). Laid
    // out as adviceText: paragraphs, the command alone on its line.
    static QString notAttachedText();
    // One shell command that writes the same rule the package installs and
    // makes udev apply it to the attached devices.
    static QString installRuleCommand();
    // The two commands notAttachedText names inside a sentence: the one that
    // lists the device and the one that shows its nodes.
    static QStringList terminalChecks();
    // The rule's lines, one per product id, as the package's rule has them.
    static QString ruleLines();
};

} // namespace pttkeys
