// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/device_settings/device_settings_panel.h"

#include "controller/device_link.h"
#include "controller/features/device_settings.h"
#include "controller/settings/setting.h"
#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/left_to_right_text.h"
#include "ui/blocks/number_note.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/blocks/save_feedback.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/custom_snack_bar.h"
#include "ui/widgets/icon_font.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace pttkeys {

namespace {
QLabel* restartNote() {
    auto* note = new QLabel;
    note->setProperty("role", "restartNote");
    followLanguage(note,
                   [note] { note->setText(translated("* Requires restart to take effect")); });
    return note;
}

// A save that restarts the device says so, and says it again in red when the
// device, once restarted, reports something else than was written.
// `shortenedKey`, when given, says what was saved in place of `savedKey`
// when less was written than asked (%1: what was written).
QCoro::Task<void> tellRestartSave(const DeviceLink& link, QCoro::Task<RestartSaveOutcome> saving,
                                  const char* savedKey, const char* differsKey,
                                  const char* shortenedKey = nullptr) {
    const RestartSaveOutcome outcome = co_await std::move(saving);
    using Kind = RestartSaveOutcome::Kind;
    switch (outcome.kind) {
    case Kind::notSent:
        CustomSnackBar::showFailure(translated("Save settings failed!"));
        break;
    case Kind::confirmed:
        if (link.notResponding())
            CustomSnackBar::showFailure(translated(kSentWithoutAnswer));
        else if (outcome.shortened && shortenedKey)
            CustomSnackBar::showSuccess(translated(shortenedKey).arg(outcome.written));
        else
            CustomSnackBar::showSuccess(translated(savedKey));
        break;
    case Kind::differs:
        CustomSnackBar::showFailure(translated(differsKey).arg(outcome.reported, outcome.written));
        break;
    case Kind::unconfirmed:
        CustomSnackBar::showFailure(translated("Saved. The device restarts, but it did not answer "
                                               "afterwards, so what it kept is not known."));
        break;
    }
}

QVBoxLayout* cardColumn(const QString& icon, const char* titleKey) {
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addWidget(buildSection(icon, titleKey));
    return column;
}

// The three save buttons read alike on screen, where the card around each
// tells them apart. Their names say both: the words on the button, which
// voice control matches, and the card, which a screen reader listing the
// buttons needs.
QPushButton* saveButton(const QString& name, const char* accessibleKey,
                        std::function<void()> action) {
    QPushButton* button =
        buildButton("Save current settings to device", QStringLiteral("upload"), std::move(action));
    button->setObjectName(name);
    setButtonAccessibleName(button, accessibleKey);
    return button;
}
} // namespace

DeviceSettingsPanel::DeviceSettingsPanel(DeviceSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("deviceSettingsPanel"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(buildAddressCard());
    layout->addWidget(buildPowerCard());
    layout->addWidget(buildNameCard());
    layout->addWidget(buildShutdownCard());
    layout->addWidget(buildControlCard());

    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&settings_, &Feature::changed, refresher, &RefreshWhenShown::request);
    refresh();
}

QWidget* DeviceSettingsPanel::buildAddressCard() {
    auto* column = cardColumn(QStringLiteral("bluetooth"), "BT Address");
    auto* row = new QHBoxLayout;
    auto* chip = new QLabel;
    setAccessibleRole(chip, AccessibleRole::decorative);
    chip->setPixmap(Icons::icon(QStringLiteral("chip"), MyStyles::mutedText()).pixmap(22, 22));
    address_ = new QLabel;
    address_->setObjectName(QStringLiteral("btAddressLabel"));
    address_->setProperty("role", "address");
    address_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(chip);
    row->addWidget(address_, 1);
    column->addLayout(row);
    // The placeholder dash is a translation key of its own.
    followLanguage(address_, [this] { showAddress(); });
    return buildCard(16, column);
}

QWidget* DeviceSettingsPanel::buildPowerCard() {
    auto* column = cardColumn(QStringLiteral("signal-variant"), "BLE Power");
    powerSlider_ = new QSlider(Qt::Horizontal);
    powerSlider_->setObjectName(QStringLiteral("blePowerSlider"));
    // The power levels the setting table lets the device take.
    if (const Setting* power = findSetting(QStringLiteral("ble-power")))
        powerSlider_->setRange(static_cast<int>(power->accepted.min),
                               static_cast<int>(power->accepted.max));
    powerSlider_->setSingleStep(1);
    powerSlider_->setPageStep(1);
    powerSlider_->setTickInterval(1);
    // Room for the handle, which stands out above and below the groove.
    powerSlider_->setMinimumHeight(26);
    followLanguage(powerSlider_,
                   [this] { powerSlider_->setAccessibleName(translated("BLE Power")); });
    powerBubble_ = new QLabel(powerSlider_);
    powerBubble_->setProperty("role", "powerBubble");
    powerBubble_->setAlignment(Qt::AlignCenter);
    powerBubble_->hide();
    powerValue_ = new QLabel;
    powerValue_->setObjectName(QStringLiteral("blePowerValue"));
    powerValue_->setProperty("role", "powerValue");
    powerValue_->setAlignment(Qt::AlignCenter);

    // The slider has whole steps only, so its value is already the level.
    connect(powerSlider_, &QSlider::valueChanged, &settings_, &DeviceSettings::setBlePower);
    connect(powerSlider_, &QSlider::sliderPressed, this, [this] { showPowerBubble(); });
    connect(powerSlider_, &QSlider::sliderMoved, this, [this] { showPowerBubble(); });
    connect(powerSlider_, &QSlider::sliderReleased, powerBubble_, &QLabel::hide);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(powerSlider_, 1);
    row->addWidget(powerValue_);
    row->addWidget(saveButton(QStringLiteral("blePowerSaveButton"),
                              "Save current settings to device (BLE Power)", [this] {
                                  startDetached(tellRestartSave(
                                      settings_.deviceLink(),
                                      settings_.saveBlePowerRestartAndCheck(),
                                      "BLE power saved. The device restarts to use it.",
                                      "After the restart the device reports BLE power %1, not "
                                      "%2."));
                              }));
    column->addLayout(row);
    column->addWidget(restartNote());
    return buildCard(16, column);
}

void DeviceSettingsPanel::showPowerBubble() {
    // A small label riding above the handle while it is dragged.
    const int level = powerSlider_->sliderPosition();
    powerBubble_->setText(QString::number(level));
    powerBubble_->adjustSize();
    const int span = powerSlider_->width() - 16;
    const int x = 8 + span * level / 10 - powerBubble_->width() / 2;
    powerBubble_->move(std::clamp(x, 0, powerSlider_->width() - powerBubble_->width()), 0);
    powerBubble_->show();
    powerBubble_->raise();
}

QWidget* DeviceSettingsPanel::buildNameCard() {
    auto* column = cardColumn(QStringLiteral("rename-box"), "BLE Name");
    nameField_ = new QLineEdit;
    nameField_->setObjectName(QStringLiteral("bleNameField"));
    // A control character in a name is refused as it is typed or pasted: the
    // device would store it and every terminal showing the name act on it.
    nameField_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\x{0}-\\x{1F}\\x{7F}-\\x{9F}]*")), nameField_));
    nameField_->setText(settings_.bleName());
    followLanguage(nameField_, [this] {
        nameField_->setPlaceholderText(translated("BLE Name"));
        nameField_->setAccessibleName(translated("BLE Name"));
    });
    // Any change of the text counts, typed or not (an accessibility client or
    // voice input sets the text without key presses): the save writes what
    // the field shows.
    connect(nameField_, &QLineEdit::textChanged, &settings_, &DeviceSettings::editBleName);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(nameField_, 1);
    row->addWidget(saveButton(
        QStringLiteral("bleNameSaveButton"), "Save current settings to device (BLE Name)", [this] {
            startDetached(
                tellRestartSave(settings_.deviceLink(), settings_.saveBleNameRestartAndCheck(),
                                "Name saved. The device restarts to use it.",
                                "After the restart the device reports the name \"%1\", "
                                "not \"%2\".",
                                "Name saved as \"%1\", the part of it the device can store "
                                "(ASCII letters, digits and signs, at most 29). The device "
                                "restarts to use it."));
        }));
    column->addLayout(row);
    nameCutNote_ = new QLabel;
    nameCutNote_->setObjectName(QStringLiteral("bleNameCutNote"));
    nameCutNote_->setWordWrap(true);
    nameCutNote_->setProperty("role", "restartNote");
    followLanguage(nameCutNote_, [this] {
        nameCutNote_->setText(translated("Cut: the device holds more of this name, from a "
                                         "character this tool cannot show. Copies and undo leave "
                                         "the name as it is unless you change it."));
    });
    nameCutNote_->setVisible(settings_.bleNameCut());
    column->addWidget(nameCutNote_);
    column->addWidget(restartNote());
    return buildCard(16, column);
}

QWidget* DeviceSettingsPanel::buildShutdownCard() {
    auto* column = cardColumn(QStringLiteral("timer-off"), "Auto Shutdown");
    shutdownField_ = new QLineEdit;
    shutdownField_->setObjectName(QStringLiteral("autoShutdownField"));
    shutdownField_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    keepLeftToRight(shutdownField_);
    shutdownField_->setMaximumWidth(160);
    followLanguage(shutdownField_, [this] {
        shutdownField_->setPlaceholderText(QStringLiteral("0=") + translated("Disabled"));
        shutdownField_->setAccessibleName(translated("Auto Shutdown"));
    });
    // Every change of the text, typed or set without key presses, is the
    // value. What is typed stays as typed until editing ends (rewriting it
    // on each key press would turn "-5" into "05"); then, and before the
    // save reads it, the field shows the seconds the device will get.
    connect(shutdownField_, &QLineEdit::textEdited, this, [this] { shutdownTyped_ = true; });
    connect(shutdownField_, &QLineEdit::textChanged, &settings_,
            &DeviceSettings::setAutoShutdownFromText);
    connect(shutdownField_, &QLineEdit::editingFinished, this,
            &DeviceSettingsPanel::finishShutdownEditing);
    auto* unit = new QLabel;
    unit->setProperty("role", "unit");
    followLanguage(unit, [unit] { unit->setText(translated("sec")); });

    shutdownNote_ = new NumberNote;
    shutdownNote_->setObjectName(QStringLiteral("autoShutdownNote"));
    connect(shutdownField_, &QLineEdit::textEdited, shutdownNote_, &QWidget::hide);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(shutdownField_);
    row->addWidget(unit);
    row->addStretch(1);
    row->addWidget(saveButton(
        QStringLiteral("autoShutdownSaveButton"), "Save current settings to device (Auto Shutdown)",
        [this] {
            finishShutdownEditing();
            // A text that became 0 ("abc", "-5": the note says so) would
            // switch auto-shutdown off: only a typed 0 does so without asking.
            if (settings_.autoShutdown() == 0 && !shutdownNote_->isHidden() &&
                !QuestionDialog::ask(window(), translated("Auto-shutdown will be off. Save?")))
                return;
            startDetached(reportSave(settings_.deviceLink(), settings_.writeAutoShutdown()));
        }));
    column->addLayout(row);
    column->addWidget(shutdownNote_);
    return buildCard(16, column);
}

QWidget* DeviceSettingsPanel::buildControlCard() {
    auto* column = cardColumn(QStringLiteral("power-settings"), "Device Control");
    // Each action tells its outcome: red when the command did not go out.
    QPushButton* restart = buildButton("Restart", QStringLiteral("reload"), [this] {
        startDetached(reportOutcome(settings_.deviceLink(), settings_.restartDevice(),
                                    "Restart command sent!", "Restart failed!"));
    });
    restart->setObjectName(QStringLiteral("restartButton"));
    QPushButton* shutdown = buildButton("Shutdown", QStringLiteral("power"), [this] {
        // The device goes dark and stops sending keys: never by one slip.
        if (!QuestionDialog::ask(window(), translated("Switch the device off? It stops working "
                                                      "until it is switched on again.")))
            return;
        startDetached(reportOutcome(settings_.deviceLink(), settings_.shutdownDevice(),
                                    "Shutdown command sent!", "Shutdown failed!"));
    });
    shutdown->setObjectName(QStringLiteral("shutdownButton"));
    // Its press asks first: assistive technology's press returns before the
    // question does.
    setAccessibleRole(shutdown, AccessibleRole::dialogButton);
    shutdown->setProperty("role", "danger");

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(restart);
    row->addWidget(shutdown);
    row->addStretch(1);
    column->addLayout(row);
    return buildCard(16, column);
}

void DeviceSettingsPanel::showAddress() {
    const QString address = settings_.btAddress();
    address_->setText(address.isEmpty() ? translated("—") : address);
}

void DeviceSettingsPanel::refresh() {
    showAddress();

    const int power = settings_.blePower();
    if (!powerSlider_->isSliderDown() && powerSlider_->value() != power)
        powerSlider_->setValue(power);
    powerValue_->setText(QString::number(power));

    if (nameField_->text() != settings_.bleName())
        nameField_->setText(settings_.bleName());
    nameCutNote_->setVisible(settings_.bleNameCut());
    nameField_->setAccessibleDescription(settings_.bleNameCut() ? nameCutNote_->text() : QString());

    // Text still being typed stays while it stands for the value; a value
    // read from the device replaces it.
    const QString seconds = QString::number(settings_.autoShutdown());
    const bool typing = shutdownTyped_ && DeviceSettings::autoShutdownFromText(
                                              shutdownField_->text()) == settings_.autoShutdown();
    if (!typing && shutdownField_->text() != seconds)
        shutdownField_->setText(seconds);
}

void DeviceSettingsPanel::finishShutdownEditing() {
    const QString typed = shutdownField_->text();
    const bool wasTyped = shutdownTyped_;
    shutdownTyped_ = false;
    settings_.finishAutoShutdownEditing();
    refresh();
    if (wasTyped)
        shutdownNote_->explain(typed, shutdownField_->text());
}

} // namespace pttkeys
