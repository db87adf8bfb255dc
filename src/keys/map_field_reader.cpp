// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/map_field_reader.h"

#include <limits>

namespace pttkeys {

namespace {

// Pulls typed values out of a QVariantMap and keeps one readable message for what went wrong. Each
// read goes through present(), which folds a missing key and a null value into an invalid
// QVariant, and then checks the stored type instead of converting it. Required reads record an
// error and return 0 or an empty value; optional reads return the fallback, silently when nothing
// is there and with an error when the type is wrong. Since 0 and empty values can also be genuine,
// only ok() tells a failed read from a good one.
bool isAbsentOrNull(const QVariant& value) {
    return !value.isValid() || value.metaType().id() == QMetaType::Nullptr;
}

QString kindName(const QVariant& value) {
    const char* name = value.typeName();
    return name ? QString::fromLatin1(name) : QStringLiteral("nothing");
}

} // namespace

// Bool, Double and Float are not among these kinds, so true or 1.0 fails requiredInt() even though
// QVariant could convert them.
bool isIntegerVariant(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isMapVariant(const QVariant& value) {
    return value.metaType().id() == QMetaType::QVariantMap;
}

// Only a reference is kept, so the map must outlive the reader.
MapFieldReader::MapFieldReader(const QVariantMap& map) : map_(map) {}

QVariant MapFieldReader::present(const QString& key) const {
    const auto it = map_.constFind(key);
    if (it == map_.constEnd() || isAbsentOrNull(*it))
        return {};
    return *it;
}

void MapFieldReader::fail(const QString& key, const QString& problem) {
    // A later problem never replaces the first one, and a non-empty message is what makes ok()
    // false.
    if (error_.isEmpty())
        error_ = QStringLiteral("\"%1\": %2").arg(key, problem);
}

void MapFieldReader::failWrongKind(const QString& key, const char* expected,
                                   const QVariant& value) {
    fail(key, QStringLiteral("expected %1, found %2")
                  .arg(QString::fromLatin1(expected), kindName(value)));
}

int MapFieldReader::requiredInt(const QString& key) {
    const QVariant value = present(key);
    if (!value.isValid()) {
        fail(key, QStringLiteral("required key is missing"));
        return 0;
    }
    if (!isIntegerVariant(value)) {
        failWrongKind(key, "an integer", value);
        return 0;
    }
    bool fits = false;
    const qlonglong number = value.toLongLong(&fits);
    // The check comes before the cast to int: 2147483648 is a valid qlonglong but one above the
    // int maximum, so it is reported instead of being narrowed.
    if (!fits || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        fail(key, QStringLiteral("integer out of range"));
        return 0;
    }
    return static_cast<int>(number);
}

QString MapFieldReader::requiredText(const QString& key) {
    const QVariant value = present(key);
    if (!value.isValid()) {
        fail(key, QStringLiteral("required key is missing"));
        return {};
    }
    // An empty string passes, since it is still a valid QVariant; a number such as 5 is refused,
    // not turned into "5".
    if (value.metaType().id() != QMetaType::QString) {
        failWrongKind(key, "text", value);
        return {};
    }
    return value.toString();
}

QVariantList MapFieldReader::requiredList(const QString& key) {
    const QVariant value = present(key);
    if (!value.isValid()) {
        fail(key, QStringLiteral("required key is missing"));
        return {};
    }
    if (value.metaType().id() != QMetaType::QVariantList) {
        failWrongKind(key, "a list", value);
        return {};
    }
    return value.toList();
}

QString MapFieldReader::optionalText(const QString& key, const QString& fallback) {
    const QVariant value = present(key);
    if (!value.isValid())
        return fallback;
    if (value.metaType().id() != QMetaType::QString) {
        failWrongKind(key, "text", value);
        return fallback;
    }
    return value.toString();
}

double MapFieldReader::optionalNumber(const QString& key, double fallback) {
    const QVariant value = present(key);
    if (!value.isValid())
        return fallback;
    const int id = value.metaType().id();
    // Whole numbers count too, so 3 comes back as 3.0, while the text "3" records an error and
    // gives the fallback.
    if (!isIntegerVariant(value) && id != QMetaType::Double && id != QMetaType::Float) {
        failWrongKind(key, "a number", value);
        return fallback;
    }
    return value.toDouble();
}

bool MapFieldReader::optionalBool(const QString& key, bool fallback) {
    const QVariant value = present(key);
    if (!value.isValid())
        return fallback;
    if (value.metaType().id() != QMetaType::Bool) {
        failWrongKind(key, "true or false", value);
        return fallback;
    }
    return value.toBool();
}

} // namespace pttkeys
