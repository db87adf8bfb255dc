// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace pttkeys {

class HomeController;

// "About": the program's version, the Qt and hidapi versions it runs on and
// what the connected device said about itself, as text that can be selected
// and pasted into a bug report.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(HomeController& controller, QWidget* parent = nullptr);

    // The dialog's lines, as shown.
    static QString aboutText(HomeController& controller);
    static AboutDialog* showFor(HomeController& controller, QWidget* parent);
};

} // namespace pttkeys
