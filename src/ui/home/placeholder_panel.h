// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace pttkeys {

// Stands in the place of a panel that is not part of this build yet: a
// dashed card with the panel's icon and title, so the layout around it can
// be used and judged.
class PlaceholderPanel : public QFrame {
    Q_OBJECT
public:
    PlaceholderPanel(const QString& iconName, const char* titleKey, QWidget* parent = nullptr);
};

} // namespace pttkeys
