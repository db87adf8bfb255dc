// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature_host.h"
#include "controller/observable.h"
#include "controller/product_type.h"
#include "controller/tab.h"
#include "controller/timing.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <vector>

template <typename T> class QPromise;

namespace pttkeys {

struct DeviceEvent;
struct ReadBackDifference;
class DeviceLink;
class DeviceSettings;
class HidBackend;
class Feature;
class KeyLighting;
class KeyModeConfig;
class LanguageSwitch;
class LegacyAssignment;
class MacroConfig;
class SystemRgb;
class QuickPresets;
class SafetyNet;
class WrittenValues;

// The screen state and the lifecycle: which device is connected and what it
// is, which button and tab are being edited; the scan that finds the device
// and the identification reads. Each subsystem's state and operations live
// in a feature object this controller owns and hands out. Everything lives
// on the UI thread; device traffic runs through the device link's queue.
class HomeController : public QObject, public FeatureHost {
    Q_OBJECT
public:
    explicit HomeController(HidBackend& backend, const Timing& timing = {},
                            QObject* parent = nullptr);
    ~HomeController() override;

    // ---- lifecycle --------------------------------------------------------
    // Registers the watchers and schedules onReady for after the first frame.
    void onInit();
    // First scan, then hot-plug subscription.
    void onReady();
    // Closes the handle; the features' text models go with the features.
    void onClose();

    // ---- screen state -----------------------------------------------------
    Observable<QString> productTitle;
    Observable<QString> buttonName1;
    Observable<QString> buttonName2;
    Observable<QString> buttonName3;
    Observable<QString> buttonName4;
    // How the screen names a button: "Key 2" on the multi-button screen, the
    // tab's own name ("PTT", "Vol+") on an older device's.
    QString buttonLabel(int button) const;
    Observable<int> productType{5};
    Observable<bool> showAllButtons{true};
    Observable<bool> noDevice{true};
    Observable<bool> isConnected{false};
    Observable<int> currentButton{0};
    Observable<int> keyCount{4};
    Observable<int> macroLen{8};
    Observable<int> selectedTab{0};

    // ---- features ---------------------------------------------------------
    KeyModeConfig& keyModeConfig() { return *keyModeConfig_; }
    DeviceSettings& deviceSettings() { return *deviceSettings_; }
    LegacyAssignment& legacyAssignment() { return *legacyAssignment_; }
    LanguageSwitch& language() { return *language_; }
    MacroConfig& macroConfig() { return *macroConfig_; }
    KeyLighting& keyLighting() { return *keyLighting_; }
    SystemRgb& systemRgb() { return *systemRgb_; }
    QuickPresets& quickPresets() { return *quickPresets_; }
    // Snapshots before actions that overwrite the device, and their undo.
    SafetyNet& safetyNet() { return *safetyNet_; }
    // The feature whose panel fills a tab (as the tab table names it); null
    // for none.
    Feature* featureOf(int tab) const;
    Feature* shownFeature() const { return featureOf(selectedTab()); }
    // The loop values and status colours this tool wrote, per device.
    WrittenValues& writtenValues() override { return *writtenValues_; }

    // ---- the person's edits ------------------------------------------------
    // Whether `button` holds edits that are not on the device (work mode and
    // loops, macros, lighting).
    bool hasUnsavedEdits(int button) const;
    // Whether the panel of `tab` holds edits for the button it shows.
    bool tabHasUnsavedEdits(int tab) const;
    // Whether every edit of `button` (of the panel of `tab`) already works on
    // the device, which has not stored it: a work mode chosen, not saved.
    bool editsAppliedNotStored(int button) const;
    bool tabEditsAppliedNotStored(int tab) const;
    bool anyUnsavedEdits() const;
    // Whether the device-wide settings (name, power, auto-shutdown, status
    // colours) hold edits.
    bool hasDeviceEdits() const;
    // The buttons with edits, in order.
    std::vector<int> buttonsWithEdits() const;
    // Drops every edit (of the given buttons, and the device-wide ones when
    // `deviceToo`): the screen shows what the device holds again.
    void discardAllEdits();
    void discardEdits(const std::vector<int>& buttons, bool deviceToo) override;
    // Saves every edit of every button and panel: each tab's frames, one
    // store to flash after them all, one read-back of what the device can
    // report, then the Device tab's values (kept as written) and an older
    // device's download. True when all went out and the device reports
    // what was written; whatever did not stays an edit.
    QCoro::Task<bool> saveAllEdits();
    // How many read-backs found the device holding something else than a
    // save wrote (each was told in red).
    int readBackDifferencesTold() const { return readBackDifferencesTold_; }

    // ---- device link ------------------------------------------------------
    // The handle, the I/O thread and the queue every exchange runs through.
    DeviceLink& deviceLink() override { return *link_; }
    const DeviceLink& deviceLink() const { return *link_; }
    const Timing& timing() const;
    // The scan: find, open and identify the device. Requests that arrive
    // while a scan runs are merged into one more scan after it.
    QCoro::Task<void> loadConnectedDevices();
    void handleDeviceError();
    // A hot-plug notification, as the notifier passes it on.
    void onHotplugEvent(const DeviceEvent& event);

    // ---- identification ---------------------------------------------------
    QCoro::Task<bool> readKeyCount();
    QCoro::Task<bool> readMacroLen();
    // Labels of the product type; type 6 identifies the device again. A
    // new identification starts at the first button and tab; `keepPlace`
    // (a language switch naming the same product anew) keeps them.
    void setProductType(int type, bool keepPlace = false);
    // The connected product has the multi-button layout and its settings.
    bool isMultiButton() const { return hasButtonSettings(productType()); }
    // The connected device told it is a multi-button one (whatever product
    // the menu has chosen since).
    bool foundMultiButton() const { return foundMultiButton_; }

    // ---- what the screen asks for -------------------------------------------
    // A tab was tapped, even the selected one: select it, read its settings.
    void changeTab(int index);
    // A key chip was tapped: edit that button, read its settings.
    void switchKey(int index);
    // A product menu entry was chosen.
    void chooseProduct(int type);
    // Reads what the selected tab shows for the current button.
    QCoro::Task<void> _readSettings();
    // _readSettings, then the device-wide values of the selected tab's
    // feature, all queued without waiting.
    void readShownTab() override;

    // ---- state for tests and the screen -----------------------------------
    // No operation queued or running, no scan running or waiting.
    bool isIdle() const;
    int scanCount() const { return scanCount_; }
    HidBackend& backend() { return backend_; }

    // Asks the screen's frame (header, tabs, key selector, badges) to
    // refresh from the screen state. Features tell their own panels.
    void update() override { emit updated(); }
    void showToast(const QString& text, ToastKind kind) override {
        emit toastRequested(text, kind);
    }
    // The green success toast of frames that went out, unless the device
    // has stopped answering: then the red word that it did not answer.
    void showSentToast(const QString& successText) override;

    // ---- what the features see of this controller ---------------------------
    int connectedProduct() const override { return productType(); }
    int buttonCount() const override { return keyCount(); }
    int macroSlots() const override { return macroLen(); }
    QCoro::Task<bool> storeToFlash() override;
    QCoro::Task<bool> storeAndReadBack(std::vector<WrittenSetting> written) override;
    Observable<int>& editedButton() override { return currentButton; }
    Tab shownTab() const override { return static_cast<Tab>(selectedTab()); }
    void nameProduct(bool keepPlace) override { setProductType(productType(), keepPlace); }
    void deviceWasReset() override;

signals:
    void updated();
    void toastRequested(const QString& text, pttkeys::ToastKind kind);
    void scanFinished();
    void scansIdle();
    // An edit was made, saved or dropped somewhere.
    void editsChanged();
    // Another button is being edited (currentButton changed).
    void currentButtonChanged();

private:
    QCoro::Task<void> scanOnce();
    // Another device was found: what was known of the last one goes.
    void forgetDeviceValues();
    std::vector<Feature*> features() const;
    // True when a read-back found nothing different; otherwise tells the
    // differences in red.
    bool nothingDiffers(const std::vector<ReadBackDifference>& differences);

    HidBackend& backend_;
    std::unique_ptr<DeviceLink> link_;
    bool scanRunning_ = false;
    bool scanPending_ = false;
    // Callers merged into the running scan, told when no scan runs.
    std::vector<std::shared_ptr<QPromise<void>>> idleWaiters_;
    int scanCount_ = 0;
    int readBackDifferencesTold_ = 0;
    int delayedScans_ = 0;
    bool closed_ = false;
    // The interface the last scan opened; another one is another device.
    QString devicePath_;
    bool foundMultiButton_ = false;
    // Built before the features, which use it.
    WrittenValues* writtenValues_;
    // Children of this object; built after the link, which they use.
    KeyModeConfig* keyModeConfig_;
    DeviceSettings* deviceSettings_;
    LegacyAssignment* legacyAssignment_;
    LanguageSwitch* language_;
    MacroConfig* macroConfig_;
    KeyLighting* keyLighting_;
    SystemRgb* systemRgb_;
    QuickPresets* quickPresets_;
    SafetyNet* safetyNet_;
    std::array<Feature*, kTabCount> tabFeatures_{};
};

} // namespace pttkeys
