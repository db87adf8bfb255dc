// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QString;

namespace pttkeys {

// Marks a chip or tab whose edits have not reached the device: a dot after
// its label, and "Unsaved changes" in its tooltip and accessible
// description. `label` is the button's text without the mark.
void showUnsavedMark(QAbstractButton* button, const QString& label, bool unsaved);

} // namespace pttkeys
