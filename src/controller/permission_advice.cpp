// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/permission_advice.h"

#include "controller/translate.h"
#include "protocol/device_ids.h"

#include <QStringList>

namespace pttkeys {

namespace {

// Builds the texts for a device that cannot be opened or was not found. hexId turns a USB id into
// four upper-case hex digits, ruleLines puts those into the udev rules, and installRuleCommand
// wraps the rules in a shell command. Both adviceText and notAttachedText embed that command, so a
// change to the rule reaches them together. Nothing is stored: the texts are put together and
// translated on each call.
QString hexId(std::uint16_t id) {
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper();
}

// The rule file's name sorts before the rules that apply "uaccess".
constexpr char kRulePath[] = "/etc/udev/rules.d/70-pttkeys.rules";

} // namespace

QString PermissionAdvice::toastText(const QString& node) {
    return translated("No permission to open the device (%1)").arg(node);
}

QString PermissionAdvice::ruleLines() {
    QStringList lines;
    // Upper case matters: the kernel names a HID device bus:vendor:product.instance in upper-case
    // hex, and udev compares case-sensitively. The leading "*" accepts any bus, so USB and
    // Bluetooth both match.
    for (const std::uint16_t product : {protocol::kProductId, protocol::kFallbackProductId})
        lines
            << QStringLiteral(
                   R"(SUBSYSTEM=="hidraw", KERNEL=="hidraw*", KERNELS=="*:%1:%2.*", TAG+="uaccess")")
                   .arg(hexId(protocol::kVendorId), hexId(product));
    return lines.join(QLatin1Char('\n'));
}

QString PermissionAdvice::installRuleCommand() {
    // The rule text holds no single quote, so it travels single-quoted.
    QStringList quoted;
    // Each rule becomes one shell argument; printf repeats its format for each argument, so two
    // rules come out as two lines.
    for (const QString& line : ruleLines().split(QLatin1Char('\n')))
        quoted << QLatin1Char('\'') + line + QLatin1Char('\'');
    // The file is written by tee under sudo, because a plain redirection would be opened by the
    // user's own shell. The reload and the trigger run only once tee has succeeded.
    return QStringLiteral("printf '%s\\n' ") + quoted.join(QLatin1Char(' ')) +
           QStringLiteral(" | sudo tee ") + QLatin1String(kRulePath) +
           QStringLiteral(" >/dev/null && sudo udevadm control --reload-rules && sudo udevadm "
                          "trigger --subsystem-match=hidraw");
}

QString PermissionAdvice::adviceText(const QString& node) {
    return translated("The device was found at %1, but this user may not open it.").arg(node) +
           QStringLiteral("\n\n") +
           translated("Install the pttkeys package, which brings the rule that grants access, "
                      "or run this command once:") +
           QStringLiteral("\n\n") + installRuleCommand() + QStringLiteral("\n\n") +
           translated("Then press \"Rescan connected devices\".");
}

QStringList PermissionAdvice::terminalChecks() {
    // With nothing after the colon, lsusb lists every product of this vendor.
    return {QStringLiteral("lsusb -d %1:").arg(hexId(protocol::kVendorId).toLower()),
            QStringLiteral("ls -l /dev/hidraw*")};
}

QString PermissionAdvice::notAttachedText() {
    const QString vendor = hexId(protocol::kVendorId).toLower();
    QStringList paragraphs{
        translated("No device is attached that pttkeys knows: it looks for USB vendor id %1 with "
                   "product id %2 or %3, over USB or Bluetooth.")
            .arg(vendor, hexId(protocol::kProductId).toLower(),
                 hexId(protocol::kFallbackProductId).toLower()),
        translated("Check the cable, or that the device is switched on and paired over "
                   "Bluetooth."),
    };
#ifdef Q_OS_LINUX
    // Where udev hands out the hidraw nodes, a node owned by root looks to
    // the tool like no device at all.
    paragraphs << translated("In a terminal, %1 should list the device and %2 should show its "
                             "nodes.")
                      .arg(terminalChecks().at(0), terminalChecks().at(1))
               << translated("If the nodes are there but belong to root, install the pttkeys "
                             "package, which brings the rule that grants access, or run this "
                             "command once:")
               << installRuleCommand()
               << translated("Then unplug the device, plug it in again and press \"Rescan "
                             "connected devices\".");
#endif
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace pttkeys
