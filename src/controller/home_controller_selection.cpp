/*
 * Forwards HomeController's key-picking calls to keySelection_, which holds the key tables and the
 * lists of picked keys. The table functions return references into that member, and a caller hands
 * such a reference back to selectKey() or a clear function to say which table is meant. Here
 * getKey() and cleanSelectKeys() finish with update(); the other calls that change something leave
 * it to their caller.
 */
#include "controller/home_controller.h"

namespace pttkeys {

KeyboardEntityLists& HomeController::mouseKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::mouse);
}

KeyboardEntityLists& HomeController::computerKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::computer);
}

KeyboardEntityLists& HomeController::alphabetKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::alphabet);
}

KeyboardEntityLists& HomeController::navigationKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::navigation);
}

KeyboardEntityLists& HomeController::numericKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::numeric);
}

// This is the live list, not a copy, so a loop over it must not pick or clear keys on the way.
const QList<KeyboardEntityPtr>& HomeController::selectedKeys() const {
    return keySelection_.selectedKeys;
}

const QList<KeyboardEntityPtr>& HomeController::selectedSpecialKeys() const {
    return keySelection_.selectedSpecialKeys;
}

void HomeController::replaceKeyTables(KeyTableVariant variant) {
    keySelection_.replaceTables(variant);
}

void HomeController::getKey(int type, const KeyboardEntityPtr& entity) {
    // A button sends either typed text or picked keys: picking a key drops
    // the Key Down text (the Key Up text stays).
    if (hasKeyDownText.get()) {
        hasKeyDownText.set(false);
        // The flag is dropped even where no text field exists, so the pointer needs its own test.
        if (keyDownText)
            keyDownText->clear();
    }
    // The pick comes before update(), which then works from the new selection.
    keySelection_.getKey(type, entity);
    update();
}

void HomeController::selectKey(KeyboardEntityLists& lists, const QString& hid) {
    keySelection_.selectKey(lists, hid);
}

void HomeController::selectSpecialKey(const QString& hid) {
    keySelection_.selectSpecialKey(hid);
}

void HomeController::_procMod(int modifiers) {
    keySelection_._procMod(modifiers);
}

bool HomeController::isSpecialKey(const QString& name) {
    return KeySelection::isSpecialKey(name);
}

void HomeController::cleanSelectKeys() {
    keySelection_.cleanSelectKeys();
    update();
}

void HomeController::clearSelection(KeyboardEntityLists& lists) {
    // A static call: it works from the table passed in, without the picked-key lists of
    // keySelection_.
    KeySelection::clearSelection(lists);
}

void HomeController::clearEqualSelection(KeyboardEntityLists& lists, const KeyboardEntity& entity) {
    KeySelection::clearEqualSelection(lists, entity);
}

void HomeController::clearNotEqualSelection(KeyboardEntityLists& lists,
                                            const KeyboardEntity& entity) {
    KeySelection::clearNotEqualSelection(lists, entity);
}

void HomeController::_gather(const KeyboardEntityLists& lists) {
    keySelection_._gather(lists);
}

void HomeController::_clrBut(TypeLayout keep) {
    keySelection_._clrBut(keep);
}

} // namespace pttkeys
