// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/emulated_hid_backend.h"

#include <algorithm>
#include <cstdio>

namespace pttkeys {

namespace {
// Plays the HID layer over a list of emulated devices. enumerate() turns attached slots into
// paths, open() turns a path back into a handle, and the handle passes its writes and reads to
// writeTo() and readFrom(). A write hands the report to the firmware and queues the replies in the
// slot with a due time; a read takes them out once they are due. One mutex guards the slots, and
// the condition variable wakes waiting reads when a report is queued or a device goes away.
constexpr char kPathPrefix[] = "emulator:";

// Reverses the path format of enumerate(): "emulator:1:0" gives index 1, interface 0. Both numbers
// must be present; the caller checks their range.
bool parsePath(const std::string& path, std::size_t& index, std::size_t& interface) {
    unsigned long i = 0;
    unsigned long f = 0;
    if (std::sscanf(path.c_str(), "emulator:%lu:%lu", &i, &f) != 2)
        return false;
    index = i;
    interface = f;
    return true;
}
} // namespace

// Holds no device state, only a reference and two numbers, so the backend must outlive it. After a
// detach its calls fail, and after a reattach the same handle works again.
class EmulatedHidHandle : public HidHandle {
public:
    EmulatedHidHandle(EmulatedHidBackend& backend, std::size_t index, std::size_t interface)
        : backend_(backend), index_(index), interface_(interface) {}

    int write(protocol::ByteView report) override {
        return backend_.writeTo(index_, interface_, report);
    }
    int read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override {
        return backend_.readFrom(index_, interface_, buffer, timeout);
    }
    // There is no mode to switch; false for a detached device makes HidDevice::open() fail.
    bool setNonblocking(bool) override { return backend_.isAttached(index_); }
    std::string lastError() override { return backend_.lastError(); }

private:
    EmulatedHidBackend& backend_;
    std::size_t index_;
    std::size_t interface_;
};

std::size_t EmulatedHidBackend::attach(emulator::EmulatedDevice device) {
    std::lock_guard lock(mutex_);
    // The index is the slot's position. Slots are never erased, so an index stays valid after a
    // detach.
    slots_.push_back(Slot{std::move(device), true, 0, {}, {}});
    return slots_.size() - 1;
}

void EmulatedHidBackend::detach(std::size_t index) {
    std::lock_guard lock(mutex_);
    if (index < slots_.size()) {
        slots_[index].attached = false;
        slots_[index].pending.clear();
    }
    // Wakes a read waiting on this device, so it returns -1 now and not at its deadline.
    arrived_.notify_all();
}

void EmulatedHidBackend::reattach(std::size_t index) {
    std::lock_guard lock(mutex_);
    if (index < slots_.size()) {
        slots_[index].attached = true;
        // The unplug fault counts frames from zero again; otherwise the old count could unplug the
        // device on its next write.
        slots_[index].framesWritten = 0;
    }
}

std::shared_ptr<emulator::DeviceFirmware> EmulatedHidBackend::firmware(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return index < slots_.size() ? slots_[index].device.firmware : nullptr;
}

bool EmulatedHidBackend::isAttached(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return index < slots_.size() && slots_[index].attached;
}

void EmulatedHidBackend::setWriteObserver(std::function<void(std::size_t)> observer) {
    std::lock_guard lock(mutex_);
    writeObserver_ = std::move(observer);
}

void EmulatedHidBackend::setLatency(std::chrono::milliseconds latency) {
    std::lock_guard lock(mutex_);
    latency_ = latency;
}

void EmulatedHidBackend::injectInputReport(std::size_t index, protocol::Bytes report) {
    std::lock_guard lock(mutex_);
    if (index < slots_.size())
        slots_[index].pending.emplace_back(std::chrono::steady_clock::now(), std::move(report));
    arrived_.notify_all();
}

std::vector<std::size_t> EmulatedHidBackend::rawWriteLengths(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return index < slots_.size() ? slots_[index].writeLengths : std::vector<std::size_t>{};
}

int EmulatedHidBackend::enumerateCount() const {
    std::lock_guard lock(mutex_);
    return enumerateCount_;
}

std::vector<std::uint16_t> EmulatedHidBackend::enumeratedProductIds() const {
    std::lock_guard lock(mutex_);
    return enumeratedProductIds_;
}

std::vector<HidInterfaceInfo> EmulatedHidBackend::enumerate(std::uint16_t vendorId,
                                                            std::uint16_t productId) {
    std::lock_guard lock(mutex_);
    ++enumerateCount_;
    enumeratedProductIds_.push_back(productId);
    std::vector<HidInterfaceInfo> found;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (!slot.attached || slot.device.vendorId != vendorId ||
            slot.device.productId != productId)
            continue;
        // One entry per usage page: device 0 with two pages is listed as "emulator:0:0" and
        // "emulator:0:1".
        for (std::size_t f = 0; f < slot.device.usagePages.size(); ++f)
            found.push_back({kPathPrefix + std::to_string(i) + ":" + std::to_string(f), vendorId,
                             productId, slot.device.usagePages[f]});
    }
    return found;
}

std::unique_ptr<HidHandle> EmulatedHidBackend::open(const std::string& path) {
    std::lock_guard lock(mutex_);
    std::size_t index = 0;
    std::size_t interface = 0;
    // The index is checked before the slot is looked at. A path from an earlier enumeration fails
    // here once its device is detached.
    if (!parsePath(path, index, interface) || index >= slots_.size() || !slots_[index].attached ||
        interface >= slots_[index].device.usagePages.size()) {
        lastError_ = "No such device";
        lastOpenFailure_ = OpenFailure::other;
        return nullptr;
    }
    const auto& firmware = slots_[index].device.firmware;
    if (firmware && firmware->faults().denyOpen) {
        lastError_ = "Permission denied";
        lastOpenFailure_ = OpenFailure::permissionDenied;
        return nullptr;
    }
    // The text is the same as for denyOpen but the kind is not, so HidDevice::open() throws
    // HidError here and HidPermissionError there.
    if (firmware && firmware->faults().failOpen) {
        lastError_ = "Permission denied";
        lastOpenFailure_ = OpenFailure::other;
        return nullptr;
    }
    return std::make_unique<EmulatedHidHandle>(*this, index, interface);
}

OpenFailure EmulatedHidBackend::lastOpenFailure() {
    std::lock_guard lock(mutex_);
    return lastOpenFailure_;
}

std::string EmulatedHidBackend::lastError() {
    std::lock_guard lock(mutex_);
    return lastError_;
}

int EmulatedHidBackend::writeTo(std::size_t index, std::size_t interface,
                                protocol::ByteView report) {
    std::unique_lock lock(mutex_);
    Slot& slot = slots_.at(index);
    if (!slot.attached) {
        lastError_ = "No such device";
        return -1;
    }
    const auto firmware = slot.device.firmware;
    const emulator::Faults faults = firmware ? firmware->faults() : emulator::Faults{};
    if (faults.failWrites) {
        lastError_ = "Broken pipe";
        return -1;
    }
    const auto latency = latency_;
    const auto observer = writeObserver_;
    // Recorded after the failure checks, so refused writes are not listed.
    slot.writeLengths.push_back(report.size());
    // The mutex is not recursive, so it is released while the firmware and the observer run: an
    // observer may then call firmware() without deadlock. The slot reference survives an attach()
    // meanwhile, because push_back on a deque does not move its elements.
    lock.unlock();

    std::vector<protocol::Bytes> replies;
    // A report for another interface still counts as written but reaches no firmware and gets no
    // reply.
    if (firmware && interface == slot.device.firmwareInterface()) {
        replies = firmware->receive(report);
        if (observer)
            observer(index);
    }

    lock.lock();
    const auto due = std::chrono::steady_clock::now() + latency;
    for (auto& r : replies)
        slot.pending.emplace_back(due, std::move(r));
    ++slot.framesWritten;
    // A negative limit turns this off. With a limit of 2, the second write still returns its size,
    // but its replies are dropped and the third write returns -1.
    if (faults.unplugAfterFrames >= 0 && slot.framesWritten >= faults.unplugAfterFrames) {
        slot.attached = false;
        slot.pending.clear();
    }
    arrived_.notify_all();
    return static_cast<int>(report.size());
}

int EmulatedHidBackend::readFrom(std::size_t index, std::size_t interface,
                                 std::span<std::uint8_t> buffer,
                                 std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Slot& slot = slots_.at(index);
        if (!slot.attached) {
            lastError_ = "No such device";
            return -1;
        }
        // Only the front of the queue is examined, so an injected report waits behind an earlier
        // reply that is not yet due.
        if (interface == slot.device.firmwareInterface() && !slot.pending.empty()) {
            const auto now = std::chrono::steady_clock::now();
            auto& [due, report] = slot.pending.front();
            if (due <= now) {
                // A report longer than the buffer is cut, and its rest is lost with the pop.
                const std::size_t n = std::min(buffer.size(), report.size());
                std::copy_n(report.begin(), n, buffer.begin());
                slot.pending.pop_front();
                return static_cast<int>(n);
            }
            // A reply due after the deadline stays queued: with 80 ms latency and a 50 ms timeout
            // this read returns 0, and a following one gets the reply.
            if (due < deadline) {
                arrived_.wait_until(lock, due);
                continue;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return 0;
        // A wake-up proves nothing by itself, so the loop checks attachment, queue and time again.
        arrived_.wait_until(lock, deadline);
    }
}

} // namespace pttkeys
