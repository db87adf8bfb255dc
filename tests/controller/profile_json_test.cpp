// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_json.h"
#include "support/sample_profile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {

// Starts from what the writer produces, so a test that changes one value has an otherwise
// acceptable file. Each call builds a new document, and edits in one case cannot reach another.
QJsonValue sampleJson() {
    return QJsonDocument::fromJson(ProfileJson::write(sampleProfile())).object();
}

// The value must hold an object: Qt's toObject() gives an empty object for anything else, and the
// reader would then be tested on {}.
QByteArray bytes(const QJsonValue& value) {
    return QJsonDocument(value.toObject()).toJson();
}

ProfileError errorOf(const QByteArray& json) {
    auto result = ProfileJson::read(json);
    // The pointer refers into the local variant, so the error is returned as a copy.
    if (auto* error = std::get_if<ProfileError>(&result))
        return *error;
    return {QStringLiteral("<accepted>"), {}};
}

} // namespace

TEST(ProfileJson, WrittenProfileReadsBackEqual) {
    const Profile profile = sampleProfile();
    auto result = ProfileJson::read(ProfileJson::write(profile));
    // Stops here on a refused file, since std::get below would throw. The text after << is
    // evaluated only on failure, so the second read costs nothing in a passing run.
    ASSERT_TRUE(std::holds_alternative<Profile>(result))
        << errorOf(ProfileJson::write(profile)).message().toStdString();
    EXPECT_EQ(std::get<Profile>(result), profile);

    // The fields the device cannot report are carried when present.
    Profile withLoops = profile;
    // 4294967295 is 2^32 - 1, the top of the accepted loop range. It does not fit a signed 32-bit
    // int, so a narrowing step on the way out or back would break the equality.
    withLoops.buttons[2].loopInterval = 4294967295LL;
    withLoops.buttons[2].loopCount = 3;
    // 0x000001 needs its leading zeros kept: a colour written with fewer than six digits is
    // refused by the #RRGGBB rule.
    withLoops.statusColors = protocol::SystemRgbConfig{0x123456, 0xABCDEF, 0x000001, 0xFF0000};
    EXPECT_EQ(std::get<Profile>(ProfileJson::read(ProfileJson::write(withLoops))), withLoops);
}

TEST(ProfileJson, UnknownKeysAreIgnoredAndSignedBytesBecomeBytes) {
    QJsonValue json = sampleJson();
    // One unknown key sits at the top level and the next one inside a nested object, so both
    // depths are covered.
    json = withValueAt(json, QStringLiteral("comment"), QStringLiteral("from the desk"));
    json = withValueAt(json, QStringLiteral("buttons[0].lighting.glow"), 3);
    // -1 has the same low eight bits as 255, which is the value expected back. The table of
    // invalid files has the other side: 256 is refused.
    json = withValueAt(json, QStringLiteral("buttons[1].releaseMacro[0].data[3]"), -1);
    json =
        withValueAt(json, QStringLiteral("buttons[1].lighting.color"), QStringLiteral("#a0b1c2"));
    auto result = ProfileJson::read(bytes(json));
    ASSERT_TRUE(std::holds_alternative<Profile>(result))
        << errorOf(bytes(json)).message().toStdString();
    const Profile& read = std::get<Profile>(result);
    EXPECT_EQ(read.buttons[1].releaseMacro[0].data, (std::vector<int>{0, 0, 0, 255}));
    // With 8 slots per macro, the first release step gets index 8 + 0 = 8, right after press slots
    // 0 to 7.
    EXPECT_EQ(read.buttons[1].releaseMacro[0].index, 8); // macroLen + position
    // Lower-case hex digits are accepted as well.
    EXPECT_EQ(read.buttons[1].lighting.color, (protocol::RgbBytes{0xA0, 0xB1, 0xC2}));
}

// Each wrong file is refused, and the message names the field and says why.
TEST(ProfileJson, InvalidFilesNameTheFieldAndTheReason) {
    // An empty path means the document as a whole is wrong, not one field. The reason is only a
    // fragment, so the rest of the wording may change without breaking the case.
    struct Case {
        const char* name;
        QByteArray json;
        QString path;
        QString reasonPart;
    };
    // Changes a single place in a fresh sample, so the reported error can come from that change
    // alone.
    auto changed = [](const char* path, const QJsonValue& value) {
        return bytes(withValueAt(sampleJson(), QString::fromLatin1(path), value));
    };
    // The extra button is a copy of the first, so it is valid by itself and only the count
    // disagrees with device.buttonCount.
    QJsonArray sevenButtons = sampleJson().toObject().value(QStringLiteral("buttons")).toArray();
    sevenButtons.append(sevenButtons.at(0));
    // Nine well-formed steps, one more than the 8 slots, so the length is what gets refused and
    // not a step.
    QJsonArray nineSteps;
    for (int i = 0; i < 9; ++i)
        nineSteps.append(QJsonObject{{QStringLiteral("reportId"), 6},
                                     {QStringLiteral("delayMs"), 10},
                                     {QStringLiteral("data"), QJsonArray{0}}});
    // Many values lie just past a limit: 256 for a byte, 128 for macroLen, 30 characters for a
    // name of at most 29. Setting a field to Undefined removes it, which is how the missing field
    // is made.
    const std::vector<Case> cases{
        {"malformed", QByteArray("{\"format\": \"pttkeys-profile\", "), QString(),
         "not valid JSON"},
        {"not an object", QByteArray("[1, 2]"), QString(), "JSON object"},
        {"other format", changed("format", QStringLiteral("something-else")), "format",
         "not a pttkeys profile"},
        {"newer version", changed("version", 2), "version", "newer than this pttkeys reads"},
        {"version as text", changed("version", QStringLiteral("1")), "version",
         "whole number, not text"},
        {"wrong type", changed("buttons[0].mode", QStringLiteral("1")), "buttons[0].mode",
         "whole number, not text"},
        {"fraction", changed("device.blePower", 2.5), "device.blePower", "whole number"},
        {"out of range", changed("buttons[1].lighting.brightness", 12),
         "buttons[1].lighting.brightness", "must be 1..10, not 12"},
        {"speed zero", changed("buttons[5].lighting.speed", 0), "buttons[5].lighting.speed",
         "1..65535"},
        {"loop count zero", changed("buttons[2].loopCount", 0), "buttons[2].loopCount",
         "1..4294967295"},
        {"auto-shutdown too long", changed("device.autoShutdown", 70000), "device.autoShutdown",
         "0..65535"},
        {"missing field", changed("buttons[3].lighting", QJsonValue::Undefined),
         "buttons[3].lighting", "missing"},
        {"seven buttons for six", changed("buttons", sevenButtons), "buttons",
         "holds 7 buttons but device.buttonCount is 6"},
        {"too many steps", changed("buttons[0].pressMacro", nineSteps), "buttons[0].pressMacro",
         "9 steps; the device has 8 slots"},
        {"report beyond a byte", changed("buttons[0].pressMacro[1].reportId", 256),
         "buttons[0].pressMacro[1].reportId", "0..255"},
        {"nine data bytes",
         changed("buttons[0].pressMacro[0].data", QJsonArray{0, 0, 0, 0, 0, 0, 0, 0, 0}),
         "buttons[0].pressMacro[0].data", "0..8 bytes, not 9"},
        {"byte too big", changed("buttons[1].releaseMacro[0].data[2]", 256),
         "buttons[1].releaseMacro[0].data[2]", "byte"},
        {"colour name", changed("buttons[0].lighting.color", QStringLiteral("red")),
         "buttons[0].lighting.color", "#RRGGBB"},
        {"status colour short",
         changed("device.statusColors",
                 QJsonObject{{QStringLiteral("btRgb"), QStringLiteral("#12345")}}),
         "device.statusColors.btRgb", "#RRGGBB"},
        {"name beyond ASCII", changed("device.bleName", QStringLiteral("Caf\u00e9")),
         "device.bleName", "cannot store"},
        {"Chinese name", changed("device.bleName", QStringLiteral("Caf\u6309")), "device.bleName",
         "cannot store"},
        {"name with ESC", changed("device.bleName", QStringLiteral("A\x1b[2JB")), "device.bleName",
         "control character U+001B"},
        {"name with BEL", changed("device.bleName", QStringLiteral("A\aB")), "device.bleName",
         "control character U+0007"},
        {"name with LF", changed("device.bleName", QStringLiteral("A\nB")), "device.bleName",
         "control character U+000A"},
        {"colour with a line break",
         changed("buttons[0].lighting.color", QStringLiteral("#FF8000\n")),
         "buttons[0].lighting.color", "#RRGGBB"},
        {"name too long", changed("device.bleName", QString(30, QLatin1Char('x'))),
         "device.bleName", "at most 29"},
        {"macroLen too big", changed("device.macroLen", 128), "device.macroLen", "1..127"},
    };
    for (const Case& c : cases) {
        // Adds the case name to each failure, as the checks below are shared by the whole table.
        SCOPED_TRACE(c.name);
        const ProfileError error = errorOf(c.json);
        EXPECT_EQ(error.path, c.path);
        EXPECT_TRUE(error.reason.contains(c.reasonPart)) << error.reason.toStdString();
        // Errors about the whole document have no field to put in front. For the others the
        // message starts with the path, as in "device.macroLen: ".
        if (!c.path.isEmpty()) {
            EXPECT_TRUE(error.message().startsWith(c.path + QStringLiteral(": ")));
        }
    }
}
