#pragma once

#include "controller/device_link.h"
#include "controller/observable.h"
#include "controller/system_rgb_config.h"
#include "controller/text_field_model.h"
#include "keys/key_selection.h"
#include "protocol/macro_entry.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace pttkeys {

struct DeviceEvent;

enum class ToastKind { success, failure };

// The one object that owns every piece of state and every device operation.
// All of it lives on the UI thread; device traffic runs through one queue,
// one operation at a time, while the blocking HID calls wait on the I/O
// thread.
class HomeController : public QObject {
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
    // Releases the text-field models and closes the handle.
    void onClose();

    // ---- fields -----------------------------------------------------------
    Observable<QString> productTitle;
    Observable<QString> buttonName1;
    Observable<QString> buttonName2;
    Observable<QString> buttonName3;
    Observable<QString> buttonName4;
    Observable<int> workMode{0};
    Observable<int> productType{5};
    Observable<bool> showAllButtons{true};
    Observable<bool> noDevice{true};
    TextFieldModel* keyDownText = nullptr;
    TextFieldModel* keyUpText = nullptr;
    Observable<bool> hasKeyDownText{false};
    Observable<bool> hasKeyUpText{false};
    Observable<bool> hexMode{false};
    Observable<bool> isConnected{false};
    Observable<int> currentButton{0};
    Observable<int> keyMode{1};
    Observable<std::int64_t> macroLoopInterval{100};
    Observable<std::int64_t> macroLoopCount{1};
    TextFieldModel* macroLoopIntervalText = nullptr;
    TextFieldModel* macroLoopCountText = nullptr;
    Observable<std::vector<protocol::MacroEntry>> pressMacroEntries;
    Observable<std::vector<protocol::MacroEntry>> releaseMacroEntries;
    Observable<int> keyCount{4};
    Observable<int> macroLen{8};
    Observable<int> rgbMode{0};
    Observable<std::uint32_t> rgbColor{0xFFFFFFFF}; // ARGB, opaque white
    Observable<int> autoShutdown{0};
    Observable<int> rgbBrightness{5};
    Observable<int> rgbDelay{500};
    Observable<SystemRgbConfig> systemRgb{SystemRgbConfig{}};
    Observable<int> selectedTab{0};
    Observable<QString> btAddress;
    Observable<int> blePower{5};
    Observable<QString> bleName;

    // ---- device link ------------------------------------------------------
    // The handle, the I/O thread and the queue every exchange runs through.
    DeviceLink& deviceLink() { return link_; }
    const DeviceLink& deviceLink() const { return link_; }
    const Timing& timing() const { return link_.timing(); }
    // The scan: find, open and identify the device. Requests that arrive
    // while a scan runs are merged into one more scan after it.
    QCoro::Task<void> loadConnectedDevices();
    void handleDeviceError();

    // ---- identification ---------------------------------------------------
    QCoro::Task<bool> readKeyCount();
    QCoro::Task<bool> readMacroLen();
    void setProductType(int type);

    // ---- key mode ---------------------------------------------------------
    QCoro::Task<bool> readKeyMode();

    // ---- key work mode, loop settings, device parameters and control ------
    // Writes take the button and values when they are asked for. Every
    // operation's result says whether its frames went out (and, for reads,
    // whether a good reply came back).
    static QStringList keyModeNames();
    QCoro::Task<bool> writeKeyMode();
    QCoro::Task<bool> writeMacroLoopInterval();
    QCoro::Task<bool> writeMacroLoopCount();
    void setKeyMode(int mode);
    // Clamp to 0..4294967295 and 1..4294967295 and rewrite the field text.
    void setMacroLoopInterval(std::int64_t value);
    void setMacroLoopCount(std::int64_t value);
    // Typed text; text that is not a number counts as 100 and 1.
    void setMacroLoopIntervalFromText(const QString& text);
    void setMacroLoopCountFromText(const QString& text);
    // The Key Config save: mode, the loop values the mode uses, then flash.
    QCoro::Task<bool> saveKeyModeConfig();

    QCoro::Task<bool> readBtAddress();
    QCoro::Task<bool> readBlePower();
    QCoro::Task<bool> readBleName();
    QCoro::Task<bool> readAutoShutdown();
    QCoro::Task<bool> writeBlePower();
    QCoro::Task<bool> writeBleName(QString name);
    QCoro::Task<bool> writeAutoShutdown();
    // Typed text; text that is not a number counts as 0.
    void setAutoShutdownFromText(const QString& text);
    QCoro::Task<bool> restartDevice();
    QCoro::Task<bool> shutdownDevice();
    // Store to flash, after a 300 ms pause inside its operation.
    QCoro::Task<bool> saveSettings();
    // The Device tab's saves: the restart runs only when the write went out.
    QCoro::Task<bool> saveBlePowerAndRestart();
    QCoro::Task<bool> saveBleNameAndRestart();
    // Confirmed by a reply with the write direction; toasts either outcome.
    // On success the key settings and what the visible tab shows are read
    // again, queued behind the reset.
    QCoro::Task<bool> factoryReset();
    // The Device tab's reads, each queued at once without waiting: address,
    // power, name, auto-shutdown.
    void readDeviceTabSettings();
    // ---- end of key work mode and device settings -------------------------

    // ---- legacy assignment (home_controller_legacy.cpp) -------------------
    // Older devices hold one assignment per button: picked keys or two texts,
    // and a work mode. The texts are cut at this many characters.
    static constexpr int kLegacyTextLimit = 200;
    // Reads the current button's assignment into the edit; true when a reply
    // was decoded. A failed read reopens the handle.
    QCoro::Task<bool> getSetting();
    // Downloads the edit to the current button; true when the frame was
    // written. Toasts the outcome; writes nothing when the edit is empty or
    // cannot be encoded.
    QCoro::Task<bool> sendData();
    // Drops the picked keys and both texts.
    void cleanAllData();
    // The legacy screen's edits.
    void selectLegacyButton(int index);
    void setWorkMode(int mode);
    void setHexMode(bool on);
    void editKeyDownText(const QString& text);
    void editKeyUpText(const QString& text);
    // ---- end of legacy assignment -----------------------------------------
    void cleanSelectKeys();

    // ---- key selection (home_controller_selection.cpp) --------------------
    // The five key tables the legacy screen shows, each built from the
    // Chinese-layout catalogue when first read, and the keys picked for a
    // legacy assignment. KeySelection keeps the marks and the lists in step.
    KeyboardEntityLists& mouseKeyboardEntityLists();
    KeyboardEntityLists& computerKeyboardEntityLists();
    KeyboardEntityLists& alphabetKeyboardEntityLists();
    KeyboardEntityLists& navigationKeyboardEntityLists();
    KeyboardEntityLists& numericKeyboardEntityLists();
    const QList<KeyboardEntityPtr>& selectedKeys() const;
    const QList<KeyboardEntityPtr>& selectedSpecialKeys() const;
    // Fresh tables of one language, nothing selected; the lists keep theirs.
    void replaceKeyTables(KeyTableVariant variant);
    // A key was clicked on an on-screen keyboard (its mark already flipped).
    void getKey(int type, const KeyboardEntityPtr& entity);
    // Decoding a stored assignment; these do not signal an update.
    void selectKey(KeyboardEntityLists& lists, const QString& hid);
    void selectSpecialKey(const QString& hid);
    void _procMod(int modifiers);
    static bool isSpecialKey(const QString& name);
    void clearSelection(KeyboardEntityLists& lists);
    void clearEqualSelection(KeyboardEntityLists& lists, const KeyboardEntity& entity);
    void clearNotEqualSelection(KeyboardEntityLists& lists, const KeyboardEntity& entity);
    void _gather(const KeyboardEntityLists& lists);
    void _clrBut(TypeLayout keep);

    // ---- home screen and language (home_controller_screen.cpp,
    //      home_controller_language.cpp) -------------------------------------
    // A tab was tapped, even the selected one: select it, read its settings.
    void changeTab(int index);
    // A key chip was tapped: edit that button, read its settings.
    void switchKey(int index);
    // A product menu entry was chosen.
    void chooseProduct(int type);
    // Reads what the selected tab shows for the current button.
    QCoro::Task<void> _readSettings();
    // The header's "Language": toggles English and Chinese and tells the
    // device; from Arabic it leads to English.
    void switchLanguage();
    // Queues the device language command: v is 1 for Chinese, 2 for English.
    QCoro::Task<bool> settingLanguage(int v);
    void _setEN();
    void _setCN();
    // At start-up: English key tables for an English window.
    void matchKeyTablesToStartLanguage();

    // ---- state for tests and the screen -----------------------------------
    // No operation queued or running, no scan running or waiting.
    bool isIdle() const;
    int scanCount() const { return scanCount_; }
    HidBackend& backend() { return backend_; }

    // Asks every view to refresh from the fields.
    void update() { emit updated(); }
    void showToast(const QString& text, ToastKind kind) { emit toastRequested(text, kind); }

signals:
    void updated();
    void toastRequested(const QString& text, pttkeys::ToastKind kind);
    void scanFinished();
    void scansIdle();

private:
    QCoro::Task<void> scanOnce();
    void onHotplugEvent(const DeviceEvent& event);

    HidBackend& backend_;
    DeviceLink link_;
    bool scanRunning_ = false;
    bool scanPending_ = false;
    int scanCount_ = 0;
    int delayedScans_ = 0;
    bool closed_ = false;
    KeySelection keySelection_;
};

} // namespace pttkeys
