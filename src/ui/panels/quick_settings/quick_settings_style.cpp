// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/quick_settings/quick_settings_style.h"

#include "ui/theme/my_styles.h"

namespace pttkeys {

// Puts the theme's colours into the sheet at each call, so a changed theme needs a new call. The
// last rule needs both busy="true" and :disabled, so an ordinary disabled button keeps its usual
// look.
QString quickSettingsStyleSheet() {
    // %1 muted text, %2 accent.
    static const char* const sheet = R"(
QLabel[role="presetHint"] { color: %1; font-size: 9pt; }
QLabel[role="presetName"] { font-weight: bold; font-size: 10.5pt; }
QLabel[role="presetDescription"] { color: %1; font-size: 9pt; }
QLabel[role="presetNote"] { color: #D97706; font-size: 9pt; }
QPushButton[role="primary"][busy="true"]:disabled { background: %2; color: white; }
)";
    return QString::fromLatin1(sheet).arg(MyStyles::mutedText().name(), MyStyles::accent().name());
}

} // namespace pttkeys
