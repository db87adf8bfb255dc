// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/emulated_controller.h"
#include "support/log_capture.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using emulator::Bytes;

namespace {

// Hands back the first key in table order whose name matches. Some names need the code as well,
// such as "Ctrl" with "01"; with no code given, the name alone decides. forEachKey visits the
// whole table, so the check on `found` keeps later matches from replacing the first. Without a
// match the test is marked failed but goes on, and the caller gets a null pointer that click would
// dereference.
KeyboardEntityPtr find(KeyboardEntityLists& table, const QString& name, const QString& hid = {}) {
    KeyboardEntityPtr found;
    table.forEachKey([&](const KeyboardEntityPtr& key) {
        if (!found && key->name == name && (hid.isEmpty() || key->hid == hid))
            found = key;
    });
    EXPECT_TRUE(found) << name.toStdString();
    return found;
}

// What an on-screen keyboard does on a click.
void click(HomeController& controller, const KeyboardEntityPtr& key) {
    // The flag is flipped before getKey is told, so getKey receives the key in its new state.
    // Clicking the same key twice picks it and unpicks it again.
    key->selected = !key->selected;
    controller.legacyAssignment().getKey(key->type, key);
}

// Gathers the marked keys of all five tables as name/code, such as "LetterA/04". The code is part
// of the text because a name alone may not single out a key.
QStringList markedNames(HomeController& c) {
    QStringList names;
    for (KeyboardEntityLists* table : {&c.legacyAssignment().mouseKeyboardEntityLists(),
                                       &c.legacyAssignment().computerKeyboardEntityLists(),
                                       &c.legacyAssignment().alphabetKeyboardEntityLists(),
                                       &c.legacyAssignment().navigationKeyboardEntityLists(),
                                       &c.legacyAssignment().numericKeyboardEntityLists()})
        table->forEachKey([&](const KeyboardEntityPtr& key) {
            if (key->selected)
                names << key->name + QLatin1Char('/') + key->hid;
        });
    // Sorted, so that expectations depend neither on the order of the tables nor on the order of
    // the clicks.
    names.sort();
    return names;
}

// Zero-fills the tail, so comparing with a received frame also proves that nothing follows the
// meaningful bytes. A head longer than 64 bytes would be cut.
Bytes frame64(std::initializer_list<std::uint8_t> head) {
    Bytes frame(head);
    frame.resize(64, 0);
    return frame;
}

// Downloads (0xAA 0x02) a firmware received, as 64-byte frames.
std::vector<Bytes> downloadFrames(const emulator::DeviceFirmware& firmware) {
    // Frames the firmware receives start at 0x72 0x73 with no report number in front, which puts
    // the direction at index 2 and the command at index 3. Replies carry one more byte at the
    // front, so their indexes are one higher.
    std::vector<Bytes> out;
    for (const Bytes& frame : firmware.receivedFrames())
        if (frame[2] == 0xAA && frame[3] == 0x02)
            out.push_back(frame);
    return out;
}

// A rig with a scanned legacy device whose traffic so far is forgotten.
struct LegacyRig {
    // The order of these members matters: they are initialised as declared, and both the device
    // and the toast spy are made from the rig.
    EmulatedController rig;
    std::shared_ptr<emulator::LegacyDevice> device = rig.attachLegacy();
    QSignalSpy toasts{&rig.controller(), &HomeController::toastRequested};

    LegacyRig() {
        rig.scan();
        // The scan already reads from the device, so its frames and toasts are dropped afterwards.
        // Tests can then expect no frames at all, or an exact number, for their own action.
        device->clearReceived();
        toasts.clear();
    }
    HomeController& c() { return rig.controller(); }
    // An empty string stands for no toast, so a comparison with an expected text fails instead of
    // reading from an empty list.
    QString lastToast() const {
        return toasts.isEmpty() ? QString() : toasts.back().at(0).toString();
    }
    bool lastToastIsFailure() const {
        return !toasts.isEmpty() && toasts.back().at(1).value<ToastKind>() == ToastKind::failure;
    }
};

} // namespace

TEST(LegacyAssignment, DownloadOfPickedKeysIsWrittenTwice) {
    LegacyRig r;
    HomeController& c = r.c();
    c.currentButton.set(0);
    c.legacyAssignment().setWorkMode(1);
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "Ctrl", "01"));
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "Shift", "02"));

    EXPECT_TRUE(r.rig.run(c.legacyAssignment().sendData()));
    // After the four fixed bytes comes the button number, 1 for index 0. Index 6 is work mode 1
    // and index 7 is data type 3, keys. In the data from index 8 on, Ctrl 01 and Shift 02 share
    // one byte as 03, and LetterA's 04 stands two bytes later.
    const Bytes expected =
        frame64({0x72, 0x73, 0xAA, 0x02, 0x01, 0x08, 0x01, 0x03, 0x03, 0x00, 0x04});
    EXPECT_EQ(downloadFrames(*r.device), (std::vector<Bytes>{expected, expected}));
    EXPECT_EQ(r.lastToast(), QStringLiteral("Download settings successful!"));
    EXPECT_FALSE(r.lastToastIsFailure());
}

TEST(LegacyAssignment, KeysWinOverTextsAndTextsGoWhenNoKeyIsPicked) {
    LegacyRig r;
    HomeController& c = r.c();
    // Typed before the key is picked, because the first character of a text unmarks picked keys.
    // In this order both the text and the mouse button are there when the download starts.
    c.legacyAssignment().editKeyUpText(QStringLiteral("up"));
    click(c, find(c.legacyAssignment().mouseKeyboardEntityLists(), "MouseRight"));
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().sendData()));
    EXPECT_EQ(downloadFrames(*r.device).back()[7], 1) << "the mouse button, not the text";

    // The second click unpicks the button, which leaves the text as the only thing to send. The
    // empty press text still takes its closing zero, so the data is 0, 'u', 'p', 0: the four bytes
    // counted at index 5.
    click(c, find(c.legacyAssignment().mouseKeyboardEntityLists(), "MouseRight"));
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().sendData()));
    EXPECT_EQ(downloadFrames(*r.device).back(),
              frame64({0x72, 0x73, 0xAA, 0x02, 0x01, 0x04, 0x01, 0x04, 0x00, 'u', 'p', 0x00}))
        << "work mode 1 as read by the scan";
}

TEST(LegacyAssignment, NothingToSendOrNothingSendableWritesNothing) {
    // Data starts at index 8 of a 64-byte frame, which leaves 56 bytes. Sixty characters do not
    // fit, and 200 hex digits make 100 bytes, which do not fit either. In the second case é still
    // fits one byte as Latin-1, but the euro sign does not.
    const struct {
        const char* name;
        QString keyDown;
        bool hex;
        const char* toastStart;
    } cases[] = {
        {"no key and no text", {}, false, "Please select at least one button"},
        {"a character beyond one byte", QStringLiteral("caf\u00e9 \u20ac"), false,
         "Texts can only"},
        {"texts longer than the frame", QString(60, QLatin1Char('x')), false,
         "Download settings failed!"},
        {"hex bytes longer than the frame", QString(200, QLatin1Char('f')), true,
         "Download settings failed!"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        LegacyRig r;
        HomeController& c = r.c();
        if (!t.keyDown.isEmpty())
            c.legacyAssignment().editKeyDownText(t.keyDown);
        c.legacyAssignment().setHexMode(t.hex);
        EXPECT_FALSE(r.rig.run(c.legacyAssignment().sendData()));
        EXPECT_TRUE(r.device->receivedFrames().empty());
        EXPECT_TRUE(r.lastToast().startsWith(QLatin1String(t.toastStart)))
            << r.lastToast().toStdString();
        EXPECT_TRUE(r.lastToastIsFailure());
        // These downloads are refused before anything is written, so the connection state stays as
        // it was, unlike after a write that fails.
        EXPECT_TRUE(c.isConnected());
    }
}

TEST(LegacyAssignment, AKeyWhoseCodeIsNotHexFailsTheDownload) {
    LegacyRig r;
    HomeController& c = r.c();
    KeyboardEntityPtr a = find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA");
    const QString original = a->hid;
    // The pointer leads to the key in the table itself. The code is put back only after the run,
    // so that both the click and the download meet "zz".
    a->hid = QStringLiteral("zz");
    click(c, a);
    EXPECT_FALSE(r.rig.run(c.legacyAssignment().sendData()));
    a->hid = original;
    EXPECT_TRUE(r.device->receivedFrames().empty());
    EXPECT_EQ(r.lastToast(), QStringLiteral("Download settings failed!"));
}

TEST(LegacyAssignment, AWriteFailureIsReportedAndMarksTheDeviceNotConnected) {
    LegacyRig r;
    HomeController& c = r.c();
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    emulator::Faults faults;
    faults.failWrites = true;
    // Set after the rig's scan, so the device is found and connected normally and the download is
    // the first thing to fail.
    r.device->setFaults(faults);
    LogCapture log;
    EXPECT_FALSE(r.rig.run(c.legacyAssignment().sendData()));
    EXPECT_EQ(r.lastToast(), QStringLiteral("Download settings failed!"));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("HID: ")));
    EXPECT_FALSE(c.isConnected());
}

TEST(LegacyAssignment, ReadDecodesKeysAndTexts) {
    LegacyRig r;
    HomeController& c = r.c();
    emulator::LegacyAssignment keys;
    keys.workMode = 2;
    keys.dataType = 3;
    // The first byte holds the modifiers as bits: 05 is 01 plus 04, so Ctrl and Alt. The last byte
    // is a key's own code. Alt and LetterA therefore both show code 04 without being confused, as
    // they come from different bytes.
    keys.data = {0x05, 0x00, 0x04};
    // The device counts buttons from 1 and the controller from 0, so number 2 here is read with
    // currentButton at 1.
    r.device->setAssignment(2, keys);
    emulator::LegacyAssignment texts;
    texts.dataType = 4;
    texts.workMode = 0;
    // Two texts, each closed by a zero: the press text "ab", then the release text "cd".
    texts.data = {'a', 'b', 0, 'c', 'd', 0};
    r.device->setAssignment(3, texts);

    LogCapture log;
    c.currentButton.set(1);
    QSignalSpy updates(&c.legacyAssignment(), &Feature::changed);
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().getSetting()));
    EXPECT_EQ(markedNames(c), (QStringList{"Alt/04", "Ctrl/01", "LetterA/04"}));
    EXPECT_EQ(c.legacyAssignment().workMode(), 2);
    EXPECT_EQ(updates.size(), 1) << "the mode and the keys, told once";
    // The reply names button 2, which is turned back into index 1.
    EXPECT_EQ(c.currentButton(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("gs: sent btn=2")));
    // The log shows the reply with its leading report number 04. Behind the fixed bytes follow
    // button 02, count 08, work mode 02, type 03 and the data 05 00 04.
    EXPECT_TRUE(
        log.contains(QStringLiteral("gs: recv len=64 raw=04 72 73 bb 01 02 08 02 03 05 00 04 00")));

    c.currentButton.set(2);
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().getSetting()));
    // Reading a button that holds texts also unmarks the keys shown for the button before.
    EXPECT_TRUE(markedNames(c).isEmpty());
    EXPECT_EQ(c.legacyAssignment().keyDownText->text(), QStringLiteral("ab"));
    EXPECT_EQ(c.legacyAssignment().keyUpText->text(), QStringLiteral("cd"));
    EXPECT_FALSE(c.legacyAssignment().hasKeyDownText())
        << "texts from the device do not count as typed";
    EXPECT_EQ(c.legacyAssignment().workMode(), 0);
}

// Texts read from a button go back to it when only its work mode is
// changed, as characters even under a Hex switch left on: the device holds
// them as characters.
TEST(LegacyAssignment, TextsReadFromTheDeviceAreDownloadedAgainWithAChangedWorkMode) {
    for (const bool hexBefore : {false, true}) {
        SCOPED_TRACE(hexBefore);
        LegacyRig r;
        HomeController& c = r.c();
        emulator::LegacyAssignment texts;
        texts.dataType = 4;
        texts.workMode = 0;
        texts.data = {'a', 'b', 0, 'c', 'd', 0};
        r.device->setAssignment(2, texts);
        c.legacyAssignment().setHexMode(hexBefore);
        c.currentButton.set(1);
        ASSERT_TRUE(r.rig.run(c.legacyAssignment().getSetting()));
        // With the switch left on, the next download would take "ab" for the hex digits of a
        // single byte, 0xAB, instead of two characters.
        EXPECT_FALSE(c.legacyAssignment().hexMode());

        c.legacyAssignment().setWorkMode(2);
        // The texts were never typed here, so hasKeyDownText is false for them. The download has
        // to send them all the same, or changing the mode would lose them.
        EXPECT_TRUE(r.rig.run(c.legacyAssignment().sendData()));
        EXPECT_EQ(r.lastToast(), QStringLiteral("Download settings successful!"));
        // Button 2, six text bytes, press and release, characters.
        const Bytes expected =
            frame64({0x72, 0x73, 0xAA, 0x02, 0x02, 0x06, 0x02, 0x04, 'a', 'b', 0, 'c', 'd', 0});
        EXPECT_EQ(downloadFrames(*r.device), (std::vector<Bytes>{expected, expected}));
    }
}

TEST(LegacyAssignment, ReplyForButtonZeroIsMendedByTheNextDownload) {
    // A device that answers every get as if for button number 0.
    struct ZeroButtonDevice : emulator::LegacyDevice {
        std::vector<Bytes> handleFrame(const Bytes& frame) override {
            std::vector<Bytes> replies = LegacyDevice::handleFrame(frame);
            // Index 5 is the button number in a reply, one further than in a received frame
            // because of the report number in front. The base class has handled the request by
            // then, so just the answer is altered.
            for (Bytes& reply : replies)
                reply[5] = 0;
            return replies;
        }
    };
    EmulatedController rig;
    auto device = std::make_shared<ZeroButtonDevice>();
    emulator::EmulatedDevice attached;
    attached.firmware = device;
    rig.backend().attach(std::move(attached));
    rig.scan();
    HomeController& c = rig.controller();
    // The scan's read took over number 0 as index 0 - 1 = -1. Sent back unchanged, it would become
    // button number 0 again.
    EXPECT_EQ(c.currentButton(), -1);

    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    EXPECT_TRUE(rig.run(c.legacyAssignment().sendData()));
    // The download moves the index from -1 to 0 before it builds its frame, which gives button
    // number 0 + 1 = 1.
    EXPECT_EQ(c.currentButton(), 0);
    ASSERT_FALSE(downloadFrames(*device).empty());
    EXPECT_EQ(downloadFrames(*device).front()[4], 1) << "sent as button number 1";
}

TEST(LegacyAssignment, BadRepliesLeaveTheEditAsItWas) {
    const struct {
        const char* name;
        emulator::Faults faults;
        emulator::LegacyAssignment stored;
        const char* logged;
    } cases[] = {
        {"wrong command",
         [] {
             emulator::Faults f;
             f.wrongCommand = true;
             return f;
         }(),
         {},
         "gs: unexpected dir=187 cmd=2"},
        {"reply too short",
         [] {
             emulator::Faults f;
             f.shortReplies = true;
             return f;
         }(),
         {},
         // Five bytes never make a whole report: the read waits out its time.
         "gs: recv failed: "},
    };
    // In the first case 187 is 0xBB, the direction a read expects, so it is the command that gives
    // the reply away: 2 where a read is answered with 1.
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        LegacyRig r;
        HomeController& c = r.c();
        r.device->setAssignment(1, t.stored);
        r.device->setFaults(t.faults);
        c.currentButton.set(0);
        c.legacyAssignment().setWorkMode(2);
        click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterB"));
        LogCapture log;
        EXPECT_FALSE(r.rig.run(c.legacyAssignment().getSetting()));
        EXPECT_TRUE(log.anyStartsWith(QString::fromLatin1(t.logged)));
        // A failed read is logged without a toast, whereas a failed download shows one.
        EXPECT_TRUE(r.toasts.isEmpty());
    }
    // Unexpected reply: nothing taken over at all.
    LegacyRig r;
    HomeController& c = r.c();
    emulator::Faults wrong;
    wrong.wrongCommand = true;
    r.device->setFaults(wrong);
    c.legacyAssignment().setWorkMode(2);
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterB"));
    r.rig.run(c.legacyAssignment().getSetting());
    EXPECT_EQ(markedNames(c), QStringList{"LetterB/05"});
    EXPECT_EQ(c.legacyAssignment().workMode(), 2);
}

TEST(LegacyAssignment, ASilentDeviceIsOpenedAfreshAndTheReadNotRepeated) {
    LegacyRig r;
    HomeController& c = r.c();
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterB"));
    emulator::Faults silent;
    silent.silent = true;
    r.device->setFaults(silent);
    LogCapture log;
    EXPECT_FALSE(r.rig.run(c.legacyAssignment().getSetting()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("gs: recv failed: ")));
    // Stops the test here if there is no device, since the next line dereferences it.
    ASSERT_TRUE(c.deviceLink().hidDevice());
    EXPECT_TRUE(c.deviceLink().hidDevice()->isOpen());
    // The rig has forgotten the scan's frames, so this one is the read under test. A repeat after
    // reopening would make it two.
    EXPECT_EQ(r.device->receivedFrames().size(), 1u);
    EXPECT_EQ(markedNames(c), QStringList{"LetterB/05"});
    EXPECT_TRUE(c.isConnected());

    // Once the device answers again, the next read goes through.
    r.device->setFaults({});
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().getSetting()));
}

TEST(LegacyAssignment, PickedKeysComeBackAfterSwitchingButtons) {
    LegacyRig r;
    HomeController& c = r.c();
    c.legacyAssignment().selectLegacyButton(1);
    // Selecting a button starts a read that finishes later. Keys picked before it is done could be
    // replaced by what it brings.
    ASSERT_TRUE(r.rig.waitIdle());
    c.legacyAssignment().setWorkMode(0);
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "Win", "08"));
    click(c, find(c.legacyAssignment().navigationKeyboardEntityLists(), "Home"));
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterZ"));
    const QStringList picked = markedNames(c);
    // Puts the picks on the device, which is where the switch back to this button gets them from.
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().sendData()));

    c.legacyAssignment().selectLegacyButton(0);
    ASSERT_TRUE(r.rig.waitIdle());
    EXPECT_TRUE(markedNames(c).isEmpty());
    EXPECT_EQ(c.legacyAssignment().workMode(), 1);
    c.legacyAssignment().selectLegacyButton(1);
    ASSERT_TRUE(r.rig.waitIdle());
    EXPECT_EQ(markedNames(c), picked);
    EXPECT_EQ(c.legacyAssignment().workMode(), 0);
    EXPECT_EQ(c.currentButton(), 1);
}

TEST(LegacyAssignment, CleanAllDataDropsKeysAndTexts) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    c.legacyAssignment().editKeyUpText(QStringLiteral("bye"));
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    // Set on the text field directly, because editKeyDownText would unmark LetterA. This way a key
    // and both texts are present when everything is cleaned.
    c.legacyAssignment().keyDownText->setText(QStringLiteral("hi"));
    QSignalSpy updates(&c.legacyAssignment(), &Feature::changed);
    c.legacyAssignment().cleanAllData();
    EXPECT_TRUE(markedNames(c).isEmpty());
    EXPECT_TRUE(c.legacyAssignment().selectedKeys().isEmpty());
    EXPECT_EQ(c.legacyAssignment().keyDownText->text(), QString());
    EXPECT_EQ(c.legacyAssignment().keyUpText->text(), QString());
    EXPECT_GE(updates.size(), 1);
}

TEST(LegacyAssignment, TypedTextsAreCutAtTheLimitAndTheFirstCharacterDropsKeys) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    c.onInit();
    ASSERT_TRUE(rig.waitIdle());
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    c.legacyAssignment().editKeyDownText(QString(250, QLatin1Char('k')));
    EXPECT_EQ(c.legacyAssignment().keyDownText->text().size(), LegacyAssignment::kLegacyTextLimit);
    EXPECT_TRUE(c.legacyAssignment().hasKeyDownText());
    EXPECT_TRUE(markedNames(c).isEmpty());

    // Picked again because the edit above unmarked it. The release text is still empty, so its
    // first character has to unmark keys too, although the press text is already filled.
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    c.legacyAssignment().editKeyUpText(QStringLiteral("u"));
    EXPECT_TRUE(markedNames(c).isEmpty());
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    c.legacyAssignment().editKeyUpText(QString());
    EXPECT_FALSE(c.legacyAssignment().hasKeyUpText());
    EXPECT_EQ(markedNames(c), QStringList{"LetterA/04"}) << "emptying a text keeps the keys";
}

TEST(LegacyAssignment, ASaveAfterAClearWritesNothingAndAsksForAKey) {
    const struct {
        const char* name;
        void (*clear)(HomeController&);
    } cases[] = {
        {"Clear Selection Keys", [](HomeController& c) { c.legacyAssignment().cleanAllData(); }},
        {"a product-menu choice", [](HomeController& c) { c.chooseProduct(1); }},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        LegacyRig r;
        HomeController& c = r.c();
        // Typed through the edit calls, so a clear has to forget that texts were typed as well as
        // empty them.
        c.legacyAssignment().editKeyDownText(QStringLiteral("hi"));
        c.legacyAssignment().editKeyUpText(QStringLiteral("bye"));
        t.clear(c);
        EXPECT_FALSE(r.rig.run(c.legacyAssignment().sendData()));
        EXPECT_TRUE(r.device->receivedFrames().empty());
        EXPECT_TRUE(r.lastToast().startsWith(QLatin1String("Please select at least one button")))
            << r.lastToast().toStdString();
        EXPECT_TRUE(r.lastToastIsFailure());
    }
}

TEST(LegacyAssignment, ALanguageSwitchKeepsThePickedKeysMarkedAndSent) {
    LegacyRig r;
    HomeController& c = r.c();
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "Ctrl", "01"));
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    click(c, find(c.legacyAssignment().navigationKeyboardEntityLists(), "Home"));
    const QStringList picked = markedNames(c);
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().sendData()));
    const Bytes before = downloadFrames(*r.device).back();

    // Going through both languages changes the tables at least once, whichever language was active
    // at the start. Keys are looked up anew after each switch, as earlier pointers belong to the
    // old tables.
    for (auto toTables : {&LanguageSwitch::_setEN, &LanguageSwitch::_setCN}) {
        (c.language().*toTables)();
        EXPECT_EQ(markedNames(c), picked) << "the new tables show the picked keys";
        EXPECT_TRUE(r.rig.run(c.legacyAssignment().sendData()));
        EXPECT_EQ(downloadFrames(*r.device).back(), before);
        // A click on a new table's key counts with the carried-over ones.
        click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
        EXPECT_EQ(markedNames(c), (QStringList{"Ctrl/01", "Home/4a"}));
        // Picks LetterA again, so the next round starts from the same three keys and can expect
        // the same frame.
        click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    }
}

TEST(LegacyAssignment, AReadShowsOnlyTheReadButtonsTexts) {
    LegacyRig r;
    HomeController& c = r.c();
    auto stored = [](std::uint8_t type, Bytes data) {
        emulator::LegacyAssignment a;
        a.workMode = 0;
        a.dataType = type;
        a.data = std::move(data);
        return a;
    };
    // Button 1: texts beyond ASCII, as the download writes them (Latin-1).
    r.device->setAssignment(1, stored(4, {'c', 'a', 'f', 0xE9, 0, 0xFF, 0}));
    // Button 2: hex texts, which this screen does not read back.
    r.device->setAssignment(2, stored(5, {0x01, 0x02, 0, 0x03, 0}));
    // Button 3: keys.
    r.device->setAssignment(3, stored(3, {0x00, 0x00, 0x04}));

    c.currentButton.set(0);
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().getSetting()));
    // 0xE9 is é in Latin-1, but on its own it is not valid UTF-8, so decoding the data as UTF-8
    // would not give this text.
    EXPECT_EQ(c.legacyAssignment().keyDownText->text(), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(c.legacyAssignment().keyUpText->text(), QStringLiteral("\u00ff"));

    for (int button : {1, 2}) {
        SCOPED_TRACE(button);
        // Gives each read a text to remove, so the empty fields below come from the read and not
        // from the round before.
        c.legacyAssignment().editKeyUpText(QStringLiteral("typed"));
        c.currentButton.set(button);
        EXPECT_TRUE(r.rig.run(c.legacyAssignment().getSetting()));
        EXPECT_EQ(c.currentButton(), button);
        EXPECT_EQ(c.legacyAssignment().keyDownText->text(), QString()) << "no other button's text";
        EXPECT_EQ(c.legacyAssignment().keyUpText->text(), QString());
    }
    EXPECT_EQ(markedNames(c), QStringList{"LetterA/04"});

    // A text this tool wrote reads back as it was typed.
    c.currentButton.set(0);
    // Changing the index alone reads nothing, so the screen still shows button 3's LetterA, and
    // picked keys win over texts in a download.
    c.legacyAssignment().cleanAllData();
    c.legacyAssignment().editKeyDownText(QStringLiteral("\u00e0 bient\u00f4t"));
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().sendData()));
    // Cleaned once more after the download, so the text expected below can only have come from the
    // device.
    c.legacyAssignment().cleanAllData();
    EXPECT_TRUE(r.rig.run(c.legacyAssignment().getSetting()));
    EXPECT_EQ(c.legacyAssignment().keyDownText->text(), QStringLiteral("\u00e0 bient\u00f4t"));
}

TEST(LegacyAssignment, AnEditIsKnownUntilWrittenOrReadAndNeverFollowsAnotherButton) {
    LegacyRig r;
    HomeController& c = r.c();
    LegacyAssignment& legacy = c.legacyAssignment();
    EXPECT_FALSE(c.anyUnsavedEdits()) << "what the first read showed";

    click(c, find(legacy.alphabetKeyboardEntityLists(), "LetterA"));
    EXPECT_TRUE(c.hasUnsavedEdits(0));
    EXPECT_FALSE(c.hasUnsavedEdits(1));
    EXPECT_EQ(c.buttonLabel(0), c.buttonName1());
    EXPECT_TRUE(r.rig.run(legacy.sendData()));
    EXPECT_FALSE(c.anyUnsavedEdits()) << "written";

    // Each kind of edit counts; a read of what the device holds settles it.
    const std::function<void()> edits[] = {
        [&] { legacy.setWorkMode(2); },
        [&] { legacy.setHexMode(true); },
        [&] { legacy.editKeyUpText(QStringLiteral("up")); },
        [&] { legacy.cleanAllData(); },
    };
    // Each round ends with a read that settles the edit, so the next starts with nothing unsaved.
    // Cleaning counts as an edit too, as the device still holds the LetterA written above.
    for (const auto& edit : edits) {
        edit();
        EXPECT_TRUE(c.hasUnsavedEdits(0));
        EXPECT_TRUE(r.rig.run(legacy.getSetting()));
        EXPECT_FALSE(c.anyUnsavedEdits());
    }

    // Saving everything before closing downloads the edit.
    click(c, find(legacy.alphabetKeyboardEntityLists(), "LetterB"));
    // Without this, the two frames of the earlier download would be counted along with the two
    // expected below.
    r.device->clearReceived();
    EXPECT_TRUE(r.rig.run(c.saveAllEdits()));
    EXPECT_EQ(downloadFrames(*r.device).size(), 2u);
    EXPECT_FALSE(c.anyUnsavedEdits());

    // Another button whose read goes unanswered shows nothing rather than
    // the keys of the button before it, which its download would send.
    emulator::Faults silent;
    silent.silent = true;
    r.device->setFaults(silent);
    legacy.selectLegacyButton(1);
    ASSERT_TRUE(r.rig.waitIdle());
    EXPECT_EQ(c.currentButton(), 1);
    // After a failed read of the same button its picked keys stay. Here the button has changed, so
    // LetterB must go.
    EXPECT_TRUE(markedNames(c).isEmpty());
    EXPECT_FALSE(c.anyUnsavedEdits());
}
