// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/keyboard_entity_lists.h"
#include "keys/virtual_keyboard_type.h"
#include "ui/widgets/key_text_buffer.h"

#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

namespace pttkeys {

class FocusGroup;
class VirtualKeyButton;

// Draws one key table as clickable keys in one of five arrangements and
// reports each press. A key is reported on a tap; BackSpace is also reported
// every 250 ms while it is held, and not at all while there is nothing to
// delete in the keyboard's (invisible) text buffer.
class VirtualKeyboard : public QWidget {
    Q_OBJECT
public:
    using KeyPressHandler = std::function<void(const KeyboardEntityPtr&)>;

    static constexpr int kLongPressMs = 500;
    static constexpr int kRepeatMs = 250;

    // Without a width the keyboard is as wide as the screen.
    VirtualKeyboard(VirtualKeyboardType type, KeyboardEntityLists keys, double height,
                    std::optional<double> width = std::nullopt, QWidget* parent = nullptr);

    // New settings from a rebuild; the text buffer is kept.
    void setKeys(const KeyboardEntityLists& keys);
    void setKeyboardSize(double height, std::optional<double> width = std::nullopt);
    void setOnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }

    // Redraws every key from its entity (marks, tooltips).
    void refresh();

    VirtualKeyboardType type() const { return type_; }
    const KeyboardEntityLists& keys() const { return keys_; }
    const KeyTextBuffer& textBuffer() const { return buffer_; }
    QList<VirtualKeyButton*> keyButtons() const { return buttons_; }
    // BackSpace is held, or its repetition has not yet seen the release:
    // until this turns false another deletion may still be reported.
    bool isRepeating() const { return longPress_.isActive() || repeat_.isActive(); }

    QSize sizeHint() const override;

private:
    void nameTwinKeys();
    void rebuildButtons();
    void placeButtons();
    void press(const KeyboardEntityPtr& key);
    void onButtonPressed(VirtualKeyButton* button);
    void onButtonReleased();
    void onButtonClicked(VirtualKeyButton* button);
    void onRepeatTick();

    VirtualKeyboardType type_;
    KeyboardEntityLists keys_;
    double height_;
    std::optional<double> width_;
    KeyPressHandler onKeyPress_;
    KeyTextBuffer buffer_;
    QList<VirtualKeyButton*> buttons_;
    QSize box_;
    FocusGroup* focus_ = nullptr;

    // Holding BackSpace.
    QTimer longPress_;
    QTimer repeat_;
    VirtualKeyButton* held_ = nullptr;
    bool swallowClick_ = false;
};

} // namespace pttkeys
