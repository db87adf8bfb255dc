// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/unsaved_guard.h"

#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/dialogs/unsaved_changes_dialog.h"

#include <QStringList>

namespace pttkeys {

// A key count of 3 gives 0, 1, 2; a count of 0 gives an empty list.
std::vector<int> allButtons(const HomeController& controller) {
    std::vector<int> buttons;
    for (int button = 0; button < controller.keyCount(); ++button)
        buttons.push_back(button);
    return buttons;
}

// The parts keep the order of the given list, with the device settings last.
QString describeEdits(const HomeController& controller, const std::vector<int>& buttons,
                      bool deviceToo) {
    QStringList parts;
    for (int button : buttons)
        if (controller.hasUnsavedEdits(button))
            parts << controller.buttonLabel(button);
    if (deviceToo && controller.hasDeviceEdits())
        parts << translated("device settings");
    // A neutral separator reads the same in every language and direction.
    return parts.join(QStringLiteral(" · "));
}

bool confirmDroppingEdits(QWidget* parent, HomeController& controller,
                          const std::vector<int>& buttons, bool deviceToo) {
    const QString what = describeEdits(controller, buttons, deviceToo);
    // An empty description is the sign that nothing is unsaved, so the action goes ahead without a
    // dialog.
    if (what.isEmpty())
        return true;
    // Any answer other than discard returns before an edit is touched.
    if (UnsavedChangesDialog::ask(parent, droppedEditsText(what), false) !=
        UnsavedChangesDialog::Answer::discard)
        return false;
    // Takes the same list and flag the question was built from, so that what is dropped matches
    // what was named.
    controller.discardEdits(buttons, deviceToo);
    return true;
}

} // namespace pttkeys
