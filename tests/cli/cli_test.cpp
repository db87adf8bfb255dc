// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"
#include "cli/cli_runner.h"
#include "cli_fixture.h"
#include "controller/device_link.h"
#include "controller/device_lock.h"
#include "controller/home_controller.h"
#include "controller/profile/profile_json.h"
#include "device/demo_backend.h"
#include "device/emulated_hid_backend.h"
#include "emulator/legacy_device.h"
#include "emulator/multi_button_device.h"
#include "protocol/quick_presets.h"
#include "support/altering_devices.h"
#include "support/await_task.h"
#include "support/emulated_controller.h"
#include "support/preset_frames.h"
#include "support/sample_profile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using Bytes = std::vector<std::uint8_t>;

// Drives command lines through the Cli fixture and checks the exit status, the printed text and
// the effect on an emulated device. A test attaches a firmware, sometimes one that fails or alters
// values, runs one or more commands, then looks at the frames it received, at working() for the
// settings in use, or at flash() for what is stored. Since the fixture keeps device, snapshots and
// kept values between runs, one command's result can be undone or read back by the next. Refusals
// are checked from both sides: the message, and that no write frame was sent.
TEST(Cli, PresetWritesExactlyThePresetsFrames) {
    Cli cli;
    auto firmware = cli.attach();
    const Outcome result = cli.run({QStringLiteral("preset"), QStringLiteral("3")});
    EXPECT_EQ(result.code, cli::kDone) << result.err.toStdString();
    // The whole list is compared, so a missing, additional or reordered write fails the test.
    // Reads the command makes in between do not count, as writes() leaves them out.
    EXPECT_EQ(writes(*firmware), presetThreeFrames());
    // The preset covers two keys; this is the first press step of the second. Looking in flash()
    // rather than working() shows that the command also saved, without a separate `save`.
    EXPECT_EQ(firmware->flash().buttons[1].macroSlots[0].data[0], 0xEA); // volume down, stored
}

// What `set` says after a write tells how long the value lasts: the radio
// settings are stored at once and used after a restart, the switch-off time
// is stored at once, the rest lasts only once saved.
TEST(Cli, SetSaysHowTheDeviceKeepsTheValue) {
    // In the three sentences %1 stands for the setting's name, filled in per case below.
    const QString restart = QStringLiteral(
        "%1 written; the device keeps it and uses it after a restart (`pttkeys-cli restart`).");
    const QString kept = QStringLiteral("%1 written; the device keeps it.");
    const QString save =
        QStringLiteral("%1 written (run `pttkeys-cli save` to keep it after a restart).");
    // The first list holds the words after `set`, the second member the sentence expected for
    // them.
    const struct {
        QStringList set;
        QString said;
    } cases[] = {
        {{"ble-name", "Desk"}, restart},        {{"ble-power", "3"}, restart},
        {{"auto-shutdown", "600"}, kept},       {{"rgb-mode", "2", "--button", "1"}, save},
        {{"mode", "1", "--button", "0"}, save}, {{"status-color", "usb", "#00FF00"}, save},
    };
    // One device serves all six cases. That does no harm, since each case writes another setting
    // and checks only what its own command says.
    Cli cli;
    cli.attach();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.join(QLatin1Char(' ')).toStdString());
        const Outcome written = cli.run(QStringList{QStringLiteral("set")} + c.set);
        EXPECT_EQ(written.code, cli::kDone) << written.err.toStdString();
        // Only the setting's name enters the sentence, not its value or button: `set status-color
        // usb #00FF00` must say "status-color written (run ...".
        EXPECT_EQ(written.out.trimmed(), c.said.arg(c.set[0]));
    }
}

// Checks that the plain output of `--json info` parses as a whole, and then a few of its fields
// against the emulated device's defaults.
TEST(Cli, JsonInfoIsValidJson) {
    Cli cli;
    cli.attach();
    const Outcome result = cli.run({QStringLiteral("--json"), QStringLiteral("info")});
    ASSERT_EQ(result.code, cli::kDone) << result.err.toStdString();
    QJsonParseError error;
    const QJsonObject info = QJsonDocument::fromJson(result.out.toUtf8(), &error).object();
    // object() of a failed parse is an empty object, whose fields read as 0 or empty text.
    // Stopping here gives the parse error and the output instead of a row of misleading
    // mismatches.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
    // The product type and the number of buttons are both 6 for this device, but they are separate
    // fields.
    EXPECT_EQ(info.value(QStringLiteral("productType")).toInt(), 6);
    EXPECT_EQ(info.value(QStringLiteral("buttons")).toInt(), 6);
    EXPECT_EQ(info.value(QStringLiteral("btAddress")).toString(),
              QStringLiteral("C8:2E:47:10:5A:3B"));
    EXPECT_EQ(info.value(QStringLiteral("bleName")).toString(), QStringLiteral("PTT Button"));
}

// Each setting written and read back through the commands; the device holds
// what was asked for.
TEST(Cli, SetThenGetGivesTheValueBack) {
    // The words after `set`: the setting first, its value second. The loop relies on that order
    // when it builds the `get` command and picks the macro's JSON.
    struct Case {
        QStringList set;
        QString expected; // what get prints
    };
    // Several values sit at a limit: brightness 10, speed and switch-off time 65535 (the largest
    // 16-bit number), radio power 0. The colour goes in as #ff8000 and comes back in capitals. In
    // the first macro the decimal bytes 233, 0 are printed in hex as e9 00. In the second, 3 is
    // Ctrl plus Shift and 16 is M, while the lone byte 0 prints as "no keys".
    const std::vector<Case> cases{
        {{"mode", "3"}, "3"},
        {{"rgb-mode", "8"}, "8"},
        {{"rgb-color", "#ff8000"}, "#FF8000"},
        {{"rgb-brightness", "10"}, "10"},
        {{"rgb-speed", "65535"}, "65535"},
        {{"ble-name", "Desk"}, "Desk"},
        {{"ble-power", "0"}, "0"},
        {{"auto-shutdown", "65535"}, "65535"},
        // One line per step, no JSON (--json gives the form set takes back).
        {{"macro",
          R"({"pressMacro":[{"reportId":5,"delayMs":20,"data":[233,0]}],"releaseMacro":[]})"},
         "Press macro:\n  1. report 5, data e9 00, 20 ms\nRelease macro: none"},
        // A keyboard step names its keys as the window does.
        {{"macro", R"({"pressMacro":[],"releaseMacro":[{"reportId":6,"delayMs":10,)"
                   R"("data":[3,0,16,0,0,0,0,0]},{"reportId":6,"delayMs":30,"data":[0]}]})"},
         "Press macro: none\nRelease macro:\n  1. Ctrl+Shift+M, 10 ms\n"
         "  2. no keys, 30 ms"},
    };
    // The same device takes every case in turn, so each value is read back from a device that
    // already holds the earlier ones.
    Cli cli;
    cli.attach();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.join(QLatin1Char(' ')).toStdString());
        // Device-wide settings take no --button.
        const QStringList button =
            c.set[0].startsWith(QLatin1String("ble-")) || c.set[0] == QLatin1String("auto-shutdown")
                ? QStringList()
                : QStringList{QStringLiteral("--button"), QStringLiteral("5")};
        // Button 5 is the last of the six, so a button number that slips by one upwards would be
        // refused here.
        const Outcome written = cli.run(QStringList{QStringLiteral("set")} + c.set + button);
        EXPECT_EQ(written.code, cli::kDone) << written.err.toStdString();
        // A separate run with its own runner: the value has to come from the device and not from
        // anything the `set` run remembered in memory.
        const Outcome read = cli.run(QStringList{QStringLiteral("get"), c.set[0]} + button);
        EXPECT_EQ(read.code, cli::kDone);
        EXPECT_EQ(read.out.trimmed(), c.expected);
        if (c.set[0] != QLatin1String("macro"))
            continue;
        // The JSON form is what set took.
        const Outcome json = cli.run(
            QStringList{QStringLiteral("--json"), QStringLiteral("get"), c.set[0]} + button);
        // Parsed objects are compared, so spacing and the order of keys play no part, but the
        // bytes do: the second macro's one-byte data [0] must come back as one byte, not filled up
        // to eight.
        EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8())
                      .object()
                      .value(QStringLiteral("value"))
                      .toObject(),
                  QJsonDocument::fromJson(c.set[1].toUtf8()).object());
    }
}

// Each way a command can end, with the exact first line it writes to stderr
// (every error is one line starting "pttkeys-cli:") and its exit status.
TEST(Cli, EveryExitCodeIsReachable) {
    // The list of settings as three of the messages below quote it. Its order is part of the
    // expected text, so a new setting has to be added at the same place as in the program.
    const QString settings = QStringLiteral(
        "mode, loop-interval, loop-count, macro, rgb-mode, rgb-color, rgb-brightness, rgb-speed, "
        "status-color, ble-name, ble-power, auto-shutdown");
    // One command line, the device it meets, and how it must end. A device is attached afresh for
    // each case from the enum value.
    struct Case {
        const char* name;
        QStringList arguments;
        // `unanswering` is a multi-button device that is found but fails to open; `speedIgnoring`
        // is one that reports another lighting speed than it was sent; `none` attaches nothing.
        enum { none, multi, legacy, unanswering, speedIgnoring } device;
        int code;
        QString firstLine; // exact, its start when it ends with "...", a part between "..."s
    };
    const std::vector<Case> cases{
        {"done", {"set", "status-color", "usb", "#123456"}, Case::multi, cli::kDone, ""},
        {"no device",
         {"info"},
         Case::none,
         cli::kDeviceError,
         "pttkeys-cli: No matching device found. (try --demo, or pttkeys --doctor)"},
        {"list finds nothing",
         {"list"},
         Case::none,
         cli::kDeviceError,
         "pttkeys-cli: No matching device found. (try --demo, or pttkeys --doctor)"},
        {"other path",
         {"--device", "/dev/hidraw9", "info"},
         Case::multi,
         cli::kDeviceError,
         "pttkeys-cli: No matching device at /dev/hidraw9."},
        {"no reply",
         {"get", "mode", "--button", "0"},
         Case::unanswering,
         cli::kDeviceError,
         "pttkeys-cli: The device was found but could not be opened or sent no reply."},
        {"unknown command",
         {"frobnicate"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: unknown command 'frobnicate' (see pttkeys-cli --help)"},
        {"unknown option",
         {"--colour", "info"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: unknown option '--colour' (see pttkeys-cli --help)"},
        {"unknown short option",
         {"-x", "info"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: unknown option '-x' (see pttkeys-cli --help)"},
        {"negative value",
         {"set", "auto-shutdown", "-5"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: unknown option '-5'; write -- before a value that starts with '-' (see "
         "pttkeys-cli --help)"},
        {"option without its value",
         {"get", "mode", "--button"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: Missing value after '--button' (see pttkeys-cli --help)"},
        {"negative button",
         {"get", "mode", "--button", "-1"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: --button takes a button number from 0 (\"Key 0\"), not '-1' (see "
         "pttkeys-cli --help)"},
        {"-o for a command that writes no file",
         {"info", "-o", "f"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: -o does not apply to info; it is for dump (see pttkeys-cli --help)"},
        {"-o for save",
         {"save", "-o", "x.json"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: -o does not apply to save; it is for dump (see pttkeys-cli --help)"},
        {"--yes for another command",
         {"restart", "--yes"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: --yes does not apply to restart; it is for factory-reset (see pttkeys-cli "
         "--help)"},
        {"--no-snapshot for a read",
         {"dump", "--no-snapshot"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: --no-snapshot does not apply to dump; it is for factory-reset, apply, "
         "preset (see pttkeys-cli --help)"},
        {"--button for a device-wide command",
         {"info", "--button", "1"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: --button does not apply to info; it is for get, set, legacy (see "
         "pttkeys-cli --help)"},
        {"no command",
         {},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: no command given (see pttkeys-cli --help)"},
        {"set without anything",
         {"set"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: set needs a setting and a value: set SETTING VALUE [--button N] "
         "(settings: " +
             settings + ")"},
        {"set without a value",
         {"set", "rgb-color"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: set rgb-color needs a value: set rgb-color #RRGGBB --button N"},
        {"set status colour without a colour",
         {"set", "status-color", "usb"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: set status-color needs a colour: set status-color "
         "bluetooth|usb|charging|full-charge #RRGGBB"},
        {"get without a setting",
         {"get"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: get needs a setting: get SETTING [--button N] (settings: " + settings + ")"},
        {"unknown setting",
         {"get", "colour"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: Unknown setting 'colour' (settings: " + settings + ")."},
        {"preset without a number",
         {"preset"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: preset needs a preset number: preset 1-9"},
        {"reset unconfirmed",
         {"factory-reset"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: factory-reset erases every setting: add --yes to confirm."},
        {"write-only setting",
         {"get", "loop-count", "--button", "0"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: The device cannot report loop-count; it can only be written with set."},
        {"value out of range",
         {"set", "rgb-brightness", "11", "--button", "0"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: rgb-brightness must be a whole number 1..10, not '11'."},
        {"button missing",
         {"set", "mode", "2"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: mode belongs to a button: add --button N."},
        {"no such button",
         {"get", "mode", "--button", "6"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: --button 6: this device has 6 buttons, Key 0 to Key 5."},
        {"unwritable output",
         {"dump", "-o", "/nonexistent-folder/desk.json"},
         Case::multi,
         cli::kDeviceError,
         "pttkeys-cli: Dump not saved: cannot write /nonexistent-folder/desk.json: ..."},
        {"legacy device",
         {"dump"},
         Case::legacy,
         cli::kBadUsage,
         "pttkeys-cli: This is an older one-assignment device: use `legacy get` and `legacy "
         "set`."},
        {"multi device for legacy",
         {"legacy", "get", "--button", "0"},
         Case::multi,
         cli::kBadUsage,
         "pttkeys-cli: This is a multi-button device; the legacy commands are for older "
         "devices."},
        {"legacy without get or set",
         {"legacy"},
         Case::legacy,
         cli::kBadUsage,
         "pttkeys-cli: legacy needs get or set: legacy get --button N, or legacy set MODE "
         "[DOWN [UP]] --button N"},
        {"read-back differs",
         {"set", "rgb-speed", "300", "--button", "1"},
         Case::speedIgnoring,
         cli::kDiffers,
         "pttkeys-cli: rgb-speed written as 300, but the device reports 500"},
        {"empty device path",
         {"--device", "", "info"},
         Case::multi,
         cli::kBadUsage,
         "...--device needs a device path..."},
        {"info with an argument",
         {"info", "extra"},
         Case::multi,
         cli::kBadUsage,
         "...info takes no arguments..."},
        {"list with an argument",
         {"list", "extra"},
         Case::multi,
         cli::kBadUsage,
         "...list takes no arguments..."},
        {"button on a device setting",
         {"get", "ble-name", "--button", "2"},
         Case::multi,
         cli::kBadUsage,
         "...setting of the whole device..."},
        {"button on a device setting written",
         {"set", "ble-power", "3", "--button", "2"},
         Case::multi,
         cli::kBadUsage,
         "...setting of the whole device..."},
        {"colour with a line break",
         {"set", "rgb-color", "#FF8000\n", "--button", "1"},
         Case::multi,
         cli::kBadUsage,
         "...#RRGGBB..."},
        {"name with ESC",
         {"set", "ble-name", "A\x1b[2JB"},
         Case::multi,
         cli::kBadUsage,
         "...control character U+001B..."},
        {"name with BEL",
         {"set", "ble-name", "A\aB"},
         Case::multi,
         cli::kBadUsage,
         "...control character U+0007..."},
        {"name with LF",
         {"set", "ble-name", "A\nB"},
         Case::multi,
         cli::kBadUsage,
         "...control character U+000A..."},
        {"name with an accented letter",
         {"set", "ble-name", "Caf\u00e9"},
         Case::multi,
         cli::kBadUsage,
         "...holds \"\u00e9\", which the device cannot store (ASCII letters, digits and signs "
         "only)..."},
        {"untypeable legacy text",
         {"legacy", "set", "1", "ab\u6309", "--button", "1"},
         Case::legacy,
         cli::kBadUsage,
         "...character 3 (U+6309) cannot be typed..."},
        {"two empty legacy texts",
         {"legacy", "set", "1", "", "", "--button", "1"},
         Case::legacy,
         cli::kBadUsage,
         "pttkeys-cli: legacy set needs a text typed on press or on release; both are empty."},
        {"control character in legacy text",
         {"legacy", "set", "1", "a", "b\tc", "--button", "1"},
         Case::legacy,
         cli::kBadUsage,
         "...The release text: character 2 (U+0009)..."},
        {"legacy work mode the device lacks",
         {"legacy", "set", "3", "ab", "--button", "0"},
         Case::legacy,
         cli::kBadUsage,
         "pttkeys-cli: The work mode is 0 (turbo), 1 (click) or 2 (press and release), not '3'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case: the check for written frames at the end of the loop must not see
        // those of an earlier case.
        Cli cli;
        // Held by the base type because the cases use different firmwares. It stays null when
        // nothing is attached, which the last check of the loop tests for.
        std::shared_ptr<emulator::DeviceFirmware> firmware;
        if (c.device == Case::multi || c.device == Case::unanswering)
            firmware = cli.attach();
        if (c.device == Case::speedIgnoring)
            firmware = cli.attach(std::make_shared<SpeedIgnoringDevice>());
        if (c.device == Case::legacy) {
            // Kept in a variable of its own type for attach(), then also in `firmware`. The
            // fixture's attach() takes only multi-button firmwares, so the backend is used
            // directly.
            auto legacy = std::make_shared<emulator::LegacyDevice>();
            cli.backend.attach(emulator::EmulatedDevice{.firmware = legacy});
            firmware = legacy;
        }
        // The device was attached like a normal one above, so it is listed and found; only opening
        // it fails. That separates "found but sent no reply" from "No matching device found".
        if (c.device == Case::unanswering) {
            emulator::Faults faults;
            faults.failOpen = true;
            firmware->setFaults(faults);
        }
        const Outcome result = cli.run(c.arguments);
        EXPECT_EQ(result.code, c.code) << result.err.toStdString();
        // Only the first line is compared, as some commands write more below it. Empty output
        // gives an empty string here, which is what the "done" case expects.
        const QString firstLine = result.err.section(QLatin1Char('\n'), 0, 0);
        // The double form has to be tested before the single one, since both end in "...". Three
        // characters are cut at each marked end: "...#RRGGBB..." becomes "#RRGGBB" and may stand
        // anywhere in the line, while "... desk.json: ..." loses only its end and must match from
        // the start.
        if (c.firstLine.startsWith(QLatin1String("...")) &&
            c.firstLine.endsWith(QLatin1String("...")))
            EXPECT_TRUE(firstLine.contains(c.firstLine.mid(3).chopped(3)))
                << firstLine.toStdString();
        else if (c.firstLine.endsWith(QLatin1String("...")))
            EXPECT_TRUE(firstLine.startsWith(c.firstLine.chopped(3))) << firstLine.toStdString();
        else
            EXPECT_EQ(firstLine, c.firstLine);
        // (An older device's read is itself a write-direction frame.)
        if (c.code == cli::kBadUsage && firmware && c.device != Case::legacy) {
            // A refused command must leave the device as it was, even where the refusal needed a
            // look at the device first, as for button 6 of a device with six.
            EXPECT_TRUE(writes(*firmware).empty());
        }
    }
}

// An older device numbers its work modes 0 (turbo), 1 (click) and 2 (press
// and release); `legacy set` sends the number given, each of the three.
TEST(Cli, LegacySetSendsEachWorkModeAsTheDeviceNumbersIt) {
    // Each mode gets a device of its own, so the downloads compared below are those of a single
    // command.
    for (const std::uint8_t mode : {0, 1, 2}) {
        // Converted to int, because a std::uint8_t would be printed as a character.
        SCOPED_TRACE(int{mode});
        Cli cli;
        auto legacy = std::make_shared<emulator::LegacyDevice>();
        cli.backend.attach(emulator::EmulatedDevice{.firmware = legacy});
        // One text only: the release text is left out, and the frame below shows that it is then
        // sent as empty. --button 0 becomes button 1 on the wire.
        const Outcome set =
            cli.run({QStringLiteral("legacy"), QStringLiteral("set"), QString::number(mode),
                     QStringLiteral("ab"), QStringLiteral("--button"), QStringLiteral("0")});
        EXPECT_EQ(set.code, cli::kDone) << set.err.toStdString();
        // Button 1 on the wire, 4 text bytes, the mode, texts as characters:
        // "ab", 0, then the empty release text's 0; written twice.
        Bytes download{0x72, 0x73, 0xAA, 0x02, 0x01, 0x04, mode, 0x04, 0x61, 0x62, 0x00, 0x00};
        // Frames are 64 bytes long; the rest is zeros, and the comparison below covers them too.
        download.resize(64, 0);
        // Equality with a list of two also says that there were exactly two downloads, byte for
        // byte the same.
        EXPECT_EQ(legacy->downloads(1), (std::vector<Bytes>{download, download}));
    }
}

// An older device's buttons are named as the window's tabs name them, by
// legacy get and legacy set, plain and --json; its keys and work mode by
// name, not by code.
TEST(Cli, LegacyCommandsNameEachButtonAsTheWindowDoes) {
    // The position in this array is the --button number. The wire number is one higher, so "PTT"
    // is --button 0 and wire button 1.
    const char* const names[] = {"PTT", "PTT1", "Vol+", "Vol-"};
    Cli cli;
    auto legacy = std::make_shared<emulator::LegacyDevice>();
    // Button 1 (on the wire) holds Ctrl+A in turbo: modifiers, 0, key code.
    legacy->setAssignment(1, {.workMode = 0, .dataType = 3, .data = {0x01, 0x00, 0x04}});
    cli.backend.attach(emulator::EmulatedDevice{.firmware = legacy});
    const QString get = QStringLiteral("get");
    // The four buttons share one device. A `set` changes only the button of its own round, so the
    // next button still holds its initial assignment when its `get` runs.
    for (int button = 0; button < 4; ++button) {
        const QString name = QString::fromLatin1(names[button]);
        SCOPED_TRACE(name.toStdString());
        const QStringList on{QStringLiteral("--button"), QString::number(button)};
        // The order matters: `get` must come first, because `set` replaces the Ctrl+A planted on
        // button 0 and turns its mode from turbo to click.
        for (const QStringList& command :
             {QStringList{QStringLiteral("legacy"), get},
              QStringList{QStringLiteral("legacy"), QStringLiteral("set"), QStringLiteral("1"),
                          QStringLiteral("ab")}}) {
            SCOPED_TRACE(command.join(u' ').toStdString());
            const Outcome plain = cli.run(command + on);
            ASSERT_EQ(plain.code, cli::kDone) << plain.err.toStdString();
            // legacy set says "Downloaded." first.
            const QString assignment = plain.out.section(u'\n', command[1] == get ? 0 : 1);
            // True just for reading button 0, the one with the planted assignment. The other
            // buttons start in click mode without keys, and after `set` button 0 is in click mode
            // as well.
            const bool turboKeys = command[1] == get && button == 0;
            // Typed text is not a key assignment, so "Keys: none" is right even after `set` has
            // sent "ab". Only the start is compared; the lines after it are not this test's
            // concern.
            EXPECT_TRUE(assignment.startsWith(
                turboKeys ? name + QStringLiteral(": Turbo\nKeys:      Ctrl+A\n")
                          : name + QStringLiteral(": Click\nKeys:      none\n")))
                << plain.out.toStdString();

            // The same command once more with --json. For `set` this downloads the same assignment
            // a second time, which leaves the device's state unchanged.
            const Outcome json = cli.run(QStringList{QStringLiteral("--json")} + command + on);
            ASSERT_EQ(json.code, cli::kDone) << json.err.toStdString();
            const QJsonObject read = QJsonDocument::fromJson(json.out.toUtf8()).object();
            EXPECT_EQ(read.value(QStringLiteral("buttonName")).toString(), name);
            // The default of -1 matters for button 0: a missing field would otherwise read as 0
            // and pass.
            EXPECT_EQ(read.value(QStringLiteral("button")).toInt(-1), button);
        }
    }
}

// A device that keeps something other than it was sent: the command says
// what differs and exits with 3, after apply and after legacy set alike.
TEST(Cli, ReadBackDifferencesExitWithThree) {
    {
        // Each half has its own fixture, as the two devices are of different kinds.
        Cli cli;
        // Button 1 keeps its second press step 1 ms longer than it was sent.
        cli.attach(std::make_shared<MacroStepAlteringDevice>(1, 1));
        // The profile is written by the program's own writer, so the file itself is valid and the
        // difference can only come from the device.
        const QString path =
            cli.file(QStringLiteral("sample.json"), ProfileJson::write(sampleProfile()));
        const Outcome applied = cli.run({QStringLiteral("apply"), path});
        EXPECT_EQ(applied.code, cli::kDiffers) << applied.err.toStdString();
        // Both indexes count from 0: buttons[1].pressMacro[1] is the second press step of the
        // second button, sent with 20 ms and read back with 21. The line breaks at both ends of
        // the text show that it fills one indented line of the report.
        EXPECT_TRUE(applied.err.contains(
            QStringLiteral("\n  buttons[1].pressMacro[1]: wrote report 6, 20 ms, "
                           "[0,0,0,0,0,0,0,0], read report 6, 21 ms, [0,0,0,0,0,0,0,0]\n")))
            << applied.err.toStdString();
    }
    {
        Cli cli;
        // Takes the download but reports another work mode than the one it was sent.
        cli.backend.attach(
            emulator::EmulatedDevice{.firmware = std::make_shared<LegacyModeAlteringDevice>()});
        const Outcome set =
            cli.run({QStringLiteral("legacy"), QStringLiteral("set"), QStringLiteral("1"),
                     QStringLiteral("ab"), QStringLiteral("--button"), QStringLiteral("0")});
        EXPECT_EQ(set.code, cli::kDiffers) << set.err.toStdString();
        // Startswith suits this case because a legacy download has nothing to print before its
        // result; `preset` and similar commands name their snapshot first.
        EXPECT_TRUE(set.err.startsWith(
            QStringLiteral("pttkeys-cli: downloaded, but the device reports another assignment\n")))
            << set.err.toStdString();
    }
}

// --button counts as the window's chips do: --button 0 is "Key 0", the
// device's button 0, and what get prints names it so.
TEST(Cli, ButtonZeroIsKeyZero) {
    Cli cli;
    auto firmware = cli.attach();
    // Everything below depends on this write, so the test stops if it fails.
    ASSERT_EQ(cli.run({QStringLiteral("set"), QStringLiteral("mode"), QStringLiteral("3"),
                       QStringLiteral("--button"), QStringLiteral("0")})
                  .code,
              cli::kDone);
    // Read from working(), since a mode set this way reaches flash only with `save`. Button 1
    // keeping its mode 1 shows that the number was not shifted on the way.
    EXPECT_EQ(firmware->working().buttons[0].keyMode, 3);
    EXPECT_EQ(firmware->working().buttons[1].keyMode, 1);
    const Outcome read =
        cli.run({QStringLiteral("--json"), QStringLiteral("get"), QStringLiteral("mode"),
                 QStringLiteral("--button"), QStringLiteral("0")});
    const QJsonObject json = QJsonDocument::fromJson(read.out.toUtf8()).object();
    // -1 as default, so that a missing "button" field is not mistaken for button 0.
    EXPECT_EQ(json.value(QStringLiteral("button")).toInt(-1), 0);
    EXPECT_EQ(json.value(QStringLiteral("value")).toInt(), 3);
    EXPECT_TRUE(cli::cliHelpText().contains(QStringLiteral("0 is \"Key 0\"")));
    EXPECT_TRUE(cli::cliHelpText().contains(QStringLiteral("to Key 0 and Key 1")));
}

// A preset is read back where the device can report it: a device that drops
// macro writes leaves other steps than the preset's, and the exit says so.
TEST(Cli, PresetReadsBackAndExitsThreeOnADifference) {
    // A normal multi-button device apart from the macro writes, so the preset's other settings
    // arrive and only the macros can differ.
    class MacroIgnoringDevice : public emulator::MultiButtonDevice {
    protected:
        std::vector<emulator::Bytes> handleFrame(const emulator::Bytes& frame) override {
            // 0xAA in the third byte marks a write and 0x13 in the fourth the macro command. The
            // frame gets no effect and no reply, yet the run is expected to end with a difference
            // (3), not with a device error.
            if (frame[2] == 0xAA && frame[3] == 0x13)
                return {};
            return MultiButtonDevice::handleFrame(frame);
        }
    };
    {
        // First the same preset on a device that keeps everything, to show that the read-back does
        // not report differences of its own making.
        Cli cli;
        cli.attach();
        const Outcome result = cli.run({QStringLiteral("preset"), QStringLiteral("3")});
        EXPECT_EQ(result.code, cli::kDone) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(QStringLiteral("written to Key 0 and Key 1, stored and "
                                                       "read back")));
    }
    Cli cli;
    cli.attach(std::make_shared<MacroIgnoringDevice>());
    const Outcome result = cli.run({QStringLiteral("preset"), QStringLiteral("3")});
    // The write itself went through as far as the program could tell; only reading back reveals
    // that the steps are missing.
    EXPECT_EQ(result.code, cli::kDiffers);
    // (The snapshot's path comes first, on a line of its own.)
    EXPECT_TRUE(result.err.split(QLatin1Char('\n'))
                    .contains(QStringLiteral(
                        "pttkeys-cli: preset 3 written, but the device reports otherwise")))
        << result.err.toStdString();
    // The details must name the button and the part that differs, not just the preset.
    EXPECT_TRUE(result.err.contains(QStringLiteral("Key 0 macros: wrote")))
        << result.err.toStdString();
}

// Two runs of the command line on --demo meet the same device: the second
// finds what the first wrote; --demo-reset starts it afresh.
TEST(Cli, DemoRunsShareTheDevice) {
    QTemporaryDir folder;
    // This file is the only thing the runs below share, besides the snapshot folder.
    const QString state = folder.filePath(QStringLiteral("demo-multi.json"));
    // Each call builds a new backend and lets it go on return, as separate processes would. A
    // value seen by a later call must therefore have passed through the state file.
    const auto runOnDemo = [&](QStringList arguments, bool reset = false) {
        // The caller says whether to reset, because choosing the backend happens outside the
        // runner: the parsed --demo-reset option is not looked at here.
        auto backend = makeDemoBackend(QStringLiteral("multi"), state, reset);
        Outcome result;
        arguments.prepend(QStringLiteral("pttkeys-cli"));
        const cli::ParsedCommandLine line = cli::parseCliArguments(arguments);
        EXPECT_TRUE(line.options);
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        cli::CliRunner runner(*backend, EmulatedController::fastTiming(), out, err,
                              SnapshotStore(folder.filePath(QStringLiteral("snapshots"))));
        result.code = awaitTask(runner.run(*line.options));
        out.flush();
        err.flush();
        return result;
    };
    // Nothing is saved with `save`, and still the next run must find the name.
    ASSERT_EQ(runOnDemo({QStringLiteral("--demo"), QStringLiteral("set"),
                         QStringLiteral("ble-name"), QStringLiteral("Desk")})
                  .code,
              cli::kDone);
    const Outcome read =
        runOnDemo({QStringLiteral("--demo"), QStringLiteral("get"), QStringLiteral("ble-name")});
    EXPECT_EQ(read.out.trimmed(), QStringLiteral("Desk"));
    // The flag in the command line and the `true` belong together; the name then has to be the
    // default again, not "Desk".
    const Outcome reset = runOnDemo(
        {QStringLiteral("--demo-reset"), QStringLiteral("get"), QStringLiteral("ble-name")}, true);
    EXPECT_EQ(reset.out.trimmed(), QStringLiteral("PTT Button"));

    // Without a command a line is normally refused ("no command given"). --demo-reset is the
    // exception: it is complete by itself, selects the "multi" demo and leaves the command empty.
    const cli::ParsedCommandLine alone =
        cli::parseCliArguments({QStringLiteral("pttkeys-cli"), QStringLiteral("--demo-reset")});
    ASSERT_TRUE(alone.options);
    EXPECT_TRUE(alone.options->demoReset);
    EXPECT_EQ(alone.options->demo, QStringLiteral("multi"));
    EXPECT_TRUE(alone.options->command.isEmpty());
}

// A wrong profile is refused with the field named, exit status 2, and not a
// single write reaches the device.
TEST(Cli, InvalidProfilesAreRefusedWithoutWriting) {
    // The valid profile the wrong ones are derived from, so that each has one fault and the
    // refusal can be put down to it.
    const QJsonValue good = QJsonDocument::fromJson(ProfileJson::write(sampleProfile())).object();
    // Gives the valid profile as JSON text with the value at one dotted path replaced, for example
    // "buttons[2].lighting.color" by the number 255. `good` itself stays unchanged for the next
    // case.
    auto changed = [&good](const char* path, const QJsonValue& value) {
        return QJsonDocument(withValueAt(good, QString::fromLatin1(path), value).toObject())
            .toJson();
    };
    // The seventh button is a copy of the first, and device.buttonCount is raised to 7 along with
    // it. List and count agree, so the profile is consistent in itself and is refused only for not
    // fitting a device with six.
    QJsonArray seven = good.toObject().value(QStringLiteral("buttons")).toArray();
    seven.append(seven.at(0));
    const QByteArray sevenButtons =
        QJsonDocument(withValueAt(withValueAt(good, QStringLiteral("buttons"), seven),
                                  QStringLiteral("device.buttonCount"), 7)
                          .toObject())
            .toJson();
    struct Case {
        const char* name;
        QByteArray json;
        QString errPart;
    };
    // Each expected part names the field and, where there is a limit, both the limit and the value
    // found: power 11 lies just above 0..10, and 12 macro slots do not fit a device with 8.
    // Malformed text has no field to name.
    const std::vector<Case> cases{
        {"malformed", "{\"format\": ", "not valid JSON"},
        {"wrong type", changed("buttons[2].lighting.color", 255),
         "buttons[2].lighting.color: must be text"},
        {"out of range", changed("device.blePower", 11), "device.blePower: must be 0..10, not 11"},
        {"seven buttons", sevenButtons,
         "device.buttonCount: the profile is for 7 buttons; this device has 6"},
        {"macroLen", changed("device.macroLen", 12),
         "device.macroLen: the profile is for 12 macro slots; this device has 8"},
        {"newer version", changed("version", 2), "version: 2 is newer than this pttkeys reads (1)"},
    };
    // A fresh device per case, so a write made by one case cannot hide behind another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cli cli;
        auto firmware = cli.attach();
        const Outcome result =
            cli.run({QStringLiteral("apply"), cli.file(QStringLiteral("p.json"), c.json)});
        // A wrong profile counts as wrong usage (2), not as a device error, although a device is
        // attached and working.
        EXPECT_EQ(result.code, cli::kBadUsage);
        EXPECT_TRUE(result.err.contains(c.errPart)) << result.err.toStdString();
        EXPECT_TRUE(writes(*firmware).empty());
    }
}

// Carries one changed colour from device to device through a file. The two fixtures have separate
// devices and folders, so the file is the only link between them, and the second folder's snapshot
// can come only from the `apply`.
TEST(Cli, DumpToFileAppliesToAnotherDeviceAndKeepsASnapshot) {
    Cli first;
    auto source = first.attach();
    // The colour is set but not saved, so the dump has to take it from the settings in use.
    ASSERT_EQ(first
                  .run({QStringLiteral("set"), QStringLiteral("rgb-color"),
                        QStringLiteral("#102030"), QStringLiteral("--button"), QStringLiteral("3")})
                  .code,
              cli::kDone);
    // The path lies in the first fixture's folder, so `first` must outlive the `apply` below.
    const QString path = first.folder.filePath(QStringLiteral("desk.json"));
    const Outcome dumped = first.run({QStringLiteral("dump"), QStringLiteral("-o"), path});
    ASSERT_EQ(dumped.code, cli::kDone) << dumped.err.toStdString();

    Cli second;
    auto target = second.attach();
    const Outcome applied = second.run({QStringLiteral("apply"), path});
    EXPECT_EQ(applied.code, cli::kDone) << applied.err.toStdString();
    // #102030 as its three bytes. It is looked up in flash(): `apply` stores what it writes, even
    // though the source device never saved it.
    EXPECT_EQ(target->flash().buttons[3].lighting.colour, (emulator::Rgb{0x10, 0x20, 0x30}));
    // The configuration before the apply was kept.
    EXPECT_EQ(SnapshotStore(second.folder.filePath(QStringLiteral("snapshots"))).list().size(), 1);
}

// No snapshot can be written (a file stands where the data folder would be):
// every command that overwrites the device refuses before it writes a frame,
// unless --no-snapshot says to go on.
TEST(Cli, WithoutASnapshotNothingIsOverwrittenUnlessAskedTo) {
    // "PROFILE" is a placeholder. The real path can be filled in only inside the loop, where the
    // fixture with its folder exists.
    const std::vector<QStringList> commands{
        {"factory-reset", "--yes"}, {"preset", "2"}, {"apply", "PROFILE"}};
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(QLatin1Char(' ')).toStdString());
        Cli cli;
        auto firmware = cli.attach();
        QStringList arguments = command;
        if (arguments.back() == QLatin1String("PROFILE"))
            arguments.back() =
                cli.file(QStringLiteral("p.json"), ProfileJson::write(sampleProfile()));
        // An empty file with the name the snapshot folder should have: a folder of that name can
        // then be neither created nor opened.
        QFile blocker(cli.folder.filePath(QStringLiteral("snapshots")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const Outcome refused = cli.run(arguments);
        // The failure is reported like a device error, not as wrong usage, since the command line
        // itself was right.
        EXPECT_EQ(refused.code, cli::kDeviceError);
        EXPECT_TRUE(refused.err.contains(QStringLiteral("No snapshot of the current configuration "
                                                        "could be made")))
            << refused.err.toStdString();
        // This must be checked before the second run, which writes to the same device.
        EXPECT_TRUE(writes(*firmware).empty());

        // The same command again with the go-ahead. --json is added so that the output is the form
        // a script reads, which the last check looks at.
        arguments << QStringLiteral("--no-snapshot") << QStringLiteral("--json");
        const Outcome forced = cli.run(arguments);
        EXPECT_EQ(forced.code, cli::kDone) << forced.err.toStdString();
        // The refused run left no write frames, so these come from the forced one.
        EXPECT_FALSE(writes(*firmware).empty());
        // No file, so no path: a script must not be told of a backup that is not there.
        EXPECT_FALSE(forced.out.contains(QStringLiteral("snapshot"))) << forced.out.toStdString();
    }
}

// A device whose lighting speed reads 0 (no write can give that): the
// snapshot taken before a factory reset still applies, so the reset can be
// undone.
TEST(Cli, FactoryResetOfADeviceWithSpeedZeroCanBeUndone) {
    // Follows one button through three states: planted values, factory settings, and the values
    // brought back from the snapshot.
    Cli cli;
    auto firmware = cli.attach();
    emulator::MultiButtonSettings settings = firmware->working();
    // Planted directly in the emulated device, as no command can write it.
    settings.buttons[2].lighting.delayMs = 0;
    // An unusual colour, as a mark by which the old settings are recognised after the undo.
    settings.buttons[2].lighting.colour = {1, 2, 3};
    firmware->setWorking(settings);
    const Outcome reset = cli.run({QStringLiteral("factory-reset"), QStringLiteral("--yes")});
    ASSERT_EQ(reset.code, cli::kDone) << reset.err.toStdString();
    const QStringList snapshots =
        SnapshotStore(cli.folder.filePath(QStringLiteral("snapshots"))).list();
    // The list must hold exactly one entry, as front() is used as the path of the snapshot to
    // apply.
    ASSERT_EQ(snapshots.size(), 1);
    // The user learns the path from stderr, which leaves stdout to the command's result.
    EXPECT_TRUE(reset.err.contains(snapshots.front()));
    // Makes sure the reset really removed the mark. Otherwise the check after the undo would pass
    // even if `apply` did nothing.
    ASSERT_NE(firmware->working().buttons[2].lighting.colour, (emulator::Rgb{1, 2, 3}));

    const Outcome undo = cli.run({QStringLiteral("apply"), snapshots.front()});
    EXPECT_EQ(undo.code, cli::kDone) << undo.err.toStdString();
    EXPECT_EQ(firmware->flash().buttons[2].lighting.colour, (emulator::Rgb{1, 2, 3}));
    // The snapshot's 0 comes back as 1, the nearest speed that can be written, and the command
    // still ends as done: this change is not reported as a read-back difference.
    EXPECT_EQ(firmware->flash().buttons[2].lighting.delayMs, 1);
}

// Text from the device reaches the terminal with its control characters
// written out; JSON escapes them itself.
TEST(Cli, DeviceTextIsPrintedWithControlCharactersEscaped) {
    Cli cli;
    auto firmware = cli.attach();
    emulator::MultiButtonSettings settings = firmware->working();
    // Holds ESC, BEL and, at the end, one backslash: the shape of a terminal sequence that sets
    // the window title.
    settings.bleName = "Desk\x1b]0;owned\x07\\";
    firmware->setWorking(settings);
    const Outcome got = cli.run({QStringLiteral("get"), QStringLiteral("ble-name")});
    ASSERT_EQ(got.code, cli::kDone) << got.err.toStdString();
    // ESC becomes the four visible characters \x1b and BEL becomes \x07. The backslash is doubled,
    // so a real backslash in a name can be told from one that begins an escape.
    EXPECT_EQ(got.out.trimmed(), QStringLiteral("Desk\\x1b]0;owned\\x07\\\\"));
    const Outcome info = cli.run({QStringLiteral("info")});
    ASSERT_EQ(info.code, cli::kDone);
    // `info` prints the name among other values and has to escape it just as `get` does.
    EXPECT_TRUE(info.out.contains(QStringLiteral("Desk\\x1b]0;owned\\x07")))
        << info.out.toStdString();
    // No raw ESC anywhere in the output, not only in the line with the name.
    EXPECT_FALSE(info.out.contains(QChar(0x1b)));
    const Outcome json =
        cli.run({QStringLiteral("--json"), QStringLiteral("get"), QStringLiteral("ble-name")});
    // After parsing, the original text is back, with the control characters and a single
    // backslash. Escaping for the terminal on top of JSON's own would change the value a script
    // reads.
    EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).object().value(QStringLiteral("value")),
              QString::fromLatin1("Desk\x1b]0;owned\x07\\"));
}

// A second program on a device another one has open is told who has it and
// sends nothing.
TEST(Cli, ADeviceInUseByAnotherProgramIsRefusedWithItsName) {
    QTemporaryDir runtime;
    // Set before either program opens the device, so both look for the lock in the same place and
    // no lock outside the test is involved.
    DeviceLock::setFolder(runtime.path());
    Cli cli;
    auto firmware = cli.attach();
    {
        // The first program: a controller that found the device and holds it open.
        HomeController first(cli.backend, EmulatedController::fastTiming());
        // Finding the device also opens it. Waiting until the controller is idle ensures that none
        // of its own frames arrive after the record is cleared below.
        awaitTask(first.loadConnectedDevices());
        ASSERT_TRUE(QTest::qWaitFor([&first] { return first.isIdle(); }));
        // If the controller had found nothing, it would hold nothing, and the rest of the test
        // would be meaningless.
        ASSERT_EQ(first.productType(), 6);
        // Forgets the frames of the first program's scan, so that the record holds only what the
        // later commands send.
        firmware->clearReceived();
        const Outcome second = cli.run({QStringLiteral("get"), QStringLiteral("ble-name")});
        EXPECT_EQ(second.code, cli::kDeviceError);
        // Both "programs" run in this one process, so the holder named is the test executable with
        // its own process number.
        const QString expected =
            QStringLiteral("The device is in use by %1 (pid %2)")
                .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                .arg(QCoreApplication::applicationPid());
        EXPECT_TRUE(second.err.contains(expected)) << second.err.toStdString();
        // `list` names the holder and asks the device nothing.
        const Outcome listed = cli.run({QStringLiteral("list")});
        // Unlike `get`, `list` does not need the device to answer, so a device in use is still a
        // success.
        EXPECT_EQ(listed.code, cli::kDone);
        // Split at spaces, "The device is in use by" takes fields 0 to 5, so field 6 onwards is
        // the program's name with "(pid ...)".
        EXPECT_TRUE(listed.out.contains(QStringLiteral("in use by ") + expected.section(' ', 6)))
            << listed.out.toStdString();
        // Covers both commands above: neither the refused `get` nor `list` sent a frame.
        EXPECT_TRUE(firmware->receivedFrames().empty());
        // Lets go of the device while the controller still exists; the command after this block
        // depends on it.
        first.onClose();
    }
    // Once the first has let go, the device is free again.
    EXPECT_EQ(cli.run({QStringLiteral("get"), QStringLiteral("ble-name")}).code, cli::kDone);
    // The lock folder is shared by the whole process, and the temporary one is deleted when the
    // test ends, so later tests must not be left pointing at it.
    DeviceLock::setFolder(QString());
}

// A loop value the device cannot report, set from the command line, is kept
// for the device: a dump holds it, and a factory reset undone with its
// snapshot brings it back to the device.
TEST(Cli, KeptLoopValuesReachDumpsAndComeBackAfterAFactoryReset) {
    // All runs use this one fixture, whose folder holds both the kept values and the snapshots;
    // that is how the number passes from one run to the next.
    Cli cli;
    auto firmware = cli.attach();
    const Outcome set =
        cli.run({QStringLiteral("set"), QStringLiteral("loop-interval"), QStringLiteral("250"),
                 QStringLiteral("--button"), QStringLiteral("1")});
    ASSERT_EQ(set.code, cli::kDone) << set.err.toStdString();
    // A new run with a new runner. As the device cannot report the interval, the 250 in this dump
    // has to come from the values kept on disk by the `set` run.
    const Outcome dump = cli.run({QStringLiteral("dump")});
    ASSERT_EQ(dump.code, cli::kDone) << dump.err.toStdString();
    const QJsonObject dumped = QJsonDocument::fromJson(dump.out.toUtf8()).object();
    // Index 1 of the array is the button written with --button 1.
    const QJsonValue button1 = dumped.value(QStringLiteral("buttons")).toArray().at(1);
    EXPECT_EQ(button1.toObject().value(QStringLiteral("loopInterval")).toInt(), 250)
        << dump.out.toStdString();

    const Outcome reset = cli.run({QStringLiteral("factory-reset"), QStringLiteral("--yes")});
    ASSERT_EQ(reset.code, cli::kDone) << reset.err.toStdString();
    // The reset must have changed the interval in the device, or the check after the undo would
    // prove nothing.
    ASSERT_NE(firmware->working().buttons[1].loopInterval, 250u);
    const QStringList snapshots =
        SnapshotStore(cli.folder.filePath(QStringLiteral("snapshots"))).list();
    ASSERT_EQ(snapshots.size(), 1);
    // The snapshot was taken before the reset, when the kept value was still valid, so it carries
    // the 250 that no read could have supplied.
    const Outcome undo = cli.run({QStringLiteral("apply"), snapshots.front()});
    ASSERT_EQ(undo.code, cli::kDone) << undo.err.toStdString();
    // Checked in the device and in flash(), not in a dump: a dump could show the kept value even
    // if the device had not received it.
    EXPECT_EQ(firmware->flash().buttons[1].loopInterval, 250u);
}

// `dump -o` through a symbolic link writes the file the link leads to and
// leaves the link; into a folder that does not exist it fails with the
// system's reason and makes nothing.
TEST(Cli, DumpIntoALinkWritesItsTargetAndIntoAMissingFolderFails) {
    Cli cli;
    cli.attach();
    // "old" is not JSON, so the parse below can succeed only if the dump replaced this content.
    const QString target = cli.file(QStringLiteral("desk.json"), "old");
    const QString link = cli.folder.filePath(QStringLiteral("link.json"));
    ASSERT_TRUE(QFile::link(target, link));
    const Outcome viaLink = cli.run({QStringLiteral("dump"), QStringLiteral("-o"), link});
    ASSERT_EQ(viaLink.code, cli::kDone) << viaLink.err.toStdString();
    // Writing to a new file and renaming it over the link would leave a plain file here and the
    // old content in the target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QJsonDocument::fromJson(written.readAll()).isObject());

    // The folder "none" does not exist; only its parent does.
    const QString missing = cli.folder.filePath(QStringLiteral("none/x.json"));
    const Outcome nowhere = cli.run({QStringLiteral("dump"), QStringLiteral("-o"), missing});
    EXPECT_EQ(nowhere.code, cli::kDeviceError);
    // The message has to give both the path asked for and the system's reason, so that the user
    // can see which part is missing.
    EXPECT_TRUE(nowhere.err.contains(missing)) << nowhere.err.toStdString();
    EXPECT_TRUE(nowhere.err.contains(QStringLiteral("No such file or directory")))
        << nowhere.err.toStdString();
    // The failed dump must not have created the folder on its way.
    EXPECT_FALSE(QFileInfo::exists(cli.folder.filePath(QStringLiteral("none"))));
}

// factory-reset tells what the device reports afterwards, read from it: a
// device that kept its name says so instead of "restored".
TEST(Cli, FactoryResetSaysWhatTheDeviceReportsAfterwards) {
    Cli cli;
    auto firmware = cli.attach();
    // A copy that is used twice: the first reset changes the device, and the same settings are
    // then loaded into it again.
    emulator::MultiButtonSettings settings = firmware->working();
    settings.bleName = "Desk";
    firmware->setWorking(settings);
    const Outcome reset = cli.run({QStringLiteral("factory-reset"), QStringLiteral("--yes")});
    // The first half is the normal case: the name "Desk" gives way to the default, and the report
    // shows it.
    ASSERT_EQ(reset.code, cli::kDone) << reset.err.toStdString();
    EXPECT_TRUE(reset.out.contains(QStringLiteral("The device now reports:")));
    EXPECT_TRUE(reset.out.contains(QStringLiteral("PTT Button"))) << reset.out.toStdString();

    settings.bleName = "Desk";
    firmware->setWorking(settings);
    emulator::Faults faults;
    // Set after setWorking(), so the name is in place before the device stops taking writes; the
    // reset then has no effect.
    faults.ignoreWrites = true;
    firmware->setFaults(faults);
    const Outcome ignored = cli.run({QStringLiteral("factory-reset"), QStringLiteral("--yes")});
    // Still exit status 0: this command does not compare the device with factory settings. The
    // report is what tells the user that the reset did not take.
    ASSERT_EQ(ignored.code, cli::kDone) << ignored.err.toStdString();
    EXPECT_TRUE(ignored.out.contains(QStringLiteral("Desk"))) << ignored.out.toStdString();
}

// What a message quotes from local files (here a file's name, with an
// escape sequence in it) reaches the terminal with its control characters
// written out.
TEST(Cli, ControlCharactersFromFilesAreWrittenOut) {
    Cli cli;
    cli.attach();
    // No such file is created. The command fails because it cannot read it, and the error quotes
    // the path, which is how the control characters get into the message.
    const QString path = cli.folder.filePath(QStringLiteral("desk\x1b]0;owned\x07.json"));
    const Outcome applied = cli.run({QStringLiteral("apply"), path});
    EXPECT_EQ(applied.code, cli::kBadUsage);
    // Both halves are needed: the raw ESC must be gone, and the name must still be there in
    // readable form rather than dropped.
    EXPECT_FALSE(applied.err.contains(QChar(0x1b))) << applied.err.toStdString();
    EXPECT_TRUE(applied.err.contains(QStringLiteral("desk\\x1b]0;owned\\x07.json")))
        << applied.err.toStdString();
}
