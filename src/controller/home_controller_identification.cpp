// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/choice_labels.h"
#include "controller/device_link.h"
#include "controller/features/key_mode_config.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/translate.h"
#include "protocol/identification.h"

namespace pttkeys {

// The reply is handled in apply, which returns false for one that does not parse before it has
// changed a field.
QCoro::Task<bool> HomeController::readKeyCount() {
    auto apply = [this](const protocol::Bytes& reply) {
        logLine(QStringLiteral("0x01: len=%1").arg(reply.size()));
        const auto parsed = protocol::parseKeyCountReply(reply);
        if (!parsed)
            return false;
        logLine(QStringLiteral("0x01: model=0x%1 keys=%2")
                    .arg(QString::number(parsed->model, 16))
                    .arg(parsed->keyCount));
        foundMultiButton_ = parsed->model == protocol::kModelMultiButton;
        if (foundMultiButton_) {
            // Found again (a rescan, a language switch), the same product
            // keeps the button and tab being edited, if the button is still
            // there; a new one starts at the first.
            const bool sameProduct = isMultiButton();
            productType.set(productNumber(ProductType::multiButton));
            productTitle.set(translated("Key Settings"));
            showAllButtons.set(false);
            // Buttons count from 0: with a keyCount of 4, button 3 stays selected, while button 4
            // no longer exists and falls back to 0.
            if (!sameProduct || currentButton() >= parsed->keyCount)
                currentButton.set(0);
            if (!sameProduct)
                selectedTab.set(0);
            // Must follow the reset above, because the button to read is fixed by the argument
            // here.
            startDetached(keyModeConfig().readKeyMode(currentButton()));
        }
        // Set for each model whose reply parses; the title, tab and button change only for the
        // multi-button model.
        keyCount.set(parsed->keyCount);
        return true;
    };
    auto op = link_->read(protocol::readKeyCountRequest(), QStringLiteral("0x01"), std::move(apply),
                          QStringLiteral("0x01: BB read"));
    co_return co_await op;
}

QCoro::Task<bool> HomeController::readMacroLen() {
    auto apply = [this](const protocol::Bytes& reply) {
        logLine(QStringLiteral("0x02: len=%1").arg(reply.size()));
        const auto slotCount = protocol::parseMacroLenReply(reply);
        if (!slotCount)
            return false;
        // Reached only with a parsed reply, so a bad one leaves the earlier macroLen in place.
        macroLen.set(*slotCount);
        logLine(QStringLiteral("macroLen:%1").arg(*slotCount));
        return true;
    };
    auto op = link_->read(protocol::readMacroLenRequest(), QStringLiteral("0x02"), std::move(apply),
                          QStringLiteral("0x02: BB read"));
    co_return co_await op;
}

namespace {

// The four tabs of an older device, from one of the label tables.
void nameLegacyButtons(HomeController& home, const std::array<const char*, 4>& labels) {
    // The translated text itself is stored, so after a change of language the names have to be set
    // again.
    home.buttonName1.set(translated(labels[0]));
    home.buttonName2.set(translated(labels[1]));
    home.buttonName3.set(translated(labels[2]));
    home.buttonName4.set(translated(labels[3]));
}

} // namespace

// Sets the title and button layout that go with a type, but not productType itself, which
// chooseProduct sets just before. A type without a case here changes nothing.
void HomeController::setProductType(int type, bool keepPlace) {
    switch (static_cast<ProductType>(type)) {
    case ProductType::desktop:
        productTitle.set(translated("product (desktop)"));
        showAllButtons.set(true);
        nameLegacyButtons(*this, kDesktopButtonLabels);
        break;
    case ProductType::microphone:
        productTitle.set(translated("product (microphone)"));
        showAllButtons.set(true);
        nameLegacyButtons(*this, kMicrophoneButtonLabels);
        break;
    case ProductType::multiButton:
        productTitle.set(translated("Key Settings"));
        showAllButtons.set(false);
        // With keepPlace the button and tab stay, though readKeyCount below still moves the button
        // to 0 if the device reports too few keys for it.
        if (!keepPlace) {
            currentButton.set(0);
            selectedTab.set(0);
        }
        // Neither read is awaited, so keyCount and macroLen can still hold earlier values when
        // this returns.
        startDetached(readKeyCount());
        startDetached(readMacroLen());
        break;
    default:
        break;
    }
}

} // namespace pttkeys
