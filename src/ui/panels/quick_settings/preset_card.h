// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/quick_presets.h"

#include <QWidget>

class QLabel;

namespace pttkeys {

class ApplyButton;
class ElidedLabel;

// The content of one preset's card: its name in bold, its description on one
// line and, when it has one, its note in amber behind an information icon; at
// the trailing edge the blue "Apply" button. The texts are the preset's
// translation keys, shown in the interface language.
class PresetCard : public QWidget {
    Q_OBJECT
public:
    PresetCard(int index, const protocol::_Preset& preset, QWidget* parent = nullptr);

    int index() const { return index_; }
    ApplyButton* applyButton() const { return apply_; }

    // `enabled`: the button can be clicked. `busy`: this preset is being
    // written; the button says so and cannot be clicked.
    void setApplyState(bool enabled, bool busy);

signals:
    void applyClicked(int index);

private:
    void retranslate();

    int index_;
    protocol::_Preset preset_;
    QLabel* name_ = nullptr;
    ElidedLabel* description_ = nullptr;
    ElidedLabel* note_ = nullptr;
    ApplyButton* apply_ = nullptr;
};

} // namespace pttkeys
