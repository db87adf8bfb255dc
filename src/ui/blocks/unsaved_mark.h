// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QString;

namespace pttkeys {

// Marks a chip or tab whose edits have not reached the device's flash: a dot
// after its label, and "Unsaved changes" in its tooltip and accessible
// description, or "Applied, not stored" when the device already works with
// every one of them (`appliedNotStored`). `label` is the button's text
// without the mark.
void showUnsavedMark(QAbstractButton* button, const QString& label, bool unsaved,
                     bool appliedNotStored = false);
// The words of the mark, in the current language.
QString unsavedNote(bool appliedNotStored);

} // namespace pttkeys
