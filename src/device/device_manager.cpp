// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_manager.h"

namespace pttkeys {

// Turns the two known method names into events for one shared instance and ignores other names.
DeviceManager& DeviceManager::instance() {
    static DeviceManager manager;
    return manager;
}

int DeviceManager::handleCall(const QString& method, const QVariant& argument) {
    std::optional<EventType> kind;
    if (method == QLatin1String("device_added"))
        kind = EventType::add;
    else if (method == QLatin1String("device_removed"))
        kind = EventType::remove;
    if (!kind)
        return 0;
    const DeviceEvent event{*kind, argument.toInt()};
    // Compares with the last accepted event only: add 5, remove 5, add 5 emits three times, add 5
    // twice once.
    if (lastEvent_ && *lastEvent_ == event)
        return 0;
    lastEvent_ = event;
    emit eventAccepted(event);
    return 0;
}

} // namespace pttkeys
