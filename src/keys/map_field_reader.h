// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace pttkeys {

// Reads typed values out of one map of the key tables' map form. The first
// missing or mistyped value is remembered as a readable error; later reads
// still return harmless defaults so that a caller can read every field and
// check ok() once at the end.
class MapFieldReader {
public:
    explicit MapFieldReader(const QVariantMap& map);

    int requiredInt(const QString& key);
    QString requiredText(const QString& key);
    QVariantList requiredList(const QString& key);

    // Absent keys and null values take the fallback.
    QString optionalText(const QString& key, const QString& fallback);
    double optionalNumber(const QString& key, double fallback);
    bool optionalBool(const QString& key, bool fallback);

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

private:
    // The value under key, or nullptr-like invalid QVariant when absent or null.
    QVariant present(const QString& key) const;
    void fail(const QString& key, const QString& problem);
    void failWrongKind(const QString& key, const char* expected, const QVariant& value);

    const QVariantMap& map_;
    QString error_;
};

// Whether a variant holds a whole number of one of Qt's integer kinds.
bool isIntegerVariant(const QVariant& value);

// Whether a variant holds a map of the map form (a QVariantMap).
bool isMapVariant(const QVariant& value);

} // namespace pttkeys
