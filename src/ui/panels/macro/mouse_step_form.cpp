// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/mouse_step_form.h"

#include "controller/translate.h"
#include "platform/screen_capture.h"
#include "protocol/macro_step_edit.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/panels/macro/step_number_field.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <exception>

namespace pttkeys {

namespace {
// Edits the report bytes of a mouse step in one of two layouts, relative or absolute, chosen by
// the report id. showEntry fills the controls from entry_; a control's edit changes a copy of
// entry_ and passes it to commit, which stores, shows and signals it. Absolute coordinates are
// stored as logical values but shown in pixels of the screen size showEntry last read, so typed
// coordinates are converted back with that same size. A capture waits as a coroutine, so it has to
// check afterwards that the form still exists and is still absolute.
Q_LOGGING_CATEGORY(lcCapture, "pttkeys.capture")

using protocol::kAbsoluteXByte;
using protocol::kAbsoluteYByte;
using protocol::MacroEntry;

// Relative report: buttons, X, Y, wheel. Absolute: buttons, X (2), Y (2), wheel.
constexpr std::size_t kRelativeX = 1;
constexpr std::size_t kRelativeY = 2;
constexpr std::size_t kRelativeWheel = 3;
// One byte of buttons and two bytes each for X and Y come first: 1 + 2 + 2 = 5.
constexpr std::size_t kAbsoluteWheel = 5;

// The index is the button's bit in byte 0, so the order is part of the report: "M" at index 2 has
// the mask 4. The text also serves as translation key and as the end of the object name.
constexpr const char* kButtonKeys[MouseStepForm::kButtonCount] = {"L", "R", "M", "B4", "B5"};

// A byte past the end reads as 0, so a step shorter than its layout can still be shown.
int byteAt(const MacroEntry& entry, std::size_t i) {
    return i < entry.data.size() ? entry.data[i] : 0;
}

// Widens the data with zeros as far as needed: setting byte 3 of a one-byte step gives four bytes,
// with 1 and 2 at zero.
void setByte(MacroEntry& entry, std::size_t i, int value) {
    if (entry.data.size() <= i)
        entry.data.resize(i + 1, 0);
    entry.data[i] = value;
}

// A started capture runs on by itself; the form checks on its return that it
// still exists.
void detach(QCoro::Task<>&& task) {
    [[maybe_unused]] QCoro::Task<> detached = std::move(task);
}

// Qt's own accessible toggle of a checkable button flips it without a click,
// so the step would not follow: the role's actions click it.
QPushButton* smallToggle(QWidget* parent, const QString& objectName, const char* role,
                         AccessibleRole accessibleRole) {
    auto* button = new QPushButton(parent);
    setAccessibleRole(button, accessibleRole);
    button->setObjectName(objectName);
    button->setProperty("role", role);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    // The form decides the checked state from the step's bytes.
    button->setAutoExclusive(false);
    return button;
}
} // namespace

MouseStepForm::MouseStepForm(std::shared_ptr<const MacroEditorContext> context, QWidget* parent)
    : MacroStepForm(std::move(context), parent),
      phone_(smallToggle(this, QStringLiteral("mouseTargetPhone"), "radioChip",
                         AccessibleRole::radioButton)),
      pc_(smallToggle(this, QStringLiteral("mouseTargetPc"), "radioChip",
                      AccessibleRole::radioButton)),
      wheel_(new StepNumberField(60, this)), x_(new StepNumberField(70, this)),
      y_(new StepNumberField(70, this)), capture_(new QPushButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* target = new QHBoxLayout;
    target->setSpacing(0);
    target->addWidget(phone_);
    target->addWidget(pc_);
    layout->addLayout(target);
    connect(phone_, &QPushButton::clicked, this, [this] { chooseTarget(false); });
    connect(pc_, &QPushButton::clicked, this, [this] { chooseTarget(true); });
    layout->addSpacing(4);

    for (int bit = 0; bit < kButtonCount; ++bit) {
        auto* button = smallToggle(this, QStringLiteral("mouseButton_%1").arg(kButtonKeys[bit]),
                                   "mouseButton", AccessibleRole::checkBox);
        buttons_[static_cast<std::size_t>(bit)] = button;
        connect(button, &QPushButton::clicked, this, [this, bit] { flipButton(bit); });
        layout->addWidget(button);
    }
    layout->addSpacing(4);

    wheel_->setObjectName(QStringLiteral("mouseWheel"));
    x_->setObjectName(QStringLiteral("mouseX"));
    y_->setObjectName(QStringLiteral("mouseY"));
    wheel_->lineEdit()->setObjectName(QStringLiteral("mouseWheelEdit"));
    x_->lineEdit()->setObjectName(QStringLiteral("mouseXEdit"));
    y_->lineEdit()->setObjectName(QStringLiteral("mouseYEdit"));
    layout->addWidget(wheel_);
    layout->addWidget(x_);
    layout->addWidget(y_);
    connect(wheel_, &StepNumberField::edited, this, &MouseStepForm::editWheel);
    // The screen width is read when the edit arrives, so it is the one the shown number was
    // computed with.
    connect(x_, &StepNumberField::edited, this, [this](long long value) {
        editCoordinate(kRelativeX, kAbsoluteXByte, screenWidth_, value);
    });
    connect(y_, &StepNumberField::edited, this, [this](long long value) {
        editCoordinate(kRelativeY, kAbsoluteYByte, screenHeight_, value);
    });

    capture_->setObjectName(QStringLiteral("mouseCapture"));
    capture_->setProperty("role", "stepAction");
    capture_->setIcon(Icons::icon(QStringLiteral("crosshairs-gps"), MyStyles::accent()));
    capture_->setCursor(Qt::PointingHandCursor);
    connect(capture_, &QPushButton::clicked, this, [this] { detach(captureMouse()); });
    layout->addWidget(capture_, 0, Qt::AlignBottom);
    layout->addStretch(1);
    // Has to come last, as it sets texts on all the controls and then runs showEntry.
    retranslate();
}

bool MouseStepForm::absolute() const {
    return entry_.reportId == protocol::kReportAbsoluteMouse;
}

void MouseStepForm::showEntry() {
    // The screen size is read anew each time the step is shown.
    screenWidth_ = context().capture ? context().capture->screenWidth() : 0;
    screenHeight_ = context().capture ? context().capture->screenHeight() : 0;
    const bool a = absolute();
    // setChecked does not emit clicked, the signal the edits hang on, so bringing the buttons in
    // line does not come back as an edit.
    phone_->setChecked(!a);
    pc_->setChecked(a);
    // Byte 0 holds one bit for each button: the value 5 is binary 101 and checks "L" and "M".
    for (int bit = 0; bit < kButtonCount; ++bit)
        buttons_[static_cast<std::size_t>(bit)]->setChecked((byteAt(entry_, 0) >> bit) & 1);
    if (a) {
        x_->setValue(protocol::pixelsFromLogical(
            protocol::absoluteCoordinate(entry_, kAbsoluteXByte), screenWidth_));
        y_->setValue(protocol::pixelsFromLogical(
            protocol::absoluteCoordinate(entry_, kAbsoluteYByte), screenHeight_));
    } else {
        // A relative step has one byte for each axis, shown as a signed number and independent of
        // the screen size.
        x_->setValue(protocol::signedByte(byteAt(entry_, kRelativeX)));
        y_->setValue(protocol::signedByte(byteAt(entry_, kRelativeY)));
    }
    wheel_->setValue(protocol::signedByte(byteAt(entry_, a ? kAbsoluteWheel : kRelativeWheel)));
    // These two labels read the same in every language; a screen reader
    // hears what the label shows.
    const QString xLabel = a ? QStringLiteral("X") : QStringLiteral("X(rel)");
    const QString yLabel = a ? QStringLiteral("Y") : QStringLiteral("Y(rel)");
    x_->setLabel(xLabel);
    y_->setLabel(yLabel);
    x_->lineEdit()->setAccessibleName(controlName(xLabel));
    y_->lineEdit()->setAccessibleName(controlName(yLabel));
    // A relative step holds no screen position, so there is nothing to capture for it.
    capture_->setVisible(a);
    showCaptureState();
}

void MouseStepForm::showCaptureState() {
    ScreenCapture* capture = context().capture;
    QString reason;
    if (!capture)
        reason = translated("Capturing a screen position is not available in this window.");
    else if (!capture->isAvailable())
        reason = translated(capture->unavailableReason());
    // A running capture disables the button without giving a reason, so the tooltip keeps its
    // usual text. captureMouse calls this method on both sides of its wait to switch the button
    // off and on.
    capture_->setEnabled(reason.isEmpty() && !capturing_);
    capture_->setToolTip(reason.isEmpty() ? translated("Capture") : reason);
    capture_->setAccessibleDescription(reason);
}

void MouseStepForm::retranslate() {
    phone_->setText(translated("Phone"));
    pc_->setText(translated("PC"));
    phone_->setAccessibleName(controlName(phone_->text()));
    pc_->setAccessibleName(controlName(pc_->text()));
    for (int bit = 0; bit < kButtonCount; ++bit) {
        QPushButton* button = buttons_[static_cast<std::size_t>(bit)];
        button->setText(translated(kButtonKeys[bit]));
        button->setAccessibleName(controlName(button->text()));
    }
    wheel_->setLabel(translated("Wheel"));
    wheel_->lineEdit()->setAccessibleName(controlName(translated("Wheel")));
    capture_->setText(translated("Capture"));
    capture_->setAccessibleName(controlName(translated("Capture")));
    // The accessible names of X and Y and the capture tooltip are set in showEntry, so they follow
    // a new language or step name through this call.
    showEntry();
}

void MouseStepForm::chooseTarget(bool toAbsolute) {
    // Clicking the chip that is already chosen has just unchecked it, because Qt flips a checkable
    // button before clicked is emitted and auto exclusion is off. showEntry checks it again, and
    // no edit is signalled.
    if (toAbsolute == absolute()) {
        showEntry();
        return;
    }
    MacroEntry next = entry_;
    next.reportId = toAbsolute ? protocol::kReportAbsoluteMouse : protocol::kReportRelativeMouse;
    // The bytes that remain are read in the new layout.
    protocol::_ensureLength(next, protocol::formDataLength(next.reportId));
    commit(next);
}

void MouseStepForm::flipButton(int bit) {
    MacroEntry next = entry_;
    // Flips this button's bit and leaves the others alone: with "L" held, a click on "M" turns 1
    // into 1 ^ 4 = 5, and a second click turns it back into 1.
    setByte(next, 0, byteAt(next, 0) ^ (1 << bit));
    commit(next);
}

// Shared by both axes: the caller names the axis's byte in each layout, and the report id decides
// which is used. The extent, the screen size along that axis, matters only for an absolute step,
// where the typed pixels are scaled to a logical value.
void MouseStepForm::editCoordinate(std::size_t relativeByte, std::size_t absoluteByte, int extent,
                                   long long value) {
    MacroEntry next = entry_;
    if (absolute())
        protocol::setAbsoluteCoordinate(next, absoluteByte,
                                        static_cast<std::uint16_t>(protocol::logicalFromPixels(
                                            static_cast<double>(value), extent)));
    else
        setByte(next, relativeByte, protocol::clampRelative(value));
    commit(next);
}

void MouseStepForm::editWheel(long long value) {
    MacroEntry next = entry_;
    setByte(next, absolute() ? kAbsoluteWheel : kRelativeWheel, protocol::clampRelative(value));
    commit(next);
}

QCoro::Task<> MouseStepForm::captureMouse() {
    ScreenCapture* capture = context().capture;
    // Repeats what the button's state already tells, so a call by another way does nothing either.
    // capturing_ keeps a second capture from starting while one is waiting.
    if (!capture || !capture->isAvailable() || capturing_ || !absolute())
        co_return;
    // The form can be deleted during the wait, so after co_await no member may be used until this
    // pointer has been checked.
    QPointer<MouseStepForm> self(this);
    // The pixels are scaled with the screen size the form shows them with.
    const int width = screenWidth_;
    const int height = screenHeight_;
    capturing_ = true;
    showCaptureState();
    std::optional<QPoint> position;
    // Nothing awaits this coroutine, so a failed capture is logged here and then ends like one
    // without a position.
    try {
        auto op = capture->capture(window());
        position = co_await op;
    } catch (const std::exception& error) {
        qCWarning(lcCapture) << "capture:" << error.what();
    }
    if (!self)
        co_return;
    // Reset before the returns below, so the button works again after a capture that gave no
    // position.
    capturing_ = false;
    showCaptureState();
    // The step may have become relative during the wait, and its bytes would then have another
    // meaning.
    if (!position || !absolute())
        co_return;
    const auto x = protocol::capturedLogical(position->x(), width);
    const auto y = protocol::capturedLogical(position->y(), height);
    // Both axes are needed: if one has no logical value, the step keeps its old position whole.
    if (!x || !y)
        co_return;
    // Copied only now, so buttons or wheel changed during the wait are kept.
    MacroEntry next = entry_;
    protocol::setAbsoluteCoordinate(next, kAbsoluteXByte, *x);
    protocol::setAbsoluteCoordinate(next, kAbsoluteYByte, *y);
    commit(next);
}

} // namespace pttkeys
