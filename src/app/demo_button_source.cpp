// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/demo_button_source.h"

#include "device/emulated_hid_backend.h"
#include "emulator/multi_button_device.h"

namespace pttkeys {

namespace {

// Each entry keeps its index in the button's whole slot table, so with 8 slots per list the second
// macro's entries are numbered from 8, not 0.
std::vector<protocol::MacroEntry> slotsToList(const emulator::ButtonState& state, int first,
                                              int count) {
    std::vector<protocol::MacroEntry> list;
    for (int slot = first; slot < first + count; ++slot) {
        if (slot >= static_cast<int>(state.macroSlots.size()))
            break;
        const emulator::MacroSlot& stored = state.macroSlots[static_cast<std::size_t>(slot)];
        if (stored.reportId == 0)
            break;
        // A stored length of 0 gives one byte and an overlong one is cut to kMaxMacroData, so the
        // range copied below is never empty and never longer than a step carries.
        const int length = std::clamp<int>(stored.dataLength, 1, protocol::kMaxMacroData);
        list.emplace_back(slot, stored.reportId, length, stored.delayMs,
                          std::vector<int>(stored.data.begin(), stored.data.begin() + length));
    }
    return list;
}

} // namespace

SimulatedButton::ConfigSource emulatedButtonSource(EmulatedHidBackend& backend) {
    return [&backend](int button) -> std::optional<ButtonConfig> {
        // Looked up on each call, so a device detached or switched off later yields nothing. The
        // cast gives null when the firmware is not a multi-button device.
        auto device = std::dynamic_pointer_cast<emulator::MultiButtonDevice>(backend.firmware(0));
        if (!device || !backend.isAttached(0) || !device->isPoweredOn())
            return std::nullopt;
        // The state reference below points into this local, which lives until the return.
        const emulator::MultiButtonSettings settings = device->working();
        if (button < 0 || button >= static_cast<int>(settings.buttons.size()))
            return std::nullopt;
        const emulator::ButtonState& state = settings.buttons[static_cast<std::size_t>(button)];
        const int perList = device->config().macroSlots;
        return ButtonConfig{state.keyMode, state.loopInterval, state.loopCount,
                            slotsToList(state, 0, perList), slotsToList(state, perList, perList)};
    };
}

} // namespace pttkeys
