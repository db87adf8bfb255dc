// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/files/file_system.h"

namespace pttkeys::filesystem {

// Supplies the phrase that callers put after "it is" in their error messages.
QString describe(NodeKind kind) {
    switch (kind) {
    case NodeKind::missing:
        return QStringLiteral("missing");
    case NodeKind::regular:
        return QStringLiteral("a regular file");
    case NodeKind::link:
        return QStringLiteral("a symbolic link");
    case NodeKind::fifo:
        return QStringLiteral("a FIFO");
    case NodeKind::device:
        return QStringLiteral("a device node");
    case NodeKind::folder:
        return QStringLiteral("a folder");
    case NodeKind::other:
        // Leaves the switch for the general phrase below, as would a value outside the
        // enumeration, so a text is always returned.
        break;
    }
    return QStringLiteral("not a regular file");
}

} // namespace pttkeys::filesystem
