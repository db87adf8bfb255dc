// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "protocol/frame.h"
#include "protocol/macro_entry.h"

#include <vector>

namespace pttkeys {

// The press and release macros of the current button (multi-button devices):
// read slot by slot when the "Macro Editor" tab shows or the button changes,
// edited in memory by the editor, and written back as a whole. The press
// list uses slots 0..macroLen-1, the release list macroLen..2*macroLen-1.
class MacroConfig : public Feature {
    Q_OBJECT
public:
    explicit MacroConfig(HomeController& home);

    const std::vector<protocol::MacroEntry>& pressMacroEntries() const { return press_; }
    const std::vector<protocol::MacroEntry>& releaseMacroEntries() const { return release_; }

    // Empties both lists at once, then reads every slot of the current button
    // in one queued operation. A slot whose reply does not come, or does not
    // answer this button and slot, is skipped. The result is dropped when
    // the button changed meanwhile. True when the result was taken.
    QCoro::Task<bool> readMacroData();
    // Whether every slot of the last read answered; a skipped slot may have
    // held a step, so a copy of the device must not rely on that read.
    bool lastReadComplete() const { return lastReadComplete_; }
    // Replaces both macros of the current button on the device: the clearing
    // frame, then each step numbered after its list position. Shows the green
    // "Macro settings written successfully!" only when every frame went out,
    // otherwise the red "Save settings failed!". Returns that outcome.
    QCoro::Task<bool> writeAllMacroData();
    // The editor's save: the same frames, then store to flash; no toast (the
    // caller reports the outcome). Stops at the first failed frame, so a
    // half-written macro is never stored in flash.
    QCoro::Task<bool> saveMacroData();
    // The frames of writeAllMacroData without a toast: for callers that
    // write several buttons and report once. True when every frame went out.
    QCoro::Task<bool> writeMacroLists();
    // Replaces both lists at once (a profile being applied).
    void replaceMacroEntries(std::vector<protocol::MacroEntry> press,
                             std::vector<protocol::MacroEntry> release);
    // One step frame for the current button. True when it went out.
    QCoro::Task<bool> writeMacroEntry(const protocol::MacroEntry& entry);

    // Append a new step, or show the limit toast when the list is full.
    void addPressMacroEntry();
    void addReleaseMacroEntry();
    // Remove the step at a list position and renumber the rest; a position
    // past the end does nothing.
    void removePressMacroEntry(int position);
    void removeReleaseMacroEntry(int position);
    // The editor changed a step (its kind, bytes or delay); a position past
    // the end does nothing.
    void editPressMacroEntry(int position, const protocol::MacroEntry& entry);
    void editReleaseMacroEntry(int position, const protocol::MacroEntry& entry);
    // The red "Max macro length: <macroLen>".
    void _maxToast();

    QCoro::Task<void> readForButton() override;

private:
    QCoro::Task<bool> writeFrames(std::vector<protocol::Request> frames);

    std::vector<protocol::MacroEntry> press_;
    std::vector<protocol::MacroEntry> release_;
    // The button whose steps the lists hold; -1 before the first good read.
    int listsButton_ = -1;
    bool lastReadComplete_ = false;
};

} // namespace pttkeys
