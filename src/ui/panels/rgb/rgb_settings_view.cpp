// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/rgb/rgb_settings_view.h"

#include "controller/choice_labels.h"
#include "controller/settings/setting.h"
#include "controller/translate.h"
#include "protocol/key_lighting.h"
#include "ui/blocks/accessible_combo.h"
#include "ui/blocks/accessible_combo.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/dialogs/color_picker/color_picker_dialog.h"
#include "ui/panels/rgb/lighting_view_style.h"
#include "ui/panels/rgb/log_speed_slider.h"
#include "ui/widgets/glowing_swatch_button.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace pttkeys {

namespace {
// The brightness levels the setting table lets a button take.
SettingRange brightnessRange() {
    const Setting* setting = findSetting(QStringLiteral("rgb-brightness"));
    // With no table entry the range collapses to 1..1. That keeps min <= max, which std::clamp
    // requires, and gives the slider a valid range.
    return setting ? setting->accepted : SettingRange{1, 1};
}
// Used for the slider and for the number beside it, so the two agree. With a range of 1..10 a
// stored 0 shows as 1 and a stored 15 as 10; brightness_ itself keeps the stored level.
int clampBrightness(int level) {
    const SettingRange range = brightnessRange();
    return std::clamp(level, static_cast<int>(range.min), static_cast<int>(range.max));
}
} // namespace

namespace {
// Last index of the nine effect names. The entry loops and the clamp in setMode rely on it, so it
// has to change together with the array size in modeNameKeys().
constexpr int kLastMode = 8;

// The callback keeps the bare `key` pointer and looks the text up again on each run, so the key
// must outlive the label, as a string literal does.
QLabel* caption(const char* key, QWidget* buddy) {
    auto* label = new QLabel;
    label->setProperty("role", "lightingCaption");
    label->setBuddy(buddy);
    followLanguage(label, [label, key] { label->setText(translated(key)); });
    return label;
}
} // namespace

const std::array<const char*, 9>& RgbSettingsView::modeNameKeys() {
    return kLightingEffectLabels;
}

RgbSettingsView::RgbSettingsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("rgbSettingsView"));

    auto* content = new QVBoxLayout;
    content->setSpacing(14);
    content->addWidget(buildSection(QStringLiteral("palette"), "RGB Light Settings"));
    content->addWidget(buildModeRow());
    content->addWidget(buildColorRow());
    auto* divider = new QFrame;
    divider->setProperty("role", "divider");
    content->addWidget(divider);
    content->addWidget(buildSliderRows());

    saveButton_ = buildButton("Save current settings to device", QStringLiteral("upload"),
                              [this] { emit saveRequested(); });
    saveButton_->setObjectName(QStringLiteral("rgbSaveButton"));
    content->addSpacing(4);
    content->addWidget(saveButton_, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildCard(16, content));
    layout->addStretch(1);

    // The setters write into the controls, so they run only after every row and the save button
    // exist. They push the member defaults through the same path as later values: the delay of 500
    // reads 500 in the text while the slider stands at its right end.
    setMode(mode_);
    setColor(color_);
    setBrightness(brightness_);
    setDelay(delay_);
    // Saving stays disabled until the owner reports a device.
    setNoDevice(true);
}

QWidget* RgbSettingsView::buildModeRow() {
    modeBox_ = new QComboBox;
    modeBox_->setObjectName(QStringLiteral("rgbModeBox"));
    modeBox_->setMinimumWidth(280);
    modeBox_->setMinimumHeight(32); // as tall as the text fields of the other panels
    // The entries go in before the signal is connected. Adding the first item to an empty
    // drop-down makes it current and raises currentIndexChanged, which would otherwise pass for a
    // choice of effect 0. The texts stay empty here and come from fillModeEntries().
    for (int mode = 0; mode <= kLastMode; ++mode)
        modeBox_->addItem(QString(), mode);
    // Any change the program did not make itself (setMode is silent): a
    // click, the arrow keys, or assistive technology.
    connect(modeBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means no selection. It has no item data, so toInt() would give 0 and report
        // effect 0.
        if (index < 0)
            return;
        mode_ = modeBox_->itemData(index).toInt();
        emit modeChosen(mode_);
    });
    acceptAccessibleChoices(modeBox_);
    followLanguage(modeBox_, [this] { fillModeEntries(); });

    auto* row = new QWidget;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QLabel* label = caption("Mode", modeBox_);
    // Replaces the role that caption() has set, so the style sheet treats this label as a field
    // label rather than a lighting caption.
    label->setProperty("role", "fieldLabel");
    layout->addWidget(label);
    layout->addWidget(modeBox_, 0, Qt::AlignLeading);
    return row;
}

// Rewrites the texts in place instead of refilling the list. The selection and the item data
// survive a language change, and no modeChosen is emitted.
void RgbSettingsView::fillModeEntries() {
    // "n  name": the number is what the device is sent.
    for (int mode = 0; mode <= kLastMode; ++mode) {
        // The number is filled in first and the name last, so a percent sign in a translated name
        // is not taken for a placeholder. The loop counter serves as row, device number and index
        // of the name.
        modeBox_->setItemText(mode, QStringLiteral("%1  %2").arg(mode).arg(translated(
                                        modeNameKeys()[static_cast<std::size_t>(mode)])));
    }
    modeBox_->setAccessibleName(translated("Mode"));
}

QWidget* RgbSettingsView::buildColorRow() {
    swatch_ = new GlowingSwatchButton(QSize(42, 42), 10, 0.25);
    swatch_->setObjectName(QStringLiteral("rgbColorSwatch"));
    connect(swatch_, &QAbstractButton::clicked, this, &RgbSettingsView::pickColor);
    colorText_ = new QLabel;
    colorText_->setObjectName(QStringLiteral("rgbColorText"));
    colorText_->setProperty("role", "colorText");
    colorText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Fixed-width digits keep the texts of the rows aligned.
    colorText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(caption("Color", swatch_));
    texts->addWidget(colorText_);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(swatch_);
    layout->addLayout(texts);
    layout->addStretch(1);
    // The swatch's name says what it does; the colour itself is its
    // description (setGlowingColor resets the name, so set it there too).
    followLanguage(swatch_, [this] { swatch_->setAccessibleName(translated("Color")); });
    return row;
}

QWidget* RgbSettingsView::buildSliderRows() {
    brightnessSlider_ = new QSlider(Qt::Horizontal);
    brightnessSlider_->setObjectName(QStringLiteral("rgbBrightnessSlider"));
    // The range is set before valueChanged is connected. A new slider stands at 0, so a minimum of
    // 1 moves it to 1; with the handler already attached, that would replace the default
    // brightness_ of 5 with 1.
    brightnessSlider_->setRange(static_cast<int>(brightnessRange().min),
                                static_cast<int>(brightnessRange().max));
    // The default page step of 10 would cross a range of 1..10 in one jump.
    brightnessSlider_->setPageStep(1);
    brightnessSlider_->setMinimumHeight(26);
    brightnessValue_ = new QLabel;
    brightnessValue_->setObjectName(QStringLiteral("rgbBrightnessValue"));
    brightnessValue_->setProperty("role", "sliderValue");
    // The slider tracks by default, so this also runs during a drag: the number follows the thumb
    // and brightnessChosen is emitted for each new level, not just on release.
    connect(brightnessSlider_, &QSlider::valueChanged, this, [this](int level) {
        brightness_ = level;
        showBrightness();
        emit brightnessChosen(level);
    });

    speedSlider_ = new LogSpeedSlider;
    speedSlider_->setObjectName(QStringLiteral("rgbSpeedSlider"));
    speedSlider_->setMinimumHeight(26);
    speedValue_ = new QLabel;
    speedValue_->setObjectName(QStringLiteral("rgbSpeedValue"));
    speedValue_->setProperty("role", "sliderValue");
    // Listens to delayPicked and not to valueChanged, whose value is a tick. Neighbouring ticks
    // can stand for the same delay, and the slider drops movements that do not change it.
    connect(speedSlider_, &LogSpeedSlider::delayPicked, this, [this](int delayMs) {
        delay_ = delayMs;
        showDelay();
        emit delayChosen(delayMs);
    });

    // One callback serves both sliders, so it is registered only once the speed slider and its
    // text exist. showDelay() is part of it because the unit "ms" is translated; the brightness is
    // a bare number and needs no update.
    followLanguage(brightnessSlider_, [this] {
        brightnessSlider_->setAccessibleName(translated("Brightness"));
        speedSlider_->setAccessibleName(translated("Color Change Speed (ms)"));
        showDelay();
    });

    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->addWidget(caption("Brightness", brightnessSlider_), 0, 0);
    grid->addWidget(brightnessSlider_, 0, 1);
    grid->addWidget(brightnessValue_, 0, 2);
    grid->addWidget(caption("Color Change Speed (ms)", speedSlider_), 1, 0);
    grid->addWidget(speedSlider_, 1, 1);
    grid->addWidget(speedValue_, 1, 2);
    grid->setColumnStretch(1, 1);
    // Reserves room for the values, so the sliders keep their length when a text grows, for
    // example from \"9 ms\" to \"255 ms\".
    grid->setColumnMinimumWidth(2, 90);
    return rows;
}

void RgbSettingsView::setMode(int mode) {
    // Stored before clamping: for a 12 the box shows entry 8 while mode() still returns 12.
    mode_ = mode;
    // Moving the selection of an open list does not disturb the person:
    // whatever entry they click is what counts.
    const QSignalBlocker quiet(modeBox_);
    modeBox_->setCurrentIndex(std::clamp(mode, 0, kLastMode));
}

void RgbSettingsView::setColor(const QColor& color) {
    color_ = color;
    swatch_->setGlowingColor(color);
    swatch_->setAccessibleName(translated("Color"));
    // The same text serves the visible label and the swatch's description, so both name the same
    // bytes.
    const QString text = colorText(color);
    swatch_->setAccessibleDescription(text);
    colorText_->setText(text);
}

void RgbSettingsView::setBrightness(int level) {
    brightness_ = level;
    // While the thumb is held only the stored level changes; slider and number stay as the person
    // has them.
    if (brightnessSlider_->isSliderDown())
        return;
    // Without the blocker the valueChanged handler would overwrite the stored level with the
    // clamped one and emit brightnessChosen as if the person had moved the thumb. Since the
    // handler is skipped, the number has to be refreshed by hand below.
    const QSignalBlocker quiet(brightnessSlider_);
    brightnessSlider_->setValue(clampBrightness(level));
    showBrightness();
}

void RgbSettingsView::setDelay(int delayMs) {
    delay_ = delayMs;
    if (speedSlider_->isSliderDown())
        return;
    // The slider moves its thumb silently here, so the text needs its own update.
    speedSlider_->setDelay(delayMs);
    showDelay();
}

void RgbSettingsView::setNoDevice(bool noDevice) {
    saveButton_->setEnabled(!noDevice);
}

// Converts each component with the protocol's own function, so the rounding in the text matches
// the byte conversion. Alpha is left out.
QString RgbSettingsView::colorText(const QColor& color) {
    return QStringLiteral("#") + hexString(protocol::colourComponentToByte(color.redF())) +
           hexString(protocol::colourComponentToByte(color.greenF())) +
           hexString(protocol::colourComponentToByte(color.blueF()));
}

// The view may be destroyed before a colour is picked. The guarded pointer is then null and the
// callback does nothing, where a captured `this` would dangle.
void RgbSettingsView::pickColor() {
    QPointer<RgbSettingsView> self(this);
    showColorPicker(this, color_, [self](const QColor& picked) {
        if (!self)
            return;
        // setColor() is silent, so the choice is shown first and then announced explicitly.
        self->setColor(picked);
        emit self->colorChosen(picked);
    });
}

void RgbSettingsView::showBrightness() {
    brightnessValue_->setText(QString::number(clampBrightness(brightness_)));
}

void RgbSettingsView::showDelay() {
    // The stored number, whatever it is: a 500 read from the device reads
    // 500 although the slider stands at 255.
    speedValue_->setText(QStringLiteral("%1 %2").arg(delay_).arg(translated("ms")));
    // The slider's own value is a tick of 0..2000, which says nothing about milliseconds; the
    // description carries the real delay to assistive technology.
    speedSlider_->setAccessibleDescription(speedValue_->text());
}

} // namespace pttkeys
