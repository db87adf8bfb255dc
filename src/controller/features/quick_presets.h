// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "protocol/quick_presets.h"

#include <cstdint>

namespace pttkeys {

class MacroConfig;

// The "Quick Settings" tab's presets: each one writes a work mode and a
// two-step press macro to buttons 0 and 1, then stores everything to flash.
// It keeps no state of its own; the key mode and macros shown on other tabs
// are read back from the device, not guessed from the preset.
class QuickPresets : public Feature {
    Q_OBJECT
public:
    // A preset rewrites the macro lists of `macros`' first two buttons.
    QuickPresets(FeatureHost& host, MacroConfig& macros, QObject* parent);

    // Writes preset `index` of protocol::quickPresets(). Toasts the outcome:
    // success only when every frame and the flash store went out. True then.
    QCoro::Task<bool> _apply(int index);
    QCoro::Task<bool> _apply(const protocol::_Preset& preset);
    // The success message of a preset: which one went to which buttons
    // ('Preset "Volume +/−" written to Key 0 and Key 1.').
    static QString doneText(const protocol::_Preset& preset);
    static QString doneText(int index);
    // The 64-byte work-mode write for any button, sent twice, no reply.
    QCoro::Task<bool> writeKeyModeFor(std::uint8_t button, std::uint8_t mode);

private:
    // A clearing or step frame of a preset as its own queued operation.
    QCoro::Task<bool> _writeEntry(const protocol::PresetFrame& frame);
    // The preset changed buttons 0 and 1: what other tabs show of them is
    // stale. Re-read at once what the visible tab shows; the other tabs read
    // again anyway when they are next chosen.
    void refreshAfterApply();

    MacroConfig& macros_;
};

} // namespace pttkeys
