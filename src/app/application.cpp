// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "app/demo_button_source.h"
#include "controller/device_link.h"
#include "controller/features/language_switch.h"
#include "controller/home_controller.h"
#include "controller/model/written_values.h"
#include "device/device_manager.h"
#include "device/emulated_hid_backend.h"
#include "platform/screen_capture.h"
#include "protocol/device_ids.h"
#include "ui/home/home_view.h"

namespace pttkeys {

namespace {
using protocol::kVendorId;
} // namespace

// The initialisers run in the order the header declares the members, so backend_ must stay
// declared before controller_, which is built on *backend_. The view is made last because it needs
// both the controller and the capture.
Application::Application(std::unique_ptr<HidBackend> backend,
                         std::unique_ptr<HotplugMonitor> monitor, const Timing& timing)
    : backend_(std::move(backend)), monitor_(std::move(monitor)),
      controller_(std::make_unique<HomeController>(*backend_, timing)),
      capture_(ScreenCapture::create()) {
    controller_->writtenValues().setFolder(WrittenValues::defaultFolder());
    controller_->language().matchKeyTablesToStartLanguage();
    view_ = std::make_unique<HomeView>(*controller_, *capture_);
    // With the controller as context object, the connection ends when the controller is destroyed,
    // which happens before monitor_ goes because members are destroyed in reverse order.
    QObject::connect(monitor_.get(), &HotplugMonitor::deviceChanged, controller_.get(),
                     [](const HotplugChange& change) {
                         if (!concernsUs(change))
                             return;
                         DeviceManager::instance().handleCall(
                             change.kind == EventType::add ? QStringLiteral("device_added")
                                                           : QStringLiteral("device_removed"),
                             change.value);
                     });
}

Application::~Application() {
    // The view is built on the controller and must go while that still exists. onClose() then runs
    // with the controller, monitor and backend still alive, as members are destroyed only after
    // this body.
    view_.reset();
    controller_->onClose();
}

void Application::simulateButtons() {
    auto* emulated = dynamic_cast<EmulatedHidBackend*>(backend_.get());
    // A second call changes nothing, so the pointer the view was given stays valid.
    if (!emulated || simulated_)
        return;
    simulated_ = std::make_unique<SimulatedButton>(emulatedButtonSource(*emulated));
    view_->setSimulatedButton(simulated_.get());
}

void Application::start() {
    view_->awaitFirstScan();
    view_->show();
    controller_->onInit();
}

bool Application::concernsUs(const HotplugChange& change) {
    if (change.kind == EventType::remove)
        return true;
    // A system that does not say which device arrived gets the scan.
    return !change.vendorId || *change.vendorId == kVendorId;
}

} // namespace pttkeys
