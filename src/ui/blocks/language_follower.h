// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace pttkeys {

// Runs `retranslate` now and again whenever the interface language
// changes, for as long as `widget` lives. Because it runs at once, call it
// only when everything the function touches has been built. Lets a widget built from a
// translation key keep showing the right text after a switch, without
// rebuilding the screen.
void followLanguage(QWidget* widget, std::function<void()> retranslate);

// The event filter behind followLanguage.
class LanguageFollower : public QObject {
    Q_OBJECT
public:
    LanguageFollower(QWidget* widget, std::function<void()> retranslate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> retranslate_;
};

} // namespace pttkeys
