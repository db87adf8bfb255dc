#include "controller/logging.h"

namespace pttkeys {

Q_LOGGING_CATEGORY(lcDevice, "pttkeys.device")

void logLine(const QString& line) {
    qCInfo(lcDevice).noquote() << line;
}

} // namespace pttkeys
