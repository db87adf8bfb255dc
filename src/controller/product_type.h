// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

// What the connected device is, as the product menu and the identification
// name it. The number is what the menu stores and the About dialog shows.
enum class ProductType : int {
    desktop = 1,
    microphone = 5,
    // Identifies itself: button count, macro slots, work modes, lighting.
    multiButton = 6,
};

constexpr int productNumber(ProductType type) {
    return static_cast<int>(type);
}

// The capabilities that depend on the product: the multi-button layout and
// its per-button settings (tabs, profiles, presets), or one assignment per
// button of an older device.
constexpr bool hasButtonSettings(int productType) {
    return productType == productNumber(ProductType::multiButton);
}

} // namespace pttkeys
