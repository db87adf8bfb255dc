// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QWidget;

namespace pttkeys {

class CustomSnackBar;

// The message area is the widget over which toasts float (the main
// window's content). Until one is set, toasts are silently dropped.
void setMessageArea(QWidget* area);
QWidget* messageArea();

// Removes any toast still shown, then floats `text` on `color` near the
// bottom of the message area for as long as CustomSnackBar gives it.
void showAppSnackBar(const QString& text, const QColor& color);

// The same with one button, `actionText`, that runs `onAction`; it stays
// longer so the person can reach it, by pointer, Tab or assistive
// technology.
void showAppSnackBarWithAction(const QString& text, const QColor& color, const QString& actionText,
                               std::function<void()> onAction);

// The toast now on screen, or nullptr.
CustomSnackBar* currentSnackBar();

} // namespace pttkeys
