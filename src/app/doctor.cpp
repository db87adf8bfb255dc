// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/doctor.h"

#include "controller/permission_advice.h"
#include "controller/translate.h"
#include "protocol/device_ids.h"

#include <cstring>

namespace pttkeys {

namespace {
constexpr std::uint16_t kVendorUsagePage = 0xFF00;
} // namespace

int runDoctor(HidBackend& backend, QTextStream& out) {
    std::vector<HidInterfaceInfo> found =
        backend.enumerate(protocol::kVendorId, protocol::kProductId);
    // The fallback id is tried only when the main one finds nothing, so with both attached the
    // main one is reported.
    if (found.empty())
        found = backend.enumerate(protocol::kVendorId, protocol::kFallbackProductId);
    if (found.empty()) {
        out << translated("No matching device is attached.") << "\n\n"
            << PermissionAdvice::notAttachedText() << '\n';
        return 1;
    }
    // The interface the window would open: the vendor-defined one, else the
    // first.
    const HidInterfaceInfo* chosen = &found.front();
    for (const HidInterfaceInfo& info : found)
        if (info.usagePage == kVendorUsagePage) {
            // Points into found, which is not changed after this, so the pointer stays valid
            // through the open.
            chosen = &info;
            break;
        }
    const QString node = QString::fromStdString(chosen->path);
    // Opening the device is the test itself: 0 is returned only here, 1 on the other paths.
    if (backend.open(chosen->path)) {
        out << translated("The device at %1 opens normally.").arg(node) << '\n';
        return 0;
    }
    // Asks for the reason right after the failed open. A failure other than missing permission is
    // reported with the backend's own text.
    if (backend.lastOpenFailure() == OpenFailure::permissionDenied) {
        out << PermissionAdvice::adviceText(node) << '\n';
        return 1;
    }
    out << translated("The device at %1 cannot be opened: %2")
               .arg(node, QString::fromStdString(backend.lastError()))
        << '\n';
    return 1;
}

bool wantsDoctor(int argc, char** argv) {
    // Reads the raw arguments, so no Qt application object is needed. The match is exact and skips
    // the program name.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--doctor") == 0)
            return true;
    return false;
}

} // namespace pttkeys
