// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/hid_names.h"

#include "keys/key_tables.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace pttkeys {

namespace {

struct HidNameMap {
    bool filled = false;
    QHash<int, QString> names;
};

HidNameMap& hidNameMap() {
    static HidNameMap map;
    return map;
}

bool isModifierName(const QString& name) {
    return name == QLatin1String("Shift") || name == QLatin1String("Ctrl") ||
           name == QLatin1String("Alt") || name == QLatin1String("Win");
}

// Names the codes of one table from its titles. Keys of the main keyboard
// win over keys of the other tables; among them ordinary keys "claim" their
// code so that a modifier bit with the same value (0x04 left Alt vs. A)
// keeps the letter's name.
void nameFromTable(TypeLayout layout, QHash<int, QString>& names, QSet<int>& claimed) {
    const QVariantList rows = chinaKeyboard(layout).value(QStringLiteral("list")).toList();
    for (const QVariant& row : rows) {
        const QVariantList keys = row.toMap().value(QStringLiteral("list")).toList();
        for (const QVariant& keyValue : keys) {
            const QVariantMap key = keyValue.toMap();
            const QString title = key.value(QStringLiteral("title")).toString();
            const QString subTitle = key.value(QStringLiteral("subTitle")).toString();
            const QString label = subTitle.isEmpty() ? title : subTitle + QLatin1Char('.') + title;
            const bool modifier = isModifierName(key.value(QStringLiteral("name")).toString());

            const QStringList pieces =
                key.value(QStringLiteral("hid")).toString().split(QLatin1Char(','));
            for (const QString& piece : pieces) {
                bool parsed = false;
                const int code = piece.toInt(&parsed, 16);
                if (piece.isEmpty() || !parsed)
                    continue;
                if (layout != TypeLayout::alphabet) {
                    if (!names.contains(code))
                        names.insert(code, label);
                } else if (modifier) {
                    if (!claimed.contains(code))
                        names.insert(code, label);
                } else {
                    names.insert(code, label);
                    claimed.insert(code);
                }
            }
        }
    }
}

} // namespace

void initHid() {
    HidNameMap& map = hidNameMap();
    if (map.filled)
        return;
    map.filled = true;
    QHash<int, QString>& names = map.names;
    QSet<int> claimed;

    for (TypeLayout layout : {TypeLayout::mouse, TypeLayout::computer, TypeLayout::navigation,
                              TypeLayout::numeric, TypeLayout::alphabet})
        nameFromTable(layout, names, claimed);

    // Modifier bits keep their modifier name only where no ordinary key of the
    // main keyboard shares the value.
    const std::pair<int, const char*> modifiers[] = {
        {0x01, "LCtrl"}, {0x02, "LShift"}, {0x04, "LAlt"}, {0x08, "LWin"},
        {0x10, "RCtrl"}, {0x20, "RShift"}, {0x40, "RAlt"}, {0x80, "RWin"},
    };
    for (const auto& [code, name] : modifiers)
        if (!claimed.contains(code))
            names.insert(code, QString::fromLatin1(name));

    for (int n = 1; n <= 12; ++n)
        names.insert(0x39 + n, QStringLiteral("F%1").arg(n));

    // Short forms for the keys whose titles are too long or are icon names.
    const std::pair<int, const char*> shortNames[] = {
        {0x29, "Esc"},   {0x2A, "BS"},    {0x2B, "Tab"},   {0x28, "Enter"}, {0x2C, "Space"},
        {0x39, "Caps"},  {0x46, "PrtSc"}, {0x47, "ScrLk"}, {0x48, "Pause"}, {0x49, "Ins"},
        {0x4A, "Home"},  {0x4B, "PgUp"},  {0x4C, "Del"},   {0x4D, "End"},   {0x4E, "PgDn"},
        {0x4F, "Right"}, {0x50, "Left"},  {0x51, "Down"},  {0x52, "Up"},    {0x53, "NumLk"},
        {0x54, "Num/"},  {0x55, "Num*"},  {0x56, "Num-"},  {0x57, "Num+"},  {0x58, "NumEnt"},
        {0x62, "Num0"},  {0x63, "Num."},  {0x65, "Menu"},
    };
    for (const auto& [code, name] : shortNames)
        names.insert(code, QString::fromLatin1(name));
    for (int n = 1; n <= 9; ++n)
        names.insert(0x58 + n, QStringLiteral("Num%1").arg(n));
}

QString hidNameStr(int code) {
    initHid();
    const auto& names = hidNameMap().names;
    const auto it = names.constFind(code);
    if (it != names.constEnd())
        return *it;
    return QStringLiteral("0x") +
           QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString hidNamesStr(const QList<int>& codes) {
    QStringList parts;
    for (int code : codes)
        if (code > 0)
            parts.append(hidNameStr(code));
    return parts.join(QLatin1Char('+'));
}

namespace {
// The eight bits of the modifier byte in label order, each with its English
// name. A name that says its side is also a key of the translation tables
// ("Right Ctrl" is "右Ctrl" in Chinese); the plain key-cap names "Ctrl",
// "Shift" and "Win" read the same in every language.
struct ModifierBit {
    int bit;
    const char* name;
    bool sided;
};
constexpr ModifierBit kModifierBits[] = {
    {0x01, "Ctrl", false},       {0x10, "Right Ctrl", true}, {0x02, "Shift", false},
    {0x20, "Right Shift", true}, {0x04, "Left Alt", true},   {0x40, "Right Alt", true},
    {0x08, "Win", false},        {0x80, "Right Win", true},
};
} // namespace

QStringList modifierNames(int modifierByte, KeyWording wording) {
    QStringList names;
    for (const ModifierBit& modifier : kModifierBits) {
        if ((modifierByte & modifier.bit) == 0)
            continue;
        // The same context as every other text of the window.
        names.append(wording == KeyWording::translated && modifier.sided
                         ? QCoreApplication::translate("pttkeys", modifier.name)
                         : QString::fromLatin1(modifier.name));
    }
    return names;
}

QList<int> modifierBits(int modifierByte) {
    QList<int> bits;
    for (const ModifierBit& modifier : kModifierBits)
        if ((modifierByte & modifier.bit) != 0)
            bits.append(modifier.bit);
    return bits;
}

QString keyComboName(int modifierByte, const QList<int>& keyCodes, KeyWording wording) {
    QStringList parts = modifierNames(modifierByte, wording);
    for (int code : keyCodes)
        if (code > 0)
            parts.append(hidNameStr(code));
    return parts.join(QLatin1Char('+'));
}

QString keyboardReportName(const QList<int>& data, KeyWording wording) {
    return keyComboName(data.value(0) & 0xFF, data.mid(2), wording);
}

} // namespace pttkeys
