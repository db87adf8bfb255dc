// SPDX-License-Identifier: GPL-3.0-or-later
// Built on Windows only.
#include "device/interface_vendor_id.h"
#include "device/system_hotplug_monitors.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <dbt.h>

namespace pttkeys {

namespace {

// The HID device interface class, GUID_DEVINTERFACE_HID of the Windows SDK.
constexpr GUID kHidInterfaceClass{
    0x4d1e55b2, 0xf16f, 0x11cf, {0x88, 0xcb, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
constexpr wchar_t kWindowClass[] = L"pttkeys hot-plug";

// Asks Windows for the arrival and removal of every HID interface. The
// notices come as WM_DEVICECHANGE, sent to a message-only window of its own:
// sent messages go straight to a window's procedure, so neither Qt's event
// dispatcher nor a native event filter would see them for a window that is
// not Qt's. The event loop of the thread that made the window delivers them.
class Win32HotplugMonitor : public HotplugMonitor {
public:
    explicit Win32HotplugMonitor(QObject* parent) : HotplugMonitor(parent) {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &Win32HotplugMonitor::windowProcedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kWindowClass;
        // A second monitor finds the class already there.
        RegisterClassExW(&windowClass);
        window_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  instance, nullptr);
        if (!window_)
            return;
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        DEV_BROADCAST_DEVICEINTERFACE_W filter{};
        filter.dbcc_size = sizeof filter;
        filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
        filter.dbcc_classguid = kHidInterfaceClass;
        notification_ = RegisterDeviceNotificationW(window_, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    }

    ~Win32HotplugMonitor() override {
        if (notification_)
            UnregisterDeviceNotification(notification_);
        if (window_)
            DestroyWindow(window_);
    }

    bool isRunning() const override { return notification_ != nullptr; }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM event, LPARAM data) {
        auto* monitor =
            reinterpret_cast<Win32HotplugMonitor*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (monitor && message == WM_DEVICECHANGE)
            monitor->deviceChange(event, reinterpret_cast<const DEV_BROADCAST_HDR*>(data));
        return DefWindowProcW(window, message, event, data);
    }

    void deviceChange(WPARAM event, const DEV_BROADCAST_HDR* header) {
        if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE)
            return;
        if (!header || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE)
            return;
        const auto* notice = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(header);
        // Windows numbers no events: a count of its own tells them apart.
        ++events_;
        emit deviceChanged({event == DBT_DEVICEARRIVAL ? EventType::add : EventType::remove,
                            events_, vendorIdFromInterfaceName(notice->dbcc_name)});
    }

    HWND window_ = nullptr;
    HDEVNOTIFY notification_ = nullptr;
    int events_ = 0;
};

} // namespace

std::unique_ptr<HotplugMonitor> createWin32HotplugMonitor(QObject* parent) {
    return std::make_unique<Win32HotplugMonitor>(parent);
}

} // namespace pttkeys
