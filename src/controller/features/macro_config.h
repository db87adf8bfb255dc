// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "protocol/frame.h"
#include "protocol/macro_entry.h"

#include <map>
#include <optional>
#include <vector>

namespace pttkeys {

// The press and release macros of each button (multi-button devices): read
// slot by slot when the "Macro Editor" tab shows or the button changes,
// edited in memory by the editor, and written back as a whole. The press
// list uses slots 0..macroLen-1, the release list macroLen..2*macroLen-1.
//
// Every button keeps the lists its device holds (once read) and, over them,
// the person's edited copy. An edit starts from what was read, so a save
// never writes lists that do not belong to its button: while a button's
// lists are being read, or before they ever were, they cannot be edited or
// saved. Steps nobody edited go back to the device exactly as they came.
class MacroConfig : public Feature {
    Q_OBJECT
public:
    MacroConfig(FeatureHost& host, QObject* parent);

    struct Lists {
        std::vector<protocol::MacroEntry> press;
        std::vector<protocol::MacroEntry> release;
        bool operator==(const Lists&) const = default;
    };

    // The current button's lists as the editor shows them: the edit, else
    // what the device holds, else none.
    const std::vector<protocol::MacroEntry>& pressMacroEntries() const;
    const std::vector<protocol::MacroEntry>& releaseMacroEntries() const;
    // Any button's: shown (edits included) and as its device holds them.
    const Lists* shownLists(int button) const;
    const Lists* deviceLists(int button) const;

    // Frames written outside this feature (a preset) changed `button`'s
    // lists: they are not known until read again.
    void forgetLists(int button);
    // A read of `button`'s lists is about to be queued (after the key mode
    // read of a button or tab change): until it ends, or is called off, the
    // lists count as being read.
    void readAhead(int button);
    void readAheadDone(int button);
    // Whether `button`'s lists are being read now, and whether they may be
    // edited and saved (read, and no read running or about to run).
    bool isReading(int button) const;
    bool canEdit(int button) const;

    // Reads every slot of `button` in one queued operation. A slot whose
    // reply does not come, or does not answer this button and slot, is
    // skipped. True when every slot answered.
    QCoro::Task<bool> readMacroData(int button);
    // Whether every slot of `button`'s last read answered; a skipped slot may
    // have held a step, so a copy of the device must not rely on that read.
    bool readComplete(int button) const;
    bool lastReadComplete() const { return readComplete(lastReadButton_); }
    // Replaces both macros of `button` on the device with the lists it
    // shows, as a write of its own (an edit that went out is done): the
    // clearing frame, then each step numbered after its list position. Shows
    // the green "Macro settings written successfully!" only when every frame
    // went out, otherwise the red "Save settings failed!". Returns that
    // outcome.
    QCoro::Task<bool> writeAllMacroData(int button);
    // The editor's save of the current button: the same frames, then store
    // to flash; no toast (the caller reports the outcome). Stops at the first
    // failed frame, so a half-written macro is never stored in flash. Refused
    // (false, nothing sent) while the button's lists are not read.
    QCoro::Task<bool> saveMacroData();
    // The frames of writeAllMacroData without a toast: for callers that
    // write several buttons and report once. True when every frame went out;
    // then the device holds these lists.
    QCoro::Task<bool> writeMacroLists(int button, Lists lists);
    // Replaces both lists of the current button at once, as an edit.
    void replaceMacroEntries(std::vector<protocol::MacroEntry> press,
                             std::vector<protocol::MacroEntry> release);
    // One step frame for `button`. True when it went out.
    QCoro::Task<bool> writeMacroEntry(int button, const protocol::MacroEntry& entry);

    // The person's edits of the current button. Append a new step, or show
    // the limit toast when the list is full.
    void addPressMacroEntry();
    void addReleaseMacroEntry();
    // Remove the step at a list position and renumber the rest; a position
    // past the end does nothing.
    void removePressMacroEntry(int position);
    void removeReleaseMacroEntry(int position);
    // The editor changed a step (its kind, bytes or delay); a position past
    // the end, or a step that is the same as before, does nothing.
    void editPressMacroEntry(int position, const protocol::MacroEntry& entry);
    void editReleaseMacroEntry(int position, const protocol::MacroEntry& entry);
    // The red "Max macro length: <macroLen>".
    void _maxToast();

    QCoro::Task<void> readForButton() override;
    bool hasEdits(int button) const override;
    void discardEdits(int button) override;
    QCoro::Task<std::optional<WrittenEdits>> writeEdits(int button) override;
    // Another device: nothing of it is known yet. Edits stay until saved
    // or dropped.
    void forgetDevice();

signals:
    // A read of a button's lists started or ended.
    void readingChanged();

private:
    struct ButtonMacros {
        std::optional<Lists> device;
        std::optional<Lists> edit;
        bool complete = false;
        int readsRunning = 0;
        int readsAhead = 0;
    };
    // The edit copy of the current button, made from what was read; null
    // when its lists may not be edited now.
    Lists* editable();
    void edited(int button);
    void touched(int button, bool editsToo);
    QCoro::Task<bool> writeFrames(std::vector<protocol::Request> frames);
    // The frames of a save: the clearing frame and the steps.
    QCoro::Task<std::optional<WrittenEdits>> writeButton(int button, Lists lists);

    std::map<int, ButtonMacros> buttons_;
    int lastReadButton_ = -1;
};

} // namespace pttkeys
