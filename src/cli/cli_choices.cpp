// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_choices.h"

#include "cli/english_text.h"
#include "controller/choice_labels.h"
#include "keys/hid_names.h"
#include "protocol/macro_entry.h"
#include "protocol/quick_presets.h"

#include <QStringList>

namespace pttkeys::cli {

namespace {

// Turns the label tables of the controller and protocol code into numbered choices, and prints
// those same choices as help text. The list functions build a fresh vector on each call and keep
// no state, so the help and the completion show the same numbers. Work modes and lighting effects
// take their number from the position in the table, counted from 0, while presets count from 1.
// The help then adds the macro step format and an example, with report numbers taken from the
// protocol constants.
template <std::size_t N> std::vector<CliChoice> numbered(const std::array<const char*, N>& labels) {
    std::vector<CliChoice> choices;
    for (std::size_t value = 0; value < N; ++value) {
        // "Mode 1: Press/Release Macro" is named after its number already.
        QString name = QString::fromUtf8(labels[value]);
        // Cuts at the first ": " only. In "Mode 1: Press/Release Macro" the colon is at index 6,
        // so mid(8) leaves "Press/Release Macro"; a label without ": " stays whole.
        if (const qsizetype colon = name.indexOf(QLatin1String(": ")); colon >= 0)
            name = name.mid(colon + 2);
        choices.push_back({static_cast<int>(value), name});
    }
    return choices;
}

QString section(const QString& title, const std::vector<CliChoice>& choices) {
    QString text = title + QLatin1Char('\n');
    for (const CliChoice& choice : choices)
        text += QStringLiteral("  %1  %2\n").arg(choice.value).arg(choice.name);
    return text;
}

// Ctrl+Shift+M pressed, then every key let go: two keyboard steps.
QString macroExample() {
    // Byte 0 holds the modifier bits: 0x03 sets bit 0 (Ctrl) and bit 1 (Shift). Byte 1 stays 0,
    // and 0x10 in the first key slot is the HID usage of M.
    const std::vector<int> press{0x03, 0, 0x10, 0, 0, 0, 0, 0};
    // A keyboard report lists the keys held down, so one of the same length with only zeros lets
    // them all go.
    const std::vector<int> release(press.size(), 0);
    const auto step = [](const std::vector<int>& data) {
        QStringList bytes;
        // JSON has no hexadecimal numbers, so the bytes are written in decimal: 0x10 appears as
        // 16.
        for (int byte : data)
            bytes << QString::number(byte);
        return QStringLiteral("{\"reportId\": %1, \"delayMs\": 20, \"data\": [%2]}")
            .arg(protocol::kReportKeyboard)
            .arg(bytes.join(QStringLiteral(", ")));
    };
    const QString name = keyboardReportName(QList<int>(press.begin(), press.end()));
    return QStringLiteral("  %1 pressed, then let go, 20 ms each, on press of Key 0:\n"
                          "  $ pttkeys-cli set macro '{\"pressMacro\": [\n"
                          "      %2,\n"
                          "      %3],\n"
                          "      \"releaseMacro\": []}' --button 0\n")
        .arg(name, step(press), step(release));
}

} // namespace

std::vector<CliChoice> cliWorkModes() {
    return numbered(kKeyModeLabels);
}

std::vector<CliChoice> cliLightingEffects() {
    return numbered(kLightingEffectLabels);
}

std::vector<CliChoice> cliPresets() {
    std::vector<CliChoice> choices;
    // The position in quickPresets() is the number, so reordering that table renumbers the choices
    // in the help and the completion.
    int number = 1;
    for (const protocol::_Preset& preset : protocol::quickPresets())
        choices.push_back({number++, englishText(preset.presetName.c_str())});
    return choices;
}

QString cliChoicesHelp() {
    // The arg() calls at the end bind to the literal directly before them, not to the whole sum,
    // so a percent sign in a choice name above is left alone.
    return section(QStringLiteral("Work modes (set mode N --button B):"), cliWorkModes()) +
           QLatin1Char('\n') +
           section(QStringLiteral("Lighting effects (set rgb-mode N --button B):"),
                   cliLightingEffects()) +
           QLatin1Char('\n') +
           section(QStringLiteral("Quick presets (preset N; Key 0 and Key 1):"), cliPresets()) +
           QStringLiteral(
               "\n"
               "Macro steps (set macro JSON --button B; get macro --json prints the same form):\n"
               "  {\"pressMacro\": [STEP, ...], \"releaseMacro\": [STEP, ...]}, each STEP\n"
               "  {\"reportId\": R, \"delayMs\": MS, \"data\": [up to 8 bytes]}. R is the "
               "report:\n"
               "  %1 keyboard (modifier bits, 0, up to six key codes), %2 relative mouse\n"
               "  (buttons, X, Y, wheel), %3 absolute mouse, %4 media (code, 0), %5 raw bytes.\n")
               .arg(protocol::kReportKeyboard)
               .arg(protocol::kReportRelativeMouse)
               .arg(protocol::kReportAbsoluteMouse)
               .arg(protocol::kReportMedia)
               .arg(protocol::kReportRaw) +
           macroExample();
}

} // namespace pttkeys::cli
