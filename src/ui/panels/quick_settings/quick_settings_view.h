// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/quick_presets.h"

#include <QWidget>
#include <vector>

class QPushButton;

namespace pttkeys {

class PresetCard;

// What the "Quick Settings" tab shows: a heading card, then one card per
// preset with its "Apply" button. The view knows nothing of the device; its
// owner tells it whether a device is attached and which preset is being
// written, and hears which preset the person asked for.
//
// Clicking an enabled "Apply" marks that preset as being applied at once
// (its button shows it is busy, every other "Apply" is disabled) and emits
// applyRequested, so a second click can never start a second preset whose
// frames would interleave with the first on the device. The owner ends the
// busy state with setApplyingIndex(-1) when the apply has finished,
// whichever way it went.
class QuickSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit QuickSettingsView(QWidget* parent = nullptr); // the nine built-in presets
    explicit QuickSettingsView(std::vector<protocol::_Preset> presets, QWidget* parent = nullptr);

    // While no device is attached every "Apply" is disabled. Starts so.
    void setNoDevice(bool noDevice);
    bool noDevice() const { return noDevice_; }

    // The preset being written (index into the presets), or -1 for none.
    // An index outside the presets counts as none.
    void setApplyingIndex(int index);
    int applyingIndex() const { return applying_; }

    int presetCount() const { return static_cast<int>(cards_.size()); }
    QPushButton* applyButton(int index) const;

signals:
    // The person asked for preset `index` to be written.
    void applyRequested(int index);

private:
    QWidget* buildHeading();
    void requestApply(int index);
    void refresh();

    std::vector<protocol::_Preset> presets_;
    std::vector<PresetCard*> cards_;
    bool noDevice_ = true;
    int applying_ = -1;
};

} // namespace pttkeys
