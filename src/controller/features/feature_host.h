// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/observable.h"
#include "controller/settings/written_setting.h"
#include "controller/tab.h"

#include <QCoroTask>
#include <vector>

class QString;

namespace pttkeys {

class DeviceLink;
class WrittenValues;

enum class ToastKind { success, failure };

// What a feature may use of the screen that hosts it: the device link, what
// the device is and which button is being edited, the values this tool wrote
// to it, the store to flash, and the way to tell the person how an action
// went. Features never see the controller behind it.
class FeatureHost {
public:
    virtual ~FeatureHost() = default;

    // ---- the device --------------------------------------------------------
    // The queue every exchange runs through.
    virtual DeviceLink& deviceLink() = 0;
    // The loop values and status colours this tool wrote, per device.
    virtual WrittenValues& writtenValues() = 0;
    // What the connected device is (a product number) and its size.
    virtual int connectedProduct() const = 0;
    virtual int buttonCount() const = 0;
    virtual int macroSlots() const = 0;
    // Store to flash: what every save ends with.
    virtual QCoro::Task<bool> storeToFlash() = 0;
    // The end of a save: the store to flash, then a read of each setting in
    // `written` the device can report. True when the store went out and the
    // device reports what was written; a difference is told in red, naming
    // the button, the setting and both values.
    virtual QCoro::Task<bool> storeAndReadBack(std::vector<WrittenSetting> written) = 0;

    // ---- the screen --------------------------------------------------------
    // The button being edited; features watch it to show that button.
    virtual Observable<int>& editedButton() = 0;
    virtual Tab shownTab() const = 0;
    // Reads what the selected tab shows, queued without waiting.
    virtual void readShownTab() = 0;
    // The frame (header, tabs, key selector) refreshes from the screen state.
    virtual void update() = 0;
    // The product's title and button names in the current language; a new
    // identification starts at the first button and tab unless `keepPlace`.
    virtual void nameProduct(bool keepPlace) = 0;
    // Drops the edits of `buttons` (and the device-wide ones when
    // `deviceToo`) in every feature.
    virtual void discardEdits(const std::vector<int>& buttons, bool deviceToo) = 0;
    // A factory reset went through: what the screen shows is read again.
    virtual void deviceWasReset() = 0;

    // ---- telling the person --------------------------------------------------
    virtual void showToast(const QString& text, ToastKind kind) = 0;
    // The success toast of frames that went out, unless the device has
    // stopped answering: then the word that it did not answer.
    virtual void showSentToast(const QString& successText) = 0;
};

} // namespace pttkeys
