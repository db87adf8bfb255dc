// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/home_controller.h"

#include "controller/busy_device_retry.h"
#include "controller/device_link.h"
#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/language_switch.h"
#include "controller/features/legacy_assignment.h"
#include "controller/features/macro_config.h"
#include "controller/features/quick_presets.h"
#include "controller/features/system_rgb.h"
#include "controller/model/written_values.h"
#include "controller/permission_advice.h"
#include "controller/profile/safety_net.h"
#include "controller/settings/read_back.h"
#include "controller/tab_table.h"
#include "controller/translate.h"
#include "device/device_manager.h"

#include <QTimer>
#include <algorithm>

namespace pttkeys {

namespace {

// The connected device's Bluetooth address, read for the values this tool
// kept for it; only a multi-button device has one to give.
QCoro::Task<void> readAddressOf(HomeController* home) {
    if (!hasButtonSettings(home->productType()))
        co_return;
    auto reading = home->deviceSettings().readBtAddress();
    co_await reading;
}

} // namespace

HomeController::HomeController(HidBackend& backend, const Timing& timing, QObject* parent)
    : QObject(parent), productTitle(translated("product (microphone)")),
      buttonName1(translated("PTT")), buttonName2(translated("PTT2")),
      buttonName3(translated("Vol+")), buttonName4(translated("Vol-")), backend_(backend),
      link_(std::make_unique<DeviceLink>(backend, timing)), writtenValues_(new WrittenValues(this)),
      keyModeConfig_(new KeyModeConfig(*this, this)),
      deviceSettings_(new DeviceSettings(*this, this)),
      legacyAssignment_(new LegacyAssignment(*this, this)),
      language_(new LanguageSwitch(*this, *legacyAssignment_, this)),
      macroConfig_(new MacroConfig(*this, this)), keyLighting_(new KeyLighting(*this, this)),
      systemRgb_(new SystemRgb(*this, this)),
      quickPresets_(new QuickPresets(*this, *macroConfig_, this)),
      safetyNet_(new SafetyNet(*this, SnapshotStore(), true, this)) {
    for (const TabRow& row : tabRows())
        tabFeatures_[static_cast<std::size_t>(row.tab)] = row.feature(*this);
    writtenValues_->setAddressReader([this] { return readAddressOf(this); });
    connect(link_.get(), &DeviceLink::openFailed, this, [this] {
        // A refused node has a fix the person can apply; say so instead of
        // the bare failure.
        const QString denied = link_->deniedNode();
        const QString busy = link_->busyWith();
        showToast(!busy.isEmpty()    ? translated("The device is in use by %1").arg(busy)
                  : denied.isEmpty() ? translated("Opening device failed!")
                                     : PermissionAdvice::toastText(denied),
                  ToastKind::failure);
    });
    for (Feature* feature : features())
        connect(feature, &Feature::editsChanged, this, &HomeController::editsChanged);
    currentButton.watch([this](int) { emit currentButtonChanged(); });
    // Something escaped an operation: the device may be gone; the action
    // buttons stay enabled so a person can try again.
    connect(link_.get(), &DeviceLink::operationFailed, this, [this] {
        isConnected.set(false);
        update();
    });
}

HomeController::~HomeController() {
    onClose();
}

void HomeController::onInit() {
    // "After the first frame": a zero timer runs once the window has been
    // shown and painted by the event loop.
    QTimer::singleShot(0, this, &HomeController::onReady);
    // The window waits for a device another program holds.
    new BusyDeviceRetry(*this);

    // A button carries either typed text or picked keys: the first character
    // typed into either text discards the picked keys.
    legacyAssignment().dropPickedKeysWhenTyping();
}

void HomeController::onReady() {
    startDetached(loadConnectedDevices());
    connect(&DeviceManager::instance(), &DeviceManager::eventAccepted, this,
            &HomeController::onHotplugEvent, Qt::UniqueConnection);
}

void HomeController::onHotplugEvent(const DeviceEvent& event) {
    if (event.kind == EventType::add) {
        // Give the new device time to enumerate all of its interfaces.
        ++delayedScans_;
        QTimer::singleShot(timing().hotplugDelay, this, [this] {
            --delayedScans_;
            startDetached(loadConnectedDevices());
        });
    } else {
        startDetached(loadConnectedDevices());
    }
}

void HomeController::onClose() {
    if (closed_)
        return;
    closed_ = true;
    link_->shutdown();
}

void HomeController::handleDeviceError() {
    isConnected.set(false);
    noDevice.set(true);
    update();
}

const Timing& HomeController::timing() const {
    return link_->timing();
}

QCoro::Task<bool> HomeController::storeToFlash() {
    auto storing = deviceSettings_->saveSettings();
    co_return co_await storing;
}

QCoro::Task<bool> HomeController::storeAndReadBack(std::vector<WrittenSetting> written) {
    auto storing = storeToFlash();
    if (!co_await storing)
        co_return false;
    auto reading = readBack(*this, std::move(written));
    const std::vector<ReadBackDifference> differences = co_await reading;
    co_return nothingDiffers(differences);
}

bool HomeController::nothingDiffers(const std::vector<ReadBackDifference>& differences) {
    if (differences.empty())
        return true;
    ++readBackDifferencesTold_;
    showToast(describeReadBack(*this, differences), ToastKind::failure);
    return false;
}

void HomeController::deviceWasReset() {
    // Follow-ups of the reset, queued behind it: the screen still shows the
    // values from before the reset. A multi-button device reads again what
    // the visible tab shows; it never answers the older devices' key read,
    // which would only time out and reopen the handle.
    if (isMultiButton())
        readShownTab();
    else
        startDetached(legacyAssignment_->getSetting());
}

void HomeController::showSentToast(const QString& successText) {
    if (link_->notResponding())
        showToast(translated(kSentWithoutAnswer), ToastKind::failure);
    else
        showToast(successText, ToastKind::success);
}

std::vector<Feature*> HomeController::features() const {
    return {keyModeConfig_, macroConfig_,    keyLighting_,
            systemRgb_,     deviceSettings_, legacyAssignment_};
}

bool HomeController::hasUnsavedEdits(int button) const {
    for (Feature* feature : features())
        if (feature->perButton() && feature->hasEdits(button))
            return true;
    return false;
}

Feature* HomeController::featureOf(int tab) const {
    if (tab < 0 || tab >= kTabCount)
        return nullptr;
    return tabFeatures_[static_cast<std::size_t>(tab)];
}

bool HomeController::tabHasUnsavedEdits(int tab) const {
    const Feature* shown = featureOf(tab);
    return shown && shown->hasEdits(currentButton());
}

bool HomeController::editsAppliedNotStored(int button) const {
    bool any = false;
    for (Feature* feature : features()) {
        if (!feature->perButton() || !feature->hasEdits(button))
            continue;
        if (!feature->editsAppliedNotStored(button))
            return false;
        any = true;
    }
    return any;
}

bool HomeController::tabEditsAppliedNotStored(int tab) const {
    const Feature* shown = featureOf(tab);
    return shown && shown->hasEdits(currentButton()) &&
           shown->editsAppliedNotStored(currentButton());
}

std::vector<int> HomeController::buttonsWithEdits() const {
    std::vector<int> buttons;
    for (int button = 0; button < keyCount(); ++button)
        if (hasUnsavedEdits(button))
            buttons.push_back(button);
    return buttons;
}

bool HomeController::hasDeviceEdits() const {
    return systemRgb_->hasEdits(0) || deviceSettings_->hasEdits(0);
}

bool HomeController::anyUnsavedEdits() const {
    return !buttonsWithEdits().empty() || hasDeviceEdits();
}

void HomeController::discardEdits(const std::vector<int>& buttons, bool deviceToo) {
    for (Feature* feature : features()) {
        if (feature->perButton()) {
            for (int button : buttons)
                feature->discardEdits(button);
        } else if (deviceToo) {
            feature->discardEdits(0);
        }
    }
}

void HomeController::discardAllEdits() {
    std::vector<int> buttons;
    for (int button = 0; button < keyCount(); ++button)
        buttons.push_back(button);
    discardEdits(buttons, true);
}

QCoro::Task<bool> HomeController::saveAllEdits() {
    // First the frames of every feature that ends its saves with the store,
    // one feature and one button after another; a failure stops nothing
    // else, and its edit stays.
    bool all = true;
    std::vector<WrittenEdits> written;
    for (Feature* feature : features()) {
        if (!feature->storesToFlash())
            continue;
        const int buttons = feature->perButton() ? keyCount() : 1;
        for (int button = 0; button < buttons; ++button) {
            if (!feature->hasEdits(button))
                continue;
            auto writing = feature->writeEdits(button);
            std::optional<WrittenEdits> done = co_await writing;
            if (done)
                written.push_back(std::move(*done));
            else
                all = false;
        }
    }
    // One store for them all, then one read-back; an edit is saved when the
    // device reports what its frames wrote.
    if (!written.empty()) {
        std::vector<WrittenSetting> settings;
        for (const WrittenEdits& edits : written)
            settings.insert(settings.end(), edits.settings.begin(), edits.settings.end());
        auto storing = storeToFlash();
        if (co_await storing) {
            auto reading = readBack(*this, settings);
            const std::vector<ReadBackDifference> differences = co_await reading;
            for (const WrittenEdits& edits : written) {
                const bool kept = std::none_of(
                    edits.settings.begin(), edits.settings.end(), [&](const WrittenSetting& w) {
                        return std::any_of(
                            differences.begin(), differences.end(),
                            [&](const ReadBackDifference& d) { return concerns(d, w); });
                    });
                if (kept && edits.markSaved)
                    edits.markSaved();
            }
            all = nothingDiffers(differences) && all;
        } else {
            all = false;
        }
    }
    // Then what the device keeps as it is written (and restarts for).
    for (Feature* feature : features()) {
        if (feature->storesToFlash())
            continue;
        const int buttons = feature->perButton() ? keyCount() : 1;
        for (int button = 0; button < buttons; ++button) {
            auto saving = feature->saveEdits(button);
            all = co_await saving && all;
        }
    }
    co_return all;
}

void HomeController::forgetDeviceValues() {
    writtenValues_->forgetDevice();
    keyModeConfig_->forgetDevice();
    macroConfig_->forgetDevice();
    keyLighting_->forgetDevice();
    systemRgb_->forgetDevice();
    deviceSettings_->forgetDevice();
}

bool HomeController::isIdle() const {
    return link_->isIdle() && !scanRunning_ && delayedScans_ == 0;
}

} // namespace pttkeys
