// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/theme/my_theme.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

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

// Saves what `widget` shows as `<folder>/<name>.png`.
inline void savePicture(QWidget* widget, const QString& folder, const QString& name) {
    const QPixmap picture = widget->grab();
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

} // namespace pttkeys::test
