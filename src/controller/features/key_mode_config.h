// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "controller/observable.h"
#include "controller/text_field_model.h"

#include <QStringList>
#include <cstdint>

namespace pttkeys {

// The work mode of the current button (multi-button devices) with its loop
// interval and count: read on every button or tab change, written from the
// "Key Config" tab. Writes take the button and values when they are asked
// for, so a later change of button cannot redirect a write still queued.
class KeyModeConfig : public Feature {
    Q_OBJECT
public:
    explicit KeyModeConfig(HomeController& home);

    Observable<int> keyMode{1};
    Observable<std::int64_t> macroLoopInterval{100};
    Observable<std::int64_t> macroLoopCount{1};
    // The edit fields' texts; they live as long as this feature. While a
    // person types they hold the typed text; the values above are already
    // the clamped numbers that a write would send.
    TextFieldModel* const macroLoopIntervalText;
    TextFieldModel* const macroLoopCountText;

    static QStringList keyModeNames();

    // Every operation's result says whether its frames went out (and, for
    // the read, whether a good reply came back).
    QCoro::Task<bool> readKeyMode();
    QCoro::Task<bool> writeKeyMode();
    QCoro::Task<bool> writeMacroLoopInterval();
    QCoro::Task<bool> writeMacroLoopCount();
    // The Key Config save: mode, the loop values the mode uses, then flash.
    QCoro::Task<bool> saveKeyModeConfig();

    void setKeyMode(int mode);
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
};

} // namespace pttkeys
