// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/theme/my_theme.h"

#include <QApplication>
#include <QDir>
#include <QString>

namespace pttkeys::test {

// The folder the screenshot tests write their pictures to, made and with the
// program's theme in force; empty (the caller skips) unless
// PTTKEYS_SCREENSHOT_DIR names one.
inline QString screenshotFolder() {
    const QString folder = qEnvironmentVariable("PTTKEYS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return {};
    MyTheme::apply(*qApp);
    QDir().mkpath(folder);
    return folder;
}

} // namespace pttkeys::test
