// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class QBoxLayout;

namespace pttkeys {

class HomeController;
class KeyboardGen;
class LegacyButtonTabs;
class LegacyTextField;
class ToggleSwitch;
class WorkModeCard;

// The body of the home screen for older devices: the button tabs with the
// connection badge; the Key Down / Key Up texts with the "Hex" switch; the
// work mode; and the five on-screen keyboards (mouse, media, main keyboard,
// navigation block, keypad) from which a key combination, a mouse button or
// a media key is picked. It only edits the controller's legacy assignment;
// reading and downloading are the controller's. Everything refreshes in
// place when the controller signals an update.
class LegacyKeyScreen : public QWidget {
    Q_OBJECT
public:
    explicit LegacyKeyScreen(HomeController& controller, QWidget* parent = nullptr);

    void refresh();
    // Arranges the keyboards for the width the screen is shown in: the
    // navigation block and keypad below the main keyboard when they do not
    // fit beside it.
    void fitToWidth(int width);
    bool keyboardsWrapped() const;

    LegacyButtonTabs* buttonTabs() const { return tabs_; }
    LegacyTextField* keyDownField() const { return keyDown_; }
    LegacyTextField* keyUpField() const { return keyUp_; }
    ToggleSwitch* hexSwitch() const { return hexSwitch_; }
    WorkModeCard* workModeCard() const { return workMode_; }
    // Mouse, media, main keyboard, navigation, keypad.
    const std::array<KeyboardGen*, 5>& keyboards() const { return keyboards_; }

private:
    QWidget* buildTextCard();
    QWidget* buildRightColumn();
    QWidget* buildKeyboardCard();
    KeyboardGen* makeKeyboard(std::size_t slot);

    HomeController& controller_;
    LegacyButtonTabs* tabs_ = nullptr;
    LegacyTextField* keyDown_ = nullptr;
    LegacyTextField* keyUp_ = nullptr;
    ToggleSwitch* hexSwitch_ = nullptr;
    WorkModeCard* workMode_ = nullptr;
    std::array<KeyboardGen*, 5> keyboards_{};
    QBoxLayout* keyboardFlow_ = nullptr;
};

} // namespace pttkeys
