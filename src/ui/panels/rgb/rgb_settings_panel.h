// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace pttkeys {

class HomeController;
class KeyLighting;
class RgbSettingsView;

// The "RGB Settings" tab: the lighting of the current button as the
// feature holds it. Edits change the feature only; the save button writes
// the four values and stores them in flash.
class RgbSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit RgbSettingsPanel(HomeController& controller, QWidget* parent = nullptr);

    void refresh();

private:
    void save();

    HomeController& controller_;
    KeyLighting& lighting_;
    RgbSettingsView* view_;
};

} // namespace pttkeys
