// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace pttkeys {

// One key that can be assigned to a device button or picked for a macro step:
// a mouse button (type 1), a consumer/media key (type 2) or a keyboard key
// (type 3). Everything but `selected` is fixed once the record is converted.
//
// `hid` holds the device code as two-digit lower-case hex bytes joined by ","
// ("04", "e9,00"); for the modifier keys it is the key's bit in the modifier
// byte, not its usage ID.
struct KeyboardEntity {
    static constexpr int kMouseType = 1;
    static constexpr int kConsumerType = 2;
    static constexpr int kKeyboardType = 3;

    int type = 0;
    QString name;
    QString title;
    QString subTitle;
    QString toolTop;
    QString image;
    int keyCode = 0;
    int scanCode = 0;
    QString hid = QStringLiteral("00");
    QString keyType = QStringLiteral("string");
    double height = 0;
    double width = 0;
    double marginLeft = 0;
    double marginRight = 0;
    double marginTop = 0;
    double marginBottom = 0;
    bool selected = false;
    QString selectedColor = QStringLiteral("FF000000");
    QString textColor = QStringLiteral("00000000");
    double fontSize = 14;
    QString borderColor = QStringLiteral("FF979797");

    // The 21 keys of the map form, in field order.
    static const QStringList& fieldNames();

    // Converts one key map. Returns nothing, and sets *error when given, if a
    // required key is missing or any value has the wrong kind.
    static std::optional<KeyboardEntity> fromJson(const QVariantMap& map, QString* error = nullptr);
    static std::optional<KeyboardEntity> fromJson(const QJsonObject& object,
                                                  QString* error = nullptr);

    // All 21 keys with the current values (fieldNames() gives their order).
    QVariantMap toJson() const;

    bool isCharacterKey() const { return keyType == QLatin1String("string"); }
    bool isFunctionKey() const { return keyType == QLatin1String("action"); }
};

// Tables hand out shared entities: the on-screen keyboards, the selection lists
// and the table itself all see the same `selected` mark.
using KeyboardEntityPtr = std::shared_ptr<KeyboardEntity>;

} // namespace pttkeys
