// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sample_profile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace pttkeys::test {

// Builds a varied profile for tests and edits single values in its JSON form. sampleProfile
// derives each button's values from its index so that a mix-up between buttons shows. withValueAt
// walks a path one part at a time, rebuilding each array or object on the way back, and leaves the
// caller's JSON unchanged.
Profile sampleProfile() {
    Profile profile;
    profile.buttonCount = 6;
    profile.macroLen = 8;
    profile.bleName = QStringLiteral("Desk PTT 2");
    profile.blePower = 7;
    profile.autoShutdown = 300;
    for (int b = 0; b < profile.buttonCount; ++b) {
        ButtonProfile button;
        // Modes repeat after four: buttons 4 and 5 get modes 0 and 1.
        button.mode = b % 4;
        // Left Ctrl + (a + b) down, then all keys up.
        button.pressMacro = {
            protocol::MacroEntry(0, protocol::kReportKeyboard, 8, 20 + b,
                                 {1, 0, 4 + b, 0, 0, 0, 0, 0}),
            protocol::MacroEntry(1, protocol::kReportKeyboard, 8, 20, {0, 0, 0, 0, 0, 0, 0, 0})};
        // Only buttons 1, 3 and 5 get a release macro; its slot 8 follows press slots 0 to 7.
        if (b % 2 == 1)
            // A wheel step down: -1 travels and is read back as 255.
            button.releaseMacro = {
                protocol::MacroEntry(8, protocol::kReportRelativeMouse, 4, 1000, {0, 0, 0, 255})};
        // Button 5, for example, gets 6, the colour 50 80 0F, 6 and 350.
        button.lighting = {
            b + 1, {static_cast<std::uint8_t>(0x10 * b), 0x80, 0x0F}, 1 + b, 100 + 50 * b};
        profile.buttons.push_back(button);
    }
    return profile;
}

QJsonValue withValueAt(QJsonValue root, const QString& path, const QJsonValue& value) {
    // Dots and brackets both separate, so "buttons[1].lighting" becomes buttons, 1, lighting.
    QStringList parts =
        path.split(QRegularExpression(QStringLiteral("[.\\[\\]]+")), Qt::SkipEmptyParts);
    // An empty path ends the recursion: the value itself takes this place.
    if (parts.isEmpty())
        return value;
    const QString head = parts.takeFirst();
    const QString rest = parts.join(QLatin1Char('.'));
    if (root.isArray()) {
        QJsonArray array = root.toArray();
        const int i = head.toInt();
        // Removal happens in the parent, at the last path part, since only the container can drop
        // an entry.
        if (rest.isEmpty() && value.isUndefined())
            array.removeAt(i);
        else
            array[i] = withValueAt(array.at(i), rest, value);
        return array;
    }
    // Anything that is not an object becomes an empty one here, so missing objects along the path
    // are created.
    QJsonObject object = root.toObject();
    if (rest.isEmpty() && value.isUndefined())
        object.remove(head);
    else
        object[head] = withValueAt(object.value(head), rest, value);
    return object;
}

} // namespace pttkeys::test
