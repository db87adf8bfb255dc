// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/keyboard_entity_lists.h"
#include "keys/virtual_keyboard_type.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

namespace pttkeys {

class HomeController;
class VirtualKeyboard;

// The key generator: an on-screen keyboard whose presses pick keys. A press
// flips the key's mark (unless an optional limit on marked keys, counted over
// this table and any extra tables, is reached), tells the controller
// (`getKey`), redraws and tells the owner. It sits on a plain white
// background that swallows clicks between the keys.
class KeyboardGen : public QWidget {
    Q_OBJECT
public:
    // Where an accepted press is reported: the key's type and the key.
    using KeySink = std::function<void(int type, const KeyboardEntityPtr& key)>;

    // Reports presses to the controller's `getKey` and redraws whenever the
    // controller signals an update.
    KeyboardGen(HomeController& controller, KeyboardEntityLists keys, VirtualKeyboardType type,
                double height, std::optional<double> width = std::nullopt,
                QWidget* parent = nullptr);
    // For owners without a controller (the macro editor's key picker): presses
    // go to `sink` when one is given.
    KeyboardGen(KeySink sink, KeyboardEntityLists keys, VirtualKeyboardType type, double height,
                std::optional<double> width = std::nullopt, QWidget* parent = nullptr);

    void setOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }
    void setMaxSelect(std::optional<int> maxSelect) { maxSelect_ = maxSelect; }
    // Keys the limit leaves out: they are neither counted nor refused (the
    // key picker's modifiers, which live in their own byte of the report).
    using KeyFilter = std::function<bool(const KeyboardEntity& key)>;
    void setUnlimitedKeys(KeyFilter unlimited) { unlimited_ = std::move(unlimited); }
    void setExtraSelectionLists(QList<KeyboardEntityLists> lists) {
        extraSelectionLists_ = std::move(lists);
    }

    // New table (for example after a language switch) or the same one with
    // new marks; the keyboard's text buffer is kept.
    void setKeys(const KeyboardEntityLists& keys);
    // Where the table comes from when the controller signals an update, so a
    // keyboard of one of the controller's tables follows its replacement
    // (`[&c] { return c.alphabetKeyboardEntityLists(); }`).
    void setTableSource(std::function<KeyboardEntityLists()> source);
    void refresh();

    VirtualKeyboard* keyboard() const { return keyboard_; }
    const KeyboardEntityLists& keys() const { return keys_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void onKeyPress(const KeyboardEntityPtr& key);
    int markedCount() const;

    KeySink sink_;
    KeyboardEntityLists keys_;
    VirtualKeyboard* keyboard_ = nullptr;
    std::function<KeyboardEntityLists()> tableSource_;
    std::function<void()> onChanged_;
    std::optional<int> maxSelect_;
    KeyFilter unlimited_;
    QList<KeyboardEntityLists> extraSelectionLists_;
};

} // namespace pttkeys
