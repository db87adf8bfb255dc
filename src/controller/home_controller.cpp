// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/home_controller.h"

#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/language_switch.h"
#include "controller/features/legacy_assignment.h"
#include "controller/features/macro_config.h"
#include "controller/features/quick_presets.h"
#include "controller/features/system_rgb.h"
#include "controller/permission_advice.h"
#include "controller/profile/safety_net.h"
#include "controller/translate.h"
#include "device/device_manager.h"

#include <QTimer>

namespace pttkeys {

HomeController::HomeController(HidBackend& backend, const Timing& timing, QObject* parent)
    : QObject(parent), productTitle(translated("product (microphone)")),
      buttonName1(translated("PTT")), buttonName2(translated("PTT2")),
      buttonName3(translated("Vol+")), buttonName4(translated("Vol-")), backend_(backend),
      link_(backend, timing), keyModeConfig_(new KeyModeConfig(*this)),
      deviceSettings_(new DeviceSettings(*this)), legacyAssignment_(new LegacyAssignment(*this)),
      language_(new LanguageSwitch(*this)), macroConfig_(new MacroConfig(*this)),
      keyLighting_(new KeyLighting(*this)), systemRgb_(new SystemRgb(*this)),
      quickPresets_(new QuickPresets(*this)),
      safetyNet_(new SafetyNet(*this, SnapshotStore(), true, this)) {
    connect(&link_, &DeviceLink::openFailed, this, [this] {
        // A refused node has a fix the person can apply; say so instead of
        // the bare failure.
        const QString denied = link_.deniedNode();
        showToast(denied.isEmpty() ? translated("Opening device failed!")
                                   : PermissionAdvice::toastText(denied),
                  ToastKind::failure);
    });
    // Something escaped an operation: the device may be gone; the action
    // buttons stay enabled so a person can try again.
    connect(&link_, &DeviceLink::operationFailed, this, [this] {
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

    // A button carries either typed text or picked keys: the first character
    // typed into either text discards the picked keys.
    LegacyAssignment& legacy = legacyAssignment();
    legacy.hasKeyDownText.watch([&legacy](bool has) {
        if (has)
            legacy.cleanSelectKeys();
    });
    legacy.hasKeyUpText.watch([&legacy](bool has) {
        if (has)
            legacy.cleanSelectKeys();
    });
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
    link_.shutdown();
}

void HomeController::handleDeviceError() {
    isConnected.set(false);
    noDevice.set(true);
    update();
}

void HomeController::showSentToast(const QString& successText) {
    if (link_.notResponding())
        showToast(translated(kSentWithoutAnswer), ToastKind::failure);
    else
        showToast(successText, ToastKind::success);
}

bool HomeController::isIdle() const {
    return link_.isIdle() && !scanRunning_ && delayedScans_ == 0;
}

} // namespace pttkeys
