// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/key_picker_model.h"

#include "protocol/macro_entry.h"

#include <map>

namespace pttkeys {

namespace {
// Translates between the marks on the on-screen keys and the data bytes of a macro step. preSelect
// sets the marks from a step, syncOrder brings order_ in line with them, and confirmedData writes
// modifiers and ordered codes back. The marks live in key objects shared between models, while
// order_ belongs to one model. Call syncOrder after marks change and before confirmedData, which
// takes regular keys from order_ alone.
bool isSingleBit(int code) {
    return code > 0 && code <= 0x80 && (code & (code - 1)) == 0;
}
} // namespace

// Tables are built once per variant and then reused, so marks from an earlier use are still set in
// the returned model until preSelect rewrites them.
KeyPickerModel KeyPickerModel::shared(KeyTableVariant variant) {
    static std::map<KeyTableVariant, KeyPickerModel> models;
    auto found = models.find(variant);
    if (found == models.end())
        found = models
                    .emplace(variant, KeyPickerModel(keyboardTable(TypeLayout::alphabet, variant),
                                                     keyboardTable(TypeLayout::navigation, variant),
                                                     keyboardTable(TypeLayout::numeric, variant)))
                    .first;
    // A copy shares the tables' keys (and so their marks), with its own
    // pick order.
    KeyPickerModel model = found->second;
    model.order_.clear();
    return model;
}

KeyPickerModel::KeyPickerModel(KeyboardEntityLists alphabet, KeyboardEntityLists navigation,
                               KeyboardEntityLists numeric)
    : alphabet_(std::move(alphabet)), navigation_(std::move(navigation)),
      numeric_(std::move(numeric)) {}

// Keys are told apart by exact name, not by code: a table that names a modifier differently would
// have it treated as a regular key and counted against the limit.
bool KeyPickerModel::isModifier(const KeyboardEntity& key) {
    return key.name == QLatin1String("Shift") || key.name == QLatin1String("Ctrl") ||
           key.name == QLatin1String("Alt") || key.name == QLatin1String("Win");
}

// Reads comma-separated hexadecimal: "4, 1D" gives 4 and 29. Parts that are not numbers, an empty
// one included, are skipped.
QList<int> KeyPickerModel::codesOf(const KeyboardEntity& key) {
    QList<int> codes;
    for (const QString& part : key.hid.split(QLatin1Char(','))) {
        bool ok = false;
        const int code = part.trimmed().toInt(&ok, 16);
        if (ok)
            codes.append(code);
    }
    return codes;
}

void KeyPickerModel::preSelect(const std::vector<int>& data) {
    const int modifiers = data.empty() ? 0 : data[0] & 0xFF;
    QList<int> regular;
    // Byte 0 holds modifier bits and byte 1 is passed over, so key codes start at index 2; zeros
    // there are empty places.
    for (std::size_t i = 2; i < data.size(); ++i)
        if (data[i] > 0)
            regular.append(data[i]);
    for (const KeyboardEntityLists& table : tables())
        table.forEachKey([&](const KeyboardEntityPtr& key) {
            key->selected = false;
            const bool modifier = isModifier(*key);
            for (int code : codesOf(*key)) {
                // The same number means different things by position: in {2, 0, 4}, the 2 marks
                // modifiers that list bit 2, and the 4 marks regular keys that list code 4.
                if (modifier ? isSingleBit(code) && (modifiers & code) != 0
                             : regular.contains(code))
                    key->selected = true;
            }
        });
    order_.clear();
}

// Returns codes, not keys: a code marked in two tables appears once, and a key with two codes adds
// both.
QList<int> KeyPickerModel::selectedRegular() const {
    QList<int> codes;
    for (const KeyboardEntityLists& table : tables())
        table.forEachKey([&](const KeyboardEntityPtr& key) {
            if (!key->selected || isModifier(*key))
                return;
            for (int code : codesOf(*key))
                if (!codes.contains(code))
                    codes.append(code);
        });
    return codes;
}

// Keeps earlier picks in place and appends new ones: order 9, 4 with 4, 7, 9 selected becomes 9,
// 4, 7. Several new codes at once follow table order.
void KeyPickerModel::syncOrder() {
    const QList<int> selected = selectedRegular();
    order_.removeIf([&](int code) { return !selected.contains(code); });
    for (int code : selected)
        if (!order_.contains(code))
            order_.append(code);
}

void KeyPickerModel::unmark(int code) {
    for (const KeyboardEntityLists& table : tables())
        table.forEachKey([&](const KeyboardEntityPtr& key) {
            if (codesOf(*key).contains(code))
                key->selected = false;
        });
    // A key may carry several codes, so clearing it can remove more than `code` from the order.
    syncOrder();
}

// Needs no syncOrder, because selectedRegular leaves modifiers out and they never enter order_.
void KeyPickerModel::unmarkModifier(int bit) {
    for (const KeyboardEntityLists& table : tables())
        table.forEachKey([&](const KeyboardEntityPtr& key) {
            if (isModifier(*key) && codesOf(*key).contains(bit))
                key->selected = false;
        });
}

int KeyPickerModel::collectMod() const {
    int modifiers = 0;
    for (const KeyboardEntityLists& table : tables())
        table.forEachKey([&](const KeyboardEntityPtr& key) {
            if (!key->selected || !isModifier(*key))
                return;
            for (int code : codesOf(*key))
                if (isSingleBit(code))
                    modifiers |= code;
        });
    return modifiers;
}

std::vector<int> KeyPickerModel::confirmedData() const {
    std::vector<int> data(protocol::kMaxMacroData, 0);
    data[0] = collectMod();
    // Codes past kMaxKeys are left out, and unused places stay 0: modifier 2 with picks 5, 4 gives
    // 2, 0, 5, 4 and then zeros.
    for (int i = 0; i < order_.size() && i < kMaxKeys; ++i)
        data[static_cast<std::size_t>(2 + i)] = order_[i];
    return data;
}

} // namespace pttkeys
