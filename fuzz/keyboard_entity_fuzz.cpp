// SPDX-License-Identifier: GPL-3.0-or-later
// Keys, rows and tables from any JSON text. A conversion either fails with a
// message or gives an object whose map form has every field and converts
// again to the same object; tables keep their shape.
#include "fuzz_check.h"
#include "keys/keyboard_entity_lists.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>

using namespace pttkeys;

namespace {

void checkEntity(const QJsonObject& object) {
    QString error;
    const auto entity = KeyboardEntity::fromJson(object, &error);
    FUZZ_CHECK(entity.has_value() == error.isEmpty());
    if (!entity)
        return;
    const QVariantMap map = entity->toJson();
    FUZZ_CHECK(map.size() == KeyboardEntity::fieldNames().size());
    for (const QString& field : KeyboardEntity::fieldNames())
        FUZZ_CHECK(map.contains(field));
    // Through the map form and through a JSON object alike.
    const auto again = KeyboardEntity::fromJson(map);
    FUZZ_CHECK(again && again->toJson() == map);
    const auto viaJson = KeyboardEntity::fromJson(QJsonObject::fromVariantMap(map));
    FUZZ_CHECK(viaJson && viaJson->toJson() == map);
}

void checkRow(const QJsonObject& object) {
    QString error;
    const auto row = KeyboardEntityList::fromJson(object.toVariantMap(), &error);
    FUZZ_CHECK(row.has_value() == error.isEmpty());
    if (!row)
        return;
    FUZZ_CHECK(row->list.size() == object.value(QStringLiteral("list")).toArray().size());
    const QVariantMap map = row->toJson();
    const auto again = KeyboardEntityList::fromJson(map);
    FUZZ_CHECK(again && again->toJson() == map);
}

void checkTable(const QJsonObject& object) {
    QString error;
    const auto table = KeyboardEntityLists::fromJson(object, &error);
    FUZZ_CHECK(table.has_value() == error.isEmpty());
    if (!table)
        return;
    const QJsonArray rows = object.value(QStringLiteral("list")).toArray();
    FUZZ_CHECK(table->list.size() == rows.size());
    int keys = 0;
    for (const auto& row : rows)
        keys += static_cast<int>(row.toObject().value(QStringLiteral("list")).toArray().size());
    FUZZ_CHECK(table->keyCount() == keys);
    // Converting the same map again gives entities of their own.
    const QVariantMap map = table->toJson();
    const auto again = KeyboardEntityLists::fromJson(map);
    FUZZ_CHECK(again && again->toJson() == map);
    if (keys > 0) {
        KeyboardEntityPtr first;
        table->forEachKey([&first](const KeyboardEntityPtr& key) {
            if (!first)
                first = key;
        });
        KeyboardEntityPtr firstAgain;
        again->forEachKey([&firstAgain](const KeyboardEntityPtr& key) {
            if (!firstAgain)
                firstAgain = key;
        });
        FUZZ_CHECK(first != firstAgain);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return 0;
    const QJsonObject object = document.object();
    checkEntity(object);
    checkRow(object);
    checkTable(object);
    return 0;
}
