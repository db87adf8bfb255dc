// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "controller/model/layered.h"
#include "controller/observable.h"
#include "controller/text_field_model.h"

#include <QStringList>
#include <cstdint>
#include <map>

namespace pttkeys {

// The work mode of each button (multi-button devices) with its loop interval
// and count. The mode is read on every button or tab change; the loop values
// cannot be read back, so what the tool last wrote stands for them (kept per
// device) and "not known" where it never wrote any. Every operation takes its
// button when it is asked for, so a later change of button cannot redirect a
// write still queued, and a reply lands on the button it was asked for.
class KeyModeConfig : public Feature {
    Q_OBJECT
public:
    KeyModeConfig(FeatureHost& host, QObject* parent);

    // The current button's values as the screen shows them.
    int keyMode() const { return keyMode_(); }
    std::int64_t macroLoopInterval() const { return macroLoopInterval_(); }
    std::int64_t macroLoopCount() const { return macroLoopCount_(); }
    // The edit fields' texts; they live as long as this feature. While a
    // person types they hold the typed text; the values above are already
    // the clamped numbers that a write would send.
    TextFieldModel* const macroLoopIntervalText;
    TextFieldModel* const macroLoopCountText;

    static QStringList keyModeNames();

    struct Values {
        int mode = 1;
        std::int64_t interval = 100;
        std::int64_t count = 1;
    };
    // What a button shows (edits over the device's values, else the values a
    // save would send).
    Values shownFor(int button) const;
    // The work mode the device reported or was sent for `button`, if any.
    std::optional<int> deviceMode(int button) const;
    // Loop values the tool wrote to this device (this session or before);
    // nothing where it never wrote one.
    std::optional<std::int64_t> writtenInterval(int button) const;
    std::optional<std::int64_t> writtenCount(int button) const;
    // Whether `button` holds a loop value the person set and no write has
    // taken to the device yet.
    bool intervalEdited(int button) const;
    bool countEdited(int button) const;

    // Every operation's result says whether its frames went out (and, for
    // the read, whether a good reply came back). A write is one of its own:
    // once out, an edit of that value has reached the device.
    QCoro::Task<bool> readKeyMode(int button);
    QCoro::Task<bool> writeKeyMode(int button, int mode);
    QCoro::Task<bool> writeMacroLoopInterval(int button, std::int64_t interval);
    QCoro::Task<bool> writeMacroLoopCount(int button, std::int64_t count);
    // The Key Config save: mode, the loop values the mode uses, then flash.
    QCoro::Task<bool> saveKeyModeConfig();

    // The person's edits of the current button.
    void setKeyMode(int mode);
    // A mode chosen on the screen: an edit of the current button, sent at
    // once so the device works in it, and kept as an edit until a save
    // stores it to flash.
    QCoro::Task<bool> applyKeyMode(int mode);
    // Whether the device works in the edited mode of `button` (it went out)
    // but has not stored it.
    bool modeAppliedNotStored(int button) const;
    bool editsAppliedNotStored(int button) const override;
    // Clamp to 0..4294967295 and 1..4294967295 and rewrite the field text.
    void setMacroLoopInterval(std::int64_t value);
    void setMacroLoopCount(std::int64_t value);
    // Typed text: kept as it is in the field, its value (text that is not
    // a number counts as 100 and 1) clamped for the writes.
    void setMacroLoopIntervalFromText(const QString& text);
    void setMacroLoopCountFromText(const QString& text);
    // Editing ended (or a save is about to read the values): both fields
    // show the clamped numbers that the writes send.
    void finishLoopTextEditing();

    QCoro::Task<void> readForButton() override;
    bool hasEdits(int button) const override;
    void discardEdits(int button) override;
    QCoro::Task<std::optional<WrittenEdits>> writeEdits(int button) override;
    // Another device: nothing of it is known yet. Edits stay until saved
    // or dropped.
    void forgetDevice();

private:
    struct ButtonMode {
        Layered<int> mode;
        Layered<std::int64_t> interval;
        Layered<std::int64_t> count;
    };
    ButtonMode& at(int button) { return buttons_[button]; }
    void showCurrent();
    // Something of a button changed: the shown values follow, telling the
    // screen when they changed, and `editsChanged` when `editsToo`.
    void touched(bool editsToo);
    // One value's frame each, as part of a save or of a write of its own:
    // once it is out the device holds the value.
    QCoro::Task<bool> sendMode(int button, int mode);
    QCoro::Task<bool> sendInterval(int button, std::int64_t interval);
    QCoro::Task<bool> sendCount(int button, std::int64_t count);
    void editsReachedDevice() override { touched(true); }
    // The loop values the tool wrote before come back for the buttons that
    // know none this session.
    void takeWrittenValues();
    // The frames of a save: the mode, the loop values it uses or that were
    // edited.
    QCoro::Task<std::optional<WrittenEdits>> writeButton(int button, Values values);

    Observable<int> keyMode_{1};
    Observable<std::int64_t> macroLoopInterval_{100};
    Observable<std::int64_t> macroLoopCount_{1};
    // Whether the current button's loop values were ever written by this
    // tool, and whether they are edits not sent yet: the screen says where
    // the shown ones come from.
    Observable<bool> intervalKnown_{false};
    Observable<bool> countKnown_{false};
    Observable<bool> intervalEdited_{false};
    Observable<bool> countEdited_{false};
    std::map<int, ButtonMode> buttons_;
};

} // namespace pttkeys
