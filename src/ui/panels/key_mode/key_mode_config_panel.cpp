// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/key_mode/key_mode_config_panel.h"

#include "controller/choice_labels.h"
#include "controller/device_link.h"
#include "controller/features/key_mode_config.h"
#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/accessibility/focus_group.h"
#include "ui/blocks/built_after_first_frame.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/blocks/save_feedback.h"
#include "ui/panels/key_mode/key_mode_row.h"
#include "ui/panels/key_mode/loop_value_box.h"
#include "ui/panels/key_mode/timeline_card.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
// The captions of the loop boxes, translated like every other text
// (Chinese keeps the device's own "每轮延时" and "循环次数").
constexpr char kIntervalCaption[] = "Interval per round";
constexpr char kCountCaption[] = "Loop count";

const auto& kModeLabelKeys = kKeyModeLabels;

} // namespace

KeyModeConfigPanel::KeyModeConfigPanel(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), config_(controller.keyModeConfig()) {
    setObjectName(QStringLiteral("keyModeConfigPanel"));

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
    // The timeline (a chart, a list, a spin box) follows the tab's first
    // frame: the mode rows come first, where a person looks first.
    layout->addWidget(new BuiltAfterFirstFrame(
        [this] { return buildCard(16, new TimelineCard(controller_)); }, this));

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
    // come from, for this button only. A value typed but not yet written is
    // neither the device's nor known to it.
    const int button = controller_.currentButton();
    const auto note = [](bool edited, bool known) {
        if (edited)
            return translated("not yet sent to the device");
        return known ? translated("last written by this tool") : translated("not known");
    };
    for (LoopValueBox* box : intervalBoxes_)
        box->setNote(
            note(config_.intervalEdited(button), config_.writtenInterval(button).has_value()));
    if (countBox_)
        countBox_->setNote(
            note(config_.countEdited(button), config_.writtenCount(button).has_value()));
}

void KeyModeConfigPanel::chooseMode(int mode) {
    // A mode chosen goes out at once, so the device tries it; it stays an
    // unsaved edit until a save stores it.
    startDetached(config_.applyKeyMode(mode));
}

void KeyModeConfigPanel::save() {
    if (controller_.noDevice())
        return;
    startDetached(reportSave(controller_, config_.saveKeyModeConfig()));
}

} // namespace pttkeys
