// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "controller/observable.h"
#include "controller/rgb_color.h"

#include <QStringList>
#include <cstdint>
#include <functional>

namespace pttkeys {

// The lighting of the current button: effect, colour, brightness and colour
// change speed. The "RGB Settings" tab reads them after the key mode and
// edits them here; nothing reaches the device until the save.
class KeyLighting : public Feature {
    Q_OBJECT
public:
    explicit KeyLighting(HomeController& home);

    // Any effect number, as the device reported it or the person chose it.
    Observable<int> rgbMode{0};
    Observable<RgbColor> rgbColor{RgbColor{}};
    Observable<int> rgbBrightness{5};
    // Milliseconds; a device may report 0, which is shown as it came and
    // written as 1.
    Observable<int> rgbDelay{500};

    // The effects' translation keys; the index is the number sent.
    static QStringList rgbModeNames();

    void setRgbMode(int mode);
    void setRgbColor(const RgbColor& color);
    // Kept in 1..10.
    void setRgbBrightness(int level);
    // Kept in 1..65535.
    void setRgbDelay(int delayMs);

    // Reads take the button current when they are asked for and store a good
    // reply; a bad or missing reply leaves the value as it was. The result
    // says whether a good reply came back.
    QCoro::Task<bool> readRgbMode();
    QCoro::Task<bool> getRgbSetting();
    QCoro::Task<bool> readRgbBrightness();
    QCoro::Task<bool> readRgbDelay();

    // Writes take the button when asked for and the value when their turn
    // comes. The result says whether the frame went out.
    QCoro::Task<bool> writeRgbMode();
    QCoro::Task<bool> sendRgbSetting();
    QCoro::Task<bool> writeRgbBrightness();
    QCoro::Task<bool> writeRgbDelay();

    // The tab's save: the four writes for one button, then store to flash.
    // Stops at the first step that fails, so a half-written set is never
    // stored; true only when every frame went out.
    QCoro::Task<bool> saveRgbSettings();

    // Mode, colour, brightness, speed, in that order, each awaited.
    QCoro::Task<void> readForButton() override;

private:
    using RequestBuilder = std::function<protocol::Request(std::uint8_t button)>;
    // One queued write whose request is built from the fields when it runs.
    QCoro::Task<bool> writeWhenRun(std::uint8_t button, RequestBuilder build, QString tag);
    QCoro::Task<bool> writeRgbModeFor(std::uint8_t button);
    QCoro::Task<bool> sendRgbSettingFor(std::uint8_t button);
    QCoro::Task<bool> writeRgbBrightnessFor(std::uint8_t button);
    QCoro::Task<bool> writeRgbDelayFor(std::uint8_t button);
    std::uint8_t buttonIndex() const;
};

} // namespace pttkeys
