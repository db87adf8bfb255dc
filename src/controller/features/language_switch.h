// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"

namespace pttkeys {

class LegacyAssignment;

// The interface language as the header's "Language" button switches it:
// the translation tables, the key tables' language, and the device's own
// language command.
class LanguageSwitch : public Feature {
    Q_OBJECT
public:
    // The key tables of `legacy` follow the language.
    LanguageSwitch(FeatureHost& host, LegacyAssignment& legacy, QObject* parent);

    // Toggles English and Chinese and tells the device; from Arabic it
    // leads to English.
    void switchLanguage();
    // The product menu's "Interface language": "en" and "zh" do what the
    // Language button does for that language, device command included;
    // "ar" changes only the window (the device knows no Arabic) and shows
    // the English key tables.
    void chooseLanguage(const QString& code);
    // Queues the device language command: v is 1 for Chinese, 2 for English.
    QCoro::Task<bool> settingLanguage(int v);
    void _setEN();
    void _setCN();
    // At start-up: English key tables for an English or Arabic window.
    void matchKeyTablesToStartLanguage();

private:
    LegacyAssignment& legacy_;
};

} // namespace pttkeys
