// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/virtual_keyboard.h"

#include "controller/translate.h"
#include "keys/key_selection.h"
#include "ui/accessibility/focus_group.h"
#include "ui/widgets/virtual_key_button.h"
#include "ui/widgets/virtual_keyboard_layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace pttkeys {

namespace {

double screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 800;
}

bool sameShape(const KeyboardEntityLists& a, const KeyboardEntityLists& b) {
    if (a.list.size() != b.list.size())
        return false;
    for (qsizetype row = 0; row < a.list.size(); ++row) {
        const auto& left = a.list[row].list;
        const auto& right = b.list[row].list;
        if (left.size() != right.size())
            return false;
        for (qsizetype key = 0; key < left.size(); ++key)
            if (left[key]->name != right[key]->name || left[key]->keyType != right[key]->keyType)
                return false;
    }
    return true;
}

// Rounds the edges, not the size, so that neighbouring keys neither overlap
// nor drift apart.
QRect snapToPixels(const QRectF& place) {
    const int left = qRound(place.left());
    const int top = qRound(place.top());
    return QRect(left, top, qRound(place.right()) - left, qRound(place.bottom()) - top);
}

} // namespace

VirtualKeyboard::VirtualKeyboard(VirtualKeyboardType type, KeyboardEntityLists keys, double height,
                                 std::optional<double> width, QWidget* parent)
    : QWidget(parent), type_(type), keys_(std::move(keys)), height_(height), width_(width) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The owner may choose another name; this one is stable per arrangement.
    static constexpr const char* kTypeNames[] = {"mouse", "computer", "alphabet", "navigation",
                                                 "numeric"};
    setObjectName(QStringLiteral("virtualKeyboard_%1")
                      .arg(QLatin1String(kTypeNames[static_cast<int>(type_)])));
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    repeat_.setInterval(kRepeatMs);
    connect(&longPress_, &QTimer::timeout, this, [this] {
        swallowClick_ = true;
        repeat_.start();
    });
    connect(&repeat_, &QTimer::timeout, this, &VirtualKeyboard::onRepeatTick);
    // A keyboard is one Tab stop; the arrow keys walk its keys.
    focus_ = new FocusGroup(
        this, [this] { return QList<QWidget*>(buttons_.begin(), buttons_.end()); },
        FocusGroup::Entry::remembered, FocusGroup::ClickFocus::no);
    rebuildButtons();
}

void VirtualKeyboard::setKeys(const KeyboardEntityLists& keys) {
    if (sameShape(keys, keys_)) {
        // Same rows, maybe other entities (a replaced table): keep the
        // buttons, and with them focus and geometry.
        keys_ = keys;
        qsizetype index = 0;
        keys_.forEachKey([&](const KeyboardEntityPtr& key) { buttons_[index++]->setKey(key); });
        placeButtons();
        nameTwinKeys();
        focus_->update();
        return;
    }
    keys_ = keys;
    rebuildButtons();
}

void VirtualKeyboard::setKeyboardSize(double height, std::optional<double> width) {
    height_ = height;
    width_ = width;
    placeButtons();
}

void VirtualKeyboard::refresh() {
    for (VirtualKeyButton* button : std::as_const(buttons_))
        button->refresh();
    nameTwinKeys();
}

void VirtualKeyboard::nameTwinKeys() {
    // Left and right Shift share their tooltip; assistive technology still
    // has to tell them apart, so twins are named by their side ("Left
    // Shift"), in the window's language like every other name. The modifier
    // byte keeps the left-hand keys in its low four bits.
    QHash<QString, int> uses;
    for (const VirtualKeyButton* button : std::as_const(buttons_))
        ++uses[button->accessibleName()];
    for (VirtualKeyButton* button : std::as_const(buttons_)) {
        if (uses.value(button->accessibleName()) < 2 ||
            !KeySelection::isSpecialKey(button->key()->name))
            continue;
        const bool left = button->key()->hid.toInt(nullptr, 16) < 0x10;
        button->setAccessibleName(translated(QStringLiteral("%1 %2").arg(
            left ? QStringLiteral("Left") : QStringLiteral("Right"), button->key()->name)));
    }
}

QSize VirtualKeyboard::sizeHint() const {
    return box_;
}

void VirtualKeyboard::rebuildButtons() {
    longPress_.stop();
    repeat_.stop();
    held_ = nullptr;
    // A rebuild can start from a key's own click; let that key finish first.
    for (VirtualKeyButton* old : std::as_const(buttons_)) {
        old->hide();
        old->setObjectName(QString());
        old->disconnect(this);
        old->deleteLater();
    }
    buttons_.clear();
    keys_.forEachKey([this](const KeyboardEntityPtr& key) {
        auto* button = new VirtualKeyButton(key, this);
        connect(button, &QAbstractButton::pressed, this,
                [this, button] { onButtonPressed(button); });
        connect(button, &QAbstractButton::released, this, &VirtualKeyboard::onButtonReleased);
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { onButtonClicked(button); });
        button->show();
        buttons_.append(button);
    });
    placeButtons();
    nameTwinKeys();
    focus_->update();
}

void VirtualKeyboard::placeButtons() {
    const double width = width_.value_or(screenWidth());
    const VirtualKeyboardLayout layout =
        VirtualKeyboardLayout::compute(type_, keys_, height_, width);
    box_ = layout.box.toSize();
    setFixedSize(box_);

    // The keys stand where they stand on a real keyboard in every
    // language: a right-to-left window does not mirror them, so the Left
    // arrow key stays on the left.
    qsizetype index = 0;
    for (const QList<QRectF>& row : layout.keys) {
        for (const QRectF& place : row) {
            if (index < buttons_.size())
                buttons_[index++]->setGeometry(snapToPixels(place));
        }
    }
}

void VirtualKeyboard::press(const KeyboardEntityPtr& key) {
    if (!buffer_.type(*key))
        return;
    if (onKeyPress_)
        onKeyPress_(key);
}

void VirtualKeyboard::onButtonPressed(VirtualKeyButton* button) {
    swallowClick_ = false;
    if (button->key()->name != QLatin1String("BackSpace"))
        return;
    held_ = button;
    longPress_.start();
}

void VirtualKeyboard::onButtonReleased() {
    longPress_.stop();
    held_ = nullptr;
}

void VirtualKeyboard::onButtonClicked(VirtualKeyButton* button) {
    // The release that ends a held BackSpace is not one more tap.
    if (swallowClick_) {
        swallowClick_ = false;
        return;
    }
    press(button->key());
}

void VirtualKeyboard::onRepeatTick() {
    // The first tick after the key was let go ends the repetition.
    if (!held_ || !held_->isDown()) {
        repeat_.stop();
        return;
    }
    press(held_->key());
}

} // namespace pttkeys
