// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "controller/model/layered.h"
#include "controller/observable.h"
#include "controller/rgb_color.h"

#include <QStringList>
#include <cstdint>
#include <map>

namespace pttkeys {

// The lighting of each button: effect, colour, brightness and colour change
// speed. Every button keeps what its device holds and the person's edits over
// it; the "RGB Settings" tab shows the current button's and reads them after
// the key mode. Nothing edited reaches the device until the save.
class KeyLighting : public Feature {
    Q_OBJECT
public:
    KeyLighting(FeatureHost& host, QObject* parent);

    // The current button's values as the screen shows them: the edit, else
    // what the device holds, else the value a save would send.
    // Any effect number, as the device reported it or the person chose it.
    int rgbMode() const { return rgbMode_(); }
    const RgbColor& rgbColor() const { return rgbColor_(); }
    int rgbBrightness() const { return rgbBrightness_(); }
    // Milliseconds; a device may report 0, which is shown as it came and
    // written as 1.
    int rgbDelay() const { return rgbDelay_(); }

    struct Values {
        int mode = 0;
        RgbColor color;
        int brightness = 5;
        int delay = 500;
    };
    // What a button's lighting shows (edits included) and what the device
    // holds of it (as last read or written; unknown fields from `Values`).
    Values shownFor(int button) const;
    Values deviceFor(int button) const;

    // The effects' translation keys; the index is the number sent.
    static QStringList rgbModeNames();

    // The person's edits of the current button.
    void setRgbMode(int mode);
    void setRgbColor(const RgbColor& color);
    // Kept in 1..10.
    void setRgbBrightness(int level);
    // Kept in 1..65535.
    void setRgbDelay(int delayMs);

    // Reads store a good reply as what `button` holds; a bad or missing reply
    // leaves the value as it was. The result says whether a good reply came
    // back.
    QCoro::Task<bool> readRgbMode(int button);
    QCoro::Task<bool> getRgbSetting(int button);
    QCoro::Task<bool> readRgbBrightness(int button);
    QCoro::Task<bool> readRgbDelay(int button);

    // One frame each, for `button` with the given value, as a write of its
    // own: what went out is what the device holds, and an edit of that value
    // has reached it. The result says whether the frame went out.
    QCoro::Task<bool> writeRgbMode(int button, int mode);
    QCoro::Task<bool> sendRgbSetting(int button, RgbColor color);
    QCoro::Task<bool> writeRgbBrightness(int button, int level);
    QCoro::Task<bool> writeRgbDelay(int button, int delayMs);

    // The tab's save: the four writes of what the current button shows, then
    // store to flash. Stops at the first step that fails, so a half-written
    // set is never stored; true only when every frame went out.
    QCoro::Task<bool> saveRgbSettings();

    // Mode, colour, brightness, speed of the current button, each awaited.
    QCoro::Task<void> readForButton() override;
    // The same four reads for any button.
    QCoro::Task<bool> readButton(int button);

    bool hasEdits(int button) const override;
    void discardEdits(int button) override;
    QCoro::Task<std::optional<WrittenEdits>> writeEdits(int button) override;
    // Another device: nothing of it is known yet. Edits stay until saved
    // or dropped.
    void forgetDevice();

private:
    struct ButtonLighting {
        Layered<int> mode;
        Layered<RgbColor> color;
        Layered<int> brightness;
        Layered<int> delay;
    };
    ButtonLighting& at(int button) { return buttons_[button]; }
    // The current button's values into the ones the screen reads.
    void showCurrent();
    // Something of a button changed: the shown values follow, telling the
    // screen when they changed, and `editsChanged` when `editsToo`.
    void touched(bool editsToo);
    // The frames of a save: mode, colour, brightness, speed.
    QCoro::Task<std::optional<WrittenEdits>> writeButton(int button, Values values);
    // One value's frame each, as part of a save or of a write of its own:
    // once it is out the device holds the value (as the device keeps it).
    QCoro::Task<bool> sendMode(int button, int mode);
    QCoro::Task<bool> sendColor(int button, RgbColor color);
    QCoro::Task<bool> sendBrightness(int button, int level);
    QCoro::Task<bool> sendDelay(int button, int delayMs);
    void editsReachedDevice() override { touched(true); }

    Observable<int> rgbMode_{0};
    Observable<RgbColor> rgbColor_{RgbColor{}};
    Observable<int> rgbBrightness_{5};
    Observable<int> rgbDelay_{500};
    std::map<int, ButtonLighting> buttons_;
};

} // namespace pttkeys
