// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"
#include "cli/terminal_text.h"
#include "controller/choice_labels.h"
#include "controller/features/legacy_assignment.h"
#include "controller/home_controller.h"
#include "controller/profile/profile_limits.h"
#include "protocol/legacy_download.h"

#include <QJsonArray>
#include <QJsonObject>

// The older devices: one assignment per button, read and downloaded whole.
namespace pttkeys::cli {

namespace {

// The work modes of an older device's button.
constexpr int kLegacyTurbo = 0;
constexpr int kLegacyPressAndRelease = 2;

// The assignment shown, the button named as the window's tab names it.
// "keys" keeps the codes as the device takes them; "keyNames" and
// "workModeName" say what they are.
QJsonObject assignmentJson(const HomeController& home, LegacyAssignment& legacy, int button) {
    QJsonArray keys;
    for (const KeyboardEntityPtr& key : legacy.selectedKeys())
        keys.append(key->hid);
    for (const KeyboardEntityPtr& key : legacy.selectedSpecialKeys())
        keys.append(key->hid);
    const int mode = legacy.workMode();
    const bool known = mode >= 0 && mode < static_cast<int>(kLegacyWorkModeLabels.size());
    return {{QStringLiteral("button"), button},
            {QStringLiteral("buttonName"), home.buttonLabel(button)},
            {QStringLiteral("workMode"), mode},
            {QStringLiteral("workModeName"),
             known ? QString::fromLatin1(kLegacyWorkModeLabels[static_cast<std::size_t>(mode)])
                   : QStringLiteral("unknown (%1)").arg(mode)},
            {QStringLiteral("keys"), keys},
            {QStringLiteral("keyNames"), legacy.pickedKeysLabel(KeyWording::english)},
            {QStringLiteral("keyDownText"), legacy.keyDownText->text()},
            {QStringLiteral("keyUpText"), legacy.keyUpText->text()}};
}

QString assignmentText(const QJsonObject& json) {
    const QString keys = json.value(QStringLiteral("keyNames")).toString();
    return QStringLiteral("%1: %2\nKeys:      %3\nKey down:  %4\nKey up:    %5")
        .arg(terminalText(json.value(QStringLiteral("buttonName")).toString()),
             json.value(QStringLiteral("workModeName")).toString(),
             keys.isEmpty() ? QStringLiteral("none") : keys,
             terminalText(json.value(QStringLiteral("keyDownText")).toString()),
             terminalText(json.value(QStringLiteral("keyUpText")).toString()));
}

// Why the device cannot type `text`: it types one byte per character, and a
// control character would be typed as a keystroke nobody asked for (or
// dropped). Nothing when every character can be typed.
std::optional<QString> untypeable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0xFF || ProfileLimits::isControl(c))
            return QStringLiteral("character %1 (U+%2) cannot be typed by the device")
                .arg(i + 1)
                .arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return std::nullopt;
}

} // namespace

QCoro::Task<int> CliRunner::legacy() {
    const QStringList& args = options_.arguments;
    const QString sub = args.value(0);
    const bool setting = sub == QLatin1String("set");
    if (args.isEmpty())
        co_return fail(kBadUsage, QStringLiteral("legacy needs get or set: legacy get --button N, "
                                                 "or legacy set MODE [DOWN [UP]] --button N"));
    if (sub != QLatin1String("get") && !setting)
        co_return fail(kBadUsage, QStringLiteral("Usage: legacy get --button N, or legacy set "
                                                 "MODE [DOWN [UP]] --button N"));
    if ((!setting && args.size() != 1) || (setting && (args.size() < 2 || args.size() > 4)))
        co_return fail(kBadUsage, QStringLiteral("Usage: legacy get --button N, or legacy set "
                                                 "MODE [DOWN [UP]] --button N"));
    int mode = 0;
    if (setting) {
        bool ok = false;
        mode = args[1].toInt(&ok);
        // The device's own numbers, as the window's Work Mode card sends them:
        // any other value would reach the device as a mode it does not have.
        if (!ok || mode < kLegacyTurbo || mode > kLegacyPressAndRelease)
            co_return fail(kBadUsage, QStringLiteral("The work mode is 0 (turbo), 1 (click) or 2 "
                                                     "(press and release), not '%1'.")
                                          .arg(args[1]));
        if (args.size() == 2)
            co_return fail(kBadUsage, QStringLiteral("legacy set needs the text typed on press "
                                                     "(and optionally on release)."));
        const QString down = args[2];
        const QString up = args.value(3);
        // Two empty texts are nothing to send: the download would be refused
        // before any frame goes out.
        if (down.isEmpty() && up.isEmpty())
            co_return fail(kBadUsage, QStringLiteral("legacy set needs a text typed on press or on "
                                                     "release; both are empty."));
        for (const auto& [which, text] : {std::pair{"press", down}, std::pair{"release", up}})
            if (const auto why = untypeable(text))
                co_return fail(kBadUsage,
                               QStringLiteral("The %1 text: %2.").arg(QLatin1String(which), *why));
        // Each text and its ending 0 share the one download frame.
        const qsizetype room = static_cast<qsizetype>(protocol::kLegacyTextCapacity);
        if (down.size() + up.size() + 2 > room)
            co_return fail(kBadUsage, QStringLiteral("The texts are too long: together they "
                                                     "hold at most %1 characters.")
                                          .arg(room - 2));
    }
    if (!options_.button)
        co_return fail(kBadUsage,
                       QStringLiteral("legacy %1 belongs to a button: add --button N.").arg(sub));
    auto connecting = connect(Need::legacy);
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    const auto button = buttonIndex(QStringLiteral("legacy ") + sub, home_->keyCount());
    if (!button)
        co_return kBadUsage;
    LegacyAssignment& legacy = home_->legacyAssignment();
    // A mouse button or media key is named from the English tables.
    legacy.replaceKeyTables(KeyTableVariant::english);
    home_->currentButton.set(*button);

    if (setting) {
        legacy.cleanAllData();
        legacy.setWorkMode(mode);
        legacy.editKeyDownText(args[2]);
        legacy.editKeyUpText(args.value(3));
        const QJsonObject expected = assignmentJson(*home_, legacy, *button);
        auto sending = legacy.sendData();
        if (!co_await sending)
            co_return fail(kDeviceError, QStringLiteral("The assignment was not downloaded."));
        auto reading = legacy.getSetting();
        if (!co_await reading)
            co_return fail(kDeviceError, QStringLiteral("Downloaded, but the read-back got no "
                                                        "reply."));
        const QJsonObject read = assignmentJson(*home_, legacy, *button);
        if (read != expected) {
            // One line for the error; the assignment as read follows it.
            err_ << "pttkeys-cli: downloaded, but the device reports another assignment" << Qt::endl
                 << assignmentText(read) << Qt::endl;
            co_return kDiffers;
        }
        print(read, QStringLiteral("Downloaded.\n") + assignmentText(read));
        co_return kDone;
    }
    auto reading = legacy.getSetting();
    if (!co_await reading)
        co_return fail(kDeviceError, QStringLiteral("No reply from the device."));
    const QJsonObject json = assignmentJson(*home_, legacy, *button);
    print(json, assignmentText(json));
    co_return kDone;
}

} // namespace pttkeys::cli
