// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/keyboard_gen.h"

#include "controller/features/legacy_assignment.h"
#include "controller/home_controller.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/widgets/virtual_keyboard.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace pttkeys {

namespace {

// Hosts a VirtualKeyboard on a white panel and turns key presses into marks on shared key objects.
// A press arrives at onKeyPress, which checks the selection limit, flips the mark, passes the key
// to the sink, redraws and then notifies the owner. The limit relies on countMarked, which leaves
// out keys that the unlimited filter accepts. The constructor that takes a HomeController builds a
// sink from it and also requests a refresh when marks may have changed elsewhere.
int countMarked(const KeyboardEntityLists& table, const KeyboardGen::KeyFilter& unlimited) {
    int count = 0;
    table.forEachKey([&](const KeyboardEntityPtr& key) {
        if (key->selected && !(unlimited && unlimited(*key)))
            ++count;
    });
    return count;
}

} // namespace

// The sink keeps a reference to the controller, which therefore has to outlive this widget.
KeyboardGen::KeyboardGen(HomeController& controller, KeyboardEntityLists keys,
                         VirtualKeyboardType type, double height, std::optional<double> width,
                         QWidget* parent)
    : KeyboardGen(
          [&controller](int keyType, const KeyboardEntityPtr& key) {
              controller.legacyAssignment().getKey(keyType, key);
          },
          std::move(keys), type, height, width, parent) {
    // Other keyboards' clicks and decoded settings change marks in this table.
    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&controller, &HomeController::updated, refresher, &RefreshWhenShown::request);
    connect(&controller.legacyAssignment(), &Feature::changed, refresher,
            &RefreshWhenShown::request);
}

KeyboardGen::KeyboardGen(KeySink sink, KeyboardEntityLists keys, VirtualKeyboardType type,
                         double height, std::optional<double> width, QWidget* parent)
    : QWidget(parent), sink_(std::move(sink)), keys_(std::move(keys)) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    // Uses the member, since the keys parameter has already been moved from.
    keyboard_ = new VirtualKeyboard(type, keys_, height, width, this);
    keyboard_->setOnKeyPress([this](const KeyboardEntityPtr& key) { onKeyPress(key); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(keyboard_);
}

void KeyboardGen::setKeys(const KeyboardEntityLists& keys) {
    // Both copies have to change together: markedCount counts in keys_, while the keyboard shows
    // its own table.
    keys_ = keys;
    keyboard_->setKeys(keys_);
}

void KeyboardGen::setTableSource(std::function<KeyboardEntityLists()> source) {
    tableSource_ = std::move(source);
    // Fetches the first table at once, replacing the one given to the constructor.
    refresh();
}

// With a source the table is fetched anew; without one the present keys are redrawn with their
// current marks.
void KeyboardGen::refresh() {
    if (tableSource_)
        setKeys(tableSource_());
    else
        keyboard_->refresh();
}

void KeyboardGen::mousePressEvent(QMouseEvent* event) {
    // An ignored press would travel on to the parent widget; accepting it ends it here.
    event->accept();
}

// The extra lists share one limit with this table, and a key found in two of the lists counts
// twice.
int KeyboardGen::markedCount() const {
    int count = countMarked(keys_, unlimited_);
    for (const KeyboardEntityLists& table : extraSelectionLists_)
        count += countMarked(table, unlimited_);
    return count;
}

void KeyboardGen::onKeyPress(const KeyboardEntityPtr& key) {
    // Only adding a limited mark can be refused; removing one works even at the limit. With a
    // limit of 3, two marks here and one in an extra list, a further press does nothing and the
    // sink is not called.
    if (maxSelect_ && !key->selected && !(unlimited_ && unlimited_(*key)) &&
        markedCount() >= *maxSelect_)
        return;
    // Flipped before the sink runs, so that the sink sees the new state.
    key->selected = !key->selected;
    if (sink_)
        sink_(key->type, key);
    keyboard_->refresh();
    if (onChanged_)
        onChanged_();
}

} // namespace pttkeys
