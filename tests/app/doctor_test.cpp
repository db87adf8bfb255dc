// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/doctor.h"
#include "controller/permission_advice.h"
#include "device/emulated_hid_backend.h"
#include "emulator/multi_button_device.h"
#include "support/clone_paths.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

// Checks the doctor's diagnosis against emulated devices, and that its option and the udev rule it
// hands out agree with the rest of the program. The diagnosis is run with no device, one that
// refuses to open and one that opens; the exit status and fragments of the printed text are
// compared. The rule is checked against the packaged file.
TEST(Doctor, SaysWhatStandsInTheWay) {
    enum class Attached { none, refused, fine };
    struct Case {
        Attached attached;
        int status;
        std::vector<const char*> says;
    } cases[] = {
        // Nothing attached: the ids it looks for and the steps to take.
        {Attached::none,
         1,
         {"No matching device is attached.", "vendor id 7273 with product id 8378 or 8377",
          "lsusb -d 7273:", "ls -l /dev/hidraw*", "udevadm trigger", "plug it in again"}},
        {Attached::refused, 1, {"but this user may not open it", "udevadm trigger", "0:2"}},
        {Attached::fine, 0, {"opens normally", "0:2"}},
    };
    // Each case gets its own backend, so a device attached for one can't show up in the next.
    for (const Case& c : cases) {
        EmulatedHidBackend backend;
        if (c.attached != Attached::none) {
            auto firmware = std::make_shared<emulator::MultiButtonDevice>();
            firmware->setFaults({.denyOpen = c.attached == Attached::refused});
            // The doctor picks the vendor-defined interface, the third.
            backend.attach({0x7273, 0x8378, {0x0001, 0x000C, 0xFF00}, firmware});
        }
        QString text;
        QTextStream out(&text);
        EXPECT_EQ(runDoctor(backend, out), c.status);
        out.flush();
        for (const char* part : c.says)
            EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << text.toStdString();
    }
}

TEST(Doctor, OptionIsOursAndRecognised) {
    // Qt strips its own options from the command line; "--doctor" is none of
    // them, and the parser knows it, so it never reads as unknown.
    std::string name = "pttkeys";
    std::string option = "--doctor";
    // argv needs writable char pointers, which string literals don't give; the two strings must
    // outlive it.
    char* argv[] = {name.data(), option.data()};
    EXPECT_TRUE(wantsDoctor(2, argv));
    // The option is still in argv[1] here, so this passes only if the search stops at the given
    // count.
    EXPECT_FALSE(wantsDoctor(1, argv));
    const CommandLine line =
        parseCommandLine({QStringLiteral("pttkeys"), QStringLiteral("--doctor")});
    EXPECT_FALSE(line.demo.has_value());
}

} // namespace

namespace {

TEST(Doctor, CommandWritesThePackagedRule) {
    QFile packaged(QStringLiteral(PTTKEYS_UDEV_RULE));
    // Stops the test here, since an unreadable file would otherwise look like one without rules.
    ASSERT_TRUE(packaged.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList rules;
    for (const QString& line : QString::fromUtf8(packaged.readAll()).split(QLatin1Char('\n')))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rules << line;
    // Comments and blank lines are dropped, including the empty piece after a final newline; the
    // remaining lines must match exactly and in the same order.
    EXPECT_EQ(rules.join(QLatin1Char('\n')), PermissionAdvice::ruleLines());
    for (const QString& rule : rules)
        EXPECT_TRUE(PermissionAdvice::installRuleCommand().contains(rule));
}

} // namespace
