// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/key_mode/key_mode_config_panel.h"

#include "controller/choice_labels.h"
#include "controller/device_link.h"
#include "controller/features/key_mode_config.h"
#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/accessibility/focus_group.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/blocks/save_feedback.h"
#include "ui/panels/key_mode/key_mode_row.h"
#include "ui/panels/key_mode/loop_value_box.h"
#include "ui/panels/key_mode/timeline_card.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
// The captions of the loop boxes, translated like every other text
// (Chinese keeps the device's own "每轮延时" and "循环次数").
constexpr char kIntervalCaption[] = "Interval per round";
constexpr char kCountCaption[] = "Loop count";

const auto& kModeLabelKeys = kKeyModeLabels;

const char* kRowStyle = R"(
QFrame[role="modeRow"] { background: #FFFFFF; border: 1px solid #D5DAE1; border-radius: 10px; }
QFrame[role="modeRow"][current="true"] { background: #E3F2FD; border: 1px solid #1E88E5; }
QFrame[role="modeRow"] QRadioButton { font-size: 10pt; background: transparent; spacing: 10px;
    border: 2px solid transparent; border-radius: 4px; padding: 1px 4px; }
QFrame[role="modeRow"] QRadioButton::indicator { width: 14px; height: 14px; border-radius: 9px;
    border: 2px solid #9CA3AF; background: #FFFFFF; }
QFrame[role="modeRow"] QRadioButton::indicator:checked { border: 2px solid #1E88E5;
    background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
        stop: 0 #1E88E5, stop: 0.5 #1E88E5, stop: 0.6 #FFFFFF, stop: 1 #FFFFFF); }
QFrame[role="modeRow"][current="true"] QRadioButton { color: #0D47A1; font-weight: bold; }
QFrame[role="modeRow"] QRadioButton:focus { background: #BBDEFB; border: 2px solid #0D47A1; }
QWidget[role="loopBox"] { background: transparent; }
QLabel[role="loopCaption"] { color: #4B5563; }
QLabel[role="loopNote"] { color: #6B7280; font-size: 8pt; font-style: italic; }
)";
} // namespace

KeyModeConfigPanel::KeyModeConfigPanel(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), config_(controller.keyModeConfig()) {
    setObjectName(QStringLiteral("keyModeConfigPanel"));
    setStyleSheet(QString::fromLatin1(kRowStyle));

    auto* content = new QVBoxLayout;
    content->setSpacing(10);
    content->addWidget(buildSection(QStringLiteral("tune"), "Key Mode Config"));

    auto intervalBox = [this](QWidget* parentRow, const QString& name) {
        auto* box = new LoopValueBox(
            kIntervalCaption, "ms", config_.macroLoopIntervalText,
            [this](const QString& text) { config_.setMacroLoopIntervalFromText(text); },
            [this] { config_.finishLoopTextEditing(); }, parentRow);
        box->field()->setObjectName(name);
        intervalBoxes_.push_back(box);
        return box;
    };

    for (int mode = 0; mode < static_cast<int>(rows_.size()); ++mode) {
        auto* row = new KeyModeRow(mode, kModeLabelKeys[mode]);
        if (mode == 2) {
            row->addBox(intervalBox(row, QStringLiteral("loopIntervalField_2")));
            auto* count = new LoopValueBox(
                kCountCaption, "x", config_.macroLoopCountText,
                [this](const QString& text) { config_.setMacroLoopCountFromText(text); },
                [this] { config_.finishLoopTextEditing(); }, row);
            count->field()->setObjectName(QStringLiteral("loopCountField"));
            countBox_ = count;
            row->addBox(count);
        } else if (mode == 3) {
            row->addBox(intervalBox(row, QStringLiteral("loopIntervalField_3")));
        }
        connect(row, &KeyModeRow::chosen, this, &KeyModeConfigPanel::chooseMode);
        rows_[static_cast<std::size_t>(mode)] = row;
        content->addWidget(row);
    }

    modeFocus_ = new FocusGroup(this, [this] {
        QList<QWidget*> radios;
        for (KeyModeRow* row : rows_)
            radios.append(row->radio());
        return radios;
    });

    saveButton_ = buildButton("Save current settings to device", QStringLiteral("upload"),
                              [this] { save(); });
    saveButton_->setObjectName(QStringLiteral("keyModeSaveButton"));
    content->addSpacing(6);
    content->addWidget(saveButton_, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(buildCard(16, content));
    layout->addWidget(buildCard(16, new TimelineCard(controller_)));

    // The device presence comes with the screen state, the mode with the
    // feature.
    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&controller_, &HomeController::updated, refresher, &RefreshWhenShown::request);
    connect(&config_, &Feature::changed, refresher, &RefreshWhenShown::request);
    refresh();
}

void KeyModeConfigPanel::refresh() {
    // A mode outside 0..3 (the device may report one) highlights no row.
    for (KeyModeRow* row : rows_)
        row->setCurrent(row->mode() == config_.keyMode());
    modeFocus_->update();
    saveButton_->setEnabled(!controller_.noDevice());
    // The device cannot report its loop values: say where the shown ones
    // come from, for this button only.
    const int button = controller_.currentButton();
    const auto note = [](bool known) {
        return known ? translated("last written by this tool") : translated("not known");
    };
    for (LoopValueBox* box : intervalBoxes_)
        box->setNote(note(config_.writtenInterval(button).has_value()));
    if (countBox_)
        countBox_->setNote(note(config_.writtenCount(button).has_value()));
}

void KeyModeConfigPanel::chooseMode(int mode) {
    config_.setKeyMode(mode);
    startDetached(config_.writeKeyMode());
}

void KeyModeConfigPanel::save() {
    if (controller_.noDevice())
        return;
    startDetached(reportSave(config_.deviceLink(), config_.saveKeyModeConfig()));
}

} // namespace pttkeys
