// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QHBoxLayout;
class QWidget;

namespace pttkeys {

// The heading of a dialog that warns: a red alert sign (hidden from
// assistive technology, the text says it all) and the title as a heading.
QHBoxLayout* buildWarningHeading(QWidget* owner, const QString& title);

} // namespace pttkeys
