// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/macro_entry.h"
#include "ui/panels/macro/macro_editor_context.h"
#include "ui/panels/macro/macro_step_row.h"

#include <QWidget>
#include <memory>
#include <vector>

class QFrame;
class QPushButton;

namespace pttkeys {

class MacroBlock;
class ScreenCapture;

// The macro editor of the current button, as plain values in and requests
// out: its owner hands in the work mode and the two step lists, and stores
// what the view signals. Which blocks show depends on the work mode: 0 a
// card saying the editor is off; 1 press and release; 2 release only; 3 press
// only; any other mode no block. Every mode but 0 ends with the save button,
// disabled while no device is present.
class MacroEditorView : public QWidget {
    Q_OBJECT
public:
    explicit MacroEditorView(QWidget* parent = nullptr);

    // The capture behind the mouse steps' "Capture" button and the screen
    // size their absolute X and Y are shown in. Not owned. Without one, or
    // with one that cannot capture here, the button is disabled and its
    // tooltip says why; without a screen size X and Y show the logical value.
    void setScreenCapture(ScreenCapture* capture);
    // Where the key picker reports each accepted key press (optional).
    void setKeySink(KeyboardGen::KeySink sink);

    void setKeyMode(int keyMode);
    // The two lists. Steps are shown at the data length their kind keeps;
    // only the person's edits are signalled back.
    void setPressEntries(const std::vector<protocol::MacroEntry>& entries);
    void setReleaseEntries(const std::vector<protocol::MacroEntry>& entries);
    void setNoDevice(bool noDevice);
    // Whether the shown lists may be changed and saved: not while they are
    // being read, nor before they were.
    void setEditable(bool editable);

    int keyMode() const { return keyMode_; }
    MacroBlock* pressBlock() const { return press_; }
    MacroBlock* releaseBlock() const { return release_; }
    QFrame* disabledCard() const { return disabledCard_; }
    QPushButton* saveButton() const { return save_; }

signals:
    // `position` counts from 0 in its list; `entry` is the whole new step.
    void pressEntryEdited(int position, const protocol::MacroEntry& entry);
    void releaseEntryEdited(int position, const protocol::MacroEntry& entry);
    void addPressRequested();
    void addReleaseRequested();
    void removePressRequested(int position);
    void removeReleaseRequested(int position);
    void saveRequested();

private:
    void showLayout();
    void refreshSteps();

    std::shared_ptr<MacroEditorContext> context_;
    std::vector<protocol::MacroEntry> pressEntries_;
    std::vector<protocol::MacroEntry> releaseEntries_;
    int keyMode_ = 0;
    bool noDevice_ = true;
    bool editable_ = true;
    QFrame* disabledCard_ = nullptr;
    MacroBlock* press_ = nullptr;
    MacroBlock* release_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace pttkeys
