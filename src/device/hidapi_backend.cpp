#include "device/hidapi_backend.h"

#include <cwchar>
#include <hidapi.h>

namespace pttkeys {

namespace {

std::string narrow(const wchar_t* text) {
    if (!text)
        return "unknown error";
    std::string out;
    for (; *text; ++text)
        out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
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

std::unique_ptr<HidHandle> HidapiBackend::open(const std::string& path) {
    hid_device* device = hid_open_path(path.c_str());
    if (!device)
        return nullptr;
    return std::make_unique<HidapiHandle>(device);
}

std::string HidapiBackend::lastError() {
    return narrow(hid_error(nullptr));
}

} // namespace pttkeys
