// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "controller/observable.h"
#include "controller/text_field_model.h"
#include "keys/hid_names.h"
#include "keys/key_selection.h"

#include <QString>
#include <optional>

namespace pttkeys {

// Older devices hold one assignment per button: picked keys or two texts,
// and a work mode. This feature keeps the edit of the current button -- the
// five key tables with the picked keys, the two texts -- reads it from the
// device and downloads it. The key selection and the text models live as
// long as it does.
class LegacyAssignment : public Feature {
    Q_OBJECT
public:
    LegacyAssignment(FeatureHost& host, QObject* parent);

    // The texts are cut at this many characters.
    static constexpr int kLegacyTextLimit = 200;

    int workMode() const { return workMode_(); }
    TextFieldModel* const keyDownText;
    TextFieldModel* const keyUpText;
    // Whether the person typed a text to send (texts read from the device
    // do not count).
    bool hasKeyDownText() const { return hasKeyDownText_(); }
    bool hasKeyUpText() const { return hasKeyUpText_(); }
    bool hexMode() const { return hexMode_(); }
    // Whether either text field holds a text: typed, or read from the device.
    // A download with no keys picked sends the texts shown.
    bool showsText() const;
    // The picked keys as the button sends them, one label: "Ctrl+A",
    // "Mouse Left", "Volume Up"; empty when none is picked. A mouse button or
    // media key is named in the language of the key tables.
    QString pickedKeysLabel(KeyWording wording = KeyWording::translated) const;

    // From now on the first character typed into either text drops the
    // picked keys: a button sends either typed text or picked keys.
    void dropPickedKeysWhenTyping();

    // Reads the current button's assignment into the edit; true when a reply
    // was decoded. A failed read reopens the handle.
    QCoro::Task<bool> getSetting();
    // Downloads the edit to the current button; true when the frame was
    // written. Toasts the outcome; writes nothing when the edit is empty or
    // cannot be encoded.
    QCoro::Task<bool> sendData();
    // Drops the picked keys and both texts.
    void cleanAllData();
    void cleanSelectKeys();

    // The legacy screen's edits.
    void selectLegacyButton(int index);
    void setWorkMode(int mode);
    void setHexMode(bool on);
    void editKeyDownText(const QString& text);
    void editKeyUpText(const QString& text);
    // A key was clicked on an on-screen keyboard (its mark already flipped).
    void getKey(int type, const KeyboardEntityPtr& entity);

    // An edit is what the screen shows of the current button when it differs
    // from what that button held when last read or written. Only an older
    // device has one; it belongs to the current button (the first when none
    // is chosen yet).
    bool hasEdits(int button) const override;
    // Clears the picked keys and texts: nothing is left to be sent.
    void discardEdits(int button) override;
    // The download, as the header's save does it.
    QCoro::Task<bool> saveEdits(int button) override;
    // The older devices keep a download as it is: no store to flash.
    bool storesToFlash() const override { return false; }

    // The five key tables, each built from the Chinese-layout catalogue when
    // first read, and the keys picked from them.
    KeyboardEntityLists& mouseKeyboardEntityLists();
    KeyboardEntityLists& computerKeyboardEntityLists();
    KeyboardEntityLists& alphabetKeyboardEntityLists();
    KeyboardEntityLists& navigationKeyboardEntityLists();
    KeyboardEntityLists& numericKeyboardEntityLists();
    const QList<KeyboardEntityPtr>& selectedKeys() const { return keySelection_.selectedKeys; }
    const QList<KeyboardEntityPtr>& selectedSpecialKeys() const {
        return keySelection_.selectedSpecialKeys;
    }
    // Fresh tables of one language, the picked keys carried over to them.
    void replaceKeyTables(KeyTableVariant variant);
    // A read reply's assignment shown: its work mode, no picked keys (the
    // caller marks the keys it holds with selectKey), and its texts as the
    // device holds them, or for a button that holds none (or none this screen
    // can show) empty fields with nothing to send.
    struct Texts {
        QString keyDown;
        QString keyUp;
    };
    void showReadAssignment(int workMode, const std::optional<Texts>& texts);
    // Decoding a stored assignment; these do not signal a change.
    void selectKey(KeyboardEntityLists& lists, const QString& hid);
    void _procMod(int modifiers);
    // The selection rules themselves, for the codec and the tests.
    KeySelection& keySelection() { return keySelection_; }

private:
    // The edit in the terms the download sends it.
    struct ShownAssignment {
        int workMode = 0;
        bool hex = false;
        QString keyDown;
        QString keyUp;
        // type:hid of each picked key, modifiers after the others.
        QStringList keys;
        bool operator==(const ShownAssignment&) const = default;
    };
    ShownAssignment shownAssignment() const;
    int editedButton() const;
    // What the screen shows is what the current button holds (it was just
    // read or written, or the screen was cleared for another button).
    void matchesDevice();

    Observable<int> workMode_{0};
    Observable<bool> hasKeyDownText_{false};
    Observable<bool> hasKeyUpText_{false};
    Observable<bool> hexMode_{false};
    KeySelection keySelection_;
    ShownAssignment deviceHolds_;
};

} // namespace pttkeys
