// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/logging.h"

#include "controller/log_tap.h"

#include <algorithm>
#include <vector>

namespace pttkeys {

Q_LOGGING_CATEGORY(lcDevice, "pttkeys.device")

namespace {
std::vector<LogTap*>& taps() {
    static std::vector<LogTap*> attached;
    return attached;
}
} // namespace

void attachLogTap(LogTap* tap) {
    taps().push_back(tap);
}

void detachLogTap(LogTap* tap) {
    auto& list = taps();
    // Removes every entry for this tap; one that was never attached changes nothing.
    list.erase(std::remove(list.begin(), list.end(), tap), list.end());
}

void logLine(const QString& line) {
    qCInfo(lcDevice).noquote() << line;
    // This walks the live list, so lineLogged() must not attach or detach taps, nor call
    // logLine(), which would come straight back here.
    for (LogTap* tap : taps())
        tap->lineLogged(line);
}

} // namespace pttkeys
