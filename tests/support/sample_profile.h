// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile.h"

#include <QJsonValue>
#include <QString>

namespace pttkeys::test {

// A six-button, eight-slot profile in which every button differs from the
// factory state and from the others: macros in both lists, lighting, modes.
Profile sampleProfile();

// `root` with the value at `path` ("buttons[1].lighting.brightness")
// replaced, or removed when `value` is undefined.
QJsonValue withValueAt(QJsonValue root, const QString& path, const QJsonValue& value);

} // namespace pttkeys::test
