// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/key_face.h"

#include "controller/translate.h"

#include <QHash>
#include <QSet>

namespace pttkeys {

namespace {

// Function keys drawn as an icon of the Material Design Icons font.
const QHash<QString, QString>& iconKeys() {
    static const QHash<QString, QString> icons = {
        {"BackSpace", "backspace"},
        {"Computer", "monitor"},
        {"Browser", "web"},
        {"Email", "email"},
        {"Calc", "calculator"},
        {"Player", "music-note"},
        {"Silent", "volume-off"},
        {"SoundSub", "volume-medium"},
        {"SoundPlus", "volume-high"},
        {"Stop", "stop"},
        {"Play", "play"},
        {"PlayPre", "skip-previous"},
        {"PlayNext", "skip-next"},
        {"Collect", "heart"},
        {"BrowserSearch", "magnify"},
        {"BrowserBack", "arrow-left"},
        {"BrowserForward", "arrow-right"},
        {"BrowserStop", "close"},
        {"BrowserRefresh", "refresh"},
        {"Win", "windows"},
        {"Menu", "menu"},
        {"UpArrow", "arrow-up-bold"},
        {"DownArrow", "arrow-down-bold"},
        {"LeftArrow", "arrow-left-bold"},
        {"RightArrow", "arrow-right-bold"},
        {"Return", "keyboard-return"},
        {"LittleEnter", "keyboard-return"},
    };
    return icons;
}

// Function keys drawn with their own labels.
const QSet<QString>& textKeys() {
    static const QSet<QString> names = {
        "Esc",       "Shift",     "Tab",        "Caps",   "Ctrl",      "Alt",        "F1",
        "F2",        "F3",        "F4",         "F5",     "F6",        "F7",         "F8",
        "F9",        "F10",       "F11",        "F12",    "MouseLeft", "MouseRight", "MouseCenter",
        "MouseFour", "MouseFive", "Print",      "Insert", "Delete",    "End",        "Home",
        "PageUp",    "PageDown",  "ScrollLock", "Pause",  "NumLock",
    };
    return names;
}

KeyFace textFace(const KeyboardEntity& key, double lineHeight) {
    KeyFace face;
    face.kind = KeyFace::Kind::text;
    face.lowerLine = key.title;
    face.fontSize = key.fontSize;
    if (!key.subTitle.isEmpty()) {
        face.upperLine = key.subTitle;
        face.fontSize = key.fontSize * 3 / 4;
        face.lineHeight = lineHeight;
    }
    return face;
}

} // namespace

bool KeyFace::isMouseKey(const KeyboardEntity& key) {
    return key.name.startsWith(QLatin1String("Mouse"));
}

QString KeyFace::nameText(const KeyboardEntity& key, const QString& text) {
    // The key tables have a Chinese and an English variant; the mouse keys'
    // English words also go through the window's tables, so an Arabic window
    // names them in Arabic. Texts of the Chinese variant have no entry and
    // stay as they are.
    return isMouseKey(key) && !text.isEmpty() ? translated(text) : text;
}

KeyFace KeyFace::of(const KeyboardEntity& key) {
    if (key.isCharacterKey())
        return textFace(key, 1.3);
    if (!key.isFunctionKey()) {
        KeyFace face;
        face.kind = Kind::placeholder;
        face.lowerLine = QStringLiteral("dd");
        return face;
    }
    if (key.name == QLatin1String("Space")) {
        KeyFace face;
        face.kind = Kind::spaceBar;
        return face;
    }
    if (const auto icon = iconKeys().constFind(key.name); icon != iconKeys().constEnd()) {
        KeyFace face;
        face.kind = Kind::icon;
        face.iconName = *icon;
        return face;
    }
    if (textKeys().contains(key.name)) {
        KeyFace face = textFace(key, 1.2);
        face.upperLine = nameText(key, face.upperLine);
        face.lowerLine = nameText(key, face.lowerLine);
        return face;
    }
    return {};
}

} // namespace pttkeys
