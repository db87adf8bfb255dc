// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi_backend.h"

#include <QString>
#include <cerrno>
#include <cwchar>
#include <hidapi.h>
#if defined(__unix__)
#include <unistd.h>
#endif

namespace pttkeys {

namespace {

// hidapi's texts are wide: the system's own message in the user's language
// on Windows (UTF-16), or one that holds a device path (UTF-32 on Linux).
// Every text of the program is UTF-8.
std::string narrow(const wchar_t* text) {
    if (!text)
        return "unknown error";
    return QString::fromWCharArray(text).toStdString();
}

class HidapiHandle : public HidHandle {
public:
    explicit HidapiHandle(hid_device* device) : device_(device) {}
    ~HidapiHandle() override { hid_close(device_); }

    int write(protocol::ByteView report) override {
        return hid_write(device_, report.data(), report.size());
    }
    int read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override {
        return hid_read_timeout(device_, buffer.data(), buffer.size(),
                                static_cast<int>(timeout.count()));
    }
    bool setNonblocking(bool nonblocking) override {
        return hid_set_nonblocking(device_, nonblocking ? 1 : 0) == 0;
    }
    std::string lastError() override { return narrow(hid_error(device_)); }

private:
    hid_device* device_;
};

} // namespace

HidapiBackend::HidapiBackend() {
    hid_init();
}
HidapiBackend::~HidapiBackend() {
    hid_exit();
}

std::vector<HidInterfaceInfo> HidapiBackend::enumerate(std::uint16_t vendorId,
                                                       std::uint16_t productId) {
    std::vector<HidInterfaceInfo> found;
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (hid_device_info* it = list; it; it = it->next)
        found.push_back({it->path ? it->path : "", it->vendor_id, it->product_id, it->usage_page});
    hid_free_enumeration(list);
    return found;
}

namespace {

// Whether a node that failed to open exists but is closed to this user.
// hidapi keeps only a text, and errno after hid_open_path may have been
// overwritten while hidapi built that text, so the node is asked again.
OpenFailure whyOpenFailed(const std::string& path, int openErrno) {
#if defined(__unix__)
    if (openErrno == EACCES || openErrno == EPERM)
        return OpenFailure::permissionDenied;
    if (::access(path.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM))
        return OpenFailure::permissionDenied;
#else
    (void)path;
    (void)openErrno;
#endif
    return OpenFailure::other;
}

} // namespace

std::unique_ptr<HidHandle> HidapiBackend::open(const std::string& path) {
    errno = 0;
    hid_device* device = hid_open_path(path.c_str());
    if (!device) {
        lastOpenFailure_ = whyOpenFailed(path, errno);
        return nullptr;
    }
    lastOpenFailure_ = OpenFailure::other;
    return std::make_unique<HidapiHandle>(device);
}

std::string HidapiBackend::libraryVersion() {
    return hid_version_str();
}

std::string HidapiBackend::lastError() {
    return narrow(hid_error(nullptr));
}

} // namespace pttkeys
