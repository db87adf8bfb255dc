// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/quick_presets.h"

#include "controller/device_link.h"
#include "controller/features/macro_config.h"
#include "controller/logging.h"
#include "controller/translate.h"
#include "protocol/key_mode.h"

namespace pttkeys {

QuickPresets::QuickPresets(FeatureHost& host, MacroConfig& macros, QObject* parent)
    : Feature(host, parent), macros_(macros) {}

QCoro::Task<bool> QuickPresets::_apply(int index) {
    const auto& presets = protocol::quickPresets();
    if (index < 0 || index >= static_cast<int>(presets.size()))
        co_return false;
    auto op = _apply(presets[static_cast<std::size_t>(index)]);
    co_return co_await op;
}

QString QuickPresets::doneText(const protocol::_Preset& preset) {
    // The name before its " — " explanation is what the card shows in bold.
    const QString name =
        translated(QString::fromStdString(preset.presetName)).section(QStringLiteral(" — "), 0, 0);
    return translated("Preset \"%1\" written to Key 0 and Key 1.").arg(name);
}

QString QuickPresets::doneText(int index) {
    const auto& presets = protocol::quickPresets();
    if (index < 0 || index >= static_cast<int>(presets.size()))
        return {};
    return doneText(presets[static_cast<std::size_t>(index)]);
}

QCoro::Task<bool> QuickPresets::_apply(const protocol::_Preset& preset) {
    // Each frame is awaited before the next is queued, so other panels'
    // operations may run between two frames but never inside one. The first
    // frame that fails ends the run: a half-written preset is not stored to
    // flash, and the person is told it failed.
    // A preset writes Key 0 and Key 1: their edits are given up (the window
    // asked the person first).
    host_.discardEdits({0, 1}, false);
    const std::vector<protocol::PresetFrame> frames = protocol::presetFrames(preset, macroLen());
    bool ok = true;
    const auto mode = static_cast<std::uint8_t>(preset.presetMode);
    for (const protocol::PresetFrame& frame : frames) {
        QCoro::Task<bool> write = frame.kind == protocol::PresetFrame::Kind::mode
                                      ? writeKeyModeFor(frame.button, mode)
                                      : _writeEntry(frame);
        const bool sent = co_await write;
        if (!sent) {
            logLine(QStringLiteral("Preset: %1 failed")
                        .arg(QString::fromStdString(protocol::describe(frame))));
            ok = false;
            break;
        }
    }
    // Whatever went out, the two buttons' lists are no longer what was read.
    macros_.forgetLists(0);
    macros_.forgetLists(1);
    if (ok) {
        auto store = host_.storeToFlash();
        ok = co_await store;
        if (!ok)
            logLine(QStringLiteral("Preset: store to flash failed"));
    }
    if (ok)
        host_.showSentToast(doneText(preset));
    else
        host_.showToast(translated("Save settings failed!"), ToastKind::failure);
    refreshAfterApply();
    host_.update();
    co_return ok;
}

QCoro::Task<bool> QuickPresets::_writeEntry(const protocol::PresetFrame& frame) {
    // A clearing or step frame, written once; the device sends no reply.
    auto op = link_.send(frame.request, QStringLiteral("0x13w"));
    co_return co_await op;
}

QCoro::Task<bool> QuickPresets::writeKeyModeFor(std::uint8_t button, std::uint8_t mode) {
    auto logSent = [button, mode] {
        logLine(QStringLiteral("0x10w: key=%1 mode=%2").arg(int{button}).arg(int{mode}));
    };
    auto op = link_.send(protocol::writeKeyModeForRequest(button, mode), QStringLiteral("0x10w"),
                         std::move(logSent));
    co_return co_await op;
}

void QuickPresets::refreshAfterApply() {
    // Only buttons 0 and 1 changed; another button's values are still right.
    if (currentButton() > 1)
        return;
    const auto shown = host_.shownTab();
    if (shown == Tab::keyConfig || shown == Tab::macroEditor)
        host_.readShownTab();
}

} // namespace pttkeys
