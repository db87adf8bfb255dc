// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/settings/setting_operations.h"

#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/features/system_rgb.h"
#include "controller/home_controller.h"
#include "controller/model/written_values.h"
#include "controller/profile/macro_slot_copy.h"
#include "controller/profile/profile_limits.h"

#include <cstring>

namespace pttkeys {

// The references lead to the controller's features, so `home` must outlive this object. The macro
// copies, in contrast, belong to this object: another SettingFeatures starts without any.
SettingFeatures::SettingFeatures(HomeController& home)
    : modes(home.keyModeConfig()), macros(home.macroConfig()), lighting(home.keyLighting()),
      device(home.deviceSettings()), status(home.systemRgb()), home_(home) {}

QCoro::Task<void> SettingFeatures::learnDevice() {
    auto learning = home_.writtenValues().learnDevice();
    co_await learning;
}

QCoro::Task<bool> SettingFeatures::readMacroCopy(int button) {
    auto reading = MacroSlotCopy::read(home_, button);
    const std::optional<MacroSlotCopy::Lists> lists = co_await reading;
    // A failed read leaves an earlier copy of this button in place. readSetting() then reports no
    // answer, but heldSetting() would still give the older lists.
    if (!lists)
        co_return false;
    copies_[button] = MacroLists{lists->press, lists->release};
    co_return true;
}

// Looks up without inserting, so asking about a button that was never copied leaves the map as it
// was. The empty result becomes an unknown value in settingValue().
std::optional<MacroLists> SettingFeatures::macroCopy(int button) const {
    const auto found = copies_.find(button);
    if (found == copies_.end())
        return std::nullopt;
    return found->second;
}

QCoro::Task<bool> SettingFeatures::writeMacroCopy(int button, MacroLists lists) {
    // Done before the write, so that the copy kept afterwards has the same form as the lists that
    // were sent.
    MacroSlotCopy::asCopied(lists.press);
    MacroSlotCopy::asCopied(lists.release);
    auto writing = MacroSlotCopy::write(home_, button, {lists.press, lists.release});
    const bool sent = co_await writing;
    // What the macro feature read of this button is no longer what the
    // device holds.
    macros.forgetLists(button);
    // Only a write that went out replaces the copy; after a failed one the previous copy stays.
    // forgetLists() above runs in both cases.
    if (sent)
        copies_[button] = std::move(lists);
    co_return sent;
}

namespace {

using Limits = ProfileLimits;

// The read of a setting the device cannot report: nothing to ask.
QCoro::Task<bool> noRead() {
    // True lets readSetting() go on to the row's value, so loop-count gives writtenCount(b), known
    // or not. False would be taken for a device that did not answer.
    co_return true;
}

bool is(const Setting& setting, const char* id) {
    return std::strcmp(setting.id, id) == 0;
}

// What the device cannot report is what this tool kept for it: which
// device it is must be known first.
QCoro::Task<void> learnIfKept(const Setting& setting, SettingFeatures& f) {
    // Reportable settings skip this step, since their value comes from the device itself.
    if (setting.reportable)
        co_return;
    auto learning = f.learnDevice();
    co_await learning;
}

} // namespace

// Each row's operations, expanded with `f`, `b` and `v` in scope; the unused
// parts of a row (a device setting's button) are marked as such.
QCoro::Task<std::optional<SettingValue>> readSetting(const Setting& setting, SettingFeatures& f,
                                                     int b) {
    static_cast<void>(b);
// The order matters: learn the device, await the read, and only then evaluate the row's value,
// which is what the feature holds after that read. For rgbBrightness and button 2,
// readRgbBrightness(2) is awaited first, then deviceFor(2).brightness is returned. A false read
// ends in nullopt before the value is looked at.
#define PTTKEYS_SETTING(id, name, scope, type, accepted, held, key, reportable, help, kept, field, \
                        read, value, write)                                                        \
    if (is(setting, #id)) {                                                                        \
        auto learning = learnIfKept(setting, f);                                                   \
        co_await learning;                                                                         \
        auto reading = read;                                                                       \
        if (!co_await reading)                                                                     \
            co_return std::nullopt;                                                                \
        co_return settingValue(value);                                                             \
    }
#include "controller/settings/setting_rows.h"
#undef PTTKEYS_SETTING
    // An id that is in no row looks to the caller like a device that did not answer.
    co_return std::nullopt;
}

// Evaluates just the row's value, with no read and no learnDevice(). What it gives therefore
// depends on which reads, writes and learning ran before it.
SettingValue heldSetting(const Setting& setting, SettingFeatures& f, int b) {
    static_cast<void>(b);
#define PTTKEYS_SETTING(id, name, scope, type, accepted, held, key, reportable, help, kept, field, \
                        read, value, write)                                                        \
    if (is(setting, #id))                                                                          \
        return settingValue(value);
#include "controller/settings/setting_rows.h"
#undef PTTKEYS_SETTING
    return {};
}

// The value is taken by copy so that it survives the waits. `setting` and `f` are references and
// must stay alive until the task ends. A value of another type than the row's, or an unknown one,
// makes std::get throw.
QCoro::Task<bool> writeSetting(const Setting& setting, SettingFeatures& f, int b, SettingValue v) {
    static_cast<void>(b);
// The write expression stands after the awaited learning, so it is not evaluated, and nothing is
// sent, until that is done. Its own result is handed on unchanged.
#define PTTKEYS_SETTING(id, name, scope, type, accepted, held, key, reportable, help, kept, field, \
                        read, value, write)                                                        \
    if (is(setting, #id)) {                                                                        \
        auto learning = learnIfKept(setting, f);                                                   \
        co_await learning;                                                                         \
        auto writing = write;                                                                      \
        co_return co_await writing;                                                                \
    }
#include "controller/settings/setting_rows.h"
#undef PTTKEYS_SETTING
    // No row has this id, so nothing was written.
    co_return false;
}

} // namespace pttkeys
