// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <utility>

namespace pttkeys {

// One setting as the tool knows it: what the device holds (unknown until a
// read answered or a write went out) and, over it, the person's edit that has
// not reached the device yet. The screen shows the edit where there is one.
template <typename T> struct Layered {
    std::optional<T> device;
    std::optional<T> edit;

    bool edited() const { return edit.has_value(); }
    bool known() const { return device.has_value(); }
    // The edit, else the device's value, else `fallback` (the value a save
    // would send when nothing is known).
    T shownOr(const T& fallback) const {
        if (edit)
            return *edit;
        return device ? *device : fallback;
    }

    // The person set a value; setting it back to what the device holds
    // leaves nothing to save.
    void setEdit(T value) {
        if (device && *device == value)
            edit.reset();
        else
            edit = std::move(value);
    }
    // A reply told what the device holds; an edit stays over it.
    void read(T value) { device = std::move(value); }
    // `value` went out to the device: it holds it now.
    void sent(const T& value) { device = value; }
    // A write of its own (not part of a save): the device holds `value`, and
    // an edit that is still the same value has reached it.
    void wrote(const T& value) {
        sent(value);
        saved(value);
    }
    // A save that wrote `value` ended well (store to flash included): an
    // edit that is still the same value is done. A save that failed keeps it.
    void saved(const T& value) {
        if (edit && *edit == value)
            edit.reset();
    }
    void discard() { edit.reset(); }
};

} // namespace pttkeys
