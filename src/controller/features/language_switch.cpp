// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/language_switch.h"

#include "controller/device_link.h"
#include "controller/features/legacy_assignment.h"
#include "controller/localization_service.h"
#include "controller/logging.h"
#include "controller/my_shared_pref.h"
#include "device/hid_error.h"
#include "protocol/language.h"

namespace pttkeys {

LanguageSwitch::LanguageSwitch(FeatureHost& host, LegacyAssignment& legacy, QObject* parent)
    : Feature(host, parent), legacy_(legacy) {}

void LanguageSwitch::matchKeyTablesToStartLanguage() {
    // The key tables would start in their Chinese variant whatever the
    // language, which puts Chinese mouse-button labels into an English or
    // Arabic window; only a Chinese start keeps the Chinese variant.
    const QString current = QLocale::languageToCode(MySharedPref::getCurrentLocal().language());
    if (current != QLatin1String("zh"))
        _setEN();
}

void LanguageSwitch::switchLanguage() {
    // Toggles between English and Chinese; from Arabic it leads to English.
    const QString current = QLocale::languageToCode(MySharedPref::getCurrentLocal().language());
    chooseLanguage(current.contains(QLatin1String("en")) ? QStringLiteral("zh")
                                                         : QStringLiteral("en"));
}

void LanguageSwitch::chooseLanguage(const QString& code) {
    if (code == QLatin1String("zh")) {
        startDetached(settingLanguage(1));
        LocalizationService::updateLanguage(QStringLiteral("zh"));
        _setCN();
    } else if (code == QLatin1String("en")) {
        startDetached(settingLanguage(2));
        LocalizationService::updateLanguage(QStringLiteral("en"));
        _setEN();
    } else if (code == QLatin1String("ar")) {
        // The device speaks only Chinese and English; an Arabic window
        // tells it English, as leaving Arabic does.
        startDetached(settingLanguage(2));
        LocalizationService::updateLanguage(QStringLiteral("ar"));
        _setEN();
    } else {
        return;
    }
    // The product title and button names are texts of the old language.
    // Only the language changed: the person stays at the button and tab
    // being edited.
    host_.nameProduct(true);
    host_.update();
    // The language is not a value this feature holds: its change is told here.
    emit changed();
}

QCoro::Task<bool> LanguageSwitch::settingLanguage(int v) {
    const auto language =
        v == 1 ? protocol::DeviceLanguage::Chinese : protocol::DeviceLanguage::English;
    // Its own body only for its log line, which has no space after the tag.
    auto op = link_.runHidOp([this, language](HidDevice& device) -> QCoro::Task<bool> {
        auto opening = link_.openHidDevice();
        if (!co_await opening)
            co_return false;
        try {
            // Not answered by the device: nothing is read back.
            auto exchange = device.exchange(protocol::settingLanguageRequest(language));
            co_await exchange;
        } catch (const HidError& error) {
            logLine(QStringLiteral("lang:") + QString::fromStdString(error.what()));
            co_return false;
        }
        co_return true;
    });
    co_return co_await op;
}

// The key tables' tooltips (and the mouse buttons' labels) follow the
// interface language; the tables are replaced, and the picked keys are
// carried over to the new ones.
void LanguageSwitch::_setEN() {
    legacy_.replaceKeyTables(KeyTableVariant::english);
}

void LanguageSwitch::_setCN() {
    legacy_.replaceKeyTables(KeyTableVariant::chinese);
}

} // namespace pttkeys
